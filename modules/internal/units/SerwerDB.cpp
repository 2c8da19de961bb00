/*
 * Holds the server's data in memory as tables of groups, accounts, objects, devices, variables,
 * graphics and map layers, and fills, changes and clears them. Rows are addressed by index, and
 * most operations go through a few templates that check the index, catch exceptions, log a line
 * and answer with a bool. Order matters: a device must be present before its real objects, and a
 * row before the lists nested in it. No lock is taken, so calls on the same TDB must not overlap.
 */
#include "SerwerDB.h"

#include "Log.h"

#include <QSet>

#include <algorithm>
#include <vector>

TDB *DB = nullptr;

namespace {

// Returns false so that a caller can log and give up in one return statement.
bool fail(const QString &line)
{
    DodajBladDoLogu(line);
    return false;
}

// On an empty table no index passes, not even 0; in a table of 3 rows only 0, 1 and 2 do.
template <typename T>
bool inRange(const QVector<T> &table, int index)
{
    return index >= 0 && index < table.size();
}

// Runs `body`; anything escaping it is logged with `line` and gives false.
template <typename Body>
bool guarded(const QString &line, Body &&body)
{
    // Nothing is rolled back: whatever the body changed before the exception stays changed. The
    // functions that add a row therefore build it aside and append it as a last step where they
    // can.
    try {
        return body();
    } catch (...) {
        return fail(line);
    }
}

// Removes one row: false without a log line on an empty table, the failure
// line for an index outside it.
template <typename T>
bool removeRow(QVector<T> &table, int index, const QString &line)
{
    if (table.isEmpty())
        return false;
    return guarded(line, [&] {
        if (!inRange(table, index))
            return fail(line);
        // Later rows move down by one, so indices a caller still holds may point elsewhere.
        // Removing row 1 of A, B, C puts C at index 1.
        table.removeAt(index);
        return true;
    });
}

// Runs `change` on row `index`; an index outside the table, or anything
// escaping `change`, logs `line` and gives false.
template <typename T, typename Change>
bool changeRow(QVector<T> &table, int index, const QString &line, Change change)
{
    // The range test has to come before table[index]: QVector reports a bad index with a debug
    // assertion at most, not with an exception that guarded could catch.
    return guarded(line, [&] {
        if (!inRange(table, index))
            return fail(line);
        return change(table[index]);
    });
}

// Empties one nested table of row `index`; a count kept beside it stays.
template <typename T, typename Nested>
bool clearNested(QVector<T> &table, int index, const QString &line, QVector<Nested> T::*nested)
{
    // The pointer to member selects the list, so one body serves objects, browser groups, users
    // and variables.
    return changeRow(table, index, line, [nested](T &row) {
        (row.*nested).clear();
        return true;
    });
}

// Clearing a table that is already empty succeeds, unlike clearEveryRow, which answers false for
// one.
template <typename T>
bool clearTable(QVector<T> &table, const QString &line)
{
    return guarded(line, [&] {
        table.clear();
        return true;
    });
}

// Runs a single-row clear for every row; false for an empty outer table.
template <typename T, typename ClearRow>
bool clearEveryRow(const QVector<T> &table, const QString &line, ClearRow clearRow)
{
    // This false comes without a log line and means there was nothing to clear, so callers should
    // not read it as an error.
    if (table.isEmpty())
        return false;
    return guarded(line, [&] {
        // clearRow(i) stands on the left of && so that it runs for each row even after one has
        // failed; the other order would stop clearing at the first failure. Clearing nested lists
        // does not change the number of rows, so the loop's limit holds.
        bool all = true;
        for (int i = 0; i < table.size(); ++i)
            all = clearRow(i) && all;
        return all;
    });
}

// Sets fields of one row: true on an empty table, false for an index past the
// end; a negative index is a failure with `line` when the operation has one.
template <typename T, typename Set>
bool setRow(QVector<T> &table, int index, const QString &line, Set set)
{
    // An empty table gives true for whatever index, even a negative one, so true does not prove
    // that a row was set.
    if (table.isEmpty())
        return true;
    // An empty line serves as the switch for silence: the setters of coordinates and subgroups
    // pass QString() and get a plain false, while the avatar setters pass a text and get it
    // logged.
    if (index < 0)
        return line.isEmpty() ? false : fail(line);
    if (index >= table.size())
        return false;
    set(table[index]);
    return true;
}

bool deviceWithConfigExists(const QVector<TDev> &devices, qint32 IdDevice, qint32 IdConfig)
{
    // Zero ids are refused before the search, so a device row that holds zeros cannot match.
    if (IdDevice == 0 || IdConfig == 0)
        return false;
    // Both ids must match in the same row: devices (5,1) and (6,2) do not satisfy a search for
    // (5,2).
    for (const TDev &d : devices)
        if (d.IdDevice == IdDevice && d.IdConfig == IdConfig)
            return true;
    return false;
}

// Sorting a copy of the ids puts equal ones side by side, so one pass finds them: 7, 3, 7 becomes
// 3, 7, 7 and gives false. The caller's list keeps its order, and an empty list gives true.
bool eachObjectOnce(const QVector<TAssignedObjects> &list)
{
    std::vector<qint32> ids;
    ids.reserve(list.size());
    for (const TAssignedObjects &a : list)
        ids.push_back(a.IdObject);
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}

TAssignedObjects assignedObject(qint32 ID, qint32 IdDevice, qint32 IdObject, const QString &DisplayName, double geoX,
                                double geoY, quint8 IsVirtual)
{
    TAssignedObjects a;
    a.ID = ID;
    a.IdDevice = IdDevice;
    a.IdObject = IdObject;
    a.DisplayName = DisplayName;
    a.geoX = geoX;
    a.geoY = geoY;
    a.IsVirtual = IsVirtual;
    return a;
}

} // namespace

