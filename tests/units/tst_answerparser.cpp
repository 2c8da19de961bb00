/*
 * Data-driven tests for PrzeanalizujDaneOdebraneZBazyDanych, which takes a section name and its
 * JSON answer and updates the model behind the global DB pointer. A _data function lists answers
 * with the outcome wanted, and the matching test hands check() a lambda that flattens the relevant
 * part of the model into one string. check() compares that string, the log and the recorded hook
 * calls, then repeats the run through the row-by-row reader for sections that have one. init()
 * rebuilds the model and installs recording hooks before each data row, and cleanup() takes them
 * away, because DB, the hooks and AktualneZadanie are globals shared with the code under test.
 */
#include "Gzip.h"
#include "KodyZapytan.h"
#include "Log.h"
#include "SerwerFunkcje.h"
#include "StanProgramu.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

#include <functional>

namespace {

using Summary = std::function<QString(const TDB &)>;

// Closes the last JSON string in the row builders, where a value is inserted between raw literals
// and a lone quote is left to add.
const char kQuote[] = "\"";

// Turns literal JSON into a value. Bad JSON aborts the whole run through qFatal, so a typo in test
// data cannot pass for a failure that the parser is expected to report.
Json::Value parsed(const QByteArray &text)
{
    Json::Value v;
    if (!Json::parse(text, v))
        qFatal("fixture is not JSON: %s", text.constData());
    return v;
}

// Builds a one-colour PNG in memory. The picture tests rely only on its dimensions and on its
// bytes being a real PNG, so the colour has no meaning.
QByteArray pngOf(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString num(double d) { return QString::number(d); }

// Sets the two ids only; the remaining fields keep the defaults of TDev.
TDev device(qint32 id, qint32 config)
{
    TDev d;
    d.IdDevice = id;
    d.IdConfig = config;
    return d;
}

// Device and configuration default to 0, which is how the virtual objects of the seed are made:
// they belong to no device.
TTObject object(qint32 id, const QString &name, qint32 isVirtual, qint32 dev = 0, qint32 config = 0)
{
    TTObject o;
    o.IdObject = id;
    o.Nazwa = name;
    o.IsVirtual = isVirtual;
    o.IdDevice = dev;
    o.IdConfig = config;
    return o;
}

// The group id is stored as given and not checked against the group table, so an account can point
// at a group that is not loaded.
TUser account(qint32 id, const QString &name, qint32 group)
{
    TUser u;
    u.IdUser = id;
    u.NazwaWyswietlana = name;
    u.IdUserGroup = group;
    return u;
}

// Device 5 (configuration 50); real object 100 "Kocioł" of it, virtual objects
// 200 "Żuraw" and 300 "Pompa" (300 holds an old variable); variables 77 and 78;
// groups 20 and 10; accounts 1 and 3 in group 10, 2 in group 99 (not loaded);
// layers 7 and 8; object groups 4 and 6; graphics 1 (svg), 2 (png), 3 (svg).
void seed(TDB &db)
{
    // Starts from an empty model, so nothing that an earlier row left in the same object survives.
    db = TDB();
    db.SerwerTablicaUrzadzen = {device(5, 50)};
    db.SerwerTablicaObiektow = {object(100, "Kocioł", 0, 5, 50), object(200, "Żuraw", 1), object(300, "Pompa", 1)};
    // This leftover variable of object 300 lets the virtual-variable tests tell a list that was
    // emptied from one that was never touched.
    TVariable old;
    old.ID = 1;
    db.SerwerTablicaObiektow[2].AssignedVariables = {old};
    TVariable source;
    source.ID = 77;
    source.IdDevice = 5;
    source.IdObject = 100;
    source.IdConfig = 50;
    source.DisplayName = "Temperatura kotła";
    source.UnitName = "°C";
    source.Value = "21.5";
    source.Typ = 3;
    source.IsActive = 1;
    source.Min = 1;
    source.Max = 9;
    // A full copy, so variable 78 differs from 77 in its id only and also has the limits 1..9.
    TVariable other = source;
    other.ID = 78;
    db.SerwerTablicaZmiennych = {source, other};
    TGroup g20;
    g20.ID = 20;
    g20.Nazwa = "Serwis";
    TGroup g10;
    g10.ID = 10;
    g10.Nazwa = "Operatorzy";
    // Group 20 stands before group 10 on purpose of the expected strings, and tests that use index
    // 1 mean group 10. Changing this order breaks both.
    db.SerwerTablicaGrupUzytkownikow = {g20, g10};
    db.SerwerTablicaKont = {account(1, "Łukasz", 10), account(2, "Zofia", 99), account(3, "Jan", 10)};
    TLayer l7;
    l7.ID = 7;
    TLayer l8;
    l8.ID = 8;
    db.SerwerTablicaWarstw = {l7, l8};
    TSubGrupa s4;
    s4.ID = 4;
    TSubGrupa s6;
    s6.ID = 6;
    db.SerwerTablicaSubGrup = {s4, s6};
    TFileGraphic f1;
    f1.ID = 1;
    f1.Extension = "svg";
    TFileGraphic f2 = f1;
    f2.ID = 2;
    f2.Extension = "png";
    TFileGraphic f3 = f1;
    f3.ID = 3;
    db.SerwerTablicaGrafik = {f1, f2, f3};
}

// Flattens a list to id:device:object:name:x,y:v followed by the virtual flag, with blanks between
// entries. An assignment of object 100 reads 1:5:100:Kocioł:19.94,50.06:v0.
QString assigned(const QVector<TAssignedObjects> &list)
{
    QStringList out;
    for (const TAssignedObjects &a : list)
        out << QStringLiteral("%1:%2:%3:%4:%5,%6:v%7")
                   .arg(a.ID)
                   .arg(a.IdDevice)
                   .arg(a.IdObject)
                   .arg(a.DisplayName, num(a.geoX), num(a.geoY))
                   .arg(a.IsVirtual);
    return out.join(' ');
}

// One row of virtual-object variables; `settings` is sent as a JSON text.
QByteArray virtualRow(int object, const char *source, int cards, int idVariable, int onSynopsis, const char *settings)
{
    Json::Object row;
    row["id_object"] = object;
    // The source id is passed as JSON text, so a caller can send it as a number (77) or as a
    // string ("78" with its quotes).
    row["id_source_variable"] = parsed(source);
    row["cards"] = cards;
    row["id_variable"] = idVariable;
    row["onSynopsis"] = onSynopsis;
    row["synopsis_settings"] = settings;
    return Json::writeUtf8(row);
}

// Start of the log entry for a section that could not be read; the section name follows it. The
// part before the first colon is the entry's kind, which the sink in init() puts in front.
const QString kFailure = QStringLiteral("ERROR_APP: ERROR Nie udało mi się analizować danych ");

} // namespace

// One object serves the whole run, so its members carry over from row to row unless init() resets
// them. The private slots are what QtTest runs, and a slot named with _data feeds the slot of the
// same name without it.
class tst_AnswerParser : public QObject {
    Q_OBJECT

    TDB db;
    // Log entries as "kind: message", in the order they were written.
    QStringList log;
    // Hook calls in the order they were made; comparing the list therefore checks the order as
    // well as the set of calls.
    QStringList calls;
    // Number returned by Log::addSink, needed to remove the same sink again.
    int sink = 0;

    void addColumns();

    // Runs the row's section over the seeded model and compares the summary,
    // the log and the calls out.
    void check(const Summary &summary);

private slots:
    // QtTest calls init() and cleanup() around each test function and, where there is data, around
    // each of its rows.
    void init();
    void cleanup();

    void accounts_data();
    void accounts();

    void groups_data();
    void groups();

    void avatars_data();
    void avatars();

    void waitingRoom_data();
    void waitingRoom();

    void variables_data();
    void variables();

    void virtualVariables_data();
    void virtualVariables();

    void devices_data();
    void devices();

    void deviceFields();

    void graphicPicture_data();
    void graphicPicture();

    void graphicChain_data();
    void graphicChain();

    void graphicFiles_data();
    void graphicFiles();

    void objects_data();
    void objects();
    void objectRefillKeepsWhatItDoesNotBring();

    void assignments_data();
    void assignments();

    void geolocation_data();
    void geolocation();

    void layers_data();
    void layers();

    void browserGroups_data();
    void browserGroups();

    void settings_data();
    void settings();

    void dispatch_data();
    void dispatch();

    void emptyHooksAndNoModel();

    void relaxedNullsAreRestored();
};

// Declares the five columns that check() fetches. The names must match its QFETCH lines, and the
// order must match the order in which the rows stream their values.
void tst_AnswerParser::addColumns()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QByteArray>("results");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<QStringList>("called");
}

// Runs against db as the calling test left it, so a test can plant stale values first and see
// whether the section clears them. The summary must depend on nothing but the model it is given,
// because it is called on two different ones.
void tst_AnswerParser::check(const Summary &summary)
{
    QFETCH(QString, section);
    QFETCH(QByteArray, results);
    QFETCH(QString, expected);
    QFETCH(QStringList, logged);
    QFETCH(QStringList, called);
    TServerFunctions::PrzeanalizujDaneOdebraneZBazyDanych(section, parsed(results));
    // Relaxed null handling must be off again after the section, also when it ended in a failure;
    // left on, it would change how later conversions treat null.
    QVERIFY(!Json::RelaxedNulls::active());
    QCOMPARE(summary(db), expected);
    QCOMPARE(log, logged);
    QCOMPARE(calls, called);

    // A section read row by row while its answer is parsed ends the same way.
    std::unique_ptr<TWynikiStrumieniowe> stream = TWynikiStrumieniowe::Dla(section);
    // Dla() gives no reader for sections that are not streamed, and for those the test is complete
    // here.
    if (!stream)
        return;
    // This model gets seed() alone, without the changes a test made to db before calling check().
    // For a streamed section the expected summary must hold without those changes too.
    TDB second;
    seed(second);
    DB = &second;
    // Drops what the first pass recorded, so the comparisons below see the entries of the second
    // pass alone.
    log.clear();
    calls.clear();
    Json::Value envelope;
    // The reader takes the complete answer text, with the rows under "results", whereas the direct
    // call above was given the results value alone. Zastosuj() then receives whatever the parsed
    // envelope holds under that key.
    QVERIFY(stream->Parsuj(std::string(R"({"err":null,"results":)") + results.toStdString() + "}", envelope));
    stream->Zastosuj(Json::member(envelope, "results"));
    // Put back before the comparisons: a failing QCOMPARE leaves the function at once, and DB
    // would be left pointing at a local that no longer exists.
    DB = &db;
    QVERIFY(!Json::RelaxedNulls::active());
    QCOMPARE(summary(second), expected);
    QCOMPARE(log, logged);
    QCOMPARE(calls, called);
}

