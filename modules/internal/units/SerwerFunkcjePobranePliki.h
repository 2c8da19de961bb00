#pragma once
// TServerFunctions: files of the server's graphics library, downloaded one by
// one into their records of DB.SerwerTablicaGrafik.

#include <QByteArray>
#include <QString>

#include <functional>

// Where a stored file is handed on. Each hook stays empty until its owner
// exists; an empty hook does nothing.
struct TInterfejsPobranychPlikow {
    // The graphics page FormSerwerPlikiGrafiki; set only while the page exists.
    std::function<void(int Index, const QString &SVG)> UstawObrazekWRekordziePlikiGrafiki;
    // The request queue's download of one library file ("files/" + Id).
    std::function<void(qint32 Id)> PobierzObrazPlikuGrafiki;
};

extern TInterfejsPobranychPlikow InterfejsPobranychPlikow;

class TServerDownloadedFiles {
public:
    // Stores the body of a GET of "files/<id>" into the record with that id:
    // SVG as text with one character per byte, PNG as MIME Base64 lines with
    // Width and Height taken from the picture. With the graphics page waiting
    // (TKodZadania::WszystkieObrazy) it hands the record to the page and asks
    // for the next file.
    // True only when a PNG picture was stored as text.
    static bool analyzeGetFile(const QString &url, const QByteArray &Stream);
};