// User groups and accounts.

bool TDB::DodajGrupeDoTablicyGrup(qint32 ID, const QString &Nazwa, const QString &Opis, qint32 AccessLevel,
                                  const QByteArray &Avatar)
{
    // The row is complete before it is appended, so an exception while filling it leaves the table
    // as it was. Ids are not compared: adding the same ID twice makes two rows, so a refill needs
    // WyczyscSerwerTablicaGrup first.
    return guarded(QStringLiteral("Nie udało mi się dodać elementu do GrupUzytkownikow!"), [&] {
        TGroup g;
        g.ID = ID;
        g.Nazwa = Nazwa;
        g.Descripion = Opis;
        g.AccessLevel = AccessLevel;
        g.Avatar = Avatar;
        SerwerTablicaGrupUzytkownikow.append(std::move(g));
        return true;
    });
}

bool TDB::WyczyscSerwerTablicaGrup()
{
    return clearTable(SerwerTablicaGrupUzytkownikow, QStringLiteral("Nie udało mi się wyczyścić SerwerTablicaGrup!"));
}

bool TDB::DodajKontoDoSerwerTablicaKont(qint32 IdUser, const QString &NazwaWyswietlana, const QString &Login,
                                        const QString &AdresEmail, const QString &Opis, const QString &Biuro,
                                        const QString &Telefon, qint32 IdUserGroup, const QByteArray &Avatar,
                                        const QString &Tytul)
{
    // Only the account's own fields are set; its objects and browser groups are added afterwards
    // by index. As with groups, a repeated IdUser makes a second row.
    return guarded(QStringLiteral("Nie udało mi się dodać elementu do SerwerTablicaKont!"), [&] {
        TUser u;
        u.IdUser = IdUser;
        u.NazwaWyswietlana = NazwaWyswietlana;
        u.Login = Login;
        u.AdresEmail = AdresEmail;
        u.Opis = Opis;
        u.Biuro = Biuro;
        u.Telefon = Telefon;
        u.IdUserGroup = IdUserGroup;
        u.Avatar = Avatar;
        u.Tytul = Tytul;
        SerwerTablicaKont.append(std::move(u));
        return true;
    });
}

bool TDB::UsunElementZSerwerTablicaKont(int IndeksElementu)
{
    // The name is copied before the removal because the log line needs it once the row is gone.
    // For a bad index it stays empty, and removeRow then refuses, so it is not logged.
    QString name;
    if (inRange(SerwerTablicaKont, IndeksElementu))
        name = SerwerTablicaKont.at(IndeksElementu).NazwaWyswietlana;
    if (!removeRow(SerwerTablicaKont, IndeksElementu,
                   QStringLiteral("Nie udało mi się usunąć elementu z SerwerTablicyKont!")))
        return false;
    DodajBladDoLogu(QStringLiteral("Usunąłem element z SerwerTablicaKont = ") + name);
    return true;
}

bool TDB::WyczyscSerwerTablicaKont()
{
    return clearTable(SerwerTablicaKont, QStringLiteral("Nie udało mi się wyczyścić SerwerTablicaKont!"));
}

// Objects and devices.

