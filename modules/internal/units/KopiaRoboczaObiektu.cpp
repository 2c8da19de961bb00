/*
 * Holds one object's name, description, graphic, cards and variables while they are edited, and
 * turns them into the JSON to be saved. Zacznij() empties the copy and clears the change flags,
 * the plain setters and adders then load it without marking a change, and the editing methods call
 * zmiana(). Edits of a single variable go through Zmien(), which finds it by ID. Przypisz()
 * replaces the variable list but keeps the settings of those that stay, and DoZapisu() reads the
 * state without altering it.
 */
#include "KopiaRoboczaObiektu.h"

#include <QHash>

#include <cmath>

// With duplicate IDs the first one wins; Przypisz() keeps the same rule.
qint32 TKopiaRoboczaObiektu::Indeks(qint32 IdRecord) const
{
    for (qsizetype i = 0; i < m_zmienne.size(); ++i)
        if (m_zmienne.at(i).ID == IdRecord)
            return qint32(i);
    return -1;
}

void TKopiaRoboczaObiektu::Zacznij(const QString &Nazwa, const QString &Opis, qint32 IdGrafiki)
{
    m_zmienne.clear();
    m_karty.clear();
    m_nazwa = Nazwa;
    m_opis = Opis;
    m_idGrafiki = IdGrafiki;
    m_zmieniony = m_dodano = m_usunieto = false;
}

void TKopiaRoboczaObiektu::UstawZmienne(const QVector<TVariable> &Zmienne) { m_zmienne = Zmienne; }

void TKopiaRoboczaObiektu::DodajZmienna(const TVariable &Zmienna) { m_zmienne.append(Zmienna); }

void TKopiaRoboczaObiektu::WyczyscZmienne() { m_zmienne.clear(); }

void TKopiaRoboczaObiektu::DodajKarte(const TCards &Karta) { m_karty.append(Karta); }

void TKopiaRoboczaObiektu::WyczyscKarty() { m_karty.clear(); }

void TKopiaRoboczaObiektu::ZapomnijZmiany() { m_zmieniony = m_dodano = m_usunieto = false; }

// Takes a position in the list, not an ID, and ignores one out of range. The size does not count
// as an edit, and DoZapisu() leaves it out.
void TKopiaRoboczaObiektu::ZapamietajRozmiar(qint32 Indeks, double Szerokosc, double Wysokosc)
{
    if (Indeks < 0 || Indeks >= m_zmienne.size())
        return;
    m_zmienne[Indeks].SynopsisWidth = Szerokosc;
    m_zmienne[Indeks].SynopsisHeight = Wysokosc;
}

// Fills in only what is unset, a size of 0 or an empty colour, and does not call zmiana().
void TKopiaRoboczaObiektu::UstawCzcionkiPoczatkowe(double RozmiarBazowy)
{
    for (TVariable &v : m_zmienne) {
        if (v.FontSize == 0)
            v.FontSize = RozmiarBazowy;
        if (v.FontColor.isEmpty())
            v.FontColor = QStringLiteral("#000000");
    }
}

void TKopiaRoboczaObiektu::UstawNazwe(const QString &Nazwa)
{
    // Setting the same text again must not count as a change.
    if (Nazwa == m_nazwa)
        return;
    m_nazwa = Nazwa;
    zmiana();
}

void TKopiaRoboczaObiektu::UstawOpis(const QString &Opis)
{
    if (Opis == m_opis)
        return;
    m_opis = Opis;
    zmiana();
}

void TKopiaRoboczaObiektu::UstawGrafike(qint32 IdGrafiki)
{
    if (IdGrafiki == m_idGrafiki)
        return;
    m_idGrafiki = IdGrafiki;
    zmiana();
}

// Returns the zero-based index of the new card, or -1 when the limit is reached.
int TKopiaRoboczaObiektu::DodajNowaKarte(qint32 Noumber, const QString &DisplayName)
{
    if (m_karty.size() >= MaksymalnaIloscKart)
        return -1;
    m_karty.append(TCards{Noumber, 1, DisplayName});
    // Bit n - 1 of a mask is own card n.
    const quint32 bit = quint32(1) << (m_karty.size() - 1);
    // The new card starts empty even if a mask already carries its bit: the third card has bit
    // value 4, so a mask of 7 becomes 3.
    for (TVariable &v : m_zmienne)
        v.VisibleInCards &= ~bit;
    zmiana();
    return int(m_karty.size()) - 1;
}

