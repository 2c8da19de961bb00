/*
 * Checks the static lookups of TServerLookups, which read the data model through the global
 * pointer DB, and two functions that change the model in place. A test builds a TDB as a local
 * variable, points DB at it and calls the functions, and the pointer is cleared again after each
 * test. The plain lookups are table driven: the rows carry functions as data, and these run later
 * in the test body, once a model is in place. The rest covers returned records, the behaviour
 * without a model, the assignment of variables to objects and the sorting of groups.
 */
#include "LogRecorder.h"
#include "SerwerFunkcje.h"

#include <QtTest>

#include <functional>

using IndexLookup = std::function<int(qint32)>;
using AddKeyed = std::function<void(TDB &, qint32)>;
using Query = std::function<QVariant()>;
// Needed so that the std::function types can be used as test data columns. The aliases matter too:
// the macro takes one argument, and the comma in void(TDB &, qint32) would split it in two.
Q_DECLARE_METATYPE(IndexLookup)
Q_DECLARE_METATYPE(AddKeyed)
Q_DECLARE_METATYPE(Query)

namespace {

// Sets just the three fields the lookups compare and leaves the others at the defaults of TDev.
TDev device(qint32 id, qint32 config, qint32 isMaster)
{
    TDev d;
    d.IdDevice = id;
    d.IdConfig = config;
    d.IsMaster = isMaster;
    return d;
}

// The default of 0 makes a real object; the tests pass 1 for a virtual one.
TTObject object(qint32 id, qint32 device, qint32 config, const QString &name, qint32 isVirtual = 0)
{
    TTObject o;
    o.IdObject = id;
    o.IdDevice = device;
    o.IdConfig = config;
    o.Nazwa = name;
    o.IsVirtual = isVirtual;
    return o;
}

TVariable variable(qint32 id, qint32 device, qint32 object, qint32 config)
{
    TVariable v;
    v.ID = id;
    v.IdDevice = device;
    v.IdObject = object;
    v.IdConfig = config;
    return v;
}

// Appends a blank row of `table` whose `key` is the given id.
template <typename T>
AddKeyed appendKeyed(QVector<T> TDB::*table, qint32 T::*key)
{
    // Captures the two member pointers by value, so the returned function stays valid after this
    // call ends. With the marker field as key, for example, it sets IdMarkera and leaves IdObject
    // at its default.
    return [table, key](TDB &db, qint32 id) {
        T row;
        row.*key = id;
        (db.*table).append(row);
    };
}

// Devices 5 (master, config 50) and 6 (IsMaster 2, config 0); objects 100
// "Kocioł" (marker 4) and virtual 200; group 10 with object 100; accounts 1
// (two browser groups, the first another user's) and 2; object group 3;
// graphics 1 (no picture yet) and 2.
TDB richModel()
{
    TDB db;
    db.SerwerTablicaUrzadzen = {device(5, 50, 1), device(6, 0, 2)};
    // The spaces around the name are deliberate: a lookup by name has to trim the stored text,
    // while a lookup by id has to return it untouched.
    db.SerwerTablicaObiektow = {object(100, 5, 50, " Kocioł "), object(200, 0, 0, "Wirtualny", 1)};
    db.SerwerTablicaObiektow[0].IdMarkera = 4;
    // Variable 500 exists just in the object's own list and 77 just in the model's table, so a
    // lookup that searches the wrong place is noticed.
    TVariable own = variable(500, 5, 100, 50);
    own.DisplayName = "przypisana";
    db.SerwerTablicaObiektow[0].AssignedVariables = {own};
    TVariable source = variable(77, 5, 100, 50);
    source.DisplayName = "Temperatura";
    db.SerwerTablicaZmiennych = {source};

    TGroup g;
    g.ID = 10;
    g.Nazwa = "Admins  ";
    TAssignedObjects a;
    a.IdObject = 100;
    g.AssignedObjects = {a};
    db.SerwerTablicaGrupUzytkownikow = {g};

    TUser u1;
    u1.IdUser = 1;
    u1.IdUserGroup = 10;
    // The second number is the owning user. Group 4 belongs to user 9, so for user 1 the right
    // answer is 5, although 4 comes first in the list.
    u1.BrowserGroups = {TBrowserGroups{4, 9, "obca", ""}, TBrowserGroups{5, 1, "własna", ""}};
    TUser u2;
    u2.IdUser = 2;
    // There is no group 11 in the model. The lookup is still expected to return the number as
    // stored.
    u2.IdUserGroup = 11;
    db.SerwerTablicaKont = {u1, u2};

    TSubGrupa s;
    s.ID = 3;
    s.Name = "Północ";
    db.SerwerTablicaSubGrup = {s};

    TFileGraphic f1;
    f1.ID = 1;
    TFileGraphic f2;
    f2.ID = 2;
    f2.SVG = "<svg/>";
    db.SerwerTablicaGrafik = {f1, f2};
    return db;
}

} // namespace