bool TDB::DodajObiektDoSerwerTablicaObiektow(qint32 IdObject, qint32 IdDevice, qint32 IdConfig, qint32 NrObiektu,
                                             const QString &Nazwa, qint32 IsVirtual, const Json::Value *Cards,
                                             const QString &Opis, qint32 NrGrafiki)
{
    // A real object needs its device in the device table.
    if (IsVirtual != 1 && !deviceWithConfigExists(SerwerTablicaUrzadzen, IdDevice, IdConfig))
        return false;
    // Shared by the guard and by the check of Cards. The missing device above is answered with
    // false alone, without this line.
    const QString line = QStringLiteral("Nie udało mi się dodać elementu do SerwerTablicaObiektow!");
    return guarded(line, [&] {
        TTObject o;
        o.IdObject = IdObject;
        o.IdDevice = IdDevice;
        o.IdConfig = IdConfig;
        o.NrObiektu = NrObiektu;
        o.Nazwa = Nazwa;
        o.IsVirtual = IsVirtual;
        o.Opis = Opis;
        o.NumerGrafiki = NrGrafiki;
        o.geoX = 0;
        o.geoY = 0;
        o.IdMarkera = -1;
        o.IdSubGrupyRejonu = -1;
        o.IdPrzypisaniaSubGrupy = 0;
        // The object goes into the table before its cards are looked at, so a Cards value that is
        // not an array gives false with the object already added, without cards.
        SerwerTablicaObiektow.append(std::move(o));

        // A null pointer and a JSON null both mean an object without cards, which is a success.
        if (!Cards || Cards->is_null())
            return true;
        if (!Cards->is_array())
            return fail(line);
        // The new row starts without cards.
        TTObject &added = SerwerTablicaObiektow.last();
        // The reference to the new row stays valid through the loop, because the loop appends to
        // that row's cards and not to the object table.
        const Json::Array &list = Cards->get_array();
        for (std::size_t p = 0; p < list.size(); ++p) {
            const Json::Value &element = list[p];
            if (!Json::hasMembers(element))
                continue; // an empty element still takes its position
            TCards card;
            // The number is the position in the JSON array, not in AssignedCards:
            // [{"display_name":"A"},{},{"display_name":"C"}] gives cards numbered 0 and 2.
            card.Noumber = qint32(p);
            card.Activity = 0;
            card.DisplayName = Json::readText(element, "display_name");
            added.AssignedCards.append(std::move(card));
            // Kept in step inside the loop, so the count still matches the list if a later element
            // throws.
            added.AmmountCards = qint32(added.AssignedCards.size());
        }
        return true;
    });
}

bool TDB::WyczyscSerwerTablicaObiektow()
{
    return clearTable(SerwerTablicaObiektow, QStringLiteral("Nie udało mi się wyczyścić SerwerTablicaObiektow!"));
}

bool TDB::UsunElementZSerwerTablicaObiektow(int IndeksElementu)
{
    return removeRow(SerwerTablicaObiektow, IndeksElementu,
                     QStringLiteral("Nie udało mi się usunąć elementu z SerwerTablicaObiektow!"));
}

bool TDB::DodajUrzadzenie(qint32 IdDevice, const QString &Typ, qint32 IdConfig, const QString &NazwaWyswietlana,
                          const QString &AdresMAC, const QString &AdresIP, qint32 Port,
                          const QString &OstatniaModyfikacja, qint32 Interwal, const QString &NumerSeryjny,
                          const QString &DataDodania, qint32 Aktywnosc, const QString &QR, const QString &Opis,
                          const QString &DataOstatniejKonfiguracji, const QString &AlternatywnyAdresIP,
                          qint32 AlternatywnyPort, const QString &TrybPracyAdresIP, qint32 IsMaster,
                          const QString &State, const QString &MasterUserPasswordMD5)
{
    // Has to run before the device's real objects are added, since
    // DodajObiektDoSerwerTablicaObiektow looks for a row with the same non-zero IdDevice and
    // IdConfig.
    return guarded(QStringLiteral("Nie udało mi się dodać elementu do SerwerTablicaUrzadzen!"), [&] {
        TDev d;
        d.IdDevice = IdDevice;
        d.Typ = Typ;
        d.IdConfig = IdConfig;
        d.NazwaWyswietlana = NazwaWyswietlana;
        d.AdresMAC = AdresMAC;
        d.AdresIP = AdresIP;
        d.Port = Port;
        d.OstatniaModyfikacja = OstatniaModyfikacja;
        d.Interwal = Interwal;
        d.NumerSeryjny = NumerSeryjny;
        d.DataDodania = DataDodania;
        d.Aktywnosc = Aktywnosc;
        d.QR = QR;
        d.Opis = Opis;
        d.DataOstatniejKonfiguracji = DataOstatniejKonfiguracji;
        d.AlternatywnyAdresIP = AlternatywnyAdresIP;
        d.AlternatywnyPort = AlternatywnyPort;
        d.TrybPracyWyboruAdresuIP = TrybPracyAdresIP;
        d.IsMaster = IsMaster;
        d.State = State;
        d.MasterUserPasswordMD5 = MasterUserPasswordMD5;
        SerwerTablicaUrzadzen.append(std::move(d));
        return true;
    });
}

// Objects of the removed device stay in the object table: the device is looked up only when an
// object is added, not afterwards.
bool TDB::UsunElementZSerwerTablicaUrzadzen(int IndeksElementu)
{
    return removeRow(SerwerTablicaUrzadzen, IndeksElementu,
                     QStringLiteral("Nie udało mi się usunąć elementu z SerwerTablicaUrzadzen!"));
}

bool TDB::WyczyscSerwerTablicaUrzadzen()
{
    return clearTable(SerwerTablicaUrzadzen, QStringLiteral("Nie udało mi się wyczyścić SerwerTablicaUrzadzen!"));
}

// Objects and browser groups of an account.

