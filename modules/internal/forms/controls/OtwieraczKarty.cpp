/*
 * Forwards page openings to one registered function and starts queue fetches under the wait
 * window. The function sits in a single static slot, so registering another replaces it.
 */
#include "OtwieraczKarty.h"

#include "Communication.h"
#include "Log.h"
#include "PomocnikiStron.h"
#include "SerwerOknoCzekania.h"

namespace OtwieraczKarty {

namespace {
TOtworzKarte &otwieranie()
{
    static TOtworzKarte hak;
    return hak;
}
} // namespace

void UstawOtwieranieKart(TOtworzKarte Otworz) { otwieranie() = std::move(Otworz); }

void Otworz(const TOpisKarty &Opis, const std::function<QWidget *()> &Forma, const std::function<void()> &Wyswietl)
{
    // Calling an empty std::function would throw, so a missing opener only leaves a log entry and
    // neither callback runs.
    if (!otwieranie()) {
        DodajBladDoLogu(Opis.BladBezOkna.isEmpty() ? Opis.Blad : Opis.BladBezOkna);
        return;
    }
    otwieranie()(Opis, Forma, Wyswietl);
}

bool PobierzZCzekaniem(decltype(AktualneZadanie) Zadanie, void (TSerwerWatekKolejkaZapytan::*Pobierz)(),
                       QWidget *Strona)
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return false;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(OknoGlowne(Strona));
    AktualneZadanie = Zadanie;
    (kolejka->*Pobierz)();
    return true;
}

bool JestKolejka() { return SerwerWatekKolejkaZapytan != nullptr; }

} // namespace OtwieraczKarty