class tst_Lookups : public QObject {
    Q_OBJECT
private slots:
    // The TDB of the finished test was a local variable and is gone, so DB would dangle. The next
    // test also relies on starting with a null pointer.
    void cleanup() { DB = nullptr; }

    void indexLookups_data()
    {
        QTest::addColumn<IndexLookup>("lookup");
        QTest::addColumn<AddKeyed>("add");

        // A row must pair a lookup with the table and key that this lookup reads. "object" and
        // "marker" use the same table and differ just in the key field.
        QTest::newRow("variable") << IndexLookup(&TServerLookups::getIndexInArrayOfIdRecord)
                                  << appendKeyed(&TDB::SerwerTablicaZmiennych, &TVariable::ID);
        QTest::newRow("object") << IndexLookup(&TServerLookups::getIndexInArrayOfIdObject)
                                << appendKeyed(&TDB::SerwerTablicaObiektow, &TTObject::IdObject);
        QTest::newRow("marker") << IndexLookup(&TServerLookups::getIndexOfObjectByMarkerId)
                                << appendKeyed(&TDB::SerwerTablicaObiektow, &TTObject::IdMarkera);
        QTest::newRow("user group") << IndexLookup(&TServerLookups::getIndexInArrayOfIdGroup)
                                    << appendKeyed(&TDB::SerwerTablicaGrupUzytkownikow, &TGroup::ID);
        QTest::newRow("account") << IndexLookup(&TServerLookups::getIndexInArrayOfIdUser)
                                 << appendKeyed(&TDB::SerwerTablicaKont, &TUser::IdUser);
        QTest::newRow("device") << IndexLookup(&TServerLookups::getIndexInArrayOfIdDevice)
                                << appendKeyed(&TDB::SerwerTablicaUrzadzen, &TDev::IdDevice);
        QTest::newRow("layer") << IndexLookup(&TServerLookups::getIndexInArrayOfIdLayer)
                               << appendKeyed(&TDB::SerwerTablicaWarstw, &TLayer::ID);
        QTest::newRow("object group") << IndexLookup(&TServerLookups::getIndexInArrayOfIdSubGroup)
                                      << appendKeyed(&TDB::SerwerTablicaSubGrup, &TSubGrupa::ID);
        QTest::newRow("graphic") << IndexLookup(&TServerLookups::getIndexInArrayOfIdGraphic)
                                 << appendKeyed(&TDB::SerwerTablicaGrafik, &TFileGraphic::ID);
    }
    void indexLookups()
    {
        QFETCH(IndexLookup, lookup);
        QFETCH(AddKeyed, add);
        QCOMPARE(lookup(7), -1); // no model yet
        TDB db;
        DB = &db;
        QCOMPARE(lookup(7), -1);
        // The rows end up as 3, 7, 7 at positions 0, 1, 2. Looking up 7 must give 1, the first of
        // the duplicates, and the absent 9 gives -1.
        add(db, 3);
        add(db, 7);
        add(db, 7);
        QCOMPARE(lookup(7), 1);
        QCOMPARE(lookup(3), 0);
        QCOMPARE(lookup(9), -1);
    }