bool TDB::DodajObiektDoUzytkownika(qint32 ID, int IndeksElementu, qint32 IdDevice, qint32 IdObject,
                                   const QString &DisplayName, double geoX, double geoY, quint8 IsVirtual)
{
    const QString line = QStringLiteral("Nie udało mi się dopisać obiektu do Użytkownika!");
    // An account with IdUser 0 is left alone, yet the answer is true. Objects are not checked for
    // repeats here, unlike in a group, so adding one twice lists it twice.
    return changeRow(SerwerTablicaKont, IndeksElementu, line, [&](TUser &u) {
        if (u.IdUser != 0)
            u.AssignedObjects.append(assignedObject(ID, IdDevice, IdObject, DisplayName, geoX, geoY, IsVirtual));
        return true;
    });
}

bool TDB::DodajObiektyDoUzytkownika(int IndeksElementu, const QVector<TAssignedObjects> &Obiekty)
{
    const QString line = QStringLiteral("Nie udało mi się dopisać obiektu do Użytkownika!");
    return changeRow(SerwerTablicaKont, IndeksElementu, line, [&](TUser &u) {
        if (u.IdUser == 0)
            return true;
        // Assigning to an empty list shares the caller's data instead of copying each element; Qt
        // makes a real copy when either side is changed. Otherwise the new objects go behind the
        // old ones, repeats included.
        if (u.AssignedObjects.isEmpty())
            u.AssignedObjects = Obiekty;
        else
            u.AssignedObjects += Obiekty;
        return true;
    });
}

bool TDB::WyczyscObiektyUzytkownika(int IndeksElementu)
{
    return clearNested(SerwerTablicaKont, IndeksElementu,
                       QStringLiteral("Nie udało mi się wyczyścić Obiektu Uzytkownika!"), &TUser::AssignedObjects);
}

bool TDB::WyczyscObiektyWszystkichUzytkownikow()
{
    return clearEveryRow(SerwerTablicaKont,
                         QStringLiteral("Nie udało mi się wyczyścić wszystkich Obiektów Uzytkownika!"),
                         [this](int i) { return WyczyscObiektyUzytkownika(i); });
}

bool TDB::DodajGrupePrzegladarkowaDoUzytkownika(int IndeksElementu, qint32 IdGroup, qint32 IdUser,
                                                const QString &DisplayName, const QString &Color)
{
    const QString line = QStringLiteral("Nie udało mi się dopisać GrupyPrzegladarkowej do Użytkownika!");
    // The IdUser argument is stored in the group as given and is not compared with the account's
    // own; only an account whose own id is 0 is passed over.
    return changeRow(SerwerTablicaKont, IndeksElementu, line, [&](TUser &u) {
        if (u.IdUser != 0)
            u.BrowserGroups.append(TBrowserGroups{IdGroup, IdUser, DisplayName, Color});
        return true;
    });
}

bool TDB::WyczyscGrupePrzegladarkowaUzytkownika(int IndeksElementu)
{
    return clearNested(SerwerTablicaKont, IndeksElementu,
                       QStringLiteral("Nie udało mi się wyczyścić GrupyPrzeglądarkowej Użytkownika!"),
                       &TUser::BrowserGroups);
}

bool TDB::WyczyscGrupyPrzegladarkoweWszystkichUzytkownikow()
{
    return clearEveryRow(SerwerTablicaKont,
                         QStringLiteral("Nie udało mi się wyczyścić wszystkich GrupPrzeglądarkowych Użytkownika!"),
                         [this](int i) { return WyczyscGrupePrzegladarkowaUzytkownika(i); });
}

// Objects and accounts of a user group.

bool TDB::DodajObiektDoGrupyUzytkownikow(qint32 ID, int IndeksElementu, qint32 IdDevice, qint32 IdObject,
                                         const QString &DisplayName, double geoX, double geoY, quint8 IsVirtual)
{
    const QString line = QStringLiteral("Nie udało mi się dopisać obiektu do GrupyUżytkownika!");
    return changeRow(SerwerTablicaGrupUzytkownikow, IndeksElementu, line, [&](TGroup &g) {
        if (g.ID == 0)
            return true;
        // IdObject alone decides what counts as a repeat. If the group holds object 12 of device
        // 3, adding object 12 of device 4 changes nothing and still gives true. std::as_const
        // keeps the loop from detaching a list that is shared.
        for (const TAssignedObjects &a : std::as_const(g.AssignedObjects))
            if (a.IdObject == IdObject)
                return true;
        g.AssignedObjects.append(assignedObject(ID, IdDevice, IdObject, DisplayName, geoX, geoY, IsVirtual));
        g.AmmountObjects = qint32(g.AssignedObjects.size());
        return true;
    });
}

