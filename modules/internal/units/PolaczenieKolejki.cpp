#include "PolaczenieKolejki.h"

#include "Communication.h"
#include "SerwerFunkcjeParser.h"
#include "SerwerFunkcjePobranePliki.h"

#include <QTimer>

namespace {

// A call on the current queue; nothing when no session runs.
template <typename Metoda>
std::function<void()> naKolejce(Metoda m)
{
    return [m] {
        if (SerwerWatekKolejkaZapytan)
            (SerwerWatekKolejkaZapytan->*m)();
    };
}

} // namespace

void PodlaczKolejkeDoParsera()
{
    using K = TSerwerWatekKolejkaZapytan;
    auto &P = InterfejsParsera;
    P.PobierzWszystkieZmienneWirtualnychObiektow = naKolejce(&K::PobierzWszystkieZmienneWirtualnychObiektow);
    P.PobierzListeGrup = naKolejce(&K::PobierzListeGrup);
    P.PobierzListeKont = naKolejce(&K::PobierzListeKont);
    P.PobierzListeUrzadzen = naKolejce(&K::PobierzListeUrzadzen);
    P.PobierzObiekty = naKolejce(&K::PobierzObiekty);
    P.PobierzPrzypisanieObiektow = naKolejce(&K::PobierzPrzypisanieObiektow);
    P.PobierzSubGrupyPrzegladarkoweObiektowUzytkownika =
        naKolejce(&K::PobierzSubGrupyPrzegladarkoweObiektowUzytkownika);
    P.PobierzWszystkieZmienne = naKolejce(&K::PobierzWszystkieZmienne);
    P.UstawTimerSekunda = [](bool Wlaczony) {
        if (!SerwerWatekKolejkaZapytan || !SerwerWatekKolejkaZapytan->TimerSekunda)
            return;
        if (Wlaczony)
            SerwerWatekKolejkaZapytan->TimerSekunda->start();
        else
            SerwerWatekKolejkaZapytan->TimerSekunda->stop();
    };
    P.ZerujLicznik30Sekund = [] {
        if (SerwerWatekKolejkaZapytan)
            SerwerWatekKolejkaZapytan->Licznik30Sekund = 0;
    };

    InterfejsPobranychPlikow.PobierzObrazPlikuGrafiki = [](qint32 Id) {
        if (SerwerWatekKolejkaZapytan)
            SerwerWatekKolejkaZapytan->PobierzObrazPlikuGrafiki(Id);
    };
}