    void valueLookups_data()
    {
        QTest::addColumn<Query>("query");
        QTest::addColumn<QVariant>("expected");

        using L = TServerLookups;
        // The lambdas delay the calls. Run directly in this data function they would find no
        // model, because DB is set later, in valueLookups.
        QTest::newRow("object name") << Query([] { return L::getNameOfObject(100); }) << QVariant(" Kocioł ");
        QTest::newRow("object name, missing") << Query([] { return L::getNameOfObject(101); }) << QVariant(QString());
        QTest::newRow("group name") << Query([] { return L::getNameGroupForID(10); }) << QVariant("Admins  ");
        QTest::newRow("group name, missing") << Query([] { return L::getNameGroupForID(0); }) << QVariant(QString());
        QTest::newRow("object group name") << Query([] { return L::getNameOfSubGroupById(3); }) << QVariant("Północ");
        QTest::newRow("object group name, missing") << Query([] { return L::getNameOfSubGroupById(4); }) << QVariant(QString());
        // The stored name is "Admins  " and the query is " Admins", so both sides have to be
        // trimmed. The next row shows that case still counts.
        QTest::newRow("group by trimmed name") << Query([] { return L::getIdGroup(" Admins"); }) << QVariant(10);
        QTest::newRow("group by name, other case") << Query([] { return L::getIdGroup("admins"); }) << QVariant(-1);
        QTest::newRow("object by trimmed name") << Query([] { return L::getIDOfObject("Kocioł"); }) << QVariant(100);
        QTest::newRow("object by name, other case") << Query([] { return L::getIDOfObject("KOCIOŁ"); }) << QVariant(-1);
        QTest::newRow("group of account") << Query([] { return L::getIdGruopOfIdUser(2); }) << QVariant(11);
        QTest::newRow("group of missing account") << Query([] { return L::getIdGruopOfIdUser(3); }) << QVariant(-1);
        QTest::newRow("browser group of its own user") << Query([] { return L::getFirstIdBrowserGroupOfUser(1); }) << QVariant(5);
        QTest::newRow("account without browser groups") << Query([] { return L::getFirstIdBrowserGroupOfUser(2); }) << QVariant(-1);
        QTest::newRow("browser group of missing account") << Query([] { return L::getFirstIdBrowserGroupOfUser(9); }) << QVariant(-1);
        QTest::newRow("object id by position") << Query([] { return L::getIdObjectFromIndex(1); }) << QVariant(200);
        // The model holds two objects, so positions 0 and 1 are valid and 2 is the first one past
        // the end.
        QTest::newRow("object id past end") << Query([] { return L::getIdObjectFromIndex(2); }) << QVariant(-1);
        QTest::newRow("object id negative") << Query([] { return L::getIdObjectFromIndex(-1); }) << QVariant(-1);
        QTest::newRow("marker by position") << Query([] { return L::getMarkerIdOfObject(0); }) << QVariant(4);
        QTest::newRow("marker negative") << Query([] { return L::getMarkerIdOfObject(-1); }) << QVariant(-1);
        // Position 1 is the graphic that has SVG text. The one at position 0 has none and must be
        // passed over, whatever the function's name suggests.
        QTest::newRow("first graphic with picture") << Query([] { return L::getFirstIndexOfNoSVGData(); }) << QVariant(1);
        QTest::newRow("device and config") << Query([] { return L::IsIdDeviceAndIdConfigExists(5, 50); }) << QVariant(true);
        QTest::newRow("device, other config") << Query([] { return L::IsIdDeviceAndIdConfigExists(5, 51); }) << QVariant(false);
        QTest::newRow("device, config 0") << Query([] { return L::IsIdDeviceAndIdConfigExists(5, 0); }) << QVariant(false);
        // Device 6 is stored with config 0, so the pair (6, 0) matches literally and must still be
        // refused: a config id of 0 counts as not configured.
        QTest::newRow("unconfigured device") << Query([] { return L::IsIdDeviceAndIdConfigExists(6, 0); }) << QVariant(false);
        QTest::newRow("object in group") << Query([] { return L::CheckIsIDObjectAssignedInUserGroup(10, 100); }) << QVariant(true);
        QTest::newRow("other object in group") << Query([] { return L::CheckIsIDObjectAssignedInUserGroup(10, 200); }) << QVariant(false);
        QTest::newRow("object in missing group") << Query([] { return L::CheckIsIDObjectAssignedInUserGroup(11, 100); }) << QVariant(false);
        QTest::newRow("master") << Query([] { return L::getMasterSlaveInfo(5); }) << QVariant("Master");
        // Just the value 1 gives "Master". A 2 must not be treated as true, and an unknown device
        // gives an empty text instead of "Slave".
        QTest::newRow("IsMaster 2") << Query([] { return L::getMasterSlaveInfo(6); }) << QVariant("Slave");
        QTest::newRow("no such device") << Query([] { return L::getMasterSlaveInfo(7); }) << QVariant(QString());
    }
    void valueLookups()
    {
        QFETCH(Query, query);
        QFETCH(QVariant, expected);
        TDB db = richModel();
        DB = &db;
        // Created before the query runs so that it sees whatever the lookup logs. A miss is an
        // ordinary result, so the list of lines must stay empty.
        LogRecorder log;
        QCOMPARE(query(), expected);
        QCOMPARE(log.lines(), QStringList());
    }