void tst_AnswerParser::init()
{
    seed(db);
    DB = &db;
    log.clear();
    calls.clear();
    // No task is running by default; the picture tests that need the download chain set one
    // themselves.
    AktualneZadanie = 0;
    // The sink captures this, so it must be removed before the test object goes away; cleanup()
    // does so after each row.
    sink = Log::addSink([this](const TLogEntry &e) { log << e.Kind + ": " + e.Message; });
    TInterfejsParsera &h = InterfejsParsera;
    // Makes a hook that records its own name. Only the pointer is captured, so the name must be a
    // literal or otherwise outlive the hook.
    const auto named = [this](const char *name) { return [this, name] { calls << name; }; };
    h.PobierzWszystkieZmienneWirtualnychObiektow = named("PobierzWszystkieZmienneWirtualnychObiektow");
    h.PobierzListeGrup = named("PobierzListeGrup");
    h.PobierzListeKont = named("PobierzListeKont");
    h.PobierzListeUrzadzen = named("PobierzListeUrzadzen");
    h.PobierzObiekty = named("PobierzObiekty");
    h.PobierzPrzypisanieObiektow = named("PobierzPrzypisanieObiektow");
    h.PobierzSubGrupyPrzegladarkoweObiektowUzytkownika = named("PobierzSubGrupyPrzegladarkoweObiektowUzytkownika");
    h.PobierzWszystkieZmienne = named("PobierzWszystkieZmienne");
    // The flag is printed as a number: TimerSekunda(1) means started, TimerSekunda(0) stopped.
    h.UstawTimerSekunda = [this](bool on) { calls << QStringLiteral("TimerSekunda(%1)").arg(on); };
    h.ZerujLicznik30Sekund = named("ZerujLicznik30Sekund");
    // Records the whole value as JSON text, so a change to the answer on its way to the hook would
    // show.
    h.PrzeanalizujDaneNowegoUrzadzenia = [this](const Json::Value &v) { calls << "PrzeanalizujDane " + Json::writeText(v); };
    InterfejsPobranychPlikow.PobierzObrazPlikuGrafiki = [this](qint32 id) {
        calls << QStringLiteral("PobierzObrazPlikuGrafiki(%1)").arg(id);
    };
    // The first twelve characters are enough to recognise the short pictures used here. The index
    // is the row in the graphics table, not the file id.
    InterfejsPobranychPlikow.UstawObrazekWRekordziePlikiGrafiki = [this](int i, const QString &svg) {
        calls << QStringLiteral("UstawObrazek(%1, %2)").arg(i).arg(svg.left(12));
    };
}

// The hooks and the sink capture this and DB points at a member, so the globals are returned to
// their empty state after each row, also after a failed one.
void tst_AnswerParser::cleanup()
{
    Log::removeSink(sink);
    InterfejsParsera = TInterfejsParsera();
    InterfejsPobranychPlikow = TInterfejsPobranychPlikow();
    DB = nullptr;
    AktualneZadanie = 0;
}

void tst_AnswerParser::accounts_data()
{
    addColumns();
    const QString s = "SkonfigurowaneKontaUżytkowników";
    // The phone number is sent as a JSON number and must be stored as text.
    const QByteArray row1 = R"({"id_user":1,"display_name":"Łukasz Żółć","login":"lzolc","email":"l@x.pl",)"
                            R"("descriptions":"Kierownik","office":"Kraków","phone":600100200,"id_user_group":10,"title":"mgr"})";
    // Covers the looser forms: the id as a string and null for e-mail and title, which become
    // empty texts. Group 99 is not loaded, so Zofia is expected in the account table but in no
    // member list.
    const QByteArray row2 = R"({"id_user":"2","display_name":"Zofia","login":"zofia","email":null,)"
                            R"("descriptions":"","office":"","phone":"","id_user_group":99,"title":null})";
    QTest::newRow("accounts, one in a loaded group")
        << s << "[" + row1 + "," + row2 + "]"
        << "1:Łukasz Żółć:lzolc:l@x.pl:Kierownik:Kraków:600100200:10:mgr:; 2:Zofia:zofia:::::99::"
           " | 20=[] 10=[1 Łukasz Żółć] | n=2"
        << QStringList() << QStringList();
    // The second row lacks login. The account read before it stays and is counted and listed in
    // group 10, while the valid row after it is no longer read.
    QTest::newRow("a row without a key ends the section")
        << s << "[" + row1 + R"(,{"id_user":5,"display_name":"bez loginu"},)" + row2 + "]"
        << "1:Łukasz Żółć:lzolc:l@x.pl:Kierownik:Kraków:600100200:10:mgr: | 20=[] 10=[1 Łukasz Żółć] | n=1"
        << QStringList{kFailure + s} << QStringList();
    QTest::newRow("empty list clears accounts and group members")
        << s << QByteArray("[]") << " | 20=[] 10=[] | n=0" << QStringList() << QStringList();
    // Clearing comes before reading: the three seeded accounts are gone although the answer could
    // not be used.
    QTest::newRow("an object instead of a list is a failure after the clearing")
        << s << QByteArray(R"({"id_user":1})") << " | 20=[] 10=[] | n=0" << QStringList{kFailure + s}
        << QStringList();
}

void tst_AnswerParser::accounts()
{
    // A stale member in group 10. Without it the rows that expect 10=[] could not show that the
    // old members are removed.
    db.SerwerTablicaGrupUzytkownikow[1].AssignedUsers = {account(3, "Jan", 10)};
    check([](const TDB &db) {
        // An account prints as id:name:login:e-mail:description:office:phone:group:title:avatar.
        // The avatar is not part of this answer, which is why each account ends in an empty field.
        QStringList rows;
        for (const TUser &u : db.SerwerTablicaKont)
            rows << QStringList{QString::number(u.IdUser), u.NazwaWyswietlana, u.Login, u.AdresEmail, u.Opis,
                                u.Biuro, u.Telefon, QString::number(u.IdUserGroup), u.Tytul,
                                QString::fromLatin1(u.Avatar)}
                        .join(':');
        QStringList groups;
        for (const TGroup &g : db.SerwerTablicaGrupUzytkownikow) {
            QStringList members;
            for (const TUser &u : g.AssignedUsers)
                members << QString::number(u.IdUser) + " " + u.NazwaWyswietlana;
            groups << QStringLiteral("%1=[%2]").arg(g.ID).arg(members.join(','));
        }
        return rows.join("; ") + " | " + groups.join(' ') + " | n=" +
               QString::number(db.SerwerStatystyki.IloscKont);
    });
}

void tst_AnswerParser::groups_data()
{
    addColumns();
    const QString s = "SkonfigurowaneGrupyUżytkowników";
    // The order is numeric although one id arrives as a string: 5 comes before 30, while a
    // comparison of texts would put "30" first.
    QTest::newRow("groups are sorted by id")
        << s
        << QByteArray(R"([{"id_user_group":30,"display_name_user_group":"Goście","description":"Tylko podgląd","access_objects_level":1},)"
                      R"({"id_user_group":"5","display_name_user_group":"Administratorzy","description":null,"access_objects_level":"5"}])")
        << "5:Administratorzy::5 30:Goście:Tylko podgląd:1 | n=2" << QStringList() << QStringList();
    QTest::newRow("empty list") << s << QByteArray("[]") << " | n=0" << QStringList() << QStringList();
    // The level "wysoki" is no number. The row is dropped as a whole, although its id and name
    // were readable, and group 30 from the row before stays and is counted.
    QTest::newRow("bad level ends the section")
        << s
        << QByteArray(R"([{"id_user_group":30,"display_name_user_group":"Goście","description":"","access_objects_level":1},)"
                      R"({"id_user_group":5,"display_name_user_group":"Zła","description":"","access_objects_level":"wysoki"}])")
        << "30:Goście::1 | n=1" << QStringList{kFailure + s} << QStringList();
}

void tst_AnswerParser::groups()
{
    check([](const TDB &db) {
        QStringList rows;
        for (const TGroup &g : db.SerwerTablicaGrupUzytkownikow)
            rows << QStringLiteral("%1:%2:%3:%4").arg(g.ID).arg(g.Nazwa, g.Descripion).arg(g.AccessLevel);
        return rows.join(' ') + " | n=" + QString::number(db.SerwerStatystyki.IloscGrup);
    });
}

void tst_AnswerParser::avatars_data()
{
    addColumns();
    const QString u = "AvatarUżytkownika", g = "AvatarGrupy";
    // The expected text holds the avatars of accounts 1, 2 and 3, a blank, those of groups 20 and
    // 10, and a closing bar. An avatar for account 3 therefore stands after two bars, and one for
    // group 10 after the single bar of the second part.
    QTest::newRow("account avatar") << u << QByteArray(R"({"id_user":3,"avatar":"data:image/png;base64,iVBO"})")
                                    << "||data:image/png;base64,iVBO ||" << QStringList() << QStringList();
    // An empty avatar is stored as the word "empty", which keeps it distinct from an avatar that
    // has not been fetched and is still blank.
    QTest::newRow("account avatar, empty text") << u << QByteArray(R"({"id_user":1,"avatar":""})")
                                                << "empty|| ||" << QStringList() << QStringList();
    // An id that is not in the table changes nothing and is not logged as an error.
    QTest::newRow("unknown account") << u << QByteArray(R"({"id_user":9,"avatar":"x"})") << "|| ||"
                                     << QStringList() << QStringList();
    QTest::newRow("no fields") << u << QByteArray("{}") << "|| ||" << QStringList() << QStringList();
    QTest::newRow("group avatar") << g << QByteArray(R"({"id_user_group":10,"avatar":"empty"})")
                                  << "|| |empty|" << QStringList() << QStringList();
    // An answer without fields is passed over in silence, but one that has the id and lacks the
    // avatar is a failure.
    QTest::newRow("group avatar without the avatar key") << g << QByteArray(R"({"id_user_group":10})")
                                                         << "|| ||" << QStringList{kFailure + g} << QStringList();
}

