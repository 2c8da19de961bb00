/*
 * Checks what the queue's answer analysers do for a given request and answer, by comparing a list
 * of recorded steps with the expected one. Rows of data give path, request, answer and setup;
 * analyse() picks the analyser, and Probe, RecordingBoxes and the window targets append their
 * calls to one shared list, so order across them is checked too. init() rebuilds the global state
 * before each row and cleanup() takes it down. The tests that need a real queue drop the probe
 * first and make their own, two of them against a simulated server.
 */
#include "Communication.h"
#include "FakeMessageBoxes.h"
#include "Json.h"
#include "KodyZapytan.h"
#include "Log.h"
#include "RequestRoadFixture.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QtTest>

#include <memory>

// The answer analysers, driven directly on a queue whose fetches, parser calls
// and timer switches are recorded, with every window a recording target. Each
// row lists what must happen, in order. A few tests go over the wire for what
// only the running queue shows: a message pauses it, a broken answer is logged.

namespace {

using K = TSerwerWatekKolejkaZapytan;

// JSON written with ' for " (keeps the fixtures readable).
QString j(const char *text) { return QString::fromUtf8(text).replace(QLatin1Char('\''), QLatin1Char('"')); }

// Builds a request body. argv is JSON text, with ' for the quotes, so nested lists can be passed.
// func("getUsers") gives {"func":"getUsers","argv":[]}.
QString func(const char *name, const char *argv = "[]")
{
    return j("{'func':'") + QString::fromUtf8(name) + j("','argv':") + j(argv) + QLatin1Char('}');
}
// results is JSON text and need not be a list: ok("false") gives {"err":null,"results":false}. As
// j() replaces each apostrophe, a text inside a fixture cannot contain one.
QString ok(const char *results = "[]") { return j("{'err':null,'results':") + j(results) + QLatin1Char('}'); }
// err is JSON text too, so a row chooses its form: "'ER_DUP_ENTRY'" makes err a text,
// "{'code':'ER_DUP_ENTRY'}" an object. Some funcs answer these two forms with different messages,
// which the rows below pin down.
QString refused(const char *err = "{'code':'ER_SOMETHING','msg':'ER_SOMETHING'}")
{
    return j("{'err':") + j(err) + j(",'results':[]}");
}

QString styleName(int style)
{
    QString s;
    // The icon is one value in bits 4 to 7, not a set of flags, so the masked number is compared
    // as a whole. Bits outside this field and MB_TOPMOST leave no trace in the text, so the rows
    // do not notice a different button set.
    switch (style & 0xF0) {
    case MB_ICONERROR: s = QStringLiteral("error"); break;
    case MB_ICONWARNING: s = QStringLiteral("warning"); break;
    case MB_ICONINFORMATION: s = QStringLiteral("information"); break;
    case MB_ICONQUESTION: s = QStringLiteral("question"); break;
    default: s = QStringLiteral("no icon"); break;
    }
    if (style & MB_TOPMOST)
        s += QStringLiteral(" top");
    return s;
}

// The names match what Probe records, in the order the fetches are expected. The lists are
// compared element by element, so swapping two names here makes the rows built on them fail.
const QStringList kDeviceSet = {"PobierzListeUrzadzen",          "PobierzObiekty",
                                "PobierzGeolokalizacjeObiektow", "PobierzPrzypisanieObiektow",
                                "PobierzSubGrupyObiektow",       "PobierzPrzypisaniaSubGrupyObiektow"};
// The sets grow from one another: 6 device fetches, 9 for accounts (2 before, 1 after), 10 with
// the variables and 11 with the network cards. Objects at namespace scope in one source file are
// initialised from top to bottom, so a set must stand below those it uses.
const QStringList kAccountSet = QStringList{"PobierzListeGrup", "PobierzListeKont"} + kDeviceSet
    + QStringList{"PobierzSubGrupyPrzegladarkoweObiektowUzytkownika"};
const QStringList kFullSet = kAccountSet + QStringList{"PobierzWszystkieZmienne"};
const QStringList kFullSetWithNetwork = QStringList{"PobierzNastawyKartSieciowych"} + kFullSet;

// A message step: the time-out stops for the box; after OK the result field is
// set, the wait window closes and the time-out runs again.
QStringList messageStep(const QString &text, const QString &style, const QStringList &afterOk = {})
{
    // With text X and style error this gives: timer off, box Błąd!: X [error], wait hidden, timer
    // on. What is passed as afterOk lands between the box and the closing of the wait window.
    return QStringList{"timer off", "box Błąd!: " + text + " [" + style + "]"} + afterOk
        + QStringList{"wait hidden", "timer on"};
}

const QString kProbeFailureText = QStringLiteral("Nie udało się skomunikować z urządzeniem! Proszę spróbować ponownie.");
// Six entries: the new-device window is brought to the top before the message and put back after
// the time-out runs again. When no window is open these two go and the four of the message step
// remain.
const QStringList kProbeFailure = QStringList{"FormSerwerNoweUrzadzenie.PrzeniesNaWierzch top"}
    + messageStep(kProbeFailureText, "warning top") + QStringList{"FormSerwerNoweUrzadzenie.PrzeniesNaWierzch normal"};

// A queue that records instead of fetching and parsing.
class Probe : public TSerwerWatekKolejkaZapytan {
public:
    // Belongs to the test object, not to the probe. It must be set before the first override runs,
    // as note() uses it directly; init() does so before anything is analysed.
    QStringList *events = nullptr;
    void note(const QString &e) { events->append(e); }

