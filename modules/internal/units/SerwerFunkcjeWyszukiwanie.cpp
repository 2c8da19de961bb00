/*
 * Answers questions about the loaded model by scanning its tables from the front, so a look-up
 * costs time in proportion to the table and the first match wins when keys repeat. Position
 * look-ups go through indexOfKey; the name, record and check methods build on those positions or
 * on find. Look-ups read through model(), which substitutes an empty model while DB is null, so a
 * missing model gives the same result as a miss. The two methods at the end change DB itself and
 * test the pointer first; positions taken before the group sort may name other groups after it.
 */
#include "SerwerFunkcjeWyszukiwanie.h"

#include "Log.h"

#include <QHash>

#include <algorithm>

namespace {

// Returns a reference, so no table is copied per look-up. The empty model is a function static
// that outlives the call, which keeps references and pointers into its tables valid.
const TDB &model()
{
    static const TDB empty;
    return DB ? *DB : empty;
}

// Key is a predicate called on a row, not a key value; the scan stops at the first row it accepts.
template <typename T, typename Key>
int indexOf(const QVector<T> &table, Key key)
{
    for (int i = 0; i < table.size(); ++i)
        if (key(table.at(i)))
            return i;
    return -1;
}

// Position of the first row whose `field` equals `key`, or -1.
template <typename T>
int indexOfKey(const QVector<T> &table, qint32 T::*field, qint32 key)
{
    return indexOf(table, [&](const T &row) { return row.*field == key; });
}

// The pointer aims into the table itself and holds only until that table changes, so callers here
// read or copy what they need before returning.
template <typename T, typename Key>
const T *find(const QVector<T> &table, Key key)
{
    const int i = indexOf(table, key);
    return i < 0 ? nullptr : &table.at(i);
}

// The ids that tie a variable to its object.
struct OwnerKey {
    qint32 IdDevice;
    qint32 IdObject;
    qint32 IdConfig;
    friend bool operator==(const OwnerKey &a, const OwnerKey &b)
    {
        return a.IdDevice == b.IdDevice && a.IdObject == b.IdObject && a.IdConfig == b.IdConfig;
    }
};

// QHash finds this overload through argument-dependent lookup, so it must stay in the same
// namespace as OwnerKey. It mixes the same three fields that operator== compares, because equal
// keys have to hash alike.
size_t qHash(const OwnerKey &k, size_t seed = 0) { return qHashMulti(seed, k.IdDevice, k.IdObject, k.IdConfig); }

} // namespace

int TServerLookups::getIndexInArrayOfIdRecord(qint32 IdRecord)
{
    return indexOfKey(model().SerwerTablicaZmiennych, &TVariable::ID, IdRecord);
}

int TServerLookups::getIndexInArrayOfIdObject(qint32 IdObject)
{
    return indexOfKey(model().SerwerTablicaObiektow, &TTObject::IdObject, IdObject);
}

int TServerLookups::getIndexOfObjectByMarkerId(qint32 MarkerId)
{
    return indexOfKey(model().SerwerTablicaObiektow, &TTObject::IdMarkera, MarkerId);
}

int TServerLookups::getIndexInArrayOfIdGroup(qint32 IdGroup)
{
    return indexOfKey(model().SerwerTablicaGrupUzytkownikow, &TGroup::ID, IdGroup);
}

int TServerLookups::getIndexInArrayOfIdUser(qint32 IdUser)
{
    return indexOfKey(model().SerwerTablicaKont, &TUser::IdUser, IdUser);
}

int TServerLookups::getIndexInArrayOfIdDevice(qint32 IdDevice)
{
    return indexOfKey(model().SerwerTablicaUrzadzen, &TDev::IdDevice, IdDevice);
}

int TServerLookups::getIndexInArrayOfIdLayer(qint32 IdLayer)
{
    return indexOfKey(model().SerwerTablicaWarstw, &TLayer::ID, IdLayer);
}

int TServerLookups::getIndexInArrayOfIdSubGroup(qint32 IdSubGroup)
{
    return indexOfKey(model().SerwerTablicaSubGrup, &TSubGrupa::ID, IdSubGroup);
}

int TServerLookups::getIndexInArrayOfIdGraphic(qint32 IdGraphic)
{
    return indexOfKey(model().SerwerTablicaGrafik, &TFileGraphic::ID, IdGraphic);
}

QString TServerLookups::getNameOfObject(qint32 IdObject)
{
    const int i = getIndexInArrayOfIdObject(IdObject);
    return i < 0 ? QString() : model().SerwerTablicaObiektow.at(i).Nazwa;
}