void tst_AnswerParser::avatars()
{
    check([](const TDB &db) {
        QStringList a, b;
        for (const TUser &u : db.SerwerTablicaKont)
            a << QString::fromLatin1(u.Avatar);
        for (const TGroup &g : db.SerwerTablicaGrupUzytkownikow)
            b << QString::fromLatin1(g.Avatar);
        return a.join('|') + " " + b.join('|') + "|";
    });
}

void tst_AnswerParser::waitingRoom_data()
{
    addColumns();
    const QString s = "UrzadzeniaWPoczekalni";
    // Devices are stored in the order the answer has them, b before a, and not sorted by key.
    // Hardware 258 comes out as type 2, its low byte, since 258 = 256 + 2; the string "3" is
    // accepted and a null serial number becomes empty.
    QTest::newRow("values in field order")
        << s
        << QByteArray(R"({"b":{"hardware":258,"display_name_device":"Moduł Łódź","mac_address":"AA:BB","sn":"S1"},)"
                      R"("a":{"hardware":"3","display_name_device":"Śluza","mac_address":"CC:DD","sn":null}})")
        << "2:Moduł Łódź:AA:BB:S1 3:Śluza:CC:DD: | n=2" << QStringList() << QStringList();
    QTest::newRow("empty") << s << QByteArray("{}") << " | n=0" << QStringList() << QStringList();
    // A missing key is not treated like null: without sn the second device is not stored, and the
    // count covers the first one only.
    QTest::newRow("missing serial number ends the section")
        << s
        << QByteArray(R"({"b":{"hardware":1,"display_name_device":"A","mac_address":"M","sn":"1"},)"
                      R"("a":{"hardware":1,"display_name_device":"B","mac_address":"M"}})")
        << "1:A:M:1 | n=1" << QStringList{kFailure + s} << QStringList();
}

void tst_AnswerParser::waitingRoom()
{
    // An old entry and a count of 1, so a section that appended to the list or left the counter
    // alone would show.
    TWaitSource old;
    old.Nazwa = "stary";
    db.SerwerPoczekalnia.Urzadzenie = {old};
    db.SerwerPoczekalnia.Ilosc = 1;
    check([](const TDB &db) {
        QStringList rows;
        for (const TWaitSource &w : db.SerwerPoczekalnia.Urzadzenie)
            rows << QStringLiteral("%1:%2:%3:%4").arg(w.Typ).arg(w.Nazwa, w.MAC, w.SN);
        return rows.join(' ') + " | n=" + QString::number(db.SerwerPoczekalnia.Ilosc);
    });
}

void tst_AnswerParser::variables_data()
{
    addColumns();
    const QString s = "Zmienne";
    // Mixes the types on purpose of the conversions: the value 2.5 becomes text and the alarm
    // limit "6" a number. AlarmLo and AlarmHi end up in Min and Max, Rodzaj in Typ and Atrybut in
    // Attribute.
    const QByteArray taken = R"({"id_record":501,"id_device":5,"id_object":100,"object":1,"id_config":50,"number":3,)"
                             R"("display_name":"Ciśnienie","unit":"bar","isActive":1,"value":2.5,"record_history_index":7,)"
                             R"("settings":{"Rodzaj":2,"Atrybut":4,"onSynopsis":1,"AlarmLo":-1.5,"AlarmHi":"6"}})";
    // isActive as the string "1" counts as active, and a null history index becomes 0. Object 999
    // is not loaded, so the variable goes into the table without being attached to an object.
    const QByteArray textActive = R"({"id_record":502,"id_device":5,"id_object":999,"object":1,"id_config":50,"number":4,)"
                                  R"("display_name":"Przepływ","unit":"m³/h","isActive":"1","value":"wył","record_history_index":null,)"
                                  R"("settings":{"Rodzaj":1,"Atrybut":0,"onSynopsis":false,"AlarmLo":0,"AlarmHi":0}})";
    // Two of five rows are taken. An inactive row, an active row with empty settings and an empty
    // row are skipped without an error, even though they lack the other keys.
    QTest::newRow("active rows with settings; the real object gets its own")
        << s
        << "[" + taken + R"(,{"id_record":600,"isActive":0},{"id_record":601,"isActive":1,"settings":{}},{},)" +
               textActive + "]"
        << "501:Ciśnienie:bar:2.5:7:t2:a4:s1:-1.5..6 502:Przepływ:m³/h:wył:0:t1:a0:s0:0..0 | n=2 | 100=[501]"
        << QStringList() << QStringList();
    // Unlike empty settings, a missing settings key on an active row is a failure. Variable 501 is
    // already in the table and counted, but object 100 did not receive it, so attaching must not
    // begin before the rows have been read.
    QTest::newRow("a row without settings ends the section; objects keep their lists")
        << s << "[" + taken + R"(,{"id_record":601,"isActive":1},)" + textActive + "]"
        << "501:Ciśnienie:bar:2.5:7:t2:a4:s1:-1.5..6 | n=1 | 100=[]" << QStringList{kFailure + s}
        << QStringList();
    QTest::newRow("empty list") << s << QByteArray("[]") << " | n=0 | 100=[]" << QStringList() << QStringList();
    // A null answer is handled like an empty list: the table is emptied and nothing is logged.
    QTest::newRow("null") << s << QByteArray("null") << " | n=0 | 100=[]" << QStringList() << QStringList();
    QTest::newRow("an object instead of a list")
        << s << QByteArray(R"({"a":1})") << " | n=0 | 100=[]" << QStringList{kFailure + s} << QStringList();
}

void tst_AnswerParser::variables()
{
    // A variable prints as id:name:unit:value:history index, then t type, a attribute, s
    // visibility on the synopsis and the limits min..max.
    check([](const TDB &db) {
        QStringList rows;
        for (const TVariable &v : db.SerwerTablicaZmiennych)
            rows << QStringLiteral("%1:%2:%3:%4:%5:t%6:a%7:s%8:%9..%10")
                        .arg(v.ID)
                        .arg(v.DisplayName, v.UnitName, v.Value)
                        .arg(v.HistoryIndex)
                        .arg(v.Typ)
                        .arg(v.Attribute)
                        .arg(int(v.SynopsisVisibility))
                        .arg(num(v.Min), num(v.Max));
        // Index 0 is object 100, the one real object of the seed.
        QStringList own;
        for (const TVariable &v : db.SerwerTablicaObiektow.at(0).AssignedVariables)
            own << QString::number(v.ID);
        return rows.join(' ') + " | n=" + QString::number(db.SerwerStatystyki.IloscZmiennych) + " | 100=[" +
               own.join(',') + "]";
    });
}