    // The base version is not called, so the model stays as seeded and the results may be as
    // meaningless as [7]. A row checks which section the answer was passed to and what went with
    // it.
    void PrzeanalizujDane(const QString &Sekcja, const Json::Value &Wyniki) override
    {
        note("section " + Sekcja + " " + Json::writeText(Wyniki));
    }
    // The overload for answers that can be streamed. The entries of a streamed answer do not come
    // in Wyniki, so [7] as the answer to getAllVariables is recorded as "section Zmienne streamed
    // []".
    void PrzeanalizujDane(TWynikiStrumieniowe &Strumien, const Json::Value &Wyniki) override
    {
        note("section " + Strumien.Sekcja() + (Strumien.Strumieniowane() ? " streamed " : " ") + Json::writeText(Wyniki));
    }
    // Unlike the fetches this one still calls the base, so the time-out really switches as well as
    // being recorded.
    void TimerEnabled(bool Tryb) override
    {
        note(Tryb ? "timer on" : "timer off");
        TSerwerWatekKolejkaZapytan::TimerEnabled(Tryb);
    }
    // Nothing enters the queue. The unnamed object parameter leaves no trace in the text, and an
    // empty Zapytanie leaves the entry ending in "| ", which the expected texts must repeat.
    void DodajDoKolejki(const QString &Opis, const QMetaObject &, const QString &URL, const QString &Zapytanie) override
    {
        note("queue " + Opis + " | " + URL + " | " + Zapytanie);
    }
    // The fetches record their name and go no further, so a compound refresh such as this one
    // counts as one step instead of the requests it would queue.
    void PobierzWszystkieZmienne() override { note("PobierzWszystkieZmienne"); }
    void PobierzListeUrzadzen() override { note("PobierzListeUrzadzen"); }
    void PobierzListeKont() override { note("PobierzListeKont"); }
    void PobierzListeGrup() override { note("PobierzListeGrup"); }
    void PobierzOgolne() override { note("PobierzOgolne"); }
    void PobierzObiekty() override { note("PobierzObiekty"); }
    void PobierzPrzypisanieObiektow() override { note("PobierzPrzypisanieObiektow"); }
    void PobierzSubGrupyPrzegladarkoweObiektowUzytkownika() override
    {
        note("PobierzSubGrupyPrzegladarkoweObiektowUzytkownika");
    }
    void PobierzListePlikowGraficznych() override { note("PobierzListePlikowGraficznych"); }
    // The id is part of the entry, so a row can prove that it came from the answer: {'id_file':12}
    // must lead to "PobierzObrazPlikuGrafiki 12".
    void PobierzObrazPlikuGrafiki(qint32 Id) override { note("PobierzObrazPlikuGrafiki " + QString::number(Id)); }
    void PobierzNastawyKartSieciowych() override { note("PobierzNastawyKartSieciowych"); }
    void PobierzGeolokalizacjeObiektow() override { note("PobierzGeolokalizacjeObiektow"); }
    void PobierzListeWarstw() override { note("PobierzListeWarstw"); }
    void PobierzSubGrupyObiektow() override { note("PobierzSubGrupyObiektow"); }
    void PobierzPrzypisaniaSubGrupyObiektow() override { note("PobierzPrzypisaniaSubGrupyObiektow"); }
    void PobierzDodatkiWszystkichWarstw() override { note("PobierzDodatkiWszystkichWarstw"); }
};

// Boxes that also go into the event list; `whileOpen` runs as if the box were open.
class RecordingBoxes : public FakeMessageBoxes {
public:
    // Both hooks may stay empty; the box then just answers. The wire test leaves this one unset,
    // so its event list holds no box entry.
    std::function<void(const QString &)> record;
    std::function<void()> whileOpen;
    MessageBoxAnswer show(const QString &title, const QString &text, int style, bool systemPlacement) override
    {
        if (record)
            record("box " + title + ": " + text + " [" + styleName(style) + "]");
        // Called after the recording, so steps that happen while the box is open come after its
        // entry, and before the answer is given, as with a real modal box. The hook may destroy
        // the queue that asked, but not this object, which the return below still needs.
        if (whileOpen)
            whileOpen();
        return FakeMessageBoxes::show(title, text, style, systemPlacement);
    }
};

// User 3 in group 10, which is row 1 of the groups.
void seedModel(TDB &db)
{
    db = TDB();
    TGroup g20;
    g20.ID = 20;
    TGroup g10;
    g10.ID = 10;
    // Group 10 stands at index 1, behind 20, so its row number differs from its id and from a
    // default 0. The page expected for user 3 is therefore FormSerwerOknoObiektyGrupa_1.
    db.SerwerTablicaGrupUzytkownikow = {g20, g10};
    TUser u;
    u.IdUser = 3;
    u.IdUserGroup = 10;
    db.SerwerTablicaKont = {u};
    // The text NULL stands for no logo; the settings answer then queues no download.
    db.SerwerNastawy.Logo.Sciezka = QStringLiteral("NULL");
}

// Runs the tear-down on the way out of a test, also when a failed QVERIFY returns early. It holds
// a reference, so it must be declared after the road and thus be destroyed before it.
struct TearDown {
    RequestRoad &road;
    ~TearDown() { road.tearDown(); }
};

using TAnalizator = void (K::*)(const QString &, const QString &);

// Calls the analyser for the row's path directly, without the queue. A path starting with "PUT "
// goes to the upload analyser, which takes the rest of the path and the answer but no request:
// "PUT files/3" passes "files/3".
void analyse(K &q, const QString &path, const QString &request, const QString &response)
{
    // Made at the first call and kept. value() gives a null member pointer for an unknown key, so
    // a path must be entered here before a row can use it.
    static const QHash<QString, TAnalizator> analysers = {
        {"DBForwarding", &K::AnalizujZapytanieDBForwarding},
        {"ZQForwarding", &K::AnalizujZapytanieZQForwarding},
        {"get_statistic", &K::AnalizujZapytanieURLStatistic},
        {"gis_delete_layer", &K::AnalizujZapytanieURLgis_delete_layer},
        {"update_server_config", &K::AnalizujZapytanieURLupdate_server_config},
        {"gis_edit_layer", &K::AnalizujZapytanieURL_gis_edit_layer},
        {"get_device_info", &K::AnalizujZapytanieURL_get_device_info},
        {"get_waiting_sources", &K::AnalizujZapytanieURL_get_waiting_sources},
        {"delete_source", &K::AnalizujZapytanieURL_delete_source},
        {"edit_source", &K::AnalizujZapytanieURL_edit_source},
        {"add_source", &K::AnalizujZapytanieURL_add_source},
    };
    if (path.startsWith(QLatin1String("PUT ")))
        q.AnalizujZapytanieURLPut(path.mid(4), response);
    else
        (q.*analysers.value(path))(request, response);
}

} // namespace

// QtTest runs init() and cleanup() around each test function and, where it has data, around each
// row, so rows do not see one another's events or model. The class is declared in a .cpp file,
// hence the .moc include at the end.
class tst_Analysers : public QObject {
    Q_OBJECT

    QStringList events;
    // Held by pointer since some tests need it gone midway: one destroys it from inside a message
    // box, others replace it with a real queue.
    std::unique_ptr<Probe> probe;
    std::unique_ptr<RecordingBoxes> boxes;
    // The global DB points here during a test. It is reseeded in place, so its address stays the
    // same from row to row.
    TDB model;
    // The handle from Log::addSink(), kept because cleanup() needs it to take out the sink, whose
    // lambda points to this object.
    int logSink = 0;
    // Keeps log entries out of the list until the analyser is called. Once it is on, an unexpected
    // log entry makes a row fail.
    bool recordLog = false;
    int pageEntries = 0; // what the objects page reports for a group page