QString TServerLookups::getNameGroupForID(qint32 ID)
{
    // An exception is logged and becomes the same empty text as an unknown ID, so only the log
    // tells the two apart.
    try {
        const int i = getIndexInArrayOfIdGroup(ID);
        return i < 0 ? QString() : model().SerwerTablicaGrupUzytkownikow.at(i).Nazwa;
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się zwrócić nazwy!"));
        return QString();
    }
}

QString TServerLookups::getNameOfSubGroupById(qint32 IdSubGroup)
{
    const int i = getIndexInArrayOfIdSubGroup(IdSubGroup);
    return i < 0 ? QString() : model().SerwerTablicaSubGrup.at(i).Name;
}

// Trimming both sides lets " Pump " find "Pump", but letter case still matters. A blank name
// matches a group whose own name is blank.
qint32 TServerLookups::getIdGroup(const QString &GroupName)
{
    const QString name = GroupName.trimmed();
    const TGroup *g = find(model().SerwerTablicaGrupUzytkownikow,
                           [&](const TGroup &x) { return x.Nazwa.trimmed() == name; });
    return g ? g->ID : -1;
}

qint32 TServerLookups::getIDOfObject(const QString &ObjectName)
{
    const QString name = ObjectName.trimmed();
    const TTObject *o = find(model().SerwerTablicaObiektow,
                             [&](const TTObject &x) { return x.Nazwa.trimmed() == name; });
    return o ? o->IdObject : -1;
}

qint32 TServerLookups::getIdGruopOfIdUser(qint32 IdUser)
{
    const int i = getIndexInArrayOfIdUser(IdUser);
    return i < 0 ? -1 : model().SerwerTablicaKont.at(i).IdUserGroup;
}

// Locates the user's row first, then scans that row's BrowserGroups for an entry carrying the same
// user id. The -1 covers both an unknown user and a user without such an entry.
qint32 TServerLookups::getFirstIdBrowserGroupOfUser(qint32 IdUser)
{
    const int i = getIndexInArrayOfIdUser(IdUser);
    if (i < 0)
        return -1;
    const TBrowserGroups *g = find(model().SerwerTablicaKont.at(i).BrowserGroups,
                                   [&](const TBrowserGroups &b) { return b.IdUser == IdUser; });
    return g ? g->IdGroup : -1;
}

qint32 TServerLookups::getIdObjectFromIndex(int Index)
{
    const auto &objects = model().SerwerTablicaObiektow;
    // at() requires a valid index, so the range is tested first; a -1 from a failed position
    // look-up simply comes back as -1.
    return Index >= 0 && Index < objects.size() ? objects.at(Index).IdObject : -1;
}

qint32 TServerLookups::getMarkerIdOfObject(int IndexObiektu)
{
    const auto &objects = model().SerwerTablicaObiektow;
    return IndexObiektu >= 0 && IndexObiektu < objects.size() ? objects.at(IndexObiektu).IdMarkera : -1;
}

// With SVG fields empty, filled, empty the result is 1; -1 means no record has SVG data.
int TServerLookups::getFirstIndexOfNoSVGData()
{
    return indexOf(model().SerwerTablicaGrafik, [](const TFileGraphic &f) { return !f.SVG.isEmpty(); });
}

TVariable TServerLookups::getVariableInfo(qint32 IdRecord)
{
    const int i = getIndexInArrayOfIdRecord(IdRecord);
    return i < 0 ? TVariable() : model().SerwerTablicaZmiennych.at(i);
}

// Searches the object's own AssignedVariables rather than the main variable table, so the result
// depends on that list having been filled, as PrzypiszZmienneDoObiektowRzeczywistych does.
TVariable TServerLookups::getVariableInfo(qint32 IdObject, qint32 IdRecord)
{
    const int o = getIndexInArrayOfIdObject(IdObject);
    if (o < 0)
        return TVariable();
    const TVariable *v = find(model().SerwerTablicaObiektow.at(o).AssignedVariables,
                              [&](const TVariable &x) { return x.ID == IdRecord; });
    return v ? *v : TVariable();
}

TTObject TServerLookups::getObjectInfo(qint32 IdObject)
{
    const int i = getIndexInArrayOfIdObject(IdObject);
    if (i >= 0)
        return model().SerwerTablicaObiektow.at(i);
    // The id is set by hand here, unlike the default-constructed records that the variable and
    // device look-ups return on a miss.
    TTObject blank;
    blank.IdObject = -1;
    return blank;
}

TDev TServerLookups::getDeviceInfo(qint32 IdDevice)
{
    const int i = getIndexInArrayOfIdDevice(IdDevice);
    return i < 0 ? TDev() : model().SerwerTablicaUrzadzen.at(i);
}