void tst_AnswerParser::virtualVariables_data()
{
    addColumns();
    const QString s = "ZmienneWirtualnychObiektow";
    // Settings as the server sends them: JSON held in a text.
    const QByteArray plain = virtualRow(200, "77", 5, 901, 1, "");
    // Source id as a string, and settings without text styling. The result has limits 0..0, not
    // the 1..9 of variable 78: the source's limits are kept only when the settings text is empty,
    // as in the row above.
    const QByteArray placed = virtualRow(200, "\"78\"", 1, 902, 1, R"({"Attribute":6,"CoordX":12.5,"CoordY":40})");
    // With styling: the size "12px" is read as 12, and weight, style and decoration become three
    // flags, here bold and underlined but not italic. onSynopsis is 0, so the variable stays
    // hidden although it has a position.
    const QByteArray styled = virtualRow(300, "77", 3, 903, 0,
                                         R"({"Attribute":2,"CoordX":1,"CoordY":2,"text":{"font-size":"12px",)"
                                         R"("font-weight":"bold","font-style":"normal","text-decoration":"underline",)"
                                         R"("color":"#FF0000"}})");
    // Variable 5555 is not loaded, so this row is expected to add nothing and to log nothing.
    const QByteArray unknownSource = virtualRow(200, "5555", 1, 904, 1, "");
    // Rows for the two objects are mixed, with an empty row between them; each object must get its
    // own rows in the order of the answer. The first entry stays hidden (s0) although its
    // onSynopsis is 1, because its settings are empty.
    QTest::newRow("the three forms of synopsis settings")
        << s << "[" + plain + "," + unknownSource + "," + styled + ",{}," + placed + "]"
        << "200=[77 c5 i901 a0 s0 1..9 0,0 f0 --- #000000; 78 c1 i902 a6 s1 0..0 12.5,40 f0 --- #000000] "
           "300=[77 c3 i903 a2 s0 0..0 1,2 f12 B-U #FF0000]"
        << QStringList() << QStringList();
    // Once there are rows, a virtual object that none of them names loses its old list: variable 1
    // of object 300 is gone.
    QTest::newRow("a virtual object without rows ends empty")
        << s << "[" + plain + "]" << "200=[77 c5 i901 a0 s0 1..9 0,0 f0 --- #000000] 300=[]" << QStringList()
        << QStringList();
    // Objects are filled one after another, each scanning the rows from the start. Object 200
    // takes the first row and fails on the second, so it misses the third, and object 300 is never
    // reached and keeps its old variable.
    QTest::newRow("a row without id_object stops at the first virtual object")
        << s << "[" + plain + R"(,{"id_source_variable":78},)" + placed + "," + styled + "]"
        << "200=[77 c5 i901 a0 s0 1..9 0,0 f0 --- #000000] 300=[1 c0 i0 a0 s0 0..0 0,0 f0 --- ]"
        << QStringList{kFailure + s} << QStringList();
    // Contrast with the case above where object 300 is emptied: an answer without rows leaves the
    // old lists in place.
    QTest::newRow("empty list clears nothing")
        << s << QByteArray("[]") << "200=[] 300=[1 c0 i0 a0 s0 0..0 0,0 f0 --- ]" << QStringList()
        << QStringList();
}

void tst_AnswerParser::virtualVariables()
{
    check([](const TDB &db) {
        QStringList objects;
        for (const TTObject &o : db.SerwerTablicaObiektow) {
            // Object 100 is real and its variables come from another section, so it is left out of
            // the summary.
            if (o.IsVirtual != 1)
                continue;
            QStringList vars;
            // Legend of an entry: source id, c cards, i own variable id, a attribute, s
            // visibility, min..max, x,y position, f font size, the flags B, I, U or a dash for
            // each, and the colour.
            for (const TVariable &v : o.AssignedVariables)
                vars << QStringLiteral("%1 c%2 i%3 a%4 s%5 %6..%7 %8,%9 f%10 %11%12%13 %14")
                            .arg(v.ID)
                            .arg(v.VisibleInCards)
                            .arg(v.IdVariable)
                            .arg(v.Attribute)
                            .arg(int(v.SynopsisVisibility))
                            .arg(num(v.Min), num(v.Max), num(v.SynopsisX), num(v.SynopsisY), num(v.FontSize))
                            .arg(v.FontBold ? "B" : "-", v.FontItalic ? "I" : "-", v.FontUnderline ? "U" : "-",
                                 v.FontColor);
            objects << QStringLiteral("%1=[%2]").arg(o.IdObject).arg(vars.join("; "));
        }
        return objects.join(' ');
    });
}

void tst_AnswerParser::devices_data()
{
    addColumns();
    const QString s = "SkonfigurowaneUrządzenia", c = "SkonfigurowaneUrządzeniaIdCheck";
    // Both ids are inserted without quotes, so a caller can pass a number or null. The extra text
    // goes in before the closing brace and must begin with a comma.
    const auto row = [](const char *id, const char *config, const char *state, const char *extra = "") {
        return QByteArray(R"({"id_device":)") + id + R"(,"type":"Vendamo","id_config":)" + config +
               R"(,"display_name_device":"Sterownik Łąki","mac_address":"00:11","ip":"10.0.0.2","port":502,)"
               R"("last_modify":"2024-01-02","timer":30,"sn":"SN1","add_date":"2023-05-06","activity":1,)"
               R"("description":"Opis","ip_alternative":"","port_alternative":0,"select_connect":"auto",)"
               R"("is_master":1,"state":")" + state + kQuote + extra + "}";
    };
    const QByteArray configured = row("1", "11", "OK", R"(,"access_master":"abc123")");
    // A null id_config marks a device that is not configured yet; the state decides separately
    // whether it is shown.
    const QByteArray pending = row("2", "null", "NEW");
    const QByteArray pendingDeleted = row("3", "null", "DELETE");
    const QByteArray deleted = row("4", "44", "DELETE");
    // The full reload in the order it is expected, since the calls are compared as an ordered
    // list.
    const QStringList fetches{"PobierzListeGrup", "PobierzListeKont", "PobierzListeUrzadzen", "PobierzObiekty",
                              "PobierzPrzypisanieObiektow", "PobierzSubGrupyPrzegladarkoweObiektowUzytkownika",
                              "PobierzWszystkieZmienne"};
    // Device 2 is listed with configuration 0 but not counted, hence n=1 for two rows, and device
    // 4 is left out as deleted. The missing access_master gives device 2 an empty password field
    // and is no error.
    QTest::newRow("unconfigured devices keep the check running")
        << s << "[" + configured + "," + pending + "," + deleted + "]"
        << "1/11 Sterownik Łąki abc123 Opis=Opis; 2/0 Sterownik Łąki  Opis=Opis | n=1" << QStringList()
        << QStringList{"ZerujLicznik30Sekund", "TimerSekunda(1)"};
    // Device 3 is deleted and so not listed, yet its null id_config still turns the timer on: the
    // search for open devices takes in the deleted rows too.
    QTest::newRow("a deleted unconfigured device still keeps it running")
        << s << "[" + configured + "," + pendingDeleted + "]" << "1/11 Sterownik Łąki abc123 Opis=Opis | n=1"
        << QStringList() << QStringList{"ZerujLicznik30Sekund", "TimerSekunda(1)"};
    QTest::newRow("all configured stops the check")
        << s << "[" + configured + "]" << "1/11 Sterownik Łąki abc123 Opis=Opis | n=1" << QStringList()
        << QStringList{"ZerujLicznik30Sekund", "TimerSekunda(0)"};
    // The table is emptied, but neither the counter nor the timer hook is called.
    QTest::newRow("empty list empties the table, timer unchanged")
        << s << QByteArray("[]") << " | n=0" << QStringList() << QStringList();
    // The second row cannot be read, so the section ends with device 1 stored and before any timer
    // hook is called.
    QTest::newRow("a bad port ends the section before the timer step")
        << s << "[" + configured + R"(,{"id_device":9,"id_config":1,"state":"OK","port":"x"}])"
        << "1/11 Sterownik Łąki abc123 Opis=Opis | n=1" << QStringList{kFailure + s} << QStringList();
    // While a device is open the check only keeps the timer running; in contrast to the full
    // section, it does not reset the 30-second counter here.
    QTest::newRow("check: still open")
        << c << "[" + configured + "," + pendingDeleted + "]" << "1/11 Sterownik Łąki abc123 Opis=Opis | n=1"
        << QStringList() << QStringList{"TimerSekunda(1)"};
    // Nothing is open any more, since the deleted device 4 has a configuration. The counter is
    // reset and the timer stopped before the lists are fetched. The + binds tighter than <<, so
    // the two lists arrive as one column value.
    QTest::newRow("check: finished refetches everything")
        << c << "[" + configured + "," + deleted + "]" << "1/11 Sterownik Łąki abc123 Opis=Opis | n=1"
        << QStringList() << QStringList{"ZerujLicznik30Sekund", "TimerSekunda(0)"} + fetches;
    // For the check an empty list means no news: the table and the count keep their old values,
    // while the full section empties the table.
    QTest::newRow("check: empty list changes nothing")
        << c << QByteArray("[]") << "5/50 ||  = | n=7" << QStringList() << QStringList();
    // The first row is valid and still not stored, so the check must read all the rows before it
    // changes the model. The full section keeps the rows that came before a bad one.
    QTest::newRow("check: a row without id_config changes nothing")
        << c << "[" + configured + R"(,{"id_device":9}])" << "5/50 ||  = | n=7" << QStringList{kFailure + c}
        << QStringList();
}

void tst_AnswerParser::devices()
{
    // A name and a count that no answer brings, so an untouched model can be told from a refilled
    // one.
    db.SerwerTablicaUrzadzen[0].NazwaWyswietlana = "||";
    db.SerwerStatystyki.IloscUrzadzen = 7;
    check([](const TDB &db) {
        QStringList rows;
        for (const TDev &d : db.SerwerTablicaUrzadzen)
            rows << QStringLiteral("%1/%2 %3 %4 %5=%6")
                        .arg(d.IdDevice)
                        .arg(d.IdConfig)
                        .arg(d.NazwaWyswietlana, d.MasterUserPasswordMD5, d.Opis, d.DataOstatniejKonfiguracji);
        return rows.join("; ") + " | n=" + QString::number(db.SerwerStatystyki.IloscUrzadzen);
    });
}

// Checks one device field by field, with a different value in nearly each field so that two
// swapped assignments would show. Strings for id and port, a number for sn and a null
// access_master cover the conversions.
void tst_AnswerParser::deviceFields()
{
    const QByteArray row = R"([{"id_device":"12","type":"Vendamo WM","id_config":34,"display_name_device":"Pompownia Żabno",)"
                           R"("mac_address":"AA:BB:CC","ip":"192.0.2.7","port":"8080","last_modify":"2024-03-04 10:11:12",)"
                           R"("timer":60,"sn":12345,"add_date":"2024-01-01","activity":0,"description":"Zbiornik górny",)"
                           R"("ip_alternative":"198.51.100.1","port_alternative":443,"select_connect":"alt",)"
                           R"("is_master":0,"state":"OK","access_master":null}])";
    TServerFunctions::PrzeanalizujDaneOdebraneZBazyDanych("SkonfigurowaneUrządzenia", parsed(row));
    // Must hold before at(0) is used, and shows that the seeded device 5 was replaced and not
    // added to.
    QCOMPARE(db.SerwerTablicaUrzadzen.size(), 1);
    const TDev &d = db.SerwerTablicaUrzadzen.at(0);
    // The description is expected twice, in Opis and in DataOstatniejKonfiguracji. QR has no key
    // in the answer and stays empty.
    QCOMPARE(QStringList({QString::number(d.IdDevice), d.Typ, QString::number(d.IdConfig), d.NazwaWyswietlana,
                          d.AdresMAC, d.AdresIP, QString::number(d.Port), d.OstatniaModyfikacja,
                          QString::number(d.Interwal), d.NumerSeryjny, d.DataDodania, QString::number(d.Aktywnosc),
                          d.QR, d.Opis, d.DataOstatniejKonfiguracji, d.AlternatywnyAdresIP,
                          QString::number(d.AlternatywnyPort), d.TrybPracyWyboruAdresuIP,
                          QString::number(d.IsMaster), d.State, d.MasterUserPasswordMD5}),
             QStringList({"12", "Vendamo WM", "34", "Pompownia Żabno", "AA:BB:CC", "192.0.2.7", "8080",
                          "2024-03-04 10:11:12", "60", "12345", "2024-01-01", "0", "", "Zbiornik górny",
                          "Zbiornik górny", "198.51.100.1", "443", "alt", "0", "OK", ""}));
    QVERIFY(log.isEmpty());
}

