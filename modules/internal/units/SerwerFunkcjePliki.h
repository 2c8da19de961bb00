#pragma once
// TServerFunctions: local files and settings under the program's folder.

#include <QDateTime>
#include <QString>

#include <optional>

// Placement of the system tree pane as kept in "program.cfg".
struct TSystemTreePlacement {
    bool visible = false;
    bool dock = false;
    int width = 0;
    int height = 0;
    int top = 0;
    int left = 0;
};

// What "program.cfg" keeps. The windows that own these values copy them in before
// saveSettings and take them back after readSettings.
struct TProgramSettings {
    bool saveURL = false;       // login window CheckBox1 "Zapamiętaj dane logowania"
    QString TovaskPath;         // preferences window Memo1
    QString URL;                // login window Edit3
    QString login;              // login window Edit1
    int indexOfConnection = -1; // login window ComboBox1.ItemIndex
    // Empty while the system tree pane does not exist; written as {}.
    std::optional<TSystemTreePlacement> systemTree;
};

class TServerLocalFiles {
public:
    // Size of the file, or of the first regular file matching a name with wildcards;
    // 0 when there is none.
    static qint64 FileSize(const QString &FileName);

    // Creates or replaces the file with the UTF-8 bytes of Tekst (no BOM). The old
    // content stays whole until the new one is complete. False when it cannot be written.
    static bool saveStringToFile(const QString &FileName, const QString &Tekst);

    // Empties "dat/tmp", creates the working folders and, when missing, "program.cfg"
    // and "dock.xml". False when a folder or a file could not be made.
    static bool makeDirAndFiles();

    // Rewrites "program.cfg" from `Ustawienia`; does nothing when the file is missing.
    // True when the file was written.
    static bool saveSettings(const TProgramSettings &Ustawienia);
    // The same with "date" written for `Teraz`.
    static bool saveSettings(const TProgramSettings &Ustawienia, const QDateTime &Teraz);

    // Takes into `Ustawienia` what "program.cfg" holds, field by field; a field that is
    // not reached keeps its value.
    static void readSettings(TProgramSettings &Ustawienia);

    // The log lives only in the debug window: no log file is created or written.
    static void StworzPlikZapisywaniaLogow();
    static void DopiszLogDoPliku(const QString &Tekst);

    // False when the file does not exist; true when it cannot be opened for reading and
    // writing or another process holds a lock on it.
    static bool IsFileInUse(const QString &FileName);

    // The program's folder E with a trailing "/".
    static QString getApplicationPath();

    // The whole file, one character per byte. `ok` is false when the file could not be
    // opened or read; a read failure is also logged.
    static QString LoadFileToStr(const QString &FileName, bool *ok = nullptr);
};

// Deletes the folder with everything in it, silently. A relative path is refused, and
// links are removed, never followed.
void UsunKatalog(const QString &Katalog);