    // Gives the targets functions that write to the event list. Their entries start with "Form";
    // answersWithoutWindows() filters on that prefix, so a new target must keep to it. Members not
    // named in an initialiser keep their defaults.
    void installWindows()
    {
        // Returns a setter with its own copy of name, as it is called long after this function has
        // ended. The setter for FormAddLayer.Id called with 0 records "FormAddLayer.Id=0".
        const auto setInt = [this](const QString &name) {
            return [this, name](int v) { events << name + "=" + QString::number(v); };
        };
        TCeleZakonczenia &c = CeleZakonczenia;
        c.FormSerwerNowyUzytkownik =
            TCelSerwerNowyUzytkownik{.UstawWynikOperacji = setInt("FormSerwerNowyUzytkownik.WynikOperacji")};
        c.FormSerwerUzytkownikZmianaHasla = TCelSerwerUzytkownikZmianaHasla{
            .UstawWynikOperacji = setInt("FormSerwerUzytkownikZmianaHasla.WynikOperacji")};
        c.FormSerwerNoweUrzadzenie = TCelSerwerNoweUrzadzenie{
            .UstawWynikOperacji = setInt("FormSerwerNoweUrzadzenie.WynikOperacji"),
            .PrzeniesNaWierzch =
                [this](bool top) {
                    events << QStringLiteral("FormSerwerNoweUrzadzenie.PrzeniesNaWierzch ") + (top ? "top" : "normal");
                }};
        c.FormSerwerEdytujUrzadzenie =
            TCelSerwerEdytujUrzadzenie{.UstawWynikOperacji = setInt("FormSerwerEdytujUrzadzenie.WynikOperacji")};
        // This window takes its result as text (OK or ERROR), not as 100 or 43.
        c.FormSerwerNowyWirtualnyObiekt = TCelSerwerNowyWirtualnyObiekt{
            .UstawWynikOperacji = [this](const QString &w) { events << "FormSerwerNowyWirtualnyObiekt.WynikOperacji=" + w; }};
        c.FormSerwerOknoObiekty = TCelSerwerOknoObiekty{
            .ZwrocIloscWygenerowanychWpisow = [this](int i, const QString &name) {
                events << QStringLiteral("FormSerwerOknoObiekty.ZwrocIloscWygenerowanychWpisow %1 %2").arg(i).arg(name);
                // The analyser compares this number with the entries in the answer. With 0 here
                // and an empty list they agree and the save sign is hidden; with entries=1 and
                // [1,2] they differ and it stays.
                return pageEntries;
            },
            .UkryjSymbolZapisuNaJednejGrupie = [this](int i, const QString &name) {
                events << QStringLiteral("FormSerwerOknoObiekty.UkryjSymbolZapisuNaJednejGrupie %1 %2").arg(i).arg(name);
            }};
        c.FormOknoEdycjaMapy = TCelOknoEdycjaMapy{.UstawWynikOperacji = setInt("FormOknoEdycjaMapy.WynikOperacji")};
        c.FormMapEditGroup = TCelMapEditGroup{.UstawWynikOperacji = setInt("FormMapEditGroup.WynikOperacji")};
        c.FormDefaultSubGroupsEditGroup =
            TCelDefaultSubGroupsEditGroup{.UstawWynikOperacji = setInt("FormDefaultSubGroupsEditGroup.WynikOperacji")};
        c.FormDefaultSubGroupsEditor =
            TCelDefaultSubGroupsEditor{.UstawWynikOperacji = setInt("FormDefaultSubGroupsEditor.WynikOperacji")};
        c.FormAddLayer = TCelAddLayer{.UstawWynikOperacji = setInt("FormAddLayer.WynikOperacji"),
                                      .UstawId = setInt("FormAddLayer.Id")};
        c.FormEditLayer = TCelEditLayer{.UstawWynikOperacji = setInt("FormEditLayer.WynikOperacji")};
        c.FormMapEditorEditLayer =
            TCelMapEditorEditLayer{.UstawWynikOperacji = setInt("FormMapEditorEditLayer.WynikOperacji")};
        c.FormStatystyki =
            TCelStatystyki{.WyswietlDane = [this](const QString &d) { events << "FormStatystyki.WyswietlDane " + d; }};
    }

    // Applies the row's setup words: deviceCheck, logo=<path>, logoHeld, entries=<n>.
    void setUp(const QString &setup)
    {
        // An empty setup has no words, so the loop does nothing. Words are parted at spaces, so a
        // logo path cannot contain one.
        for (const QString &word : setup.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // The running second timer is what marks a device check: a device list that comes
            // meanwhile goes to the IdCheck section of the parser.
            if (word == QLatin1String("deviceCheck"))
                probe->TimerSekunda->start();
            else if (word.startsWith(QLatin1String("logo=")))
                model.SerwerNastawy.Logo.Sciezka = word.mid(5);
            else if (word == QLatin1String("logoHeld"))
                model.SerwerNastawy.Logo.Obraz = QStringLiteral("iVBORw0KGgo=");
            else if (word.startsWith(QLatin1String("entries=")))
                pageEntries = word.mid(8).toInt();
            else
                QFAIL(qPrintable("unknown setup word " + word));
        }
    }

    void rows();

private slots:
    void init()
    {
        events.clear();
        pageEntries = 0;
        // The model is seeded and DB points to it before the probe is made, and cleanup() drops
        // the probe before it clears DB, so the probe lives only while there is a model.
        seedModel(model);
        DB = &model;
        // 0 means that no task is under way; the wire tests wait for this value to come back.
        AktualneZadanie = 0;
        SerwerTablicaKojekaZapytan.clear();
        probe = std::make_unique<Probe>();
        probe->HTTPServer.Zatrzymaj();
        probe->events = &events;
        boxes = std::make_unique<RecordingBoxes>();
        boxes->record = [this](const QString &e) { events << e; };
        InterfejsSerwera = TInterfejsSerwera();
        InterfejsSerwera.UkryjOknoCzekania = [this] { events << "wait hidden"; };
        // Cleared first, so a target that installWindows() does not fill stays empty instead of
        // keeping a function from an earlier test.
        CeleZakonczenia = TCeleZakonczenia();
        installWindows();
        recordLog = false;
        // The sink stays for the whole test and looks at recordLog at each entry, so the switch
        // works without adding it again. An entry reads "log ERROR_SER: Nieznany URL zapytania
        // PUT".
        logSink = Log::addSink([this](const TLogEntry &e) {
            if (recordLog)
                events << "log " + e.Kind + ": " + e.Message;
        });
    }

    // Also runs after a failed test. The sink goes first, so what the probe may log while it is
    // destroyed does not reach the list. Then the globals are emptied, as some hold lambdas that
    // point to this object.
    void cleanup()
    {
        Log::removeSink(logSink);
        probe.reset();
        boxes.reset();
        CeleZakonczenia = TCeleZakonczenia();
        InterfejsSerwera = TInterfejsSerwera();
        InterfejsParsera = TInterfejsParsera();
        SerwerTablicaKojekaZapytan.clear();
        DB = nullptr;
    }

    // Every analyser and func: the good answer's effect and each refusal.
    void answers_data() { rows(); }
    void answers()
    {
        QFETCH(QString, path);
        QFETCH(QString, request);
        QFETCH(QString, response);
        QFETCH(QString, setup);
        QFETCH(QStringList, expected);
        setUp(setup);
        recordLog = true;
        analyse(*probe, path, request, response);
        // Compares the whole list, so an extra, missing or reordered step fails the row; an empty
        // expected list proves that nothing happened.
        QCOMPARE(events, expected);
    }

    // The same rows with no window open: what belongs to a window is skipped, the rest happens.
    void answersWithoutWindows_data() { rows(); }
    void answersWithoutWindows()
    {
        QFETCH(QString, path);
        QFETCH(QString, request);
        QFETCH(QString, response);
        QFETCH(QString, setup);
        QFETCH(QStringList, expected);
        setUp(setup);
        // Replaced after setUp() and before the analyser runs, so it finds the targets' functions
        // empty and has to skip them.
        CeleZakonczenia = TCeleZakonczenia();
        recordLog = true;
        analyse(*probe, path, request, response);
        // The expected list is derived from the same row: the entries of windows go, the rest
        // keeps its order. A refused add_source drops from five steps to four, losing
        // "FormSerwerNoweUrzadzenie.WynikOperacji=43".
        expected.removeIf([](const QString &e) { return e.startsWith(QLatin1String("Form")); });
        QCOMPARE(events, expected);
    }