void tst_AnswerParser::graphicPicture_data()
{
    addColumns();
    const QString s = "PlikGraficznyObraz";
    const QByteArray svg = "<svg>Łódź</svg>"; // UTF-8 bytes, kept one character per byte
    // One character for each byte: a Polish letter that takes two bytes in UTF-8 appears as two
    // characters in the expected text.
    const QString svgLatin1 = QString::fromLatin1(svg);
    // The file is Base64 in each case. decompress_size tells how to go on: 0 means the bytes are
    // used as they are, a positive number that they are gzipped, and a negative one yields no
    // content.
    const auto answer = [](int id, const char *ext, const QByteArray &file, int decompress) {
        return QByteArray(R"({"id_file":)") + QByteArray::number(id) + R"(,"ext":")" + ext + R"(","file":")" +
               file.toBase64() + R"(","decompress_size":)" + QByteArray::number(decompress) + "}";
    };
    const QByteArray png = pngOf(3, 2);
    // MIME Base64 breaks lines after 76 characters with CR LF, so the first line takes 78
    // characters. Only that line is compared, and the picture must be large enough to fill it.
    const QString pngText = QString::fromLatin1(png.toBase64().left(76)) + "\r\n";
    QTest::newRow("svg as sent") << s << answer(1, "svg", svg, 0) << svgLatin1 + "|||0x0" << QStringList()
                                 << QStringList();
    // Uses record 3, whose text the summary adds at the very end and only when it is set.
    QTest::newRow("svg gzipped") << s << answer(3, "svg", Gzip::deflate(svg), int(svg.size())) << "|||0x0|" + svgLatin1
                                 << QStringList() << QStringList();
    QTest::newRow("svg with a negative size stores nothing")
        << s << answer(1, "svg", svg, -1) << "|||0x0" << QStringList() << QStringList();
    QTest::newRow("broken gzip is a failure")
        << s << answer(1, "svg", "not gzip", 10) << "|||0x0" << QStringList{kFailure + s} << QStringList();
    // A run of blanks packs into a small answer but unpacks to one byte more than
    // Gzip::MaxUnpacked, while decompress_size claims just 5. Nothing may be stored.
    QTest::newRow("gzip past the bound is a failure")
        << s << answer(1, "svg", Gzip::deflate(QByteArray(Gzip::MaxUnpacked + 1, ' ')), 5)
        << "|||0x0" << QStringList{kFailure + s} << QStringList();
    QTest::newRow("png as MIME Base64 lines with its size")
        << s << answer(2, "png", png, 0) << "|" + pngText.left(78) + "||3x2" << QStringList() << QStringList();
    QTest::newRow("png gzipped") << s << answer(2, "png", Gzip::deflate(png), int(png.size()))
                                 << "|" + pngText.left(78) + "||3x2" << QStringList() << QStringList();
    // The Base64 text is stored although it cannot be rendered, so only the size stays 0x0. The
    // log entry is a specific one and not the general failure of the section.
    QTest::newRow("png that is no picture")
        << s << answer(2, "png", "not a png", 0) << "|" + QString::fromLatin1(QByteArray("not a png").toBase64()) + "||0x0"
        << QStringList{"ERROR_APP: ERROR! Błąd renderowania pliku PNG!"} << QStringList();
    // For a PNG the negative size is reported, first for the encoding and then for the rendering,
    // whereas the same size on an SVG passes without a log entry.
    QTest::newRow("png with a negative size")
        << s << answer(2, "png", png, -1) << "|||0x0"
        << QStringList{"ERROR_APP: ERROR! Błąd kodowania pliku do base64", "ERROR_APP: ERROR! Błąd renderowania pliku PNG!"}
        << QStringList();
    // The extension in the answer decides the handling, not the one in the record: record 1 is an
    // svg, but bmp content is not stored.
    QTest::newRow("other extension") << s << answer(1, "bmp", svg, 0) << "|||0x0" << QStringList()
                                     << QStringList();
    QTest::newRow("unknown file") << s << answer(9, "svg", svg, 0) << "|||0x0" << QStringList() << QStringList();
    QTest::newRow("no fields") << s << QByteArray("{}") << "|||0x0" << QStringList() << QStringList();
}

void tst_AnswerParser::graphicPicture()
{
    check([](const TDB &db) {
        QStringList svgs;
        // Cuts at 78 characters, one MIME line with its line end; the SVG texts used here are
        // shorter and stay whole.
        for (const TFileGraphic &f : db.SerwerTablicaGrafik)
            svgs << f.SVG.left(78);
        const TFileGraphic &p = db.SerwerTablicaGrafik.at(1);
        // the size of the png record, then the third record's text when set
        QString out = svgs.at(0) + "|" + svgs.at(1) + "||" + QString::number(p.Width) + "x" +
                      QString::number(p.Height);
        if (!svgs.at(2).isEmpty())
            out += "|" + svgs.at(2);
        return out;
    });
}

void tst_AnswerParser::graphicChain_data()
{
    // These rows have columns of their own because the test looks at the hook calls only and does
    // not go through check().
    QTest::addColumn<int>("task");
    QTest::addColumn<bool>("pageOpen");
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("called");
    // While all pictures are being loaded, a decoded file is shown at its table row, 0 for file 1,
    // and then the next file is requested. Order matters: the display call comes first.
    QTest::newRow("next file") << int(TKodZadania::WszystkieObrazy) << true << 1 << QByteArray("<svg/>")
                               << QStringList{"UstawObrazek(0, <svg/>)", "PobierzObrazPlikuGrafiki(2)"};
    // File 3 is the last record, so it is shown and no further request follows.
    QTest::newRow("last file") << int(TKodZadania::WszystkieObrazy) << true << 3 << QByteArray("<svg/>") << QStringList{"UstawObrazek(2, <svg/>)"};
    QTest::newRow("other task") << int(TKodZadania::EdycjaGrafiki) << true << 1 << QByteArray("<svg/>") << QStringList();
    QTest::newRow("page closed") << int(TKodZadania::WszystkieObrazy) << false << 1 << QByteArray("<svg/>") << QStringList();
    // An empty file gives no text to show, and the next file is not requested either.
    QTest::newRow("nothing decoded stops the chain") << int(TKodZadania::WszystkieObrazy) << true << 1 << QByteArray() << QStringList();
}

void tst_AnswerParser::graphicChain()
{
    QFETCH(int, task);
    QFETCH(bool, pageOpen);
    QFETCH(int, id);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, called);
    AktualneZadanie = task;
    // An empty display hook is how the code under test learns that the page is closed; the
    // download hook stays set, so a request made in spite of that would be recorded.
    if (!pageOpen)
        InterfejsPobranychPlikow.UstawObrazekWRekordziePlikiGrafiki = nullptr;
    const QByteArray answer = R"({"id_file":)" + QByteArray::number(id) + R"(,"ext":"svg","file":")" +
                              file.toBase64() + R"(","decompress_size":0})";
    TServerFunctions::PrzeanalizujDaneOdebraneZBazyDanych("PlikGraficznyObraz", parsed(answer));
    QCOMPARE(calls, called);
}

void tst_AnswerParser::graphicFiles_data()
{
    addColumns();
    const QString s = "PlikiGraficzne";
    // The deleted row has just an id and a state and causes no failure, so the state must be
    // checked before the other keys are read. The id "6" as a string and a null description are
    // accepted.
    QTest::newRow("deleted files are skipped")
        << s
        << QByteArray(R"([{"id_file":4,"description":"Schemat kotłowni","size":120,"date":"2024-02-03","filename":"kotłownia.svg",)"
                      R"("decompress_size":300,"state":"OK","ext":"svg"},{"id_file":5,"state":"DELETE"},)"
                      R"({"id_file":"6","description":null,"size":"7","date":"","filename":"logo.png","decompress_size":0,"state":"NEW","ext":"png"}])")
        << "4:Schemat kotłowni:120:2024-02-03:kotłownia.svg:300:OK:svg 6::7::logo.png:0:NEW:png | n=2"
        << QStringList() << QStringList();
    // The state decides whether a row is skipped, so a row without it cannot be judged and ends
    // the section. The three seeded files are gone by then.
    QTest::newRow("a row without state ends the section")
        << s << QByteArray(R"([{"id_file":5}])") << " | n=0" << QStringList{kFailure + s} << QStringList();
}

void tst_AnswerParser::graphicFiles()
{
    check([](const TDB &db) {
        QStringList rows;
        for (const TFileGraphic &f : db.SerwerTablicaGrafik)
            rows << QStringLiteral("%1:%2:%3:%4:%5:%6:%7:%8")
                        .arg(f.ID)
                        .arg(f.Description)
                        .arg(f.Size)
                        .arg(f.Date, f.Name)
                        .arg(f.DecompressSize)
                        .arg(f.State, f.Extension);
        return rows.join(' ') + " | n=" + QString::number(db.SerwerStatystyki.IloscPlikowGraficznych);
    });
}

void tst_AnswerParser::objects_data()
{
    addColumns();
    const QString s = "SkonfigurowaneObiekty";
    const QByteArray real = R"({"id_object":100,"id_device":5,"id_config":50,"number":1,"display_name":"Kocioł gazowy",)"
                            R"("isVirtual":0,"tabs":null,"description":"Piwnica","graphic":0})";
    // Device 6 is not loaded. A real object whose device is unknown is neither listed nor counted.
    const QByteArray orphan = R"({"id_object":101,"id_device":6,"id_config":60,"number":2,"display_name":"Sierota",)"
                              R"("isVirtual":0,"tabs":null,"description":"","graphic":0})";
    // Virtual objects need no device. The empty tab in the middle is dropped, but the tabs keep
    // their position in the list as number, so Źródła is 2 and not 1.
    const QByteArray virt = R"({"id_object":200,"id_device":0,"id_config":0,"number":0,"display_name":"Widok główny",)"
                            R"("isVirtual":"1","tabs":[{"display_name":"Ogólne"},{},{"display_name":"Źródła"}],"description":"","graphic":4})";
    // The three numbers at the end count all objects, real ones and virtual ones. The virtual
    // object also triggers the fetch of the virtual variables.
    QTest::newRow("real, orphan and virtual objects")
        << s << "[" + real + "," + orphan + "," + virt + "]"
        << "100:Kocioł gazowy:r:Piwnica:g0:[]; 200:Widok główny:v::g4:[0 Ogólne,2 Źródła] | 2 1 1"
        << QStringList() << QStringList{"PobierzWszystkieZmienneWirtualnychObiektow"};
    QTest::newRow("no virtual object asks for nothing")
        << s << "[" + real + "]" << "100:Kocioł gazowy:r:Piwnica:g0:[] | 1 1 0" << QStringList()
        << QStringList();
    // Object 200 is stored and counted before the failure, but the fetch of its variables belongs
    // to the end of the section and is not made.
    QTest::newRow("a row without a name ends the section before the fetch")
        << s << "[" + virt + R"(,{"id_object":1,"id_device":0,"id_config":0,"number":0}])"
        << "200:Widok główny:v::g4:[0 Ogólne,2 Źródła] | 1 0 1" << QStringList{kFailure + s}
        << QStringList();
}