bool TDB::DodajObiektyDoGrupyUzytkownikow(int IndeksElementu, const QVector<TAssignedObjects> &Obiekty)
{
    const QString line = QStringLiteral("Nie udało mi się dopisać obiektu do GrupyUżytkownika!");
    return changeRow(SerwerTablicaGrupUzytkownikow, IndeksElementu, line, [&](TGroup &g) {
        if (g.ID == 0)
            return true;
        // The quick way: an empty group can take the whole list at once, but only if the list has
        // no repeats, since a group holds each object once.
        if (g.AssignedObjects.isEmpty() && eachObjectOnce(Obiekty)) {
            g.AssignedObjects = Obiekty; // shared with whoever else holds the list
            g.AmmountObjects = qint32(g.AssignedObjects.size());
            return true;
        }
        // Otherwise the ids already held go into a set, so each new object costs one lookup and
        // not a walk through the whole list.
        QSet<qint32> held;
        held.reserve(g.AssignedObjects.size() + Obiekty.size());
        for (const TAssignedObjects &a : std::as_const(g.AssignedObjects))
            held.insert(a.IdObject);
        g.AssignedObjects.reserve(g.AssignedObjects.size() + Obiekty.size());
        for (const TAssignedObjects &a : Obiekty) {
            // QSet::insert does not say whether the id was new, so the growth of the set tells.
            // With 1 and 2 held and 2, 3, 3 coming in, only the first 3 is appended and the count
            // becomes 3.
            const qsizetype before = held.size();
            held.insert(a.IdObject);
            if (held.size() != before)
                g.AssignedObjects.append(a);
        }
        g.AmmountObjects = qint32(g.AssignedObjects.size());
        return true;
    });
}

bool TDB::WyczyscObiektyWszystkichGrupUzytkownikow()
{
    return clearEveryRow(SerwerTablicaGrupUzytkownikow,
                         QStringLiteral("Nie udało mi się wyczyścić wszystkich Obiektów GrupyUzytkownika!"),
                         [this](int i) { return WyczyscObiektyGrupUzytkownika(i); });
}

// Until the next add sets it from the list again, the count shows the former number: clearing 5
// objects leaves 5, and adding one then makes it 1. Take the size of the list when the number is
// needed in between.
bool TDB::WyczyscObiektyGrupUzytkownika(int IndeksElementu)
{
    // AmmountObjects stays.
    return clearNested(SerwerTablicaGrupUzytkownikow, IndeksElementu,
                       QStringLiteral("Nie udało mi się wyczyścić Obiektu Uzytkownika!"), &TGroup::AssignedObjects);
}

bool TDB::DodajUzytkownikaDoGrupyUzytkownikow(int IndeksElementu, qint32 IdUser, qint32 IdUserGroup,
                                              const QString &DisplayName)
{
    const QString line = QStringLiteral("Nie udało mi się dopisać Użytkownika do GrupyUżytkownika!");
    // A user already in the group keeps the entry made first, so a repeated call with another
    // DisplayName does not rename it and still gives true.
    return changeRow(SerwerTablicaGrupUzytkownikow, IndeksElementu, line, [&](TGroup &g) {
        if (g.ID == 0)
            return true;
        for (const TUser &u : std::as_const(g.AssignedUsers))
            if (u.IdUser == IdUser)
                return true;
        // Only three fields are filled. The entry is separate from the row in SerwerTablicaKont,
        // so later changes to the account do not reach it.
        TUser u;
        u.IdUser = IdUser;
        u.IdUserGroup = IdUserGroup;
        u.NazwaWyswietlana = DisplayName;
        g.AssignedUsers.append(std::move(u));
        g.AmmountUsers = qint32(g.AssignedUsers.size());
        return true;
    });
}

bool TDB::WyczyscUzytkownikowWszystkichGrupUzytkownikow()
{
    return clearEveryRow(SerwerTablicaGrupUzytkownikow,
                         QStringLiteral("Nie udało mi się wyczyścić wszystkich Użytkowników GrupyUzytkownika!"),
                         [this](int i) { return WyczyscUzytkownikowZGrupUzytkownika(i); });
}

// As with the group's objects, the next user added sets the count from the list again.
bool TDB::WyczyscUzytkownikowZGrupUzytkownika(int IndeksElementu)
{
    // AmmountUsers stays.
    return clearNested(SerwerTablicaGrupUzytkownikow, IndeksElementu,
                       QStringLiteral("Nie udało mi się wyczyścić Użytkownika z GrupyUżytkownika!"),
                       &TGroup::AssignedUsers);
}

// Variables.

TVariable RekordZmiennej(qint32 ID, qint32 IdDevice, qint32 IdObject, qint32 NoObject, qint32 IdConfig,
                         qint32 Noumber, const QString &DisplayName, const QString &UnitName, quint8 IsActive,
                         qint32 IdSourceVariable, const QString &Value, qint32 HistoryIndex, quint32 VisibleInCards,
                         quint8 Typ, quint8 Attribute, bool SynopsisVisibility, double Min, double Max,
                         qint32 IdVariable)
{
    // Position and font on the synopsis are not set here and keep the defaults of TVariable;
    // DodajZmiennaDoObiektu fills them in. Many neighbouring parameters are plain integers, so two
    // swapped arguments still compile: keep the order the same in both callers.
    TVariable v;
    v.ID = ID;
    v.IdDevice = IdDevice;
    v.IdObject = IdObject;
    v.NoObject = NoObject;
    v.IdConfig = IdConfig;
    v.Noumber = Noumber;
    v.DisplayName = DisplayName;
    v.UnitName = UnitName;
    v.IsActive = IsActive;
    v.IdSourceVariable = IdSourceVariable;
    v.Value = Value;
    v.HistoryIndex = HistoryIndex;
    v.VisibleInCards = VisibleInCards;
    v.Typ = Typ;
    v.Attribute = Attribute;
    v.SynopsisVisibility = SynopsisVisibility;
    v.Min = Min;
    v.Max = Max;
    v.IdVariable = IdVariable;
    return v;
}

