/*
 * Exercises TDB through its public tables and methods, checking what a call returns, what it
 * leaves in the tables and, in most tests, which log lines it writes. The data-driven tests pass
 * the operation itself as a std::function column: an Op changes the database and a Measure reads
 * one number back from it. A test builds its TDB first, either empty or through the small add
 * helpers and filled(), then creates a LogRecorder, then runs the operation. That order matters,
 * because lines logged during set-up must not be counted against the operation under test.
 */
#include "LogRecorder.h"
#include "SerwerDB.h"

#include <QtTest>

#include <functional>

using Op = std::function<bool(TDB &)>;
using Measure = std::function<qsizetype(const TDB &)>;
// Lets Op be the type of a test data column, which addColumn and QFETCH handle through Qt's
// meta-type system. The macro has to stay at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(Op)
Q_DECLARE_METATYPE(Measure)

namespace {

// Sets just the two ids that object and variable checks look at; the remaining fields get fixed or
// blank values. The result is passed on, so that callers can chain adds with &&.
bool addDevice(TDB &db, qint32 idDevice, qint32 idConfig)
{
    return db.DodajUrzadzenie(idDevice, "typ", idConfig, "dev", "", "", 0, "", 0, "", "", 0, "", "", "", "", 0, "",
                              0, "", "");
}

// The object number is fixed at 1 and the description is blank. With the default null cards the
// object is added without any cards.
bool addObject(TDB &db, qint32 idObject, qint32 idDevice, qint32 idConfig, qint32 isVirtual,
               const Json::Value *cards = nullptr)
{
    return db.DodajObiektDoSerwerTablicaObiektow(idObject, idDevice, idConfig, 1, "obj", isVirtual, cards, "", 0);
}

// The index is the row in SerwerTablicaObiektow, not an object id. The ids of the variable are
// passed separately, so a test can offer an object a variable that belongs elsewhere.
bool addVariable(TDB &db, int index, qint32 idObject, qint32 idDevice, qint32 idConfig,
                 const QString &fontColor = QString())
{
    // DodajZmiennaDoObiektu takes the device id before the object id, the reverse of this helper's
    // own order. The literals are checked one by one in addsVariableToObject, so a change here
    // needs the same change there.
    return db.DodajZmiennaDoObiektu(index, 77, idDevice, idObject, 3, idConfig, 4, "T", "C", 1, 8, "21.5", 9, 0x5, 2,
                                    6, true, -1.5, 2.5, 11, 10.5, 20.5, 12, true, true, true, fontColor);
}

// The group id is fixed at 10, the id of the group that filled() creates. The avatar is passed as
// a null byte array.
bool addAccount(TDB &db, qint32 idUser, const QString &name)
{
    return db.DodajKontoDoSerwerTablicaKont(idUser, name, "login", "", "", "", "", 10, QByteArray(), "");
}

// One device (5, 50); accounts 1 and 2; group 10; a real object 100 and a
// virtual object 200; one layer, graphic and object group; every nested
// table of row 0 holds one row.
TDB filled()
{
    // The order of the calls below matters. Device (5, 50) has to exist before real object 100,
    // which is refused without it, and accounts, groups and objects have to exist before rows are
    // nested in them by index. Results are not checked here, so a failed add shows up later, for
    // example in the size guard of clears().
    TDB db;
    addDevice(db, 5, 50);
    addAccount(db, 1, "Anna");
    addAccount(db, 2, "Bartek");
    db.DodajGrupeDoTablicyGrup(10, "Admins", "", 5, QByteArray());
    addObject(db, 100, 5, 50, 0);
    // A virtual object needs no device, so both ids can be 0. It takes index 1, after the real
    // object at index 0.
    addObject(db, 200, 0, 0, 1);
    db.DodajWarstwe(1, "vector", "", "", "a.dxf", 1, 0, 0, 1, 1);
    db.DodajGrafike(1, "", 10, "", "", "a.svg", 0, "", "svg");
    db.DodajSubGrupe(3, "North", TColor(0xFF), 0);
    db.DodajZmiennaDoTablicyZmiennych(77, 5, 100, 3, 50, 4, "T", "C", 1, 0, "", 0, 0, 0, 0, false, 0, 0, 0);
    // The second argument is the account's index, so the row goes to the account at index 0, whose
    // id is 1. The group version below has the same argument order, while the browser group and
    // group user calls take the index first.
    db.DodajObiektDoUzytkownika(1, 0, 5, 100, "obj", 0, 0, 0);
    db.DodajGrupePrzegladarkowaDoUzytkownika(0, 4, 1, "g", "#ffffff");
    db.DodajObiektDoGrupyUzytkownikow(1, 0, 5, 100, "obj", 0, 0, 0);
    db.DodajUzytkownikaDoGrupyUzytkownikow(0, 1, 10, "Anna");
    // The ids match object 100 and its device and configuration exactly; a real object would
    // silently leave out a variable with other ids.
    addVariable(db, 0, 100, 5, 50);
    // The card goes to index 1, the virtual object, which is why countsAfterClears() clears the
    // cards of that row.
    db.DodajKarteDoObiektu(1, 0, 1, "Karta");
    return db;
}

// Sums a nested table's size over the owners at indexes 0 to rows - 1, so with no owners it
// returns 0 without touching a row. The counter is a plain function pointer, so the lambdas passed
// in can't capture anything and receive the database as a parameter instead. Objects of all
// accounts in filled() give 1 + 0 = 1.
qsizetype nested(const TDB &db, qsizetype (*count)(const TDB &, int), int rows)
{
    qsizetype n = 0;
    for (int i = 0; i < rows; ++i)
        n += count(db, i);
    return n;
}

} // namespace