void tst_AnswerParser::objects()
{
    check([](const TDB &db) {
        QStringList rows;
        for (const TTObject &o : db.SerwerTablicaObiektow) {
            QStringList cards;
            for (const TCards &c : o.AssignedCards)
                cards << QString::number(c.Noumber) + " " + c.DisplayName;
            rows << QStringLiteral("%1:%2:%3:%4:g%5:[%6]")
                        .arg(o.IdObject)
                        .arg(o.Nazwa, o.IsVirtual == 1 ? "v" : "r", o.Opis)
                        .arg(o.NumerGrafiki)
                        .arg(cards.join(','));
        }
        // The summary prints total, real and virtual counts in this order.
        const TStatystyki &s = db.SerwerStatystyki;
        return rows.join("; ") + QStringLiteral(" | %1 %2 %3")
                                     .arg(s.IloscObiektow)
                                     .arg(s.IloscObiektowRzeczywistych)
                                     .arg(s.IloscObiektowWirtualnych);
    });
}

// The objects' answer brings no position, group or assignment: a refill keeps
// those of the objects it knew, and a new object starts without any.
void tst_AnswerParser::objectRefillKeepsWhatItDoesNotBring()
{
    // Object 100 gets a value other than the default in each field the answer does not carry.
    TTObject &known = db.SerwerTablicaObiektow[0];
    known.geoX = 17.5;
    known.geoY = 50.5;
    known.IdMarkera = 3;
    known.IdSubGrupyRejonu = 1;
    known.IdPrzypisaniaSubGrupy = 44;
    // The new object 101 comes first in the answer and takes over index 0. Values carried over by
    // position instead of by id would therefore land on the wrong object.
    TServerFunctions::PrzeanalizujDaneOdebraneZBazyDanych(
        QStringLiteral("SkonfigurowaneObiekty"),
        parsed(R"([{"id_object":101,"id_device":5,"id_config":50,"number":2,"display_name":"Nowy","isVirtual":0,)"
               R"("tabs":null,"description":"","graphic":0},)"
               R"({"id_object":100,"id_device":5,"id_config":50,"number":1,"display_name":"Kocioł","isVirtual":0,)"
               R"("tabs":null,"description":"","graphic":0}])"));
    QStringList rows;
    for (const TTObject &o : db.SerwerTablicaObiektow)
        rows << QStringLiteral("%1:%2/%3:m%4:g%5:a%6")
                    .arg(o.IdObject)
                    .arg(o.geoX)
                    .arg(o.geoY)
                    .arg(o.IdMarkera)
                    .arg(o.IdSubGrupyRejonu)
                    .arg(o.IdPrzypisaniaSubGrupy);
    // Object 101 shows the defaults of a new object: position 0/0 and -1 for marker, group and
    // assignment.
    QCOMPARE(rows.join(' '), QStringLiteral("101:0/0:m-1:g-1:a-1 100:17.5/50.5:m3:g1:a44"));
}

void tst_AnswerParser::assignments_data()
{
    addColumns();
    const QString s = "PrzypisaneObiekty", v2 = "PrzypisaneObiekty_v2";
    // An assignment goes to its account and to that account's group: 1 and 4 also appear in group
    // 10. Account 2 belongs to group 99, which is not loaded, so 2 stays with the account. User 8
    // is unknown and that row is skipped before its missing coordinates matter. Object 999 is kept
    // with an empty name.
    QTest::newRow("accounts and their groups")
        << s
        << QByteArray(R"([{"id":1,"id_user":1,"id_device":5,"id_object":100,"geoX":19.94,"geoY":50.06},)"
                      R"({"id":2,"id_user":2,"id_device":0,"id_object":200,"geoX":0,"geoY":0},)"
                      R"({"id":3,"id_user":8,"id_device":0,"id_object":200},)"
                      R"({"id":4,"id_user":"3","id_device":0,"id_object":999,"geoX":null,"geoY":null}])")
        << "1=[1:5:100:Kocioł:19.94,50.06:v0] 2=[2:0:200:Żuraw:0,0:v1] 3=[4:0:999::0,0:v0] | "
           "20=[] 10=[1:5:100:Kocioł:19.94,50.06:v0 4:0:999::0,0:v0]"
        << QStringList() << QStringList();
    // Here the keys are group ids and the values lists of object ids. The unknown 999 is dropped,
    // in contrast to the older form above. Object 100 is sent twice: accounts 1 and 3 get it
    // twice, the group once. These entries have no id of their own and carry -1.
    QTest::newRow("by group: accounts inherit their group's objects")
        << v2 << QByteArray(R"({"10":[100,"200",999,100],"99":[100],"20":[]})")
        << "1=[-1:5:100:Kocioł:0,0:v0 -1:0:200:Żuraw:0,0:v1 -1:5:100:Kocioł:0,0:v0] 2=[] "
           "3=[-1:5:100:Kocioł:0,0:v0 -1:0:200:Żuraw:0,0:v1 -1:5:100:Kocioł:0,0:v0] | "
           "20=[] 10=[-1:5:100:Kocioł:0,0:v0 -1:0:200:Żuraw:0,0:v1]"
        << QStringList() << QStringList();
    // Keys are taken in the order of the answer: group 20 is filled before the bad key, and group
    // 10 after it stays empty.
    QTest::newRow("by group: a key that is no id ends the section")
        << v2 << QByteArray(R"({"20":[200],"grupa":[100],"10":[100]})") << "1=[] 2=[] 3=[] | 20=[-1:0:200:Żuraw:0,0:v1] 10=[]"
        << QStringList{kFailure + v2} << QStringList();
    // Objects are handed out one by one, so 100 has already reached group 10 and its accounts when
    // "x" fails; 200 and the whole of group 20 are lost.
    QTest::newRow("by group: an id that is no number ends the section after the ids before it")
        << v2 << QByteArray(R"({"10":[100,"x",200],"20":[200]})")
        << "1=[-1:5:100:Kocioł:0,0:v0] 2=[] 3=[-1:5:100:Kocioł:0,0:v0] | 20=[] 10=[-1:5:100:Kocioł:0,0:v0]"
        << QStringList{kFailure + v2} << QStringList();
    QTest::newRow("by group: empty clears") << v2 << QByteArray("{}") << "1=[] 2=[] 3=[] | 20=[] 10=[]"
                                            << QStringList() << QStringList();
}

void tst_AnswerParser::assignments()
{
    // Stale assignments on account 1 and group 20; object 555 must not appear in any result, also
    // not after a failure.
    TAssignedObjects old;
    old.IdObject = 555;
    db.SerwerTablicaKont[0].AssignedObjects = {old};
    db.SerwerTablicaGrupUzytkownikow[0].AssignedObjects = {old};
    check([](const TDB &db) {
        QStringList a, g;
        for (const TUser &u : db.SerwerTablicaKont)
            a << QStringLiteral("%1=[%2]").arg(u.IdUser).arg(assigned(u.AssignedObjects));
        for (const TGroup &x : db.SerwerTablicaGrupUzytkownikow)
            g << QStringLiteral("%1=[%2]").arg(x.ID).arg(assigned(x.AssignedObjects));
        return a.join(' ') + " | " + g.join(' ');
    });
}

void tst_AnswerParser::geolocation_data()
{
    addColumns();
    const QString s = "GeolokalizacjaObiektow";
    // Object 200 gets its position 0,5 but is not counted, as one coordinate is zero, so n is 1.
    // The entry for 300 has three fields instead of two and is ignored, and 999 is not loaded.
    QTest::newRow("positions and the count on the map")
        << s
        << QByteArray(R"({"100":{"geo_x":19.94,"geo_y":"50.06"},"200":{"geo_x":0,"geo_y":5},)"
                      R"("300":{"geo_x":1,"geo_y":2,"geo_z":3},"999":{"geo_x":1,"geo_y":2}})")
        << "19.94,50.06 0,5 0,0 | n=1" << QStringList() << QStringList();
    // Object 100 is stored and counted before the bad key "x1"; object 200 after it is not
    // reached.
    QTest::newRow("a key that is no id ends the section")
        << s << QByteArray(R"({"100":{"geo_x":1,"geo_y":2},"x1":{"geo_x":1,"geo_y":2},"200":{"geo_x":3,"geo_y":4}})")
        << "1,2 0,0 0,0 | n=1" << QStringList{kFailure + s} << QStringList();
    // An entry with two fields is taken for a position, so wrong names are a failure, while
    // another number of fields, as in the first row, is just skipped.
    QTest::newRow("two fields but not the coordinates")
        << s << QByteArray(R"({"100":{"x":1,"y":2}})") << "0,0 0,0 0,0 | n=0" << QStringList{kFailure + s}
        << QStringList();
}