bool TDB::DodajZmiennaDoObiektu(int IndeksElementu, qint32 ID, qint32 IdDevice, qint32 IdObject, qint32 NoObject,
                                qint32 IdConfig, qint32 Noumber, const QString &DisplayName,
                                const QString &UnitName, quint8 IsActive, qint32 IdSourceVariable,
                                const QString &Value, qint32 HistoryIndex, quint32 VisibleInCards, quint8 Typ,
                                quint8 Attribute, bool SynopsisVisibility, double Min, double Max,
                                qint32 IdVariable, double SynopsisX, double SynopsisY, double FontSize,
                                bool FontBold, bool FontItalic, bool FontUnderline, const QString &FontColor)
{
    const QString line = QStringLiteral("Nie udało mi się dopisać zmiennej do Obiektu!");
    return changeRow(SerwerTablicaObiektow, IndeksElementu, line, [&](TTObject &o) {
        // An object row with id 0 takes no variables, and the answer is still true.
        if (o.IdObject == 0)
            return true;
        // A virtual object gathers variables from other objects, so the ids are not compared for
        // it. A real object 10 of device 2, config 1 drops a variable with config 3 and still
        // gives true, so true does not mean the variable was added.
        const bool isVirtual = o.IsVirtual == 1;
        // A real object takes only its own variables.
        if (!isVirtual && (o.IdObject != IdObject || o.IdDevice != IdDevice || o.IdConfig != IdConfig))
            return true;
        TVariable v = RekordZmiennej(ID, IdDevice, IdObject, NoObject, IdConfig, Noumber, DisplayName, UnitName,
                                     IsActive, IdSourceVariable, Value, HistoryIndex, VisibleInCards, Typ,
                                     Attribute, SynopsisVisibility, Min, Max, IdVariable);
        v.SynopsisX = SynopsisX;
        v.SynopsisY = SynopsisY;
        // The font arguments count only for virtual objects; a real object's variable keeps the
        // default font whatever is passed. An empty colour becomes black, so a virtual object's
        // variable has a colour text in either case.
        if (isVirtual) {
            v.FontSize = FontSize;
            v.FontBold = FontBold;
            v.FontItalic = FontItalic;
            v.FontUnderline = FontUnderline;
            v.FontColor = FontColor.isEmpty() ? QStringLiteral("#000000") : FontColor;
        }
        o.AssignedVariables.append(std::move(v));
        o.AmmountVariables = qint32(o.AssignedVariables.size());
        return true;
    });
}

bool TDB::WyczyscZmienneWszystkichObiektow()
{
    return clearEveryRow(SerwerTablicaObiektow,
                         QStringLiteral("Nie udało mi się wyczyścić wszystkich zmiennych obiektu!"),
                         [this](int i) { return WyczyscZmienneObiektu(i); });
}

bool TDB::WyczyscZmienneObiektu(int IndeksElementu)
{
    // AmmountVariables stays.
    return clearNested(SerwerTablicaObiektow, IndeksElementu,
                       QStringLiteral("Nie udało mi się wyczyścić zmiennych z obiektu!"), &TTObject::AssignedVariables);
}

bool TDB::DodajZmiennaDoTablicyZmiennych(qint32 ID, qint32 IdDevice, qint32 IdObject, qint32 NoObject,
                                         qint32 IdConfig, qint32 Noumber, const QString &DisplayName,
                                         const QString &UnitName, quint8 IsActive, qint32 IdSourceVariable,
                                         const QString &Value, qint32 HistoryIndex, quint32 VisibleInCards,
                                         quint8 Typ, quint8 Attribute, bool SynopsisVisibility, double Min,
                                         double Max, qint32 IdVariable)
{
    return guarded(QStringLiteral("Nie udało mi się dodać elementu do TablicyZmiennych!"), [&] {
        // This table is separate from the variables nested in objects: adding here does not reach
        // an object, and clearing one side leaves the other as it is.
        SerwerTablicaZmiennych.append(RekordZmiennej(ID, IdDevice, IdObject, NoObject, IdConfig, Noumber, DisplayName,
                                                     UnitName, IsActive, IdSourceVariable, Value, HistoryIndex,
                                                     VisibleInCards, Typ, Attribute, SynopsisVisibility, Min, Max,
                                                     IdVariable));
        return true;
    });
}

bool TDB::WyczyscSerwerTablicaZmiennych()
{
    return clearTable(SerwerTablicaZmiennych, QStringLiteral("Nie udało mi się wyczyścić SerwerTablicaZmiennych!"));
}