// Both ids must match in the same row. The one-argument form stops at the first row with the
// device id, so a device listed under several configurations needs this form to reach a particular
// one.
TDev TServerLookups::getDeviceInfo(qint32 IdDevice, qint32 IdConfig)
{
    const TDev *d = find(model().SerwerTablicaUrzadzen,
                         [&](const TDev &x) { return x.IdDevice == IdDevice && x.IdConfig == IdConfig; });
    return d ? *d : TDev();
}

bool TServerLookups::IsIdDeviceAndIdConfigExists(qint32 IdDevice, qint32 IdConfig)
{
    // A zero in either id answers false without a search, even if a row holds zero there.
    if (IdDevice == 0 || IdConfig == 0)
        return false;
    return find(model().SerwerTablicaUrzadzen,
                [&](const TDev &d) { return d.IdDevice == IdDevice && d.IdConfig == IdConfig; })
        != nullptr;
}

// An unknown group and an object absent from a known group both give false.
bool TServerLookups::CheckIsIDObjectAssignedInUserGroup(qint32 IdGroup, qint32 IdObject)
{
    const int g = getIndexInArrayOfIdGroup(IdGroup);
    if (g < 0)
        return false;
    return indexOf(model().SerwerTablicaGrupUzytkownikow.at(g).AssignedObjects,
                   [&](const TAssignedObjects &a) { return a.IdObject == IdObject; }) >= 0;
}

QString TServerLookups::getMasterSlaveInfo(qint32 IdDevice)
{
    const int i = getIndexInArrayOfIdDevice(IdDevice);
    if (i < 0)
        return QString();
    // Any IsMaster value other than 1 reads as "Slave".
    return model().SerwerTablicaUrzadzen.at(i).IsMaster == 1 ? QStringLiteral("Master") : QStringLiteral("Slave");
}

void TServerLookups::PrzypiszZmienneDoObiektowRzeczywistych()
{
    if (!DB)
        return;
    TDB &db = *DB;
    // Runs before the test for empty tables, so it takes effect even when there is nothing to
    // assign afterwards.
    db.WyczyscZmienneWszystkichObiektow();
    const QVector<TVariable> &variables = db.SerwerTablicaZmiennych;
    if (db.SerwerTablicaObiektow.isEmpty() || variables.isEmpty())
        return;

    // One pass over the variables instead of one per object; each object still
    // receives its variables in table order.
    QHash<OwnerKey, QVector<int>> byOwner;
    // Groups row positions by owner: rows owned by A, B, A end up as A: {0, 2} and B: {1}.
    // operator[] creates the list at an owner's first variable, and appending in index order is
    // what keeps table order.
    for (int i = 0; i < variables.size(); ++i) {
        const TVariable &v = variables.at(i);
        byOwner[OwnerKey{v.IdDevice, v.IdObject, v.IdConfig}].append(i);
    }
    for (int o = 0; o < db.SerwerTablicaObiektow.size(); ++o) {
        const TTObject &object = db.SerwerTablicaObiektow.at(o);
        // constFind adds no entry for an object without variables. The hash is only read here, so
        // objects sharing all three ids each receive the whole list.
        const auto it = byOwner.constFind(OwnerKey{object.IdDevice, object.IdObject, object.IdConfig});
        if (it == byOwner.cend())
            continue;
        // Non-const indexing can detach a shared vector and move its rows, so the object reference
        // must not be used from here on.
        db.SerwerTablicaObiektow[o].AssignedVariables.reserve(it->size());
        for (int i : *it) {
            const TVariable &v = variables.at(i);
            // The object is addressed by its position o, not by its id. Arguments not taken from v
            // are the same constants for each variable.
            db.DodajZmiennaDoObiektu(o, v.ID, v.IdDevice, v.IdObject, v.NoObject, v.IdConfig, v.Noumber,
                                     v.DisplayName, v.UnitName, v.IsActive, 0, v.Value, v.HistoryIndex, 0, v.Typ,
                                     v.Attribute, v.SynopsisVisibility, v.Min, v.Max, 0, 0, 0, 0, false, false,
                                     false, QStringLiteral("#000000"));
        }
    }
}

void TServerLookups::PosortujGrupuWTablicyGrupWedlugID()
{
    // Fewer than two groups are already in order. A missing DB is passed over silently, whereas an
    // exception during the sort is logged.
    if (!DB || DB->SerwerTablicaGrupUzytkownikow.size() < 2)
        return;
    try {
        auto &groups = DB->SerwerTablicaGrupUzytkownikow;
        std::stable_sort(groups.begin(), groups.end(), [](const TGroup &a, const TGroup &b) { return a.ID < b.ID; });
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się posortować grupy użytkowników!"));
    }
}