// The class has no members and no shared set-up: each test builds its own TDB, so the tests can
// run alone or in any order. Qt Test pairs a slot with its data by name, so a test and its _data
// slot must be renamed together.
class tst_SerwerDB : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a starting database, an operation, the expected result and the expected log
    // line, where an empty string means that nothing may be logged. The valid indexes follow from
    // filled(): 0 and 1 for accounts and objects, 0 for the device, group, layer and graphic.
    void invalidIndexFails_data()
    {
        QTest::addColumn<bool>("fromEmpty");
        QTest::addColumn<Op>("op");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("line");

        // Messages are compared in full, so the spelling counts. The failure text says
        // SerwerTablicyKont, while the success text in removeMovesRowsForward_data() says
        // SerwerTablicaKont.
        const QString removeAccount = QStringLiteral("Nie udało mi się usunąć elementu z SerwerTablicyKont!");
        // filled() holds two accounts, so 2 is the first index past the end.
        QTest::newRow("remove account past end") << false << Op([](TDB &db) { return db.UsunElementZSerwerTablicaKont(2); }) << false << removeAccount;
        QTest::newRow("remove account negative") << false << Op([](TDB &db) { return db.UsunElementZSerwerTablicaKont(-1); }) << false << removeAccount;
        // Removing from an empty table also returns false, but without a log line, unlike a bad
        // index in a table that has rows.
        QTest::newRow("remove account from empty") << true << Op([](TDB &db) { return db.UsunElementZSerwerTablicaKont(0); }) << false << QString();
        QTest::newRow("remove object past end") << false << Op([](TDB &db) { return db.UsunElementZSerwerTablicaObiektow(2); }) << false
                                                << QStringLiteral("Nie udało mi się usunąć elementu z SerwerTablicaObiektow!");
        // With no rows even a negative index stays quiet: the empty table decides before the index
        // does.
        QTest::newRow("remove object from empty") << true << Op([](TDB &db) { return db.UsunElementZSerwerTablicaObiektow(-1); }) << false << QString();
        QTest::newRow("remove device negative") << false << Op([](TDB &db) { return db.UsunElementZSerwerTablicaUrzadzen(-1); }) << false
                                                << QStringLiteral("Nie udało mi się usunąć elementu z SerwerTablicaUrzadzen!");

        // Operations without a table-size rule fail on any invalid index, an empty table included.
        QTest::newRow("account object") << false << Op([](TDB &db) { return db.DodajObiektDoUzytkownika(1, 2, 5, 100, "o", 0, 0, 0); }) << false
                                        << QStringLiteral("Nie udało mi się dopisać obiektu do Użytkownika!");
        // Index 0 would be valid in a filled database. Here it fails for want of an account and is
        // logged, in contrast to the quiet removals from empty tables above.
        QTest::newRow("account object, empty") << true << Op([](TDB &db) { return db.DodajObiektDoUzytkownika(1, 0, 5, 100, "o", 0, 0, 0); }) << false
                                               << QStringLiteral("Nie udało mi się dopisać obiektu do Użytkownika!");
        // The list version reports a bad index with the same line as the single add, and logs it
        // once for the whole call.
        QTest::newRow("account objects at once") << false << Op([](TDB &db) { return db.DodajObiektyDoUzytkownika(2, {TAssignedObjects()}); }) << false
                                                 << QStringLiteral("Nie udało mi się dopisać obiektu do Użytkownika!");
        QTest::newRow("clear account objects") << false << Op([](TDB &db) { return db.WyczyscObiektyUzytkownika(-1); }) << false
                                               << QStringLiteral("Nie udało mi się wyczyścić Obiektu Uzytkownika!");
        QTest::newRow("browser group") << false << Op([](TDB &db) { return db.DodajGrupePrzegladarkowaDoUzytkownika(5, 1, 1, "g", ""); }) << false
                                       << QStringLiteral("Nie udało mi się dopisać GrupyPrzegladarkowej do Użytkownika!");
        QTest::newRow("clear browser groups") << false << Op([](TDB &db) { return db.WyczyscGrupePrzegladarkowaUzytkownika(-3); }) << false
                                              << QStringLiteral("Nie udało mi się wyczyścić GrupyPrzeglądarkowej Użytkownika!");
        QTest::newRow("group object") << false << Op([](TDB &db) { return db.DodajObiektDoGrupyUzytkownikow(1, 1, 5, 100, "o", 0, 0, 0); }) << false
                                      << QStringLiteral("Nie udało mi się dopisać obiektu do GrupyUżytkownika!");
        // The list is empty, so there is nothing to add, yet the call must still fail: a bad index
        // is an error whatever the list holds.
        QTest::newRow("group objects at once") << false << Op([](TDB &db) { return db.DodajObiektyDoGrupyUzytkownikow(-1, {}); }) << false
                                               << QStringLiteral("Nie udało mi się dopisać obiektu do GrupyUżytkownika!");
        // This line has the same text as the one for clearing an account's objects, so the log
        // alone doesn't tell the two operations apart.
        QTest::newRow("clear group objects") << false << Op([](TDB &db) { return db.WyczyscObiektyGrupUzytkownika(-1); }) << false
                                             << QStringLiteral("Nie udało mi się wyczyścić Obiektu Uzytkownika!");
        QTest::newRow("group user") << false << Op([](TDB &db) { return db.DodajUzytkownikaDoGrupyUzytkownikow(1, 2, 10, "B"); }) << false
                                    << QStringLiteral("Nie udało mi się dopisać Użytkownika do GrupyUżytkownika!");
        QTest::newRow("clear group users") << false << Op([](TDB &db) { return db.WyczyscUzytkownikowZGrupUzytkownika(7); }) << false
                                           << QStringLiteral("Nie udało mi się wyczyścić Użytkownika z GrupyUżytkownika!");
        // The variable's own ids are ones that object 100 accepts, so the index of -1 is the sole
        // reason for the failure.
        QTest::newRow("object variable") << false << Op([](TDB &db) { return addVariable(db, -1, 100, 5, 50); }) << false
                                         << QStringLiteral("Nie udało mi się dopisać zmiennej do Obiektu!");
        QTest::newRow("clear object variables") << false << Op([](TDB &db) { return db.WyczyscZmienneObiektu(2); }) << false
                                                << QStringLiteral("Nie udało mi się wyczyścić zmiennych z obiektu!");
        // The card message ends with the rejected index, so a row on each side of the range checks
        // that the number is written out, sign included.
        QTest::newRow("card past end") << false << Op([](TDB &db) { return db.DodajKarteDoObiektu(7, 0, 0, "k"); }) << false
                                       << QStringLiteral("Nie udało mi się dopisać karty do Obiektu! = 7");
        QTest::newRow("card negative") << false << Op([](TDB &db) { return db.DodajKarteDoObiektu(-1, 0, 0, "k"); }) << false
                                       << QStringLiteral("Nie udało mi się dopisać karty do Obiektu! = -1");
        QTest::newRow("clear cards") << false << Op([](TDB &db) { return db.WyczyscKartyObiektu(2); }) << false
                                     << QStringLiteral("Nie udało mi się wyczyścić Kart Obiektu!");

        // Bounded setters: past the end is a quiet false; a negative index logs where a line exists.
        QTest::newRow("graphic text past end") << false << Op([](TDB &db) { return db.DodajGrafike(1, QStringLiteral("<svg/>")); }) << false << QString();
        // The same setter treats the two ends of the range differently: index 1 is quietly
        // refused, while -1 is refused with a line.
        QTest::newRow("graphic text negative") << false << Op([](TDB &db) { return db.DodajGrafike(-1, QStringLiteral("<svg/>")); }) << false
                                               << QStringLiteral("Nie udało mi się dodać grafiki do tablicy!");
        QTest::newRow("geolocation past end") << false << Op([](TDB &db) { return db.UstawGeolokalizacjeObiektow(2, 1, 1); }) << false << QString();
        // Unlike the graphic setter, this one logs nothing for a negative index.
        QTest::newRow("geolocation negative") << false << Op([](TDB &db) { return db.UstawGeolokalizacjeObiektow(-1, 1, 1); }) << false << QString();
        // On an empty table the setter reports success although index 4 does not exist. Callers
        // can't take true to mean that a row was changed.
        QTest::newRow("geolocation, empty") << true << Op([](TDB &db) { return db.UstawGeolokalizacjeObiektow(4, 1, 1); }) << true << QString();
        QTest::newRow("object group past end") << false << Op([](TDB &db) { return db.UstawSubGrupyObiektow(2, 0, 1); }) << false << QString();
        // The empty table wins over a negative index as well, so -1 also gives true here.
        QTest::newRow("object group, empty") << true << Op([](TDB &db) { return db.UstawSubGrupyObiektow(-1, 0, 1); }) << true << QString();
        QTest::newRow("layer adds past end") << false << Op([](TDB &db) { return db.UstawDodatkiWarstwy(1, TColor(), 2); }) << false << QString();
        // Both layer rows expect silence: there is no log line for either end of the range.
        QTest::newRow("layer adds negative") << false << Op([](TDB &db) { return db.UstawDodatkiWarstwy(-1, TColor(), 2); }) << false << QString();
        QTest::newRow("layer image id past end") << false << Op([](TDB &db) { return db.UstawIDWarstwyPNG(1, 9); }) << false << QString();
        QTest::newRow("account avatar past end") << false << Op([](TDB &db) { return db.UstawAvatarWKoncie(2, "x"); }) << false << QString();
        QTest::newRow("account avatar negative") << false << Op([](TDB &db) { return db.UstawAvatarWKoncie(-1, "x"); }) << false
                                                 << QStringLiteral("Nie udało mi się dodać elementu do SerwerTablicaKont!");
        // Avatars in accounts follow the same rule: true on an empty table, a quiet false past the
        // end and a logged false for a negative index.
        QTest::newRow("account avatar, empty") << true << Op([](TDB &db) { return db.UstawAvatarWKoncie(3, "x"); }) << true << QString();
        QTest::newRow("group avatar past end") << false << Op([](TDB &db) { return db.UstawAvatarWGrupie(1, "x"); }) << false << QString();
        QTest::newRow("group avatar negative") << false << Op([](TDB &db) { return db.UstawAvatarWGrupie(-2, "x"); }) << false
                                               << QStringLiteral("Nie udało mi się dodać elementu do SerwerTablicaGrupUzytkownikow!");
    }
    // A few rows expect true despite the test's name, namely the setters called on an empty table.
    void invalidIndexFails()
    {
        QFETCH(bool, fromEmpty);
        QFETCH(Op, op);
        QFETCH(bool, result);
        QFETCH(QString, line);
        TDB db = fromEmpty ? TDB() : filled();
        // Created after the database is filled, so the comparison below sees the lines of the
        // tested operation alone.
        LogRecorder log;
        QCOMPARE(op(db), result);
        // The whole list is compared, so an extra or repeated line fails as surely as a missing
        // one.
        QCOMPARE(log.messages(), line.isEmpty() ? QStringList() : QStringList{line});
        // Rows that expect no line get here too, so allOfKind has to hold for an empty recording.
        QVERIFY(log.allOfKind("ERROR_APP"));
    }

    // Pairs each clearing method with a measure of the table it empties, and runs both against a
    // filled and an empty database.
    void clears_data()
    {
        QTest::addColumn<bool>("fromEmpty");
        QTest::addColumn<Op>("op");
        QTest::addColumn<Measure>("size");
        QTest::addColumn<bool>("result");

        // Groups what the two rows of one clear have in common, so that the loops below can add
        // the filled and the empty case from one entry.
        struct Plain {
            const char *name;
            Op op;
            Measure size;
        };
        const QList<Plain> plain = {
            {"groups", [](TDB &db) { return db.WyczyscSerwerTablicaGrup(); }, [](const TDB &db) { return db.SerwerTablicaGrupUzytkownikow.size(); }},
            {"accounts", [](TDB &db) { return db.WyczyscSerwerTablicaKont(); }, [](const TDB &db) { return db.SerwerTablicaKont.size(); }},
            {"objects", [](TDB &db) { return db.WyczyscSerwerTablicaObiektow(); }, [](const TDB &db) { return db.SerwerTablicaObiektow.size(); }},
            {"devices", [](TDB &db) { return db.WyczyscSerwerTablicaUrzadzen(); }, [](const TDB &db) { return db.SerwerTablicaUrzadzen.size(); }},
            {"variables", [](TDB &db) { return db.WyczyscSerwerTablicaZmiennych(); }, [](const TDB &db) { return db.SerwerTablicaZmiennych.size(); }},
            {"graphics", [](TDB &db) { return db.WyczyscGrafiki(); }, [](const TDB &db) { return db.SerwerTablicaGrafik.size(); }},
            {"layers", [](TDB &db) { return db.WyczyscWarstwy(); }, [](const TDB &db) { return db.SerwerTablicaWarstw.size(); }},
            {"object groups", [](TDB &db) { return db.WyczyscSubGrupy(); }, [](const TDB &db) { return db.SerwerTablicaSubGrup.size(); }},
        };
        // Clearing a top-level table succeeds even when it is already empty, so both rows expect
        // true.
        for (const Plain &p : plain) {
            QTest::addRow("%s", p.name) << false << p.op << p.size << true;
            QTest::addRow("%s, empty", p.name) << true << p.op << p.size << true;
        }

        // These methods empty a table nested in each owner, so the measures add up the sizes over
        // all owners and a single owner left uncleared would show in the sum.
        const Plain all[] = {
            {"objects of all accounts", [](TDB &db) { return db.WyczyscObiektyWszystkichUzytkownikow(); },
             [](const TDB &db) { return nested(db, [](const TDB &d, int i) { return d.SerwerTablicaKont[i].AssignedObjects.size(); }, db.SerwerTablicaKont.size()); }},
            {"browser groups of all accounts", [](TDB &db) { return db.WyczyscGrupyPrzegladarkoweWszystkichUzytkownikow(); },
             [](const TDB &db) { return nested(db, [](const TDB &d, int i) { return d.SerwerTablicaKont[i].BrowserGroups.size(); }, db.SerwerTablicaKont.size()); }},
            {"objects of all groups", [](TDB &db) { return db.WyczyscObiektyWszystkichGrupUzytkownikow(); },
             [](const TDB &db) { return nested(db, [](const TDB &d, int i) { return d.SerwerTablicaGrupUzytkownikow[i].AssignedObjects.size(); }, db.SerwerTablicaGrupUzytkownikow.size()); }},
            {"users of all groups", [](TDB &db) { return db.WyczyscUzytkownikowWszystkichGrupUzytkownikow(); },
             [](const TDB &db) { return nested(db, [](const TDB &d, int i) { return d.SerwerTablicaGrupUzytkownikow[i].AssignedUsers.size(); }, db.SerwerTablicaGrupUzytkownikow.size()); }},
            {"variables of all objects", [](TDB &db) { return db.WyczyscZmienneWszystkichObiektow(); },
             [](const TDB &db) { return nested(db, [](const TDB &d, int i) { return d.SerwerTablicaObiektow[i].AssignedVariables.size(); }, db.SerwerTablicaObiektow.size()); }},
        };
        // With no owners to visit these clears return false, unlike the top-level ones. That is
        // why the two groups are kept in separate lists.
        for (const Plain &p : all) {
            QTest::addRow("%s", p.name) << false << p.op << p.size << true;
            QTest::addRow("%s, no rows", p.name) << true << p.op << p.size << false;
        }
    }
    void clears()
    {
        QFETCH(bool, fromEmpty);
        QFETCH(Op, op);
        QFETCH(Measure, size);
        QFETCH(bool, result);
        TDB db = fromEmpty ? TDB() : filled();
        // Guards against a hollow pass: if filled() left the table empty, the check for size 0
        // below would hold even for a method that does nothing.
        QVERIFY(fromEmpty || size(db) > 0);
        LogRecorder log;
        QCOMPARE(op(db), result);
        QCOMPARE(size(db), 0);
        // A false result for missing owners is not treated as an error, so nothing may be logged
        // in that case either.
        QVERIFY(log.entries.isEmpty());
    }

    // Pins down that a nested list and its stored count can differ after a clear, so code that
    // reads Ammount fields must not assume they match the list size at that moment.
    void countsAfterClears()
    {
        TDB db = filled();
        QVERIFY(db.WyczyscObiektyWszystkichGrupUzytkownikow());
        QVERIFY(db.WyczyscUzytkownikowWszystkichGrupUzytkownikow());
        // Index 0 is object 100, which holds the variable, and index 1 in the next call is object
        // 200, which holds the card.
        QVERIFY(db.WyczyscZmienneObiektu(0));
        QVERIFY(db.WyczyscKartyObiektu(1));
        const TGroup &g = db.SerwerTablicaGrupUzytkownikow[0];
        QCOMPARE(g.AmmountObjects, 1); // kept until the next add
        QCOMPARE(g.AmmountUsers, 1);
        QCOMPARE(db.SerwerTablicaObiektow[0].AmmountVariables, 1);
        // Clearing cards resets their count at once, in contrast to the three counts above.
        QCOMPARE(db.SerwerTablicaObiektow[1].AmmountCards, 0);

        // The count was still 1 and the list empty. After one add both must be 1; an add that just
        // incremented the old count would give 2.
        QVERIFY(addVariable(db, 0, 100, 5, 50));
        QCOMPARE(db.SerwerTablicaObiektow[0].AmmountVariables, 1);
        QCOMPARE(db.SerwerTablicaObiektow[0].AssignedVariables.size(), 1);
    }

    // Checks that the rows behind a removed one close the gap in their old order, for the first,
    // middle, last and sole row of a table.
    void removeMovesRowsForward_data()
    {
        QTest::addColumn<Op>("fill");
        QTest::addColumn<Op>("remove");
        QTest::addColumn<Measure>("ids"); // the ids left, as decimal digits
        QTest::addColumn<qsizetype>("expectedIds");
        QTest::addColumn<QStringList>("lines");

        // Folds the ids in row order into one number, so a single comparison covers both which
        // rows remain and their order. Accounts 1 and 3 give 0 * 10 + 1 = 1, then 1 * 10 + 3 = 13;
        // swapped rows would give 31. The ids have to be single digits from 1 to 9 for this to be
        // unambiguous.
        const Measure accountIds = [](const TDB &db) {
            qsizetype n = 0;
            for (const TUser &u : db.SerwerTablicaKont)
                n = n * 10 + u.IdUser;
            return n;
        };
        // The index is 1 and the account there is B, so the log line must name the account that
        // was removed and not the one that moved into its place.
        QTest::newRow("middle account")
            << Op([](TDB &db) { return addAccount(db, 1, "A") && addAccount(db, 2, "B") && addAccount(db, 3, "C"); })
            << Op([](TDB &db) { return db.UsunElementZSerwerTablicaKont(1); }) << accountIds << qsizetype(13)
            << QStringList{QStringLiteral("Usunąłem element z SerwerTablicaKont = B")};
        // No ids leave the sum at 0, which stands for an empty table.
        QTest::newRow("only account") << Op([](TDB &db) { return addAccount(db, 1, "Anna"); })
                                      << Op([](TDB &db) { return db.UsunElementZSerwerTablicaKont(0); }) << accountIds
                                      << qsizetype(0)
                                      << QStringList{QStringLiteral("Usunąłem element z SerwerTablicaKont = Anna")};
        // The objects are virtual, so no device has to be added first. Removing index 0 leaves 2
        // and 3, read as 23.
        QTest::newRow("first object")
            << Op([](TDB &db) { return addObject(db, 1, 0, 0, 1) && addObject(db, 2, 0, 0, 1) && addObject(db, 3, 0, 0, 1); })
            << Op([](TDB &db) { return db.UsunElementZSerwerTablicaObiektow(0); })
            << Measure([](const TDB &db) {
                   qsizetype n = 0;
                   for (const TTObject &o : db.SerwerTablicaObiektow)
                       n = n * 10 + o.IdObject;
                   return n;
               })
            << qsizetype(23) << QStringList();
        // Removing an object or a device is silent on success, so these rows expect no lines,
        // while removing an account writes one.
        QTest::newRow("last device") << Op([](TDB &db) { return addDevice(db, 1, 1) && addDevice(db, 2, 2); })
                                     << Op([](TDB &db) { return db.UsunElementZSerwerTablicaUrzadzen(1); })
                                     << Measure([](const TDB &db) {
                                            qsizetype n = 0;
                                            for (const TDev &d : db.SerwerTablicaUrzadzen)
                                                n = n * 10 + d.IdDevice;
                                            return n;
                                        })
                                     << qsizetype(1) << QStringList();
    }
    void removeMovesRowsForward()
    {
        QFETCH(Op, fill);
        QFETCH(Op, remove);
        QFETCH(Measure, ids);
        QFETCH(qsizetype, expectedIds);
        QFETCH(QStringList, lines);
        TDB db;
        // The fill functions chain their adds with &&, so one failed add stops the rest and is
        // caught here rather than as a puzzling id number later.
        QVERIFY(fill(db));
        LogRecorder log;
        QVERIFY(remove(db));
        QCOMPARE(ids(db), expectedIds);
        QCOMPARE(log.messages(), lines);
        // The line for a successful account removal is also of kind ERROR_APP, so the kind alone
        // does not mark a failure.
        QVERIFY(log.allOfKind("ERROR_APP"));
    }

    // Result and added are separate columns because the object is stored before its cards are
    // read: a bad card list gives false with the object already in the table.
    void addsObject_data()
    {
        QTest::addColumn<qint32>("isVirtual");
        QTest::addColumn<qint32>("idDevice");
        QTest::addColumn<qint32>("idConfig");
        QTest::addColumn<QByteArray>("cards"); // JSON text; empty for none
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("cardList"); // "number:name" joined by commas
        QTest::addColumn<QString>("line");

        const QString failure = QStringLiteral("Nie udało mi się dodać elementu do SerwerTablicaObiektow!");
        QTest::newRow("real, known device") << 0 << 5 << 50 << QByteArray() << true << true << "" << "";
        // Device 5 exists, but with configuration 50. A real object needs a device that matches
        // both ids.
        QTest::newRow("real, unknown config") << 0 << 5 << 51 << QByteArray() << false << false << "" << "";
        // Configuration 0 is no wildcard; it is refused like any other value that doesn't match.
        QTest::newRow("real, config 0") << 0 << 5 << 0 << QByteArray() << false << false << "" << "";
        QTest::newRow("virtual, no device") << 1 << 0 << 0 << QByteArray() << true << true << "" << "";
        // The value 2 does not count as virtual, so the object needs a device, and there is no (9,
        // 9).
        QTest::newRow("virtual flag 2 is real") << 2 << 9 << 9 << QByteArray() << false << false << "" << "";
        // An empty card is skipped quietly but still uses up its position, so the third entry
        // keeps number 2 and is not renumbered to 1. Its numeric name 7 is stored as the text "7".
        QTest::newRow("cards keep positions")
            << 1 << 0 << 0 << QByteArray("[{\"display_name\":\"Start\"},{},{\"display_name\":7}]") << true << true
            << "0:Start,2:7" << "";
        // The text is not empty, so a pointer to a JSON null is passed rather than a null pointer;
        // both mean no cards.
        QTest::newRow("null cards") << 1 << 0 << 0 << QByteArray("null") << true << true << "" << "";
        // A card that has content but no display_name ends the reading. A was stored before it and
        // stays, C is never reached, and the call returns false with one logged line.
        QTest::newRow("card without name")
            << 1 << 0 << 0 << QByteArray("[{\"display_name\":\"A\"},{\"title\":\"B\"},{\"display_name\":\"C\"}]")
            << false << true << "0:A" << failure;
        // A single JSON object in place of an array is an error even though it has a display_name,
        // and no card is taken from it.
        QTest::newRow("cards not a list") << 1 << 0 << 0 << QByteArray("{\"display_name\":\"A\"}") << false << true << ""
                                          << failure;
    }
    void addsObject()
    {
        QFETCH(qint32, isVirtual);
        QFETCH(qint32, idDevice);
        QFETCH(qint32, idConfig);
        QFETCH(QByteArray, cards);
        QFETCH(bool, result);
        QFETCH(bool, added);
        QFETCH(QString, cardList);
        QFETCH(QString, line);

        TDB db;
        // The one known device, which the real objects in the data rows either match or miss.
        addDevice(db, 5, 50);
        Json::Value list;
        if (!cards.isEmpty())
            QVERIFY(Json::parse(cards, list));
        LogRecorder log;
        // Passes a null pointer when the row gives no JSON text, and otherwise the address of the
        // local list, which lives until the test ends.
        QCOMPARE(db.DodajObiektDoSerwerTablicaObiektow(100, idDevice, idConfig, 3, "Kocioł", isVirtual,
                                                       cards.isEmpty() ? nullptr : &list, "opis", 12),
                 result);
        QCOMPARE(log.messages(), line.isEmpty() ? QStringList() : QStringList{line});
        QCOMPARE(db.SerwerTablicaObiektow.size(), added ? 1 : 0);
        // A refused object leaves the table empty, so reading row 0 below would be out of range.
        if (!added)
            return;
        const TTObject &o = db.SerwerTablicaObiektow[0];
        QCOMPARE(o.IdObject, 100);
        QCOMPARE(o.NrObiektu, 3);
        QCOMPARE(o.Nazwa, QStringLiteral("Kocioł"));
        QCOMPARE(o.IsVirtual, isVirtual);
        QCOMPARE(o.Opis, QStringLiteral("opis"));
        QCOMPARE(o.NumerGrafiki, 12);
        // A new object has no marker and no object group, both shown as -1, since 0 can be a real
        // id.
        QCOMPARE(o.IdMarkera, -1);
        QCOMPARE(o.IdSubGrupyRejonu, -1);
        // This field starts at 0, whereas WyczyscSubGrupyObiektow() sets it to -1, so both values
        // occur in objects without a group.
        QCOMPARE(o.IdPrzypisaniaSubGrupy, 0);
        QCOMPARE(o.geoX, 0.0);
        QStringList got;
        // Rebuilds the compact form of the data column, such as "0:Start,2:7", so that numbers,
        // names and order are checked in one comparison.
        for (const TCards &c : o.AssignedCards) {
            QCOMPARE(c.Activity, quint8(0));
            got << QString::number(c.Noumber) + ':' + c.DisplayName;
        }
        QCOMPARE(got.join(','), cardList);
        QCOMPARE(o.AmmountCards, qint32(o.AssignedCards.size()));
    }

    // Each operation is run twice on the same owner, and afterTwo is the number of rows expected
    // then. It shows the difference between accounts, which keep repeats, and groups, which don't.
    // An owner with id 0 stores nothing in either case.
    void nestedAdds_data()
    {
        QTest::addColumn<qint32>("ownerId");
        QTest::addColumn<Op>("add");
        QTest::addColumn<Measure>("rows");
        QTest::addColumn<qsizetype>("afterTwo");

        const Op accountObject = [](TDB &db) { return db.DodajObiektDoUzytkownika(7, 0, 5, 100, "o", 1.5, 2.5, 0); };
        const Measure accountObjects = [](const TDB &db) { return db.SerwerTablicaKont[0].AssignedObjects.size(); };
        // A list of two entries of one object and one of another.
        const auto list = [] {
            // Returns a new list on each call, with object ids 100, 100 and 200, so it holds a
            // repeat within itself as well as across two calls.
            QVector<TAssignedObjects> l(3);
            l[0].IdObject = l[1].IdObject = 100;
            l[2].IdObject = 200;
            return l;
        };
        const Op accountList = [list](TDB &db) { return db.DodajObiektyDoUzytkownika(0, list()); };
        const Op groupList = [list](TDB &db) { return db.DodajObiektyDoGrupyUzytkownikow(0, list()); };
        // Dropping the first entry leaves 100 and 200, so any repeat can come solely from the
        // second call.
        const Op groupListOnce = [list](TDB &db) { return db.DodajObiektyDoGrupyUzytkownikow(0, list().mid(1)); };
        const Op browserGroup = [](TDB &db) { return db.DodajGrupePrzegladarkowaDoUzytkownika(0, 4, 1, "g", "#fff"); };
        const Measure browserGroups = [](const TDB &db) { return db.SerwerTablicaKont[0].BrowserGroups.size(); };
        const Op groupObject = [](TDB &db) { return db.DodajObiektDoGrupyUzytkownikow(7, 0, 5, 100, "o", 0, 0, 0); };
        // Returns -1 when the stored count differs from the list size. No row expects -1, so a
        // wrong count fails the test without a check of its own.
        const Measure groupObjects = [](const TDB &db) {
            const TGroup &g = db.SerwerTablicaGrupUzytkownikow[0];
            return g.AssignedObjects.size() == g.AmmountObjects ? g.AssignedObjects.size() : -1;
        };
        const Op groupUser = [](TDB &db) { return db.DodajUzytkownikaDoGrupyUzytkownikow(0, 1, 10, "Anna"); };
        const Measure groupUsers = [](const TDB &db) {
            const TGroup &g = db.SerwerTablicaGrupUzytkownikow[0];
            return g.AssignedUsers.size() == g.AmmountUsers ? g.AssignedUsers.size() : -1;
        };

        QTest::newRow("account keeps both objects") << 1 << accountObject << accountObjects << qsizetype(2);
        QTest::newRow("account 0 takes no object") << 0 << accountObject << accountObjects << qsizetype(0);
        // An account takes lists as they are: 3 entries twice make 6.
        QTest::newRow("account keeps both lists whole") << 1 << accountList << accountObjects << qsizetype(6);
        QTest::newRow("account 0 takes no list") << 0 << accountList << accountObjects << qsizetype(0);
        QTest::newRow("account keeps both browser groups") << 1 << browserGroup << browserGroups << qsizetype(2);
        QTest::newRow("account 0 takes no browser group") << 0 << browserGroup << browserGroups << qsizetype(0);
        QTest::newRow("group keeps one object") << 10 << groupObject << groupObjects << qsizetype(1);
        QTest::newRow("group 0 takes no object") << 0 << groupObject << groupObjects << qsizetype(0);
        // The first call keeps 100 and 200 and drops the second 100; the second call finds both
        // present and adds nothing, leaving 2.
        QTest::newRow("group keeps each listed object once") << 10 << groupList << groupObjects << qsizetype(2);
        QTest::newRow("group keeps a list without repeats once") << 10 << groupListOnce << groupObjects << qsizetype(2);
        QTest::newRow("group 0 takes no list") << 0 << groupList << groupObjects << qsizetype(0);
        QTest::newRow("group keeps one user") << 10 << groupUser << groupUsers << qsizetype(1);
        QTest::newRow("group 0 takes no user") << 0 << groupUser << groupUsers << qsizetype(0);
    }
    void nestedAdds()
    {
        QFETCH(qint32, ownerId);
        QFETCH(Op, add);
        QFETCH(Measure, rows);
        QFETCH(qsizetype, afterTwo);
        TDB db;
        // The account and the group share the id under test, because the operation decides which
        // of the two is the owner. Both sit at index 0, which has to exist even for id 0, as a
        // missing owner would make the add fail.
        addAccount(db, ownerId, "Anna");
        db.DodajGrupeDoTablicyGrup(ownerId, "G", "", 1, QByteArray());
        LogRecorder log;
        QVERIFY(add(db));
        // A repeat must return true like the first call, even where it stores nothing, so the
        // result doesn't say whether a row was added.
        QVERIFY(add(db));
        QCOMPARE(rows(db), afterTwo);
        // Skipped repeats and owners with id 0 are normal cases and leave no trace in the log.
        QVERIFY(log.entries.isEmpty());
    }

    // The real-object rows change one id at a time from the matching set (100, 5, 50), so each of
    // the three comparisons is tested by itself.
    void addsVariableToObject_data()
    {
        QTest::addColumn<qint32>("isVirtual");
        QTest::addColumn<qint32>("objectId");
        QTest::addColumn<qint32>("varObject");
        QTest::addColumn<qint32>("varDevice");
        QTest::addColumn<qint32>("varConfig");
        QTest::addColumn<QString>("fontColor");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("storedColor");

        // A real object stores the variable but drops the font colour that was passed, hence the
        // empty stored colour.
        QTest::newRow("real, own variable") << 0 << 100 << 100 << 5 << 50 << "#ff0000" << true << "";
        QTest::newRow("real, other config") << 0 << 100 << 100 << 5 << 51 << "" << false << "";
        QTest::newRow("real, other device") << 0 << 100 << 100 << 6 << 50 << "" << false << "";
        QTest::newRow("real, other object") << 0 << 100 << 101 << 5 << 50 << "" << false << "";
        // A virtual object takes a variable of another object, here one of 100 placed in 200. A
        // missing colour is replaced with black.
        QTest::newRow("virtual, no colour") << 1 << 200 << 100 << 5 << 50 << "" << true << "#000000";
        QTest::newRow("virtual, colour") << 1 << 200 << 100 << 5 << 50 << "#00ff00" << true << "#00ff00";
        // An object with id 0 takes no variables, although it is virtual and would otherwise
        // accept any ids.
        QTest::newRow("object id 0") << 1 << 0 << 0 << 0 << 0 << "" << false << "";
    }
    void addsVariableToObject()
    {
        QFETCH(qint32, isVirtual);
        QFETCH(qint32, objectId);
        QFETCH(qint32, varObject);
        QFETCH(qint32, varDevice);
        QFETCH(qint32, varConfig);
        QFETCH(QString, fontColor);
        QFETCH(bool, added);
        QFETCH(QString, storedColor);

        TDB db;
        // The real-object rows need this device; without it addObject() would fail before the
        // variable is tried.
        addDevice(db, 5, 50);
        QVERIFY(addObject(db, objectId, 5, 50, isVirtual));
        LogRecorder log;
        // The add reports success in the rows that expect nothing stored too: an unsuitable
        // variable is passed over, not treated as an error.
        QVERIFY(addVariable(db, 0, varObject, varDevice, varConfig, fontColor));
        QVERIFY(log.entries.isEmpty());
        const TTObject &o = db.SerwerTablicaObiektow[0];
        QCOMPARE(o.AssignedVariables.size(), added ? 1 : 0);
        // Holds for a skipped variable as well, so the count must stay 0 when nothing was added.
        QCOMPARE(o.AmmountVariables, qint32(o.AssignedVariables.size()));
        if (!added)
            return;
        const TVariable &v = o.AssignedVariables[0];
        // From here on the expected numbers and texts are the literals passed by addVariable().
        QCOMPARE(v.ID, 77);
        QCOMPARE(v.IdDevice, varDevice);
        QCOMPARE(v.IdObject, varObject);
        QCOMPARE(v.NoObject, 3);
        QCOMPARE(v.IdConfig, varConfig);
        QCOMPARE(v.Noumber, 4);
        QCOMPARE(v.DisplayName, QStringLiteral("T"));
        QCOMPARE(v.UnitName, QStringLiteral("C"));
        QCOMPARE(v.IsActive, quint8(1));
        QCOMPARE(v.IdSourceVariable, 8);
        QCOMPARE(v.Value, QStringLiteral("21.5"));
        QCOMPARE(v.HistoryIndex, 9);
        QCOMPARE(v.VisibleInCards, 5u);
        QCOMPARE(v.Typ, quint8(2));
        QCOMPARE(v.Attribute, quint8(6));
        QCOMPARE(v.SynopsisVisibility, true);
        QCOMPARE(v.Min, -1.5);
        QCOMPARE(v.Max, 2.5);
        QCOMPARE(v.IdVariable, 11);
        // The position is stored for real and virtual objects alike, unlike the font settings that
        // follow.
        QCOMPARE(v.SynopsisX, 10.5);
        QCOMPARE(v.SynopsisY, 20.5);
        // Font settings are kept for virtual objects alone. addVariable() passes size 12 and three
        // true flags each time, so a real object has to end up with 0 and false instead.
        const bool fonts = isVirtual == 1;
        QCOMPARE(v.FontSize, fonts ? 12.0 : 0.0);
        QCOMPARE(v.FontBold, fonts);
        QCOMPARE(v.FontItalic, fonts);
        QCOMPARE(v.FontUnderline, fonts);
        QCOMPARE(v.FontColor, storedColor);
    }

    // Gives neighbouring arguments of the same type different values, so that two swapped in a
    // long parameter list show up as a wrong field.
    void addsFillTheirFields()
    {
        TDB db;
        QVERIFY(db.DodajUrzadzenie(1, "typ", 2, "nazwa", "mac", "ip", 3, "mod", 4, "sn", "data", 5, "qr", "opis",
                                   "konf", "ip2", 6, "tryb", 7, "stan", "md5"));
        // The references taken in this test stay valid because each table gets a single row; a
        // second add to the same table could move the row they point to.
        const TDev &d = db.SerwerTablicaUrzadzen[0];
        // Collects the numeric fields in argument order, so the expected list simply counts from 1
        // to 7.
        QCOMPARE(QList<qint32>({d.IdDevice, d.IdConfig, d.Port, d.Interwal, d.Aktywnosc, d.AlternatywnyPort, d.IsMaster}),
                 QList<qint32>({1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(QStringList({d.Typ, d.NazwaWyswietlana, d.AdresMAC, d.AdresIP, d.OstatniaModyfikacja, d.NumerSeryjny,
                              d.DataDodania, d.QR, d.Opis, d.DataOstatniejKonfiguracji, d.AlternatywnyAdresIP,
                              d.TrybPracyWyboruAdresuIP, d.State, d.MasterUserPasswordMD5}),
                 QStringList({"typ", "nazwa", "mac", "ip", "mod", "sn", "data", "qr", "opis", "konf", "ip2", "tryb",
                              "stan", "md5"}));

        QVERIFY(db.DodajKontoDoSerwerTablicaKont(1, "nazwa", "login", "mail", "opis", "biuro", "tel", 2, "av", "tytuł"));
        const TUser &u = db.SerwerTablicaKont[0];
        QCOMPARE(QStringList({u.NazwaWyswietlana, u.Login, u.AdresEmail, u.Opis, u.Biuro, u.Telefon, u.Tytul}),
                 QStringList({"nazwa", "login", "mail", "opis", "biuro", "tel", "tytuł"}));
        QCOMPARE(u.IdUserGroup, 2);
        QCOMPARE(u.Avatar, QByteArray("av"));

        QVERIFY(db.DodajGrupeDoTablicyGrup(3, "nazwa", "opis", 4, "av"));
        const TGroup &g = db.SerwerTablicaGrupUzytkownikow[0];
        QCOMPARE(g.Descripion, QStringLiteral("opis"));
        QCOMPARE(g.AccessLevel, 4);

        QVERIFY(db.DodajZmiennaDoTablicyZmiennych(1, 2, 3, 4, 5, 6, "n", "u", 1, 7, "v", 8, 9, 10, 11, true, -1, 1, 12));
        const TVariable &v = db.SerwerTablicaZmiennych[0];
        // Fields of several number types are widened to double for one comparison. The values are
        // small whole numbers, so none loses precision.
        QCOMPARE(QList<double>({double(v.ID), double(v.IdDevice), double(v.IdObject), double(v.NoObject),
                                double(v.IdConfig), double(v.Noumber), double(v.IdSourceVariable), double(v.HistoryIndex),
                                double(v.VisibleInCards), double(v.Typ), double(v.Attribute), v.Min, v.Max,
                                double(v.IdVariable)}),
                 QList<double>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1, 1, 12}));
        QCOMPARE(v.SynopsisVisibility, true);
        QCOMPARE(v.FontColor, QString()); // synoptic placement and font stay blank
        QCOMPARE(v.SynopsisX, 0.0);

        QVERIFY(db.DodajGrafike(1, "opis", 2, "<svg/>", "data", "plik", 3, "stan", "svg"));
        const TFileGraphic &f = db.SerwerTablicaGrafik[0];
        QCOMPARE(QStringList({f.Description, f.SVG, f.Date, f.Name, f.State, f.Extension}),
                 QStringList({"opis", "<svg/>", "data", "plik", "stan", "svg"}));
        // The add takes no width or height, so both start at 0.
        QCOMPARE(QList<qint32>({f.ID, f.Size, f.DecompressSize, f.Width, f.Height}), QList<qint32>({1, 2, 3, 0, 0}));

        QVERIFY(db.DodajWarstwe(1, "typ", "opis", "data", "plik.dxf", 2, 1.5, 2.5, 3.5, 4.5));
        const TLayer &l = db.SerwerTablicaWarstw[0];
        // The extension stays blank even though the file name ends in .dxf: it is not worked out
        // from the name.
        QCOMPARE(QStringList({l.Typ, l.Description, l.Date, l.FileName, l.Extension}),
                 QStringList({"typ", "opis", "data", "plik.dxf", ""}));
        QCOMPARE(QList<double>({l.X1, l.Y1, l.X2, l.Y2}), QList<double>({1.5, 2.5, 3.5, 4.5}));
        QCOMPARE(l.Activity, 2);
        // A new layer has no PNG layer yet, shown as -1 until UstawIDWarstwyPNG() sets an id.
        QCOMPARE(l.IDWarstwyPNG, -1);
        QCOMPARE(l.IndexPlikuWarstwyPNG, 0);
        QCOMPARE(l.WykonujeZapytanieOWarstwe, false);
        QCOMPARE(l.Color, TColor());

        QVERIFY(db.DodajSubGrupe(4, "Północ", TColor(0x00FF9300), 2));
        QCOMPARE(db.SerwerTablicaSubGrup[0].Color, TColor(0x00FF9300));
        QCOMPARE(db.SerwerTablicaSubGrup[0].PositionOnList, 2);

        // Starts from a number that can't match the single device added next, so an add that
        // incremented or recomputed the count would be noticed.
        db.SerwerPoczekalnia.Ilosc = 5;
        QVERIFY(db.DodajUrzadzenieDoPoczekalni(3, "n", "mac", "sn"));
        QCOMPARE(db.SerwerPoczekalnia.Ilosc, 5); // the count is kept by the caller
        QCOMPARE(db.SerwerPoczekalnia.Urzadzenie[0].Typ, quint8(3));
    }

    // The successful counterpart of invalidIndexFails(): with a valid index each setter must
    // change the row it was given and log nothing.
    void settersChangeTheirRow()
    {
        TDB db = filled();
        LogRecorder log;
        QVERIFY(db.UstawGeolokalizacjeObiektow(1, 18.5, 54.25));
        QCOMPARE(db.SerwerTablicaObiektow[1].geoX, 18.5);
        QCOMPARE(db.SerwerTablicaObiektow[1].geoY, 54.25);
        // Object group 0 is a valid id and must be stored as such, not taken for "no group", which
        // is -1.
        QVERIFY(db.UstawSubGrupyObiektow(0, 0, 44));
        QCOMPARE(db.SerwerTablicaObiektow[0].IdSubGrupyRejonu, 0);
        QCOMPARE(db.SerwerTablicaObiektow[0].IdPrzypisaniaSubGrupy, 44);
        QVERIFY(db.UstawDodatkiWarstwy(0, TColor::fromRgb(0, 147, 255), 3));
        // Ties the two ways of making a colour together: red is the lowest byte. Red 0, green 147
        // = 0x93 and blue 255 = 0xFF give 0x00FF9300.
        QCOMPARE(db.SerwerTablicaWarstw[0].Color, TColor(0x00FF9300));
        QCOMPARE(db.SerwerTablicaWarstw[0].StrokeWidth, 3);
        QVERIFY(db.UstawIDWarstwyPNG(0, 8));
        QCOMPARE(db.SerwerTablicaWarstw[0].IDWarstwyPNG, 8);
        // This two-argument form takes an index, while the longer one takes an id: the graphic has
        // id 1 but sits at index 0.
        QVERIFY(db.DodajGrafike(0, QStringLiteral("<svg/>")));
        QCOMPARE(db.SerwerTablicaGrafik[0].SVG, QStringLiteral("<svg/>"));

        QVERIFY(db.UstawAvatarWKoncie(1, "data:image/png;base64,AAAA"));
        QCOMPARE(db.SerwerTablicaKont[1].Avatar, QByteArray("data:image/png;base64,AAAA"));
        // An avatar without data is stored as the word "empty", so clearing one leaves a non-empty
        // byte array. The group setter below does the same with an empty string.
        QVERIFY(db.UstawAvatarWKoncie(1, QByteArray()));
        QCOMPARE(db.SerwerTablicaKont[1].Avatar, QByteArray("empty"));
        QVERIFY(db.UstawAvatarWGrupie(0, ""));
        QCOMPARE(db.SerwerTablicaGrupUzytkownikow[0].Avatar, QByteArray("empty"));
        QVERIFY(log.entries.isEmpty());
    }

    // Sets values that differ from the reset state first, spread over both objects, so that a
    // reset which skips a field or a row is caught.
    void resetsWholeState()
    {
        TDB db = filled();
        db.SerwerTablicaObiektow[0].geoX = 3;
        db.SerwerTablicaObiektow[1].geoY = 4;
        db.SerwerStatystyki.IloscObiektowNaMapie = 2;
        db.SerwerTablicaObiektow[0].IdSubGrupyRejonu = 0;
        db.SerwerTablicaObiektow[0].IdPrzypisaniaSubGrupy = 9;
        db.SerwerNastawy.DaneSiecioweSaDostepne = true;
        // The values are given by position, so they depend on the order of the fields in the
        // struct. The WiFi settings take one more at the end, the SSID.
        db.SerwerNastawy.LAN = {"lan", true, "1.2.3.4", "255.0.0.0", "1.1.1.1", "AA"};
        db.SerwerNastawy.WiFi = {"wifi", true, "1.2.3.5", "255.0.0.0", "1.1.1.1", "BB", "ssid"};
        // Belongs to the same settings struct but is not a network setting, so it has to survive
        // the reset below.
        db.SerwerNastawy.Nazwa = "Serwer";
        db.SerwerPoczekalnia.Urzadzenie.append(TWaitSource{1, "n", "m", "s"});
        // Set by hand because adding to the waiting list does not maintain this count.
        db.SerwerPoczekalnia.Ilosc = 1;

        LogRecorder log;
        QVERIFY(db.WyczyscGeoLokalizacjeObiektow());
        QVERIFY(db.WyczyscSubGrupyObiektow());
        QVERIFY(db.WyczyscNastawySieciowe());
        QVERIFY(db.WyczyscPoczekalnie());
        QVERIFY(log.entries.isEmpty());

        // Both objects are checked, including fields that were never changed, since the reset has
        // to cover the whole table.
        for (const TTObject &o : db.SerwerTablicaObiektow) {
            QCOMPARE(o.geoX, 0.0);
            QCOMPARE(o.geoY, 0.0);
            QCOMPARE(o.IdSubGrupyRejonu, -1);
            QCOMPARE(o.IdPrzypisaniaSubGrupy, -1);
        }
        // The number of objects on the map is kept apart from the coordinates and has to return to
        // 0 with them, or it would count objects that no longer have a position.
        QCOMPARE(db.SerwerStatystyki.IloscObiektowNaMapie, 0);
        const TSerwerNastawy &n = db.SerwerNastawy;
        QCOMPARE(n.DaneSiecioweSaDostepne, false);
        // The joined text is empty just when all eleven strings are empty. On failure it shows the
        // leftover text, though not which field held it.
        QCOMPARE(QStringList({n.LAN.Name, n.LAN.IP, n.LAN.Maska, n.LAN.Brama, n.LAN.MAC, n.WiFi.Name, n.WiFi.IP,
                              n.WiFi.Maska, n.WiFi.Brama, n.WiFi.MAC, n.WiFi.SSID})
                     .join(QString()),
                 QString());
        QVERIFY(!n.LAN.DHCP && !n.WiFi.DHCP);
        QCOMPARE(n.Nazwa, QStringLiteral("Serwer"));
        QVERIFY(db.SerwerPoczekalnia.Urzadzenie.isEmpty());
        // Clearing resets the count together with the list, even though adding leaves the count to
        // the caller.
        QCOMPARE(db.SerwerPoczekalnia.Ilosc, 0);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(tst_SerwerDB)
#include "tst_serwerdb.moc"