// Cards of an object.

bool TDB::DodajKarteDoObiektu(int IndeksElementu, qint32 Noumber, quint8 Activity, const QString &DisplayName)
{
    // The index is put into the text, so a failure for row 7 ends with "= 7" in the log.
    const QString line = QStringLiteral("Nie udało mi się dopisać karty do Obiektu! = ") + QString::number(IndeksElementu);
    return changeRow(SerwerTablicaObiektow, IndeksElementu, line, [&](TTObject &o) {
        // The braces fill TCards in the order its fields are declared, so reordering them there
        // would change what is stored here. A repeated card number is appended again.
        o.AssignedCards.append(TCards{Noumber, Activity, DisplayName});
        o.AmmountCards = qint32(o.AssignedCards.size());
        return true;
    });
}

bool TDB::WyczyscKartyObiektu(int IndeksElementu)
{
    // Written out instead of using clearNested, because here the count goes back to zero together
    // with the list.
    return changeRow(SerwerTablicaObiektow, IndeksElementu, QStringLiteral("Nie udało mi się wyczyścić Kart Obiektu!"),
                     [](TTObject &o) {
                         o.AssignedCards.clear();
                         o.AmmountCards = 0;
                         return true;
                     });
}

// Graphics files.

bool TDB::DodajGrafike(qint32 ID, const QString &Description, qint32 Size, const QString &SVG, const QString &Date,
                       const QString &Name, qint32 DecompressSize, const QString &State, const QString &Extension)
{
    return guarded(QStringLiteral("Nie udało mi się dodać grafiki do tablicy!"), [&] {
        TFileGraphic f;
        f.ID = ID;
        f.Description = Description;
        f.Size = Size;
        f.SVG = SVG;
        f.Date = Date;
        f.Name = Name;
        f.DecompressSize = DecompressSize;
        f.State = State;
        f.Extension = Extension;
        f.Width = 0;
        f.Height = 0;
        SerwerTablicaGrafik.append(std::move(f));
        return true;
    });
}

// Replaces the SVG text of a row that already exists; Size and DecompressSize keep what the adding
// overload stored.
bool TDB::DodajGrafike(int IndeksElementu, const QString &SVG)
{
    const QString line = QStringLiteral("Nie udało mi się dodać grafiki do tablicy!");
    // With 4 rows, index -1 is logged while 4 gives a quiet false. An empty table gives false as
    // well, where setRow would give true.
    if (IndeksElementu < 0)
        return fail(line);
    if (IndeksElementu >= SerwerTablicaGrafik.size())
        return false;
    return guarded(line, [&] {
        SerwerTablicaGrafik[IndeksElementu].SVG = SVG;
        return true;
    });
}

bool TDB::WyczyscGrafiki()
{
    return clearTable(SerwerTablicaGrafik, QStringLiteral("Nie udało mi się wyczyścić Grafiki!"));
}

// Settings and the waiting room.

bool TDB::WyczyscNastawySieciowe()
{
    return guarded(QStringLiteral("Nie udało mi się wyczyścić nastaw sieciowych!"), [&] {
        // Lowered before the records are blanked, so it cannot stay raised over half-cleared data
        // if an assignment throws.
        SerwerNastawy.DaneSiecioweSaDostepne = false;
        SerwerNastawy.LAN = TLan();
        SerwerNastawy.WiFi = TWiFi();
        return true;
    });
}

bool TDB::WyczyscPoczekalnie()
{
    return guarded(QStringLiteral("Nie udało mi się wyczyścić Self.SerwerPoczekalnia.Urzadzenie!"), [&] {
        // Ilosc is reset only together with a list that held something; when the list is already
        // empty, the number keeps its value.
        if (!SerwerPoczekalnia.Urzadzenie.isEmpty()) {
            SerwerPoczekalnia.Urzadzenie.clear();
            SerwerPoczekalnia.Ilosc = 0;
        }
        return true;
    });
}

bool TDB::DodajUrzadzenieDoPoczekalni(quint8 Typ, const QString &Nazwa, const QString &MAC, const QString &SN)
{
    return guarded(QStringLiteral("Nie udało mi się dodać elementu do Poczekalni!"), [&] {
        TWaitSource w;
        w.Typ = Typ;
        w.Nazwa = Nazwa;
        w.MAC = MAC;
        w.SN = SN;
        SerwerPoczekalnia.Urzadzenie.append(std::move(w)); // Ilosc is kept by the caller
        return true;
    });
}

// Map data.

bool TDB::WyczyscGeoLokalizacjeObiektow()
{
    // The number of objects on the map drops with the coordinates. UstawGeolokalizacjeObiektow
    // does not raise it again, so it has to be set apart from placing the objects.
    SerwerStatystyki.IloscObiektowNaMapie = 0;
    for (TTObject &o : SerwerTablicaObiektow) {
        o.geoX = 0;
        o.geoY = 0;
    }
    return true;
}