void tst_AnswerParser::geolocation()
{
    // An old position on object 300 and an old count of 4: both must be cleared before the new
    // positions are read.
    db.SerwerTablicaObiektow[2].geoX = 7;
    db.SerwerTablicaObiektow[2].geoY = 8;
    db.SerwerStatystyki.IloscObiektowNaMapie = 4;
    check([](const TDB &db) {
        QStringList rows;
        for (const TTObject &o : db.SerwerTablicaObiektow)
            rows << num(o.geoX) + "," + num(o.geoY);
        return rows.join(' ') + " | n=" + QString::number(db.SerwerStatystyki.IloscObiektowNaMapie);
    });
}

void tst_AnswerParser::layers_data()
{
    addColumns();
    const QString s = "ListaWarstw", a = "DodatkiWarstw";
    // The extent is passed as text with four numbers separated by commas; its blanks and its
    // length are what the rows vary.
    const auto layer = [](const char *id, const char *type, const char *bbox) {
        return QByteArray(R"({"id_layer":)") + id + R"(,"type":")" + type + R"(","description":"Rzeki","date":"2024-04-05",)"
               R"("filename":"rzeki.shp","activity":1,"bbox":")" + bbox + kQuote + "}";
    };
    // Blanks around the numbers are tolerated, and an extent without four parts gives zeros
    // instead of an error. The base layer is left out. The layer with id -1 is listed but not
    // counted, hence n=2 for three layers.
    QTest::newRow("extents, base layers and the count")
        << s << "[" + layer("7", "line", " 19.5,50.0, 20.25 ,50.5 ") + "," + layer("8", "base", "1,2,3,4") + "," +
                    layer("9", "poly", "1,2,3") + "," + layer("-1", "line", "") + "]"
        << "7:line:Rzeki:rzeki.shp:1:19.5,50,20.25,50.5:0/0; 9:poly:Rzeki:rzeki.shp:1:0,0,0,0:0/0; "
           "-1:line:Rzeki:rzeki.shp:1:0,0,0,0:0/0 | n=2"
        << QStringList() << QStringList();
    // Four parts with one that is no number are a failure, unlike an extent with too few parts.
    // Layer 9 is not stored.
    QTest::newRow("a malformed extent number ends the section")
        << s << "[" + layer("7", "line", "1,2,3,4") + "," + layer("9", "poly", "1,2,x,4") + "]"
        << "7:line:Rzeki:rzeki.shp:1:1,2,3,4:0/0 | n=1" << QStringList{kFailure + s} << QStringList();
    // Colours print as the stored number in hex, with red in the lowest byte: #102030 becomes
    // 302010. An empty colour gives the default ff9300. Rows for id 0 and for the unknown layer 55
    // are skipped although their styles are empty.
    QTest::newRow("styles of known layers")
        << a
        << QByteArray(R"([{"id_layer":8,"styles":{"color":"#102030","width":3}},{"id_layer":0,"styles":{}},)"
                      R"({"id_layer":55,"styles":{}},{"id_layer":"7","styles":{"color":"","width":"2"}}])")
        << "7::::0:0,0,0,0:ff9300/2; 8::::0:0,0,0,0:302010/3 | n=0" << QStringList() << QStringList();
    // Layer 8 was styled before the failure and keeps its new style; layer 7 has neither colour
    // nor width changed.
    QTest::newRow("an invalid colour ends the section")
        << a << QByteArray(R"([{"id_layer":8,"styles":{"color":"#102030","width":3}},{"id_layer":7,"styles":{"color":"red","width":1}}])")
        << "7::::0:0,0,0,0:0/0; 8::::0:0,0,0,0:302010/3 | n=0" << QStringList{kFailure + a} << QStringList();
}

void tst_AnswerParser::layers()
{
    check([](const TDB &db) {
        QStringList rows;
        for (const TLayer &l : db.SerwerTablicaWarstw)
            rows << QStringLiteral("%1:%2:%3:%4:%5:%6,%7,%8,%9:%10/%11")
                        .arg(l.ID)
                        .arg(l.Typ, l.Description, l.FileName)
                        .arg(l.Activity)
                        .arg(num(l.X1), num(l.Y1), num(l.X2), num(l.Y2))
                        .arg(QString::number(l.Color.Value, 16))
                        .arg(l.StrokeWidth);
        return rows.join("; ") + " | n=" + QString::number(db.SerwerStatystyki.IloscWarstw);
    });
}

void tst_AnswerParser::browserGroups_data()
{
    addColumns();
    const QString s = "GrupyPrzegladarkowe", g = "SubGrupyWPrzegladarce", p = "PrzypisaniaObiektowSubGrupyWPrzegladarce";
    // The parts of the expected text are the browser groups of each account, the object groups,
    // the group row and assignment id of each object, and the count of object groups. Account 1
    // loses its old group, user 8 is unknown, and a colour sent as the number 12 is stored as
    // text.
    QTest::newRow("browser groups of known accounts")
        << s
        << QByteArray(R"([{"id_user":3,"id_group":40,"display_name_group":"Północ","color_group":"#00FF00"},)"
                      R"({"id_user":8,"id_group":41,"display_name_group":"x","color_group":"#000000"},)"
                      R"({"id_user":3,"id_group":42,"display_name_group":"Południe","color_group":12}])")
        << "1=[] 2=[] 3=[40:3:Północ:#00FF00 42:3:Południe:12] | 4 6 | 5/5 5/5 5/5 | 0" << QStringList()
        << QStringList();
    // #0A0B0C is stored with red lowest and prints as c0b0a, without a leading zero. The group
    // with id -1 is listed with the default colour and position 0 but not counted. Browser groups
    // and objects belong to other sections and stay as they were.
    QTest::newRow("object groups, default colour and the count")
        << g
        << QByteArray(R"([{"id_group":4,"display_name_group":"Strefa Ł","color_group":"#0A0B0C","position_on_list":2},)"
                      R"({"id_group":-1,"display_name_group":"Bez id","color_group":"","position_on_list":null}])")
        << "1=[1:0::] 2=[] 3=[] | 4:Strefa Ł:c0b0a:2 -1:Bez id:ff9300:0 | 5/5 5/5 5/5 | 1" << QStringList()
        << QStringList();
    QTest::newRow("object groups: an invalid colour ends the section")
        << g
        << QByteArray(R"([{"id_group":4,"display_name_group":"A","color_group":"#0A0B0C","position_on_list":1},)"
                      R"({"id_group":5,"display_name_group":"B","color_group":"zielony","position_on_list":2}])")
        << "1=[1:0::] 2=[] 3=[] | 4:A:c0b0a:1 | 5/5 5/5 5/5 | 1" << QStringList{kFailure + g} << QStringList();
    // An object stores the row of its group in the table, not the group's id: group 6 is row 1 and
    // group 4 is row 0. Object 300 names the unknown group 99 and ends at -1/-1, as an object
    // without a group does.
    QTest::newRow("objects in object groups hold the group's row")
        << p
        << QByteArray(R"({"objects":[{"id":70,"id_object":200,"id_group":6},{},{"id":71,"id_object":999,"id_group":4},)"
                      R"({"id":72,"id_object":300,"id_group":99},{"id":73,"id_object":"100","id_group":"4"}]})")
        << "1=[1:0::] 2=[] 3=[] | 4 6 | 0/73 1/70 -1/-1 | 0" << QStringList() << QStringList();
    // The old links are reset to -1 before the list is looked up, so they are gone although the
    // answer has no "objects".
    QTest::newRow("objects in object groups: no list") << p << QByteArray(R"({"groups":[]})")
                                                       << "1=[1:0::] 2=[] 3=[] | 4 6 | -1/-1 -1/-1 -1/-1 | 0"
                                                       << QStringList{kFailure + p} << QStringList();
}

void tst_AnswerParser::browserGroups()
{
    TBrowserGroups old;
    old.IdGroup = 1;
    db.SerwerTablicaKont[0].BrowserGroups = {old};
    for (TTObject &o : db.SerwerTablicaObiektow) {
        // The value 5 differs from both the default -1 and the results expected here, so the
        // summary shows whether a section touched the objects.
        o.IdSubGrupyRejonu = 5;
        o.IdPrzypisaniaSubGrupy = 5;
    }
    check([](const TDB &db) {
        QStringList a, g, o;
        for (const TUser &u : db.SerwerTablicaKont) {
            QStringList b;
            for (const TBrowserGroups &x : u.BrowserGroups)
                b << QStringLiteral("%1:%2:%3:%4").arg(x.IdGroup).arg(x.IdUser).arg(x.DisplayName, x.Color);
            a << QStringLiteral("%1=[%2]").arg(u.IdUser).arg(b.join(' '));
        }
        // The seeded groups have no name and print as a bare id; the long form appears only once a
        // section has filled the group.
        for (const TSubGrupa &s : db.SerwerTablicaSubGrup)
            g << (s.Name.isEmpty() ? QString::number(s.ID)
                                   : QStringLiteral("%1:%2:%3:%4")
                                         .arg(s.ID)
                                         .arg(s.Name)
                                         .arg(s.Color.Value, 0, 16)
                                         .arg(s.PositionOnList));
        for (const TTObject &x : db.SerwerTablicaObiektow)
            o << QStringLiteral("%1/%2").arg(x.IdSubGrupyRejonu).arg(x.IdPrzypisaniaSubGrupy);
        return a.join(' ') + " | " + g.join(' ') + " | " + o.join(' ') + " | " +
               QString::number(db.SerwerStatystyki.IloscSubGrup);
    });
}

