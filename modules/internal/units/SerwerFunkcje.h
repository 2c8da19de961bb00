#pragma once
// TServerFunctions: the stateless helper class. Each group of its methods lives
// in its own unit; this class gathers them and adds the message box and the
// small general helpers.

#include "SerwerFunkcjeKonfigurator.h"
#include "SerwerFunkcjeKonwersje.h"
#include "SerwerFunkcjeParser.h"
#include "SerwerFunkcjePliki.h"
#include "SerwerFunkcjePobranePliki.h"
#include "SerwerFunkcjeTeksty.h"
#include "SerwerFunkcjeWyszukiwanie.h"

#include "Json.h"
#include "SerwerDB.h"

#include <QByteArray>
#include <QString>

#include <string_view>

class TServerFunctions : public TServerLookups,
                         public TServerConversions,
                         public TServerDisplayTexts,
                         public TServerLocalFiles,
                         public TServerDownloadedFiles,
                         public TServerAnswerParser,
                         public TServerConfigurator {
public:
    // Shows a modal box with the MB_* style bits `System` through the installed
    // message-box service; callable from any thread. True for OK or Yes, and
    // for a box with OK only however it was closed; false for Cancel, No, the
    // close button of a box with more buttons, or when no box can be shown.
    static bool Komunikat(const QString &Title, const QString &Message, int System);

    // AktualnaWartosc / MaksymalnaWartosc as a percentage with the given decimals
    // and "." as separator, followed by " %"; at most "100". A maximum of 0 gives 0.
    static QString ZwrocProcent(qint32 AktualnaWartosc, qint32 MaksymalnaWartosc,
                                quint8 IoscMiejscPoPrzecinku);

    // True when a TCP connection to the dotted-decimal IPv4 address on the port is
    // accepted within `timeoutMs`; the connection is closed at once. Blocks the
    // calling thread for up to the time-out.
    static constexpr int DomyslnyCzasOczekiwaniaPortuMs = 3000;
    static bool isTCPPortOpen(qint32 dwPort, const QByteArray &ipAddressStr,
                              int timeoutMs = DomyslnyCzasOczekiwaniaPortuMs);

    // A random colour mixed half and half with `Mix`, component by component.
    static TColor GenerateRandomColor(TColor Mix);

    // The member `Field` of `Obiekt`, or a null value when there is none (or
    // `Obiekt` is no object). Nothing is added to the object.
    static const Json::Value &CheckIsExistsOrAdd(const Json::Value &Obiekt, std::string_view Field);
};
