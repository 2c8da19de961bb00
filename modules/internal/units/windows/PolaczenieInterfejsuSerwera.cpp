/*
 * Fills the callback table InterfejsSerwera with lambdas that act on the wait window, the active
 * window and the certificate question, and wires the wait window's pause, resume and abort signals
 * back to the request queue. The lambdas look the window or the queue up again when they run,
 * since either may be gone by then. The signals are connected only if the wait window exists when
 * PodlaczInterfejsSerwera runs, so that window has to be created first.
 */
#include "PolaczenieInterfejsuSerwera.h"

#include "Communication.h"
#include "MessageBoxService.h"
#include "SerwerFunkcje.h"
#include "PolaczenieKolejki.h"
#include "SerwerOknoCzekania.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QObject>
#include <QWidget>

namespace {

TFormSerwerOknoCzekania *okno() { return FormSerwerOknoCzekania; }

void podlaczOknoCzekania()
{
    auto &I = InterfejsSerwera;
    I.OknoCzekaniaWidoczne = [] { return okno() && okno()->isVisible(); };
    I.EdytujNapis = [](const QString &t) { if (okno()) okno()->EdytujNapis(t); };
    I.ZmienNapisStatus = [](const QString &t) { if (okno()) okno()->ZmienNapisStatus(t); };
    // Raises the maximum by o instead of replacing it: a maximum of 3 with o = 2 becomes 5, and
    // the position stays.
    I.PodniesMaksimumPaskaPostepu = [](int pasek, qint64 o) {
        if (okno())
            okno()->UstawWartoscMaksymalnaPaskaPostepu(pasek, okno()->MaksimumPaskaPostepu(pasek) + o);
    };
    I.DodajDoWartosciPaskaPostepu = [](int pasek, qint64 o) { if (okno()) okno()->DodajDoWartosciPaskaPostepu(pasek, o); };
    I.WyzerujPasekPostepu = [](int pasek) { if (okno()) okno()->WyzerujPasekPostepu(pasek); };
    I.UkryjOknoCzekania = [] { if (okno()) okno()->UkryjSerwerOknoCzekania(); };
    I.PrzeniesOknoCzekaniaNaWierzch = [] {
        if (okno() && okno()->isVisible()) {
            okno()->raise();
            okno()->activateWindow();
        }
    };
    // The callbacks above cope with a missing window, but the member access and connections below
    // need a real object.
    if (!okno())
        return;
    okno()->AdresSerwera = [] {
        return SerwerWatekKolejkaZapytan ? SerwerWatekKolejkaZapytan->SerwerAdresIP : QString();
    };
    // The queue of the moment, whichever session it belongs to.
    QObject::connect(okno(), &TFormSerwerOknoCzekania::WstrzymajKolejke, okno(), [] {
        if (SerwerWatekKolejkaZapytan)
            SerwerWatekKolejkaZapytan->WstrzymajKolejke();
    });
    QObject::connect(okno(), &TFormSerwerOknoCzekania::WznowKolejke, okno(), [] {
        if (SerwerWatekKolejkaZapytan)
            SerwerWatekKolejkaZapytan->WznowKolejke();
        // These two callbacks are not set here, so each is tested before it is called.
        const auto &I = InterfejsSerwera;
        if (I.OknoLogowaniaWidoczne && I.OknoLogowaniaWidoczne() && I.UstawWynikLogowania)
            I.UstawWynikLogowania(0);
    });
    QObject::connect(okno(), &TFormSerwerOknoCzekania::PrzerwijZadanie, okno(), [] {
        // The running request is aborted before ZwolnijKolejkeZapytan below; outside a login the
        // queue is not released here.
        if (SerwerWatekKolejkaZapytan)
            SerwerWatekKolejkaZapytan->PrzerwijZadanie();
        // An aborted login ends its session: the next click makes a new one.
        const auto &I = InterfejsSerwera;
        if (I.OknoLogowaniaWidoczne && I.OknoLogowaniaWidoczne()) {
            if (I.UstawWynikLogowania)
                I.UstawWynikLogowania(43);
            ZwolnijKolejkeZapytan();
        }
    });
}

} // namespace

void PodlaczInterfejsSerwera()
{
    podlaczOknoCzekania();

    auto &I = InterfejsSerwera;
    I.ZakonczZadanie = [](int zadanie) { ZakonczZadanie(zadanie); };
    I.PrzeniesAktywneOknoNaWierzch = [] {
        if (QWidget *w = QApplication::activeWindow()) {
            w->raise();
            w->activateWindow();
        }
    };
    I.ZaakceptujCertyfikat = [](const QString &Host, int Port, const QString &Odcisk, const QString &Opis) {
        // Opis and Odcisk go in through one two-string arg call, which fills %3 and %4 in a single
        // pass, so a percent sequence inside Opis is not taken for a marker.
        const QString tekst = QStringLiteral("Certyfikat serwera %1:%2 nie jest zaufany.\n%3\n\nOdcisk SHA-256:\n%4\n\n"
                                             "Czy ufasz temu certyfikatowi i chcesz go zapamiętać?")
                                  .arg(Host)
                                  .arg(Port)
                                  .arg(Opis, Odcisk);
        // MB_DEFBUTTON2 makes "No" the default, so a habitual Enter does not accept the
        // certificate.
        return TServerFunctions::Komunikat(QStringLiteral("Pytanie"), tekst,
                                           MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2 | MB_TOPMOST);
    };

    PodlaczKolejkeDoPobranychPlikow();

    if (okno())
        CeleZakonczenia.FormSerwerOknoCzekania =
            TCelSerwerOknoCzekania{.UkryjSerwerOknoCzekania = [] { if (okno()) okno()->UkryjSerwerOknoCzekania(); }};
}