void tst_AnswerParser::settings_data()
{
    addColumns();
    const QString n = "NastawySieciowe", u = "UstawieniaSerwera";
    // The MAC address is stored in capitals. An inactive WiFi needs no other keys, and its name is
    // not taken over even when sent.
    QTest::newRow("network: active LAN, inactive WiFi")
        << n
        << QByteArray(R"({"LAN":{"is_active":true,"dhcp":false,"mac_address":"aa:bb:cc","ipv4":)"
                      R"({"address":"192.0.2.10","subnet_mask":"255.255.255.0","gateway":"192.0.2.1"}},)"
                      R"("WiFi":{"is_active":false,"name":"wlan0"}})")
        << "net=1 LAN 0 192.0.2.10 255.255.255.0 192.0.2.1 AA:BB:CC | WiFi 0     " << QStringList() << QStringList();
    // An empty ipv4 object is accepted and leaves the three addresses blank, while DHCP and MAC
    // are still stored. is_active may be 1 instead of true.
    QTest::newRow("network: active WiFi, LAN without an address")
        << n
        << QByteArray(R"({"LAN":{"is_active":1,"dhcp":true,"mac_address":"01:02","ipv4":{}},)"
                      R"("WiFi":{"is_active":true,"name":"Sieć Łąka","ip":"10.1.1.2","netmask":"255.0.0.0",)"
                      R"("mac":"de:ad","gateway":"10.0.0.1","dhcp":true}})")
        << "net=1 LAN 1    01:02 | WiFi 1 Sieć Łąka 10.1.1.2 255.0.0.0 10.0.0.1 DE:AD" << QStringList()
        << QStringList();
    QTest::newRow("network: a missing WiFi keeps the LAN read before it")
        << n
        << QByteArray(R"({"LAN":{"is_active":true,"dhcp":true,"mac_address":"0a","ipv4":)"
                      R"({"address":"1.1.1.2","subnet_mask":"255.0.0.0","gateway":"1.1.1.1"}}})")
        << "net=1 LAN 1 1.1.1.2 255.0.0.0 1.1.1.1 0A | WiFi 0     " << QStringList{kFailure + n} << QStringList();
    // An ipv4 object that has an address but no mask is a failure. DHCP was true in the answer and
    // still reads 0, so the LAN record must be assigned only once all of it has been read.
    QTest::newRow("network: a LAN missing a key is not stored in part")
        << n << QByteArray(R"({"LAN":{"is_active":true,"dhcp":true,"mac_address":"01","ipv4":{"address":"1"}}})")
        << "net=1 LAN 0     | WiFi 0     " << QStringList{kFailure + n} << QStringList();
    QTest::newRow("network: empty clears") << n << QByteArray("{}") << "net=0 LAN 0     | WiFi 0     "
                                           << QStringList() << QStringList();
    // The logo path loses its leading "../" and its extension is stored apart. The location is
    // kept with its blanks, but city and country are the trimmed parts around the comma. A name
    // that is not known needs no value.
    QTest::newRow("server settings")
        << u
        << QByteArray(R"([{"name":"_MAX_PING_IN_DB","value":"120"},{"name":"language","value":"pl"},)"
                      R"({"name":"logo","value":"../files/logo.png"},{"name":"location","value":" Kraków, Polska "},)"
                      R"({"name":"website_name","value":"Oczyszczalnia Żywiec"},{"name":"url_geoserver","value":"https://mapy.example"},)"
                      R"({"name":"other"}])")
        << "Oczyszczalnia Żywiec|pl|files/logo.png|.png| Kraków, Polska |Kraków|Polska|https://mapy.example|120"
        << QStringList() << QStringList();
    // Null means something different for each name: the site name and the logo get a default, the
    // map address is emptied, and location and ping limit keep what they had.
    QTest::newRow("server settings: nulls")
        << u
        << QByteArray(R"([{"name":"_MAX_PING_IN_DB","value":null},{"name":"language","value":null},)"
                      R"({"name":"logo","value":null},{"name":"location","value":null},)"
                      R"({"name":"website_name","value":null},{"name":"url_geoserver","value":null}])")
        << "BRAK NAZWY SYSTEMU!|en|/corporation_logo?color|.svg|stare|Miasto|Kraj||5" << QStringList()
        << QStringList();
    // Without a comma the whole text is the city and the country stays as it was; a path without a
    // slash is stored unchanged.
    QTest::newRow("server settings: logo without a slash, location without a comma")
        << u << QByteArray(R"([{"name":"logo","value":"logo.svg"},{"name":"location","value":"Gdańsk"}])")
        << "Stara|en|logo.svg|.svg|Gdańsk|Gdańsk|Kraj|http://old|5" << QStringList() << QStringList();
    // Settings are applied one by one: the language is already changed when the row without a
    // value fails, and the logo after it keeps its old path.
    QTest::newRow("server settings: a row without a value ends the section")
        << u << QByteArray(R"([{"name":"language","value":"de"},{"name":"website_name"},{"name":"logo","value":null}])")
        << "Stara|de|NULL||stare|Miasto|Kraj|http://old|5" << QStringList{kFailure + u} << QStringList();
}

void tst_AnswerParser::settings()
{
    TSerwerNastawy &n = db.SerwerNastawy;
    // Recognisable starting values, so the expected strings show for each setting whether it was
    // replaced, reset or left alone.
    n.Nazwa = "Stara";
    n.Jezyk = "en";
    n.Logo.Sciezka = "NULL";
    n.Lokalizacja = "stare";
    n.Miasto = "Miasto";
    n.Kraj = "Kraj";
    n.URLSerweraMap = "http://old";
    n.MaxPingInDB = 5;
    n.DaneSiecioweSaDostepne = true;
    n.LAN.IP = "old";
    n.WiFi.Name = "old";
    check([this](const TDB &db) {
        const TSerwerNastawy &n = db.SerwerNastawy;
        // Two sections share this test, so the summary reads the current row's section to pick its
        // layout.
        QFETCH(QString, section);
        if (section == "NastawySieciowe")
            return QStringLiteral("net=%1 LAN %2 %3 %4 %5 %6 | WiFi %7 %8 %9 %10 %11 %12")
                .arg(int(n.DaneSiecioweSaDostepne))
                .arg(int(n.LAN.DHCP))
                .arg(n.LAN.IP, n.LAN.Maska, n.LAN.Brama, n.LAN.MAC)
                .arg(int(n.WiFi.DHCP))
                .arg(n.WiFi.Name, n.WiFi.IP, n.WiFi.Maska, n.WiFi.Brama, n.WiFi.MAC);
        return QStringList{n.Nazwa, n.Jezyk, n.Logo.Sciezka, n.Logo.Rozszerzenie, n.Lokalizacja, n.Miasto, n.Kraj,
                           n.URLSerweraMap, QString::number(n.MaxPingInDB)}
            .join('|');
    });
}

void tst_AnswerParser::dispatch_data()
{
    addColumns();
    // The answer is handed to the dialog's hook as it came and does not touch the model, hence the
    // empty summary.
    QTest::newRow("device probe goes to the dialog")
        << "get_device_info" << QByteArray(R"({"sn":"SN-1","name":"Moduł"})") << "" << QStringList()
        << QStringList{R"(PrzeanalizujDane {"sn":"SN-1","name":"Moduł"})"};
    // An answer without fields is not worth a call, and it is not logged either.
    QTest::newRow("empty device probe") << "get_device_info" << QByteArray("{}") << "" << QStringList()
                                        << QStringList();
    QTest::newRow("EEPROM read is ignored") << "ZQForwarding_OdczytEEPROM" << QByteArray(R"({"a":1})") << ""
                                            << QStringList() << QStringList();
    // Section names are matched with their letter case: "zmienne" is not "Zmienne" and is reported
    // as unknown, with a different message from that of a failed section.
    QTest::newRow("unknown key, other letter case")
        << "zmienne" << QByteArray("[]") << "" << QStringList{"ERROR_APP: Brak analizy funkcji = zmienne"}
        << QStringList();
}

void tst_AnswerParser::dispatch()
{
    // Nothing in the model is of interest here, so an empty summary leaves the log and the calls
    // as the checks.
    check([](const TDB &) { return QString(); });
}

void tst_AnswerParser::emptyHooksAndNoModel()
{
    // Replaces the recording hooks with empty ones, as when no window has registered. The code
    // under test has to check each hook before it calls it.
    InterfejsParsera = TInterfejsParsera();
    InterfejsPobranychPlikow = TInterfejsPobranychPlikow();
    // With this task set, the picture answer below gets as far as the place where the display hook
    // would be used.
    AktualneZadanie = TKodZadania::WszystkieObrazy;
    // Each answer leads to hooks: a finished device check, a decoded picture and a device probe.
    const char *answers[][2] = {
        {"SkonfigurowaneUrządzeniaIdCheck", R"([{"id_device":1,"id_config":2,"state":"DELETE"}])"},
        {"PlikGraficznyObraz", R"({"id_file":1,"ext":"svg","file":"PHN2Zy8+","decompress_size":0})"},
        {"get_device_info", R"({"sn":"1"})"},
    };
    for (const auto &a : answers)
        TServerFunctions::PrzeanalizujDaneOdebraneZBazyDanych(QString::fromUtf8(a[0]), parsed(a[1]));
    // The data is stored even though nobody is there to show it.
    QCOMPARE(db.SerwerTablicaGrafik.at(0).SVG, QString("<svg/>"));
    QVERIFY(log.isEmpty());

    // Without a model the section must end in its normal failure entry and not touch the null
    // pointer. cleanup() expects nothing of DB, so it can stay null.
    DB = nullptr;
    TServerFunctions::PrzeanalizujDaneOdebraneZBazyDanych("Zmienne", parsed("[]"));
    QCOMPARE(log, QStringList{kFailure + "Zmienne"});
}

void tst_AnswerParser::relaxedNullsAreRestored()
{
    {
        // The caller already has relaxed nulls on, and the row without settings makes the section
        // fail. It must bring back the state it found, which is on here, and not simply switch the
        // mode off.
        const Json::RelaxedNulls outer;
        TServerFunctions::PrzeanalizujDaneOdebraneZBazyDanych("Zmienne", parsed(R"([{"isActive":1}])"));
        QVERIFY(Json::RelaxedNulls::active());
    }
    // The block has ended and with it the outer guard, so the mode is off again.
    QVERIFY(!Json::RelaxedNulls::active());
    // Shows the strict behaviour itself: outside the relaxed mode a null is not accepted as a
    // number but throws.
    QVERIFY_THROWS_EXCEPTION(Json::JsonError, Json::toInt(Json::Value(nullptr)));
}

QTEST_GUILESS_MAIN(tst_AnswerParser)
#include "tst_answerparser.moc"