// True means that the card exists, even if it already had this name; Wpis is zero-based.
bool TKopiaRoboczaObiektu::ZmienNazweKarty(int Wpis, const QString &DisplayName)
{
    if (Wpis < 0 || Wpis >= m_karty.size())
        return false;
    if (m_karty.at(Wpis).DisplayName != DisplayName) {
        m_karty[Wpis].DisplayName = DisplayName;
        zmiana();
    }
    return true;
}

// Zmiana edits the stored variable in place. A found ID counts as a change even if Zmiana writes
// the old values back.
bool TKopiaRoboczaObiektu::Zmien(qint32 IdRecord, const std::function<void(TVariable &)> &Zmiana)
{
    const qint32 i = Indeks(IdRecord);
    if (i < 0)
        return false;
    Zmiana(m_zmienne[i]);
    zmiana();
    return true;
}

bool TKopiaRoboczaObiektu::UstawPolozenie(qint32 IdRecord, double X, double Y)
{
    return Zmien(IdRecord, [X, Y](TVariable &v) {
        v.SynopsisX = v.SynopsisX1 = X;
        v.SynopsisY = v.SynopsisY1 = Y;
    });
}

bool TKopiaRoboczaObiektu::UstawNaSynoptyce(qint32 IdRecord, bool Widoczna)
{
    return Zmien(IdRecord, [Widoczna](TVariable &v) { v.SynopsisVisibility = Widoczna; });
}

// Karta counts from 1 and is checked against the limit, not against the cards present. Card 3 adds
// bit value 4 and keeps the others, so a mask of 1 becomes 5.
bool TKopiaRoboczaObiektu::PrzypiszDoKarty(qint32 IdRecord, int Karta)
{
    if (Karta < 1 || Karta > MaksymalnaIloscKart)
        return false;
    return Zmien(IdRecord, [Karta](TVariable &v) { v.VisibleInCards |= quint32(1) << (Karta - 1); });
}

void TKopiaRoboczaObiektu::ZmienRozmiarCzcionkiWszystkich(double Roznica)
{
    if (m_zmienne.isEmpty() || Roznica == 0)
        return;
    for (TVariable &v : m_zmienne)
        v.FontSize += Roznica;
    zmiana();
}

// Position, font, card mask and visibility on the synopsis are not copied, so Cel keeps them; a
// field added here would be overwritten at each Przypisz().
void TKopiaRoboczaObiektu::PrzepiszDaneSerwera(TVariable &Cel, const TVariable &Z)
{
    Cel.ID = Z.ID;
    Cel.IdDevice = Z.IdDevice;
    Cel.IdObject = Z.IdObject;
    Cel.NoObject = Z.NoObject;
    Cel.IdConfig = Z.IdConfig;
    Cel.Noumber = Z.Noumber;
    Cel.DisplayName = Z.DisplayName;
    Cel.UnitName = Z.UnitName;
    Cel.IsActive = Z.IsActive;
    Cel.IdSourceVariable = Z.IdSourceVariable;
    Cel.Value = Z.Value;
    Cel.HistoryIndex = Z.HistoryIndex;
    Cel.Typ = Z.Typ;
    Cel.Min = Z.Min;
    Cel.Max = Z.Max;
}