bool TDB::UstawGeolokalizacjeObiektow(int IndeksElementu, double X, double Y)
{
    // With no failure text, an index outside a filled table gives a silent false.
    return setRow(SerwerTablicaObiektow, IndeksElementu, QString(), [&](TTObject &o) {
        o.geoX = X;
        o.geoY = Y;
    });
}

bool TDB::WyczyscWarstwy()
{
    return clearTable(SerwerTablicaWarstw, QStringLiteral("Nie udało mi się wyczyścić Warstw!"));
}

bool TDB::DodajWarstwe(qint32 ID, const QString &Typ, const QString &Description, const QString &Date,
                       const QString &FileName, qint32 Activity, double X1, double Y1, double X2, double Y2)
{
    return guarded(QStringLiteral("Nie udało mi się dodać Warstwy do tablicy!"), [&] {
        TLayer l;
        l.ID = ID;
        l.Typ = Typ;
        l.Description = Description;
        l.Date = Date;
        l.FileName = FileName;
        l.Activity = Activity;
        l.X1 = X1;
        l.Y1 = Y1;
        l.X2 = X2;
        l.Y2 = Y2;
        // Stays -1 until UstawIDWarstwyPNG stores an id. Colour and stroke width are not set here
        // either; UstawDodatkiWarstwy brings them once the row exists.
        l.IDWarstwyPNG = -1;
        l.WykonujeZapytanieOWarstwe = false;
        l.IndexPlikuWarstwyPNG = 0;
        SerwerTablicaWarstw.append(std::move(l));
        return true;
    });
}

bool TDB::UstawDodatkiWarstwy(int Index, TColor Color, qint32 Width)
{
    // False without a log line for an index outside the table, also when the table is empty.
    if (!inRange(SerwerTablicaWarstw, Index))
        return false;
    TLayer &l = SerwerTablicaWarstw[Index];
    l.Color = Color;
    l.StrokeWidth = Width;
    return true;
}

bool TDB::UstawIDWarstwyPNG(int Index, qint32 ID)
{
    if (!inRange(SerwerTablicaWarstw, Index))
        return false;
    SerwerTablicaWarstw[Index].IDWarstwyPNG = ID;
    return true;
}

// Cuts only the links held by the objects; the subgroups themselves stay until WyczyscSubGrupy. A
// full reset needs both calls, since neither touches the other's data.
bool TDB::WyczyscSubGrupyObiektow()
{
    for (TTObject &o : SerwerTablicaObiektow) {
        o.IdSubGrupyRejonu = -1;
        o.IdPrzypisaniaSubGrupy = -1;
    }
    return true;
}

bool TDB::WyczyscSubGrupy()
{
    return clearTable(SerwerTablicaSubGrup, QStringLiteral("Nie udało mi się wyczyścić SubGrup!"));
}

bool TDB::DodajSubGrupe(qint32 ID, const QString &Name, TColor Color, qint32 PozycjaNaLiscie)
{
    return guarded(QStringLiteral("Nie udało mi się dodać SubGrupy do tablicy!"), [&] {
        TSubGrupa s;
        s.ID = ID;
        s.Name = Name;
        s.Color = Color;
        s.PositionOnList = PozycjaNaLiscie;
        SerwerTablicaSubGrup.append(std::move(s));
        return true;
    });
}

bool TDB::UstawSubGrupyObiektow(int IndeksElementu, qint32 SubGrupa, qint32 IdPrzypisaniaSubGrupy)
{
    // The subgroup id is stored without looking it up in SerwerTablicaSubGrup, so the two can be
    // filled in either order.
    return setRow(SerwerTablicaObiektow, IndeksElementu, QString(), [&](TTObject &o) {
        o.IdSubGrupyRejonu = SubGrupa;
        o.IdPrzypisaniaSubGrupy = IdPrzypisaniaSubGrupy;
    });
}

// Avatars.

bool TDB::UstawAvatarWKoncie(int Index, const QByteArray &Avatar)
{
    const QString line = QStringLiteral("Nie udało mi się dodać elementu do SerwerTablicaKont!");
    return guarded(line, [&] {
        return setRow(SerwerTablicaKont, Index, line, [&](TUser &u) {
            // An empty picture is stored as the text "empty", so the field is not zero-length
            // after a set. Code that shows avatars must not decode that text as an image.
            u.Avatar = Avatar.isEmpty() ? QByteArrayLiteral("empty") : Avatar;
        });
    });
}

bool TDB::UstawAvatarWGrupie(int Index, const QByteArray &Avatar)
{
    const QString line = QStringLiteral("Nie udało mi się dodać elementu do SerwerTablicaGrupUzytkownikow!");
    return guarded(line, [&] {
        // Same rules as for accounts: an empty table gives true, a negative index is logged, and
        // one past the end gives a quiet false.
        return setRow(SerwerTablicaGrupUzytkownikow, Index, line, [&](TGroup &g) {
            g.Avatar = Avatar.isEmpty() ? QByteArrayLiteral("empty") : Avatar;
        });
    });
}
