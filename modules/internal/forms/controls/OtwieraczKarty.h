#pragma once
// The page opener: a page opens as a tab of the main window, or its open tab
// comes to the front; a missing page form is made first with its fetches;
// then the page redraws and the help pane follows.

#include "StanProgramu.h"

#include <QString>
#include <functional>

class QWidget;
class TSerwerWatekKolejkaZapytan;

struct TOpisKarty {
    TOpisKarty(const QString &Nazwa_, const QString &Blad_ = {}, const QString &BladBezOkna_ = {})
        : Nazwa(Nazwa_), Blad(Blad_), BladBezOkna(BladBezOkna_)
    {
    }
    QString Nazwa;       // the tab's caption
    QString Blad;        // logged when the opening fails; a text naming the tab when empty
    QString BladBezOkna; // logged when there is no main window; Blad when empty
    bool Samouczek = true;
};

namespace OtwieraczKarty {
// How the main window opens a tab; it registers this while it lives.
using TOtworzKarte = std::function<void(const TOpisKarty &Opis, const std::function<QWidget *()> &Forma,
                                        const std::function<void()> &Wyswietl)>;
void UstawOtwieranieKart(TOtworzKarte Otworz);
// Opens the tab; Forma gives the page form (made when missing).
void Otworz(const TOpisKarty &Opis, const std::function<QWidget *()> &Forma,
            const std::function<void()> &Wyswietl);
// The queue's fetch under the wait window (over Strona's main window), with its
// task code; false, and nothing done, without a queue.
bool PobierzZCzekaniem(decltype(AktualneZadanie) Zadanie, void (TSerwerWatekKolejkaZapytan::*Pobierz)(),
                       QWidget *Strona = nullptr);
bool JestKolejka();
} // namespace OtwieraczKarty

// The page's refresh button pressed once, when there is a queue.
template <class TForma>
void OdswiezPrzyciskiem(TForma &Forma)
{
    if (OtwieraczKarty::JestKolejka())
        Forma.RzToolButton1Click();
}

// Opens the page of the global form Instancja: makes the form when it is
// missing and runs PoUtworzeniu on it, then Wyswietl redraws it.
template <class TForma>
void OtworzKarteStrony(TForma *&Instancja, const TOpisKarty &Opis,
                       const std::function<void(TForma &)> &PoUtworzeniu,
                       const std::function<void(TForma &)> &Wyswietl)
{
    OtwieraczKarty::Otworz(
        Opis,
        [&]() -> QWidget * {
            if (!Instancja) {
                Instancja = new TForma;
                if (PoUtworzeniu)
                    PoUtworzeniu(*Instancja);
            }
            return Instancja;
        },
        [&] {
            if (Instancja && Wyswietl)
                Wyswietl(*Instancja);
        });
}