    void recordCopies()
    {
        TDB db = richModel();
        DB = &db;
        // With one argument the model's table is searched; with two, the list of the given object.
        // A miss returns a blank record, recognised by its ID of 0.
        QCOMPARE(TServerLookups::getVariableInfo(77).DisplayName, QStringLiteral("Temperatura"));
        QCOMPARE(TServerLookups::getVariableInfo(500).ID, 0); // only the object holds it
        QCOMPARE(TServerLookups::getVariableInfo(100, 500).DisplayName, QStringLiteral("przypisana"));
        // Variable 77 names object 100 in its own fields but is not in that object's list, so it
        // is not found this way.
        QCOMPARE(TServerLookups::getVariableInfo(100, 77).ID, 0);
        QCOMPARE(TServerLookups::getVariableInfo(999, 500).ID, 0);
        QCOMPARE(TServerLookups::getObjectInfo(200).Nazwa, QStringLiteral("Wirtualny"));
        // A missing object is marked by the id -1, whereas a missing device or variable comes back
        // with 0. Callers have to test for the right one.
        QCOMPARE(TServerLookups::getObjectInfo(201).IdObject, -1);
        QCOMPARE(TServerLookups::getDeviceInfo(6).IsMaster, 2);
        QCOMPARE(TServerLookups::getDeviceInfo(7).IdDevice, 0);
        QCOMPARE(TServerLookups::getDeviceInfo(5, 50).IsMaster, 1);
        // Device 5 exists, but with config 50. The result must be blank throughout and not the
        // device with a different config.
        const TDev other = TServerLookups::getDeviceInfo(5, 51);
        QCOMPARE(other.IdDevice, 0);
        QCOMPARE(other.IdConfig, 0);

        // A copy is the caller's own.
        TTObject copy = TServerLookups::getObjectInfo(100);
        // If the returned record shared its list with the model, this would empty the model's list
        // too.
        copy.AssignedVariables.clear();
        QCOMPARE(db.SerwerTablicaObiektow[0].AssignedVariables.size(), 1);

        // DB still points at the same object, which is now empty, so the lookups must follow the
        // current contents and not remember earlier ones.
        db = TDB();
        QCOMPARE(TServerLookups::getObjectInfo(100).IdObject, -1);
        QCOMPARE(TServerLookups::getDeviceInfo(5, 50).IdConfig, 0);
    }

    void withoutModel()
    {
        QVERIFY(!DB);
        QCOMPARE(TServerLookups::getNameOfObject(1), QString());
        QCOMPARE(TServerLookups::getIdGroup("x"), -1);
        QCOMPARE(TServerLookups::getObjectInfo(1).IdObject, -1);
        QVERIFY(!TServerLookups::IsIdDeviceAndIdConfigExists(1, 1));
        // These two return nothing to compare. The check is that they come back at all while DB is
        // null.
        TServerLookups::PrzypiszZmienneDoObiektowRzeczywistych();
        TServerLookups::PosortujGrupuWTablicyGrupWedlugID();
    }

    void assignsVariablesToObjects()
    {
        TDB db;
        DB = &db;
        db.SerwerTablicaObiektow = {object(100, 5, 50, "a"), object(101, 5, 50, "b"), object(200, 0, 0, "v", 1),
                                    object(0, 0, 0, "none")};
        // The virtual object starts with an entry and a count, so the empty list expected below
        // shows a real clearing and not just an untouched field.
        db.SerwerTablicaObiektow[2].AssignedVariables = {variable(900, 0, 0, 0)};
        db.SerwerTablicaObiektow[2].AmmountVariables = 1;
        // The copied numbers 2 to 6 all differ, so two fields swapped during the copy would be
        // noticed.
        TVariable first = variable(77, 5, 100, 50);
        first.NoObject = 2;
        first.Noumber = 3;
        first.DisplayName = "T";
        first.UnitName = "C";
        first.IsActive = 1;
        first.Value = "21.5";
        first.HistoryIndex = 4;
        first.Typ = 5;
        first.Attribute = 6;
        first.SynopsisVisibility = true;
        first.Min = -1;
        first.Max = 1;
        first.IdVariable = 7;
        first.IdSourceVariable = 8;
        first.VisibleInCards = 9;
        // The rows cover the cases: 78 has the wrong config, 79 belongs to object 101, 80 is a
        // second match for object 100, and 81 would match the object with id 0 if zeros were
        // accepted.
        db.SerwerTablicaZmiennych = {first, variable(78, 5, 100, 51), variable(79, 5, 101, 50), variable(80, 5, 100, 50),
                                     variable(81, 0, 0, 0)};

        TServerLookups::PrzypiszZmienneDoObiektowRzeczywistych();

        auto ids = [&](int o) {
            QList<qint32> out;
            for (const TVariable &v : db.SerwerTablicaObiektow[o].AssignedVariables)
                out << v.ID;
            return out;
        };
        QCOMPARE(ids(0), QList<qint32>({77, 80})); // 78 has another configuration id
        QCOMPARE(ids(1), QList<qint32>({79}));
        QCOMPARE(ids(2), QList<qint32>()); // a virtual object's list waits for its own section
        QCOMPARE(ids(3), QList<qint32>()); // object id 0 takes nothing
        QCOMPARE(db.SerwerTablicaObiektow[0].AmmountVariables, 2);

        // A reference into the model's list. The second run below rebuilds that list, so it must
        // not be used after that point.
        const TVariable &v = db.SerwerTablicaObiektow[0].AssignedVariables[0];
        QCOMPARE(QList<qint32>({v.NoObject, v.Noumber, v.HistoryIndex, v.Typ, v.Attribute, v.IsActive}),
                 QList<qint32>({2, 3, 4, 5, 6, 1}));
        QCOMPARE(QStringList({v.DisplayName, v.UnitName, v.Value}), QStringList({"T", "C", "21.5"}));
        QCOMPARE(v.SynopsisVisibility, true);
        QCOMPARE(v.Min, -1.0);
        QCOMPARE(v.Max, 1.0);
        // The source holds 7, 8 and 9 in these fields. Zeros here mean that the assignment copies
        // chosen fields and not the whole record.
        QCOMPARE(QList<qint32>({v.IdVariable, v.IdSourceVariable, qint32(v.VisibleInCards)}), QList<qint32>({0, 0, 0}));
        QCOMPARE(v.SynopsisX, 0.0);
        QCOMPARE(v.FontSize, 0.0);

        // A second run rebuilds rather than appends.
        TServerLookups::PrzypiszZmienneDoObiektowRzeczywistych();
        // Appending would give 77, 80, 77, 80. The function may therefore be called again whenever
        // the tables change.
        QCOMPARE(ids(0), QList<qint32>({77, 80}));
    }

