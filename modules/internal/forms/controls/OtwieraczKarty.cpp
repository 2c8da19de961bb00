#include "OtwieraczKarty.h"

#include "Log.h"
#include "Communication.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"

namespace OtwieraczKarty {

void Otworz(const TOpisKarty &Opis, const std::function<QWidget *()> &Forma, const std::function<void()> &Wyswietl)
{
    if (!FormSerwerOknoGlowne) {
        DodajBladDoLogu(Opis.BladBezOkna.isEmpty() ? Opis.Blad : Opis.BladBezOkna);
        return;
    }
    TFormSerwerOknoGlowne::TOtwieranaKarta karta;
    karta.Nazwa = Opis.Nazwa;
    karta.Forma = Forma;
    karta.Wyswietl = Wyswietl;
    karta.Samouczek = Opis.Samouczek;
    karta.Blad = Opis.Blad;
    FormSerwerOknoGlowne->OtworzKarte(karta);
}

void PobierzZCzekaniem(decltype(AktualneZadanie) Zadanie, void (TSerwerWatekKolejkaZapytan::*Pobierz)())
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(FormSerwerOknoGlowne);
    AktualneZadanie = Zadanie;
    (kolejka->*Pobierz)();
}

bool JestKolejka() { return SerwerWatekKolejkaZapytan != nullptr; }

} // namespace OtwieraczKarty