    // An answer the analyser cannot read throws (the request logs it); nothing
    // happens but what came before the broken member.
    void brokenAnswers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("response");
        QTest::addColumn<QStringList>("expected");
        const QString getUsers = func("getUsers");
        QTest::newRow("not JSON") << "DBForwarding" << getUsers << "<html>502</html>" << QStringList();
        QTest::newRow("a list") << "DBForwarding" << getUsers << j("[1]") << QStringList();
        QTest::newRow("no err") << "DBForwarding" << getUsers << j("{'results':[]}") << QStringList();
        QTest::newRow("empty object") << "DBForwarding" << getUsers << j("{}") << QStringList();
        // Throws even for a func that has no handling of its own, so err is read whatever the func
        // is.
        QTest::newRow("no err, unknown func") << "DBForwarding" << func("noSuchFunc") << j("{'results':[]}")
                                              << QStringList();
        QTest::newRow("no results") << "DBForwarding" << getUsers << j("{'err':null}") << QStringList();
        // The list is fetched before id_file is read, so that step remains in the events when the
        // id is missing or, in the next row, not a number.
        QTest::newRow("file id missing") << "DBForwarding" << func("saveSynopsisGraph") << ok("{'id':3}")
                                         << QStringList{"PobierzListePlikowGraficznych"};
        QTest::newRow("file id not a number") << "DBForwarding" << func("edit_static_file") << ok("{'id_file':'x'}")
                                              << QStringList{"PobierzListePlikowGraficznych"};
        // Here the request is the broken part: its entry has id but no id_user, so the group whose
        // page changed cannot be found.
        QTest::newRow("user id missing") << "DBForwarding" << func("editUserDeviceObjects", "[[],[{'id':1}]]")
                                         << ok() << QStringList();
        // A layer id must be a whole number: 2.5 throws, while -1 or a text counts as a refusal in
        // rows().
        QTest::newRow("layer id not whole") << "DBForwarding" << func("add_alocation_layer") << ok("2.5")
                                            << QStringList();
        QTest::newRow("ZQ no err") << "ZQForwarding" << j("{'func':111,'argv':[]}") << j("{'results':false}")
                                   << QStringList();
        QTest::newRow("path not JSON") << "update_server_config" << QString() << "5" << QStringList();
        // A dedicated path takes {} without throwing (see rows()), but an answer that has results
        // and lacks err does throw.
        QTest::newRow("path no err") << "delete_source" << QString() << j("{'results':[]}") << QStringList();
        QTest::newRow("path no results") << "get_device_info" << QString() << j("{'err':null}") << QStringList();
        QTest::newRow("put not JSON") << "PUT gis_add_layer" << QString() << "OK" << QStringList();
    }
    void brokenAnswers()
    {
        QFETCH(QString, path);
        QFETCH(QString, request);
        QFETCH(QString, response);
        QFETCH(QStringList, expected);
        // Whatever is derived from std::exception passes, with no check of its text. recordLog
        // stays off in this test, so log entries are not compared.
        QVERIFY_THROWS_EXCEPTION(std::exception, analyse(*probe, path, request, response));
        QCOMPARE(events, expected);
    }

    // The queue's own parser call fills the model, and the parser's queue hooks
    // reach this queue while it parses (and only then).
    void theParserFillsTheModelThroughTheQueue()
    {
        // The probe overrides the parser calls, so this test needs the real queue class; the probe
        // goes first to leave one queue.
        probe.reset();
        K q;
        q.HTTPServer.Zatrzymaj();
        q.AnalizujZapytanieDBForwarding(
            func("getUsers"),
            ok("[{'id_user':1,'display_name':'Łukasz Żółć','login':'lz','email':'l@x.pl','descriptions':'',"
               "'office':'Kraków','phone':'600','id_user_group':10,'title':null}]"));
        // The seed holds one account too, so the size shows that the list was replaced rather than
        // added to, and the name that the new entry came from the answer.
        QCOMPARE(model.SerwerTablicaKont.size(), 1);
        QCOMPARE(model.SerwerTablicaKont.at(0).NazwaWyswietlana, QStringLiteral("Łukasz Żółć"));

        // %1 is the device id and %2 the configuration id. Chained arg() calls fill the lowest
        // number first, so arg(1).arg("null") gives id 1 and a JSON null, without quotes, for a
        // device not yet configured.
        const char *device = "{'id_device':%1,'type':'Vendamo','id_config':%2,'display_name_device':'Pompownia Łąka',"
                             "'mac_address':'00:11','ip':'10.0.0.2','port':502,'last_modify':'2024-01-02','timer':30,"
                             "'sn':'SN1','add_date':'2023-05-06','activity':1,'description':'','ip_alternative':'',"
                             "'port_alternative':0,'select_connect':'auto','is_master':1,'state':'OK'}";
        const QString open = j("{'err':null,'results':[") + j(device).arg(1).arg("null") + j("]}");
        const QString configured = j("{'err':null,'results':[") + j(device).arg(1).arg(11) + j("]}");

        // A device without configuration starts the device check...
        q.AnalizujZapytanieDBForwarding(func("get_all_sources"), open);
        QVERIFY(q.TimerSekunda->isActive());
        QCOMPARE(model.SerwerTablicaUrzadzen.size(), 1);
        // The hook must be empty once the parse is over: q is a local object, and a hook left
        // behind would outlive it.
        QVERIFY(!InterfejsParsera.UstawTimerSekunda);
        // ...whose list, once configured, stops it and refreshes through this queue.
        q.Licznik30Sekund = 7;
        q.AnalizujZapytanieDBForwarding(func("get_all_sources"), configured);
        QVERIFY(!q.TimerSekunda->isActive());
        // Set to 7 above, so 0 proves that the end of the device check reset the counter.
        QCOMPARE(q.Licznik30Sekund, quint8(0));
        QStringList queued;
        for (const TSerwerElementKolejkiZapytan &e : SerwerTablicaKojekaZapytan)
            queued << e.Opis;
        // (What PobierzWszystkieZmienne queues is the queue's own business.)
        QCOMPARE(queued.mid(0, 5), (QStringList{"Pobieranie grup", "Pobieranie kont użytkowników", "Pobieranie listy urządzeń",
                                      "Pobieranie obiektów", "Pobieranie przypisanych obiektów"}));
        QVERIFY(!InterfejsParsera.PobierzListeGrup);
    }

    // The session may end while a message is open: the analyser then leaves it alone.
    void theSessionEndsDuringAMessage()
    {
        // The box destroys the queue whose analyser is still on the call stack. After the box
        // returns the analyser has to notice this and touch no member of its own.
        boxes->whileOpen = [this] { probe.reset(); };
        analyse(*probe, "DBForwarding", func("add_users"), refused("'ER_DUP_ENTRY'"));
        QVERIFY(!probe);
        // The list ends at the box. The steps that normally follow OK, "wait hidden" and "timer
        // on", must be absent.
        QCOMPARE(events, (QStringList{"FormSerwerNowyUzytkownik.WynikOperacji=43", "timer off",
                                      "box Błąd!: Konto o tym samym loginie lub adresie e-mail już istnieje! [error]"}));
    }

    // Over the wire: while a refusal's message is open the answer time-out does
    // not run, the request is not restarted and the next request waits.
    void aMessagePausesTheQueue()
    {
        probe.reset();
        RequestRoad road;
        const TearDown down{road};
        QVERIFY(road.setUp());
        // Made after the fixture's boxes, it receives the messages of this test. Its record hook
        // is unset, so the number of boxes is checked through boxes() instead of the event list.
        RecordingBoxes wireBoxes;
        auto *q = new K;
        // The answer time-out counts ticks of this timer, so a short interval would bring a
        // restart, if there were one, within the wait inside the box.
        q->TimerKonfiguratorSerweraTimeOut->setInterval(RequestRoad::kTick);
        q->KolejkaJestWTrakciePracy = true;
        q->SerwerAdresIP = road.server.host();
        q->SerwerPort = QString::number(road.server.port());
        SerwerWatekKolejkaZapytan = q;
        // Put in place again after road.setUp(), so the recording targets hold whatever that call
        // installed.
        InterfejsSerwera.UkryjOknoCzekania = [this] { events << "wait hidden"; };
        installWindows();
        road.queueLogin(q);
        // The login has to be done before the scenario starts. Its requests are then cleared, so
        // the checks below see add_users and getUsersGroup alone.
        QVERIFY(waitFor([&] { return !q->Token.isEmpty() && RequestRoad::idle(q); }));
        road.server.clearRequests();
        road.hooks.completions.clear();
        road.server.clearRequests();

        // A bare text as err is the form in which add_users recognises a duplicate account.
        road.server.setFunc(QStringLiteral("add_users"), [](const Json::Value &, const RecordedRequest &) {
            return SimulatedReply::error(Json::Value("ER_DUP_ENTRY"));
        });
        // These start with the values that fail the checks below, so the test cannot pass if the
        // box never opens. addsWhileOpen has to rise from 0 to 1 for the same reason.
        bool timerRanWhileOpen = true;
        bool nextWasSent = true;
        int addsWhileOpen = 0;
        wireBoxes.whileOpen = [&] {
            // A modal box runs the event loop: more ticks pass than a restart needs.
            settle(RequestRoad::kTick * (q->LimitSekundOdpowiedzi + 5));
            // Read while the box is still open; after it closes the second request goes out, and
            // the values would no longer tell whether the queue had waited.
            timerRanWhileOpen = q->TimerKonfiguratorSerweraTimeOut->isActive();
            nextWasSent = !road.server.requestsTo(QStringLiteral("getUsersGroup")).isEmpty();
            addsWhileOpen = int(road.server.requestsTo(QStringLiteral("add_users")).size());
        };
        // The task code is set before its requests are queued. When they are done it returns to 0,
        // and the code appears in the completions.
        AktualneZadanie = TKodZadania::DodanieKonta;
        RequestRoad::queueFunc(q, "add_users");
        RequestRoad::queueFunc(q, "getUsersGroup");
        QVERIFY(waitFor([&] { return RequestRoad::idle(q) && AktualneZadanie == 0; }));

        QCOMPARE(wireBoxes.boxes().size(), 1);
        QVERIFY(!timerRanWhileOpen);
        QVERIFY(!nextWasSent);
        QCOMPARE(addsWhileOpen, 1);
        // One add_users in the whole run shows that the request was not sent again after the box
        // closed either, and the order shows that the second request followed it.
        QCOMPARE(road.serverFuncs(), (QStringList{"add_users", "getUsersGroup"}));
        QVERIFY(events.contains("FormSerwerNowyUzytkownik.WynikOperacji=43"));
        QCOMPARE(road.hooks.completions, QList<int>{TKodZadania::DodanieKonta});
    }

    // Over the wire: a broken answer is logged by the request and the queue goes on.
    void aBrokenAnswerIsLogged_data()
    {
        // The bodies are bytes sent as they stand, so they are written as real JSON and not
        // through j().
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not JSON") << QByteArray("Internal error");
        QTest::newRow("no err") << QByteArray("{\"results\":[]}");
        QTest::newRow("no results") << QByteArray("{\"err\":null}");
    }
    void aBrokenAnswerIsLogged()
    {
        QFETCH(QByteArray, body);
        probe.reset();
        RequestRoad road;
        const TearDown down{road};
        QVERIFY(road.setUp());
        auto *q = new K;
        q->KolejkaJestWTrakciePracy = true;
        q->SerwerAdresIP = road.server.host();
        q->SerwerPort = QString::number(road.server.port());
        SerwerWatekKolejkaZapytan = q;
        road.queueLogin(q);
        QVERIFY(waitFor([&] { return !q->Token.isEmpty() && RequestRoad::idle(q); }));
        road.server.clearRequests();
        road.hooks.completions.clear();
        const auto before = model.SerwerTablicaKont;

        road.server.setFunc(QStringLiteral("getUsers"), [body](const Json::Value &, const RecordedRequest &) {
            return SimulatedReply::raw(body, "application/json");
        });
        AktualneZadanie = TKodZadania::PobraneKonta;
        RequestRoad::queueFunc(q, "getUsers");
        // A good request follows the broken one; its arrival at the server shows that the queue
        // went on.
        RequestRoad::queueFunc(q, "getUsersGroup");
        QVERIFY(waitFor([&] { return RequestRoad::idle(q) && AktualneZadanie == 0; }));
        // The exception from the analyser ends up as this log entry instead of leaving the event
        // loop, which is the other half of what brokenAnswers() checks directly.
        QVERIFY(road.log.has("ERROR_SER", "Wyjątek w wątku zapytania do bazy danych"));
        QCOMPARE(road.server.requestsTo(QStringLiteral("getUsersGroup")).size(), 1);
        QCOMPARE(model.SerwerTablicaKont.size(), before.size());
    }
};