// The result follows the order of Wybrane. With 5, 8, 9 stored and 9, 12 chosen, 9 keeps its
// settings, 12 comes from Nowa, and 5 and 8 go.
void TKopiaRoboczaObiektu::Przypisz(const QVector<TVariable> &Wybrane,
                                    const std::function<TVariable(const TVariable &)> &Nowa)
{
    QHash<qint32, qsizetype> poprzednie;
    // Runs backwards because insert() replaces: of several equal IDs the first in the list is the
    // one left.
    for (qsizetype i = m_zmienne.size() - 1; i >= 0; --i)
        poprzednie.insert(m_zmienne.at(i).ID, i);
    QVector<TVariable> wynik;
    wynik.reserve(Wybrane.size());
    for (const TVariable &z : Wybrane) {
        const auto p = poprzednie.constFind(z.ID);
        if (p == poprzednie.constEnd()) {
            wynik.append(Nowa(z));
            continue;
        }
        // The server's identity and live data, the object's own settings.
        TVariable v = m_zmienne.at(*p);
        PrzepiszDaneSerwera(v, z);
        wynik.append(v);
    }
    // Compares IDs and their order only, so fresh server values alone are not an edit.
    bool inne = wynik.size() != m_zmienne.size();
    for (qsizetype i = 0; !inne && i < wynik.size(); ++i)
        inne = wynik.at(i).ID != m_zmienne.at(i).ID;
    // Replaced only now, since poprzednie holds indexes into the old list.
    m_zmienne = std::move(wynik);
    if (inne)
        zmiana();
}

void TKopiaRoboczaObiektu::OznaczPrzypisanie(bool Dodano, bool Usunieto)
{
    // Once set, these flags stay until Zacznij() or ZapomnijZmiany() clears them.
    m_dodano = m_dodano || Dodano;
    m_usunieto = m_usunieto || Usunieto;
    if (Dodano || Usunieto)
        zmiana();
}

// With a null IdObject, id_object is left out and id_graph comes before description. The writer
// keeps insertion order, so the order of these calls is the order in the text.
Json::Object TKopiaRoboczaObiektu::DoZapisu(const qint32 *IdObject) const
{
    Json::Object o;
    if (IdObject)
        o.emplace("id_object", *IdObject);
    o.emplace("display_name", Json::toJsonString(m_nazwa));
    if (IdObject) {
        o.emplace("description", Json::toJsonString(m_opis));
        o.emplace("id_graph", m_idGrafiki);
    } else {
        o.emplace("id_graph", m_idGrafiki);
        o.emplace("description", Json::toJsonString(m_opis));
    }
    Json::Array karty;
    for (const TCards &k : m_karty) {
        Json::Object c;
        c.emplace("Aktywnosc", int(k.Activity));
        c.emplace("Nazwa", Json::toJsonString(k.DisplayName));
        karty.push_back(std::move(c));
    }
    o.emplace("cards", std::move(karty));
    Json::Array zmienne;
    Json::Object kartyZmiennych, inne;
    for (const TVariable &v : m_zmienne) {
        zmienne.push_back(Json::Value(v.ID));
        const std::string klucz = std::to_string(v.ID);
        // Both maps are keyed by the ID as text. operator[] replaces, so for a repeated ID the
        // last variable counts, while the list of IDs holds each occurrence.
        kartyZmiennych[klucz] = v.VisibleInCards;
        // A size of 10.5 is written as "10pt" and 11.5 as "12pt".
        Json::Object t;
        // Halves go to the even neighbour.
        t.emplace("font-size", Json::toJsonString(QString::number(qint64(std::nearbyint(v.FontSize)))
                                                  + QStringLiteral("pt")));
        t.emplace("color", Json::toJsonString(v.FontColor));
        t.emplace("font-weight", v.FontBold ? "bold" : "normal");
        t.emplace("font-style", v.FontItalic ? "italic" : "normal");
        t.emplace("text-decoration", v.FontUnderline ? "underline" : "none");
        Json::Object ustawienia;
        ustawienia.emplace("CoordX", Json::Value(v.SynopsisX));
        ustawienia.emplace("CoordY", Json::Value(v.SynopsisY));
        ustawienia.emplace("Attribute", int(v.Attribute));
        ustawienia.emplace("text", std::move(t));
        Json::Object s;
        s.emplace("display_name", Json::toJsonString(v.DisplayName));
        s.emplace("onSynopsis", v.SynopsisVisibility ? 1 : 0);
        s.emplace("onCharts", 1);
        s.emplace("synopsis_settings", std::move(ustawienia));
        inne[klucz] = std::move(s);
    }
    // Moved in only after the loop, since each variable adds to all three.
    o.emplace("variables", std::move(zmienne));
    o.emplace("cards_variables", std::move(kartyZmiennych));
    o.emplace("other", std::move(inne));
    return o;
}
