#pragma once
// TServerFunctions: the device configurator, a separate program that edits the
// configuration of one device through the same server login.

#include <QString>

#include <functional>

// What the configurator's methods ask of the windows. Each hook stays empty
// until its window exists; an empty hook does nothing.
struct TInterfejsKonfiguratora {
    // The preferences window over the main window, showing its card Karta.
    std::function<void(int Karta)> PokazOknoPreferencji;
    // The download window over the preferences window, with Folder (the
    // program's folder) as the target.
    std::function<void(const QString &Folder)> PokazOknoPobierania;
    // The configurator path the preferences window holds now (its Memo1, which
    // "program.cfg" fills at start and receives when it is saved).
    std::function<QString()> SciezkaKonfiguratora;
};

extern TInterfejsKonfiguratora InterfejsKonfiguratora;

class TServerConfigurator {
public:
    // The folder the configurator is downloaded into: E + "Tovask".
    static QString FolderKonfiguratora();

    // Creates the download folder when it is missing, then shows the download
    // window. False (and no window) when the folder cannot be made.
    static bool DownloadTovask();

    // Starts the configurator named by the preferences' path for device
    // IndeksZListy of DB.SerwerTablicaUrzadzen, in the configurator's own folder,
    // without waiting for it. Its arguments are the words of the connection
    // text: "-OstrelConnection", then "-" followed by the host, the port, the
    // device id, the MAC address, the serial number, the master password hash
    // and the token, each value one argument whatever it holds; no shell is
    // involved. With no path set it says so and opens the preferences; with no
    // such device or no session it does nothing. True when the program started;
    // a failed start is logged.
    static bool EdytujKonfiguracjeUrzadzeniaTovask(int IndeksZListy);
};