    void sortsGroups_data()
    {
        QTest::addColumn<QList<qint32>>("ids");
        QTest::addColumn<QString>("sorted"); // id and original position

        // Each entry reads id:old position. From 7, 3, 5 the group with id 3 stood at position 1,
        // 5 at 2 and 7 at 0, which gives "3:1 5:2 7:0".
        QTest::newRow("three") << QList<qint32>{7, 3, 5} << "3:1 5:2 7:0";
        QTest::newRow("equal ids keep order") << QList<qint32>{4, 4} << "4:0 4:1";
        QTest::newRow("mixed") << QList<qint32>{9, 2, 9, -1, 2} << "-1:3 2:1 2:4 9:0 9:2";
        QList<qint32> many;
        QStringList manySorted;
        // Yields 0, 1, 2 over and over, twenty of each. The length matters: common std::sort
        // implementations handle short ranges by insertion, which keeps equal ids in order, so an
        // unstable sort could slip through the small rows.
        for (int i = 0; i < 60; ++i)
            many << (i * 7) % 3;
        // Builds the expected order without sorting: for one id after another it collects the
        // positions from left to right, which is what a stable sort must produce.
        for (int id = 0; id < 3; ++id)
            for (int i = 0; i < 60; ++i)
                if (many[i] == id)
                    manySorted << QString::number(id) + ':' + QString::number(i);
        QTest::newRow("many equal ids") << many << manySorted.join(' ');
        QTest::newRow("one") << QList<qint32>{8} << "8:0";
        QTest::newRow("none") << QList<qint32>{} << "";
    }
    void sortsGroups()
    {
        QFETCH(QList<qint32>, ids);
        QFETCH(QString, sorted);
        TDB db;
        DB = &db;
        for (int i = 0; i < ids.size(); ++i) {
            TGroup g;
            g.ID = ids[i];
            // The old position is stored in the name, in the assigned object and in the avatar, so
            // a sort that moved just some of the fields would pull them apart.
            g.Nazwa = QString::number(i);
            TAssignedObjects a;
            a.IdObject = i; // travels with its group
            g.AssignedObjects = {a};
            g.Avatar = QByteArray::number(i);
            db.SerwerTablicaGrupUzytkownikow.append(g);
        }
        TServerLookups::PosortujGrupuWTablicyGrupWedlugID();
        QStringList got;
        for (const TGroup &g : db.SerwerTablicaGrupUzytkownikow) {
            // Checked group by group after the sort: all three marks must still agree, whatever
            // the order.
            QCOMPARE(g.AssignedObjects[0].IdObject, g.Nazwa.toInt());
            QCOMPARE(g.Avatar, g.Nazwa.toLatin1());
            got << QString::number(g.ID) + ':' + g.Nazwa;
        }
        QCOMPARE(got.join(' '), sorted);
    }
};

QTEST_GUILESS_MAIN(tst_Lookups)
#include "tst_lookups.moc"