// Fills the table shared by answers() and answersWithoutWindows(). A row is written once, with the
// window entries included, and the second test strips them.
void tst_Analysers::rows()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("response");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("expected");
    // The arguments put expected before setup, so that setup can be left out, but the values must
    // be streamed in the order of the columns above, setup first.
    const auto row = [](const QString &name, const QString &path, const QString &request, const QString &response,
                        const QStringList &expected, const QString &setup = {}) {
        QTest::newRow(qPrintable(name)) << path << request << response << setup << expected;
    };
    // Builds a DBForwarding row. name is added to the func to tell its rows apart: add_users and "
    // good" make "add_users good". To give argv or a name, setup has to be passed too, as {} when
    // there is none.
    const auto db = [&](const char *f, const QString &response, const QStringList &expected,
                        const QString &setup = {}, const char *argv = "[]", const char *name = nullptr) {
        row(QString::fromUtf8(f) + (name ? QString::fromUtf8(name) : QString()), "DBForwarding", func(f, argv),
            response, expected, setup);
    };

    // Sections of the parser; a refusal does nothing.
    const QList<QPair<const char *, const char *>> sections = {
        {"getUsersGroup", "SkonfigurowaneGrupyUżytkowników"},
        {"getUsers", "SkonfigurowaneKontaUżytkowników"},
        {"get_waiting_sources", "UrzadzeniaWPoczekalni"},
        {"getAllVariables", "Zmienne"},
        {"getVirtualObjectsVariables", "ZmienneWirtualnychObiektow"},
        {"get_all_objects", "SkonfigurowaneObiekty"},
        {"getUserDevicesObjects", "PrzypisaneObiekty"},
        {"get_assign_objects_to_user_group", "PrzypisaneObiekty_v2"},
        {"getUserDevicesGroups", "GrupyPrzegladarkowe"},
        {"get_objects_default_locations", "GeolokalizacjaObiektow"},
        {"get_files_alocation", "PlikiGraficzne"},
        {"get_layer_adds", "DodatkiWarstw"},
        {"get_static_file", "PlikGraficznyObraz"},
        {"get_default_manage_groups", "SubGrupyWPrzegladarce"},
        {"get_default_manage_groups_and_objects", "PrzypisaniaObiektowSubGrupyWPrzegladarce"},
        {"get_users_avatar_thumbnail", "AvatarUżytkownika"},
        {"get_users_group_avatar_thumbnail", "AvatarGrupy"},
        {"get_all_sources", "SkonfigurowaneUrządzenia"},
    };
    // Each pair gives two rows. The section names are the keys the parser is called with and must
    // match to the letter, accents included.
    for (const auto &[f, section] : sections) {
        const bool streamed = QByteArray(f) == "getAllVariables";
        db(f, ok("[7]"),
           {QStringLiteral("section %1 %2").arg(QString::fromUtf8(section), streamed ? "streamed []" : "[7]")}, {},
           "[]", " good");
        db(f, refused(), {}, {}, "[]", " refused");
    }
    db("get_all_sources", ok("[7]"), {"section SkonfigurowaneUrządzeniaIdCheck [7]"}, "deviceCheck", "[]",
       " during the device check");

    // Refreshes; a refusal of a change is said, and fetches nothing.
    const QString noSetting = QStringLiteral("Nie udało się zmienić nastawy systemu!");
    // An empty failure list means that a refusal passes without a message, as for
    // editVirtualVariable.
    const struct {
        const char *f;
        QStringList fetches;
        QStringList failure;
    } refreshes[] = {
        {"deleteUsers", kAccountSet, messageStep("Nie udało się usunąć wybranych kont!", "error")},
        {"delete_user_groups", kAccountSet, messageStep("Nie udało się usunąć wybranych grup!", "error")},
        {"changeServerName", {"PobierzOgolne"}, messageStep(noSetting, "warning")},
        {"changeServerAvatar", {"PobierzOgolne"}, messageStep(noSetting, "warning")},
        {"update_server_config", {"PobierzOgolne"}, messageStep(noSetting, "warning")},
        {"editVirtualVariable", kFullSetWithNetwork, {}},
        {"delete_static_file", {"PobierzListePlikowGraficznych"}, messageStep("Nie udało się usunąć grafiki!", "error")},
        {"delete_default_manage_group", {"PobierzSubGrupyObiektow", "PobierzPrzypisaniaSubGrupyObiektow"},
         messageStep("Nie udało się usunąć tej grupy!", "error")},
    };
    for (const auto &[f, fetches, failure] : refreshes) {
        db(f, ok(), fetches, {}, "[]", " good");
        db(f, refused(), failure, {}, "[]", " refused");
    }

    // Accounts and groups.
    const QString dupAccount = QStringLiteral("Konto o tym samym loginie lub adresie e-mail już istnieje!");
    const QString dupGroup = QStringLiteral("Grupa o tej samej nazwie już istnieje!");
    // The account window gets its result before the fetches; with devices the fetches come first.
    db("add_users", ok(), QStringList{"FormSerwerNowyUzytkownik.WynikOperacji=100"} + kAccountSet, {}, "[]", " good");
    // add_users sees a duplicate when err is the bare text ER_DUP_ENTRY; the same word as code
    // gives the general message in the next row. For master_update_user it is the reverse. In
    // these cases the window gets 43 before the box opens.
    db("add_users", refused("'ER_DUP_ENTRY'"),
       QStringList{"FormSerwerNowyUzytkownik.WynikOperacji=43"} + messageStep(dupAccount, "error"), {}, "[]",
       " refused as a duplicate");
    db("add_users", refused("{'code':'ER_DUP_ENTRY'}"),
       QStringList{"FormSerwerNowyUzytkownik.WynikOperacji=43"}
           + messageStep("Nie udało się dodać nowego użytkownika!", "error"),
       {}, "[]", " refused with a code");
    // No window is told about a group change, so the row has just the fetches and reads the same
    // in the test without windows.
    db("add_user_group", ok(), kAccountSet, {}, "[]", " good");
    db("add_user_group", refused("{'code':'ER_DUP_ENTRY'}"), messageStep(dupGroup, "error"), {}, "[]",
       " refused as a duplicate");
    db("add_user_group", refused(), messageStep("Nie udało się dodać nowej grupy!", "error"), {}, "[]",
       " refused");
    const QString password = QStringLiteral("FormSerwerUzytkownikZmianaHasla.WynikOperacji=");
    db("master_update_user", ok(), QStringList{password + "100"} + kAccountSet, {}, "[]", " good");
    db("master_update_user", refused("{'code':'ER_DUP_ENTRY'}"),
       QStringList{password + "43"} + messageStep(dupAccount, "error"), {}, "[]", " refused as a duplicate");
    db("master_update_user", refused("'ER_DUP_ENTRY'"),
       QStringList{password + "43"} + messageStep("Nie udało się edytować tego użytkownika!", "error"), {}, "[]",
       " refused with a text");
    db("update_user_group", ok(), kAccountSet, {}, "[]", " good");
    db("update_user_group", refused("{'code':'ER_DUP_ENTRY','msg':'x'}"), messageStep(dupGroup, "error"), {}, "[]",
       " refused as a duplicate");
    // err may also be a list; it has no code to look at, so the general message follows.
    db("update_user_group", refused("[1]"), messageStep("Nie udało się edytować tej grupy!", "error"), {}, "[]",
       " refused with a list");

    // Devices.
    const QString dupDevice = QStringLiteral("Urządzenie o tym samym Adresie MAC nazwie już istnieje!");
    const QString noAdd = QStringLiteral("Nie udało się dodać tego urządzenia!");
    const QString badPassword = QStringLiteral("Błędne hasło administratora! Nie możesz dodać tego urządzenia.");
    // Used as afterOk: a device window gets its 43 once the message is closed, whereas the account
    // windows get theirs before it opens.
    const QStringList addFailed = {"FormSerwerNoweUrzadzenie.WynikOperacji=43"};
    const QStringList added = kDeviceSet + QStringList{"FormSerwerNoweUrzadzenie.WynikOperacji=100"};
    // Both ways of adding behave alike except for the text about a duplicate. They look for the
    // reason in msg, not in code: an object with code ER_DUP_ENTRY, or the bare text, gives the
    // general message.
    for (const char *f : {"add_source", "add_source_from_waiting_room_to_db"}) {
        const QString dup = QLatin1String(f) == QLatin1String("add_source") ? dupDevice
                                                                            : QStringLiteral("Te urządzenie jest już w systemie!");
        db(f, ok(), added, {}, "[]", " good");
        db(f, refused("{'msg':'ER_DUP_ENTRY'}"), messageStep(dup, "error top", addFailed), {}, "[]",
           " refused as a duplicate");
        db(f, refused("{'msg':'UNAUTORIZED'}"), messageStep(badPassword, "warning top", addFailed), {}, "[]",
           " refused for the password");
        db(f, refused("{'code':'ER_DUP_ENTRY'}"), messageStep(noAdd, "error top", addFailed), {}, "[]",
           " refused with a code");
        db(f, refused("'ER_DUP_ENTRY'"), messageStep(noAdd, "error top", addFailed), {}, "[]",
           " refused with a text");
    }
    const QString noDelete = QStringLiteral("Nie udało się usunąć tego urządzenia!");
    const QString noEdit = QStringLiteral("Nie udało się edytować tego urządzenia!");
    const QStringList edited = kDeviceSet + QStringList{"FormSerwerEdytujUrzadzenie.WynikOperacji=100"};
    const QStringList editFailed = messageStep(noEdit, "error top", {"FormSerwerEdytujUrzadzenie.WynikOperacji=43"});
    db("delete_source", ok(), kDeviceSet, {}, "[]", " good");
    db("delete_source", refused(), messageStep(noDelete, "error top"), {}, "[]", " refused");
    db("edit_source", ok(), edited, {}, "[]", " good");
    db("edit_source", refused(), editFailed, {}, "[]", " refused");
    // The expected text is what Json::writeText() makes of the results: compact, with real double
    // quotes, so it cannot be compared in the ' notation.
    db("get_device_info", ok("{'mac':'00:11'}"), {"section get_device_info {\"mac\":\"00:11\"}"}, {}, "[]",
       " good");
    // err is null here, yet results of false count as a failed probe and give the same six steps
    // as a refusal.
    db("get_device_info", ok("false"), kProbeFailure, {}, "[]", " answering false");
    db("get_device_info", refused(), kProbeFailure, {}, "[]", " refused");

    // Virtual objects.
    const QStringList virtualSaved = QStringList{"FormSerwerNowyWirtualnyObiekt.WynikOperacji=OK"} + kFullSetWithNetwork;
    db("updateVirtualObject", ok(), virtualSaved, {}, "[]", " good");
    // A duplicate code gets no text of its own here, unlike with accounts and groups.
    db("updateVirtualObject", refused("{'code':'ER_DUP_ENTRY'}"),
       QStringList{"FormSerwerNowyWirtualnyObiekt.WynikOperacji=ERROR"}
           + messageStep("Nie udało się dodać wirtualnego obiektu!", "error"),
       {}, "[]", " refused");
    db("editVirtualObjects", ok(), virtualSaved, {}, "[]", " good");
    db("editVirtualObjects", refused(),
       QStringList{"FormSerwerNowyWirtualnyObiekt.WynikOperacji=ERROR"}
           + messageStep("Nie udało się usunąć wirtualnych obiektów!", "error"),
       {}, "[]", " refused");

    // Objects assigned to user groups.
    const QStringList notAssigned = messageStep("Nie udało się przypisać wszystkich obiektów!", "error");
    // Row number and page name belong together: user 3 of the requests below is in group 10, which
    // stands at index 1.
    const QString page = QStringLiteral("1 FormSerwerOknoObiektyGrupa_1");
    // argv holds two lists. Entries in the first concern all groups and involve no page; entries
    // in the second name a user, whose group picks the page.
    db("editUserDeviceObjects", ok(), kFullSet, {}, "[[{'id_object':5}],[]]", " of all groups");
    db("editUserDeviceObjects", ok(),
       QStringList{"FormSerwerOknoObiekty.ZwrocIloscWygenerowanychWpisow " + page,
                   "FormSerwerOknoObiekty.UkryjSymbolZapisuNaJednejGrupie " + page}
           + kFullSet,
       {}, "[[],[{'id_user':3,'id_object':5}]]", " of one group, every entry answered");
    // The server answers 2 entries and the page reports 1, so the save sign is not hidden; the
    // fetches follow all the same.
    db("editUserDeviceObjects", ok("[1,2]"),
       QStringList{"FormSerwerOknoObiekty.ZwrocIloscWygenerowanychWpisow " + page} + kFullSet, "entries=1",
       "[[],[{'id_user':3,'id_object':5}]]", " of one group, entries differ");
    db("editUserDeviceObjects", ok(), {}, {}, "[[],[]]", " of nothing");
    db("editUserDeviceObjects", refused(), notAssigned, {}, "[[1],[]]", " refused");
    // Either list alone is enough for the full refresh; with both empty even a good answer fetches
    // nothing.
    db("assign_objects_to_user_group__T", ok(), kFullSet, {}, "[[1],[]]", " adding");
    db("assign_objects_to_user_group__T", ok(), kFullSet, {}, "[[],[2]]", " removing");
    db("assign_objects_to_user_group__T", ok(), {}, {}, "[[],[]]", " of nothing");
    db("assign_objects_to_user_group__T", refused(), notAssigned, {}, "[[1],[]]", " refused");

    // Settings and the logo.
    const QString settings = QStringLiteral("section UstawieniaSerwera [1]");
    // The probe does not parse the settings, so the logo path is the one from the setup word and
    // not from the answer.
    db("getSettingsServer", ok("[1]"), {settings}, "logo=NULL", "[]", " without a logo");
    // A bare file name is fetched from files/, while a path with a slash is used as it stands in
    // the next row. The description in the queue differs as well.
    db("getSettingsServer", ok("[1]"), {settings, "queue Pobieranie pliku | files/logo.png | "}, "logo=logo.png",
       "[]", " with a file name");
    db("getSettingsServer", ok("[1]"), {settings, "queue Pobieranie logo | img/logo.png | "}, "logo=img/logo.png",
       "[]", " with a path");
    db("getSettingsServer", ok("[1]"), {settings}, "logo=logo.png logoHeld", "[]", " with the logo held");
    db("getSettingsServer", refused(), {}, "logo=logo.png", "[]", " refused");

    // Graphics and layers.
    db("get_all_layers_list", ok("[3]"), {"section ListaWarstw [3]", "PobierzDodatkiWszystkichWarstw"}, {}, "[]",
       " good");
    db("get_all_layers_list", refused(), {}, {}, "[]", " refused");
    // id_file may be a number, as here, or digits in a text, as for edit_static_file below ('4').
    db("saveSynopsisGraph", ok("{'id_file':12}"), {"PobierzListePlikowGraficznych", "PobierzObrazPlikuGrafiki 12"},
       {}, "[]", " good");
    db("saveSynopsisGraph", refused(), messageStep("Nie udało się dodać nowej grafiki!", "error"), {}, "[]",
       " refused");
    // The list too, so that the tile shows the new texts.
    db("edit_static_file", ok("{'id_file':'4'}"), {"PobierzListePlikowGraficznych", "PobierzObrazPlikuGrafiki 4"}, {},
       "[]", " good");
    db("edit_static_file", refused(), messageStep("Nie udało się edytować tej grafiki!", "error"), {}, "[]",
       " refused");
    // 0 counts as a valid id. The window gets it before the upload is queued.
    const QStringList upload = {"FormAddLayer.Id=0", "queue Dodawanie nowej warstwy | gis_add_layer | layer_from_zip"};
    // A record id of -1 or none is the server's refusal.
    const QStringList noLayer =
        messageStep("Nie udało się dodać nowej warstwy!", "warning", {"FormAddLayer.WynikOperacji=43"});
    db("add_alocation_layer", ok("0"), upload, {}, "[]", " answering 0");
    db("add_alocation_layer", ok("-1"), noLayer, {}, "[]", " answering -1");
    // Unlike id_file, this id must come as a number; the text '5' is taken for a refusal.
    db("add_alocation_layer", ok("'5'"), noLayer, {}, "[]", " answering a text");
    db("add_alocation_layer", refused(), noLayer, {}, "[]", " refused");

    // Map and object groups.
    db("set_objects_default_locations", ok(),
       {"PobierzGeolokalizacjeObiektow", "FormOknoEdycjaMapy.WynikOperacji=100"}, {}, "[]", " good");
    // A refusal brings the message alone; the map window gets no 43. The same holds for the group
    // changes below.
    db("set_objects_default_locations", refused(), messageStep("Nie udało się zapisać położenia obiektów!", "error"),
       {}, "[]", " refused");
    const QPair<const char *, const char *> groupChanges[] = {
        {"add_default_manage_group", "Nie udało się dodać nowej grupy!"},
        {"update_default_manage_group", "Nie udało się edytować tej grupy!"},
    };
    for (const auto &[f, failure] : groupChanges) {
        // Both group windows are told the result, after the fetch; a target without a function is
        // skipped.
        db(f, ok(),
           {"PobierzSubGrupyObiektow", "FormMapEditGroup.WynikOperacji=100",
            "FormDefaultSubGroupsEditGroup.WynikOperacji=100"},
           {}, "[]", " good");
        db(f, refused(), messageStep(QString::fromUtf8(failure), "error"), {}, "[]", " refused");
    }
    db("edit_default_manage_objects__T", ok(),
       {"PobierzSubGrupyObiektow", "PobierzPrzypisaniaSubGrupyObiektow", "FormDefaultSubGroupsEditor.WynikOperacji=100"},
       {}, "[]", " good");
    db("edit_default_manage_objects__T", refused(),
       messageStep("Nie udało się zapisać przypisania obiektów do grup!", "error"), {}, "[]", " refused");

    // Requests that no row names.
    db("noSuchFunc", ok(), {}, {}, "[]", " good");
    db("noSuchFunc", refused(), {}, {}, "[]", " refused");
    // The func decides which message fits, so without a readable one a refusal leads to nothing,
    // and the request does not make the analyser throw.
    row("request without members", "DBForwarding", j("{}"), refused(), {});
    row("request not sent as JSON", "DBForwarding", QString(), refused(), {});
    row("func not a text", "DBForwarding", j("{'func':11,'argv':[]}"), ok(), {});

    // ZQForwarding.
    const QString zq111 = j("{'func':111,'argv':[]}");
    row("ZQ 111 good", "ZQForwarding", zq111, ok("[1,2]"), {"section ZQForwarding_OdczytEEPROM [1,2]"});
    // An answer of false and a refusal give the same text as get_device_info, but the box is not
    // topmost and the new-device window is left alone.
    row("ZQ 111 answering false", "ZQForwarding", zq111, ok("false"), messageStep(kProbeFailureText, "warning"));
    row("ZQ 111 refused", "ZQForwarding", zq111, refused(), messageStep(kProbeFailureText, "warning"));
    // For 126 and 5 a refusal stays silent, as it does for a request that is a list and has no
    // func.
    row("ZQ 126 refused", "ZQForwarding", j("{'func':126,'argv':[]}"), refused(), {});
    row("ZQ other", "ZQForwarding", j("{'func':5,'argv':[]}"), refused(), {});
    row("ZQ request without members", "ZQForwarding", j("[]"), refused(), {});

    // Dedicated paths; an answer without members is a refusal.
    const auto paths = [&](const QString &path, const QStringList &good, const QStringList &failure) {
        // The request is empty in these rows, as the path itself says what was asked.
        row("path " + path + " good", path, QString(), ok(), good);
        row("path " + path + " refused", path, QString(), refused(), failure);
        // {} shares the refusal's list here, while through DBForwarding it throws.
        row("path " + path + " empty", path, QString(), j("{}"), failure);
    };
    // On this path the settings are fetched even after a refusal, and before the message; the func
    // of the same name in DBForwarding fetches nothing then.
    paths("update_server_config", {"PobierzOgolne"},
          QStringList{"PobierzOgolne"} + messageStep("Nie udało się zmienić nastawy systemu!", "warning"));
    paths("gis_delete_layer", {"PobierzListeWarstw"},
          QStringList{"PobierzListeWarstw"} + messageStep("Nie udało się usunąć warstwy z systemu!", "warning"));
    // Both editing windows get the result before the list is fetched, whether the answer is good
    // or a refusal.
    paths("gis_edit_layer",
          {"FormEditLayer.WynikOperacji=100", "FormMapEditorEditLayer.WynikOperacji=100", "PobierzListeWarstw"},
          QStringList{"FormEditLayer.WynikOperacji=43", "FormMapEditorEditLayer.WynikOperacji=43", "PobierzListeWarstw"}
              + messageStep("Nie udało się edytować warstwy z systemu!", "warning"));
    // The same lists as for the func of that name, so a change to one way of deleting must be made
    // to the other as well.
    paths("delete_source", kDeviceSet, messageStep(noDelete, "error top"));
    paths("edit_source", edited, editFailed);
    paths("add_source", added, messageStep(noAdd, "error top", addFailed));
    row("path add_source refused as a duplicate", "add_source", QString(), refused("{'msg':'ER_DUP_ENTRY'}"),
        messageStep(dupDevice, "error top", addFailed));
    row("path add_source refused for the password", "add_source", QString(), refused("{'msg':'UNAUTORIZED'}"),
        messageStep(badPassword, "warning top", addFailed));
    row("path get_device_info good", "get_device_info", QString(), ok("{'mac':'00:11'}"),
        {"section get_device_info {\"mac\":\"00:11\"}"});
    // An empty list means that nothing was found and counts as a failed probe, just as a refusal
    // does.
    row("path get_device_info nothing found", "get_device_info", QString(), ok("[]"), kProbeFailure);
    row("path get_device_info refused", "get_device_info", QString(), refused(), kProbeFailure);
    row("path get_device_info empty", "get_device_info", QString(), j("{}"), kProbeFailure);
    row("path get_waiting_sources good", "get_waiting_sources", QString(), ok("[4]"), {"section UrzadzeniaWPoczekalni [4]"});
    row("path get_waiting_sources refused", "get_waiting_sources", QString(), refused(), {});
    row("path get_waiting_sources empty", "get_waiting_sources", QString(), j("{}"), {});

    // Statistics: the page takes the answer as it came.
    row("get_statistic", "get_statistic", QString(), j("{'err':null,'results':{'cpu':3}}"),
        {"FormStatystyki.WyswietlDane " + j("{'err':null,'results':{'cpu':3}}")});

    // The layer upload; the wait window stays for the completion step.
    const QStringList uploadFailed = {"timer off", "FormAddLayer.WynikOperacji=43",
                                      "box Błąd!: Nie udało się dodać nowej warstwy! [warning]", "timer on"};
    // The list above cannot come from messageStep(): 43 is set between the stopped time-out and
    // the box, and "wait hidden" is absent.
    row("PUT good", "PUT gis_add_layer", QString(), ok(), {"FormAddLayer.WynikOperacji=100", "PobierzListeWarstw"});
    row("PUT refused", "PUT gis_add_layer", QString(), refused(), uploadFailed);
    row("PUT empty", "PUT gis_add_layer", QString(), j("{}"), uploadFailed);
    // The log entry is the one step expected, so this row depends on recordLog being on. Its "log"
    // prefix keeps it in the list of the test without windows.
    row("PUT to another path", "PUT files/3", QString(), ok(), {"log ERROR_SER: Nieznany URL zapytania PUT"});
}

// Runs on a core application: timers and sockets get their event loop, and no GUI is needed
// because the windows and boxes are recorded.
QTEST_GUILESS_MAIN(tst_Analysers)
#include "tst_analysers.moc"
