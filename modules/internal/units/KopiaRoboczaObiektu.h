#pragma once
// The working copy of the virtual object being edited, without widgets: its
// name, description, background graphic, own cards and assigned variables with
// their synoptic settings and card masks. The editor and its dialogs change it
// only through these methods; every change a save would send sets the changed
// flag here, in one place. It also builds the "updateVirtualObject" object.

#include "Json.h"
#include "SerwerDB.h"

#include <QString>
#include <QVector>

#include <functional>

class TKopiaRoboczaObiektu {
public:
    // --- Reading ------------------------------------------------------------------
    const QVector<TVariable> &Zmienne() const { return m_zmienne; }
    const QVector<TCards> &Karty() const { return m_karty; }
    const QString &Nazwa() const { return m_nazwa; }
    const QString &Opis() const { return m_opis; }
    const qint32 &IdGrafiki() const { return m_idGrafiki; }
    // Something a save would send was changed since the object was opened.
    const bool &Zmieniony() const { return m_zmieniony; }
    // Variables were assigned / unassigned since the object was opened.
    const bool &Dodano() const { return m_dodano; }
    const bool &Usunieto() const { return m_usunieto; }
    // Index of the first variable with that `ID`, or -1.
    qint32 Indeks(qint32 IdRecord) const;

    // --- Opening (no change) --------------------------------------------------------
    // Empties everything and starts an object with these texts and background.
    void Zacznij(const QString &Nazwa, const QString &Opis, qint32 IdGrafiki);
    // The variables as the object holds them.
    void UstawZmienne(const QVector<TVariable> &Zmienne);
    void DodajZmienna(const TVariable &Zmienna);
    void WyczyscZmienne();
    // A card as the object holds it.
    void DodajKarte(const TCards &Karta);
    void WyczyscKarty();
    // Forgets the changes (after the user agreed to drop them).
    void ZapomnijZmiany();

    // --- Derived values (no change) ---------------------------------------------------
    // The measured size of entry `Indeks`'s element.
    void ZapamietajRozmiar(qint32 Indeks, double Szerokosc, double Wysokosc);
    // Font size 0 -> `RozmiarBazowy`, no colour -> "#000000".
    void UstawCzcionkiPoczatkowe(double RozmiarBazowy);

    // --- Changes ------------------------------------------------------------------------
    void UstawNazwe(const QString &Nazwa);
    void UstawOpis(const QString &Opis);
    // 0 is no background.
    void UstawGrafike(qint32 IdGrafiki);
    // Appends an own card and returns its entry; the new card's bit is cleared in
    // every mask, so it starts without variables. -1 past 32 cards.
    int DodajNowaKarte(qint32 Noumber, const QString &DisplayName);
    bool ZmienNazweKarty(int Wpis, const QString &DisplayName);
    // Changes the variable `IdRecord` (false when there is none).
    bool Zmien(qint32 IdRecord, const std::function<void(TVariable &)> &Zmiana);
    bool UstawPolozenie(qint32 IdRecord, double X, double Y);
    bool UstawNaSynoptyce(qint32 IdRecord, bool Widoczna);
    // Shows the variable on own card `Karta` (1..32).
    bool PrzypiszDoKarty(qint32 IdRecord, int Karta);
    // Adds `Roznica` to every variable's font size.
    void ZmienRozmiarCzcionkiWszystkich(double Roznica);
    // The assigned variables become `Wybrane` (server variables, in order). One
    // assigned before keeps its settings and id (by `ID`) and takes the server's
    // identity and live data; a new one is `Nowa(server variable)`. A change only
    // when the variables assigned differ.
    void Przypisz(const QVector<TVariable> &Wybrane, const std::function<TVariable(const TVariable &)> &Nowa);
    // Copies the server's identity and live data of variable `Z` into `Cel`,
    // leaving the object's own display settings as they are.
    static void PrzepiszDaneSerwera(TVariable &Cel, const TVariable &Z);
    // The assignment dialog's "Zapisz": marks what it did.
    void OznaczPrzypisanie(bool Dodano, bool Usunieto);

    // --- Saving -------------------------------------------------------------------------
    // The object as "updateVirtualObject" sends it; with "id_object" first when given.
    Json::Object DoZapisu(const qint32 *IdObject) const;

    static constexpr int MaksymalnaIloscKart = 32;

private:
    void zmiana() { m_zmieniony = true; }

    QVector<TVariable> m_zmienne;
    QVector<TCards> m_karty;
    QString m_nazwa;
    QString m_opis;
    qint32 m_idGrafiki = 0;
    bool m_zmieniony = false;
    bool m_dodano = false;
    bool m_usunieto = false;
};
