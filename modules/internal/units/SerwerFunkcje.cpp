/*
 * Helpers for asking the user, formatting a percentage, probing a TCP port, blending a colour and
 * reading a JSON field. They need no particular order of calls and report failure through their
 * result, as false or a null value.
 */
#include "SerwerFunkcje.h"

#include "MessageBoxService.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpSocket>

#include <cmath>

bool TServerFunctions::Komunikat(const QString &Title, const QString &Message, int System)
{
    IMessageBoxService *service = MessageBoxes::service();
    // With no service registered the answer is false, so an unasked question counts as refused.
    if (!service)
        return false;
    switch (service->show(Title, Message, System)) {
    case MessageBoxAnswer::Ok:
    case MessageBoxAnswer::Yes:
        return true;
    case MessageBoxAnswer::Closed:
        // A box with OK only has nothing to refuse: closing it is its OK.
        return (System & 0xF) != MB_OKCANCEL && (System & 0xF) != MB_YESNO;
    case MessageBoxAnswer::Cancel:
    case MessageBoxAnswer::No:
    case MessageBoxAnswer::NotShown:
        break;
    }
    return false;
}

// A maximum of 0 yields zero percent instead of a division. With no decimals, 1 of 8 is 12.5 and
// prints as "12 %"; 150 of 100 is capped at 100.
QString TServerFunctions::ZwrocProcent(qint32 AktualnaWartosc, qint32 MaksymalnaWartosc,
                                       quint8 IoscMiejscPoPrzecinku)
{
    double p = 0;
    if (MaksymalnaWartosc != 0) {
        p = double(AktualnaWartosc) / double(MaksymalnaWartosc) * 100.0;
        // nearbyint rounds halves to the even neighbour; Qt's formatting would round them up.
        if (IoscMiejscPoPrzecinku == 0)
            p = std::nearbyint(p);
        if (p > 100)
            p = 100;
    }
    return QString::number(p, 'f', IoscMiejscPoPrzecinku) + QStringLiteral(" %");
}

bool TServerFunctions::isTCPPortOpen(qint32 dwPort, const QByteArray &ipAddressStr, int timeoutMs)
{
    // Checked before the cast to quint16, which would turn 65616 into port 80.
    if (dwPort < 0 || dwPort > 65535)
        return false;
    QHostAddress address;
    if (!address.setAddress(QString::fromLatin1(ipAddressStr))
        || address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    QTcpSocket socket;
    socket.connectToHost(address, quint16(dwPort));
    // A negative time-out would make the wait unbounded.
    const bool open = socket.waitForConnected(qMax(0, timeoutMs));
    socket.abort();
    return open;
}

TColor TServerFunctions::GenerateRandomColor(TColor Mix)
{
    QRandomGenerator *random = QRandomGenerator::global();
    // Averages a draw from 0 to 255 with the component, so 200 gives 100 to 227.
    const auto mix = [random](quint8 component) {
        return quint8((random->bounded(256u) + component) / 2);
    };
    const quint8 r = mix(Mix.red());
    const quint8 g = mix(Mix.green());
    const quint8 b = mix(Mix.blue());
    return TColor::fromRgb(r, g, b);
}

const Json::Value &TServerFunctions::CheckIsExistsOrAdd(const Json::Value &Obiekt, std::string_view Field)
{
    // Static because a reference to it is returned. A found member instead refers into Obiekt and
    // lives no longer than it; nothing is added to Obiekt.
    static const Json::Value null;
    const Json::Value *found = Json::findMember(Obiekt, Field);
    return found ? *found : null;
}
