/*
 * Tests the statistics tab: the fetch on opening, the display of different answers, the refresh at
 * an interval and the sorting. init() enters the service mode, and each test then opens the page
 * through its tree node. The fetch count comes from the requests the simulated server recorded, so
 * a test that triggers more fetches compares it with a count taken earlier. Intervals are
 * shortened by making a "second" last 20 ms.
 */
#include "Statystyki.h"
#include "Screenshots.h"

#include "GuiFixture.h"
#include "ListViewEx.h"
#include "LogRecorder.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

static void initResources() { Q_INIT_RESOURCE(resources); }

// The page's node in the system tree.
static const QString kCaption = QStringLiteral("Statystyki i diagnostyka");

class TestStatistics : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void openingFetchesAndShows();
    void testButtonFollowsTheServiceFunctions_data();
    void testButtonFollowsTheServiceFunctions();
    void answers_data();
    void answers();
    void intervalRefresh();
    void oneFetchAtATime();
    void sortSurvivesARefresh();

private:
    // Opens the tab and waits until the first answer is in the list. Waiting for rows as well as
    // for an idle queue keeps the tests from working on an empty page. Returns null if either step
    // fails, so callers check the result before using it.
    TFormStatystyki *openPage()
    {
        return f.openPage(kCaption, false)
                   && waitFor([this] { return f.idle() && FormStatystyki && FormStatystyki->ListViewEx1->RowCount() > 0; })
                   ? FormStatystyki
                   : nullptr;
    }
    // Reads the cells from top to bottom as the list now orders them, so the result shows the
    // effect of a sort. Column 0 is the running number, 1 the name and 2 the value.
    QStringList column(int c) const
    {
        QStringList t;
        for (int r = 0; r < FormStatystyki->ListViewEx1->RowCount(); ++r)
            t << FormStatystyki->ListViewEx1->Text(r, c);
        return t;
    }
    int statisticRequests() const { return f.server().requestsTo(QStringLiteral("get_statistic")).size(); }

    GuiFixture f;
};

void TestStatistics::init()
{
    QVERIFY(f.setUp());
    // The page's node is in the tree of the service mode only.
    QVERIFY(f.enterServiceMode());
}

void TestStatistics::cleanup()
{
    // The main window is deleted here and not left to the fixture, so that the test can see the
    // page go with it and both pointers to it cleared. Nulling f.w keeps tearDown() from meeting a
    // deleted window.
    delete f.w;
    f.w = nullptr;
    QVERIFY(!FormStatystyki);
    QVERIFY(!CeleZakonczenia.FormStatystyki);
    f.tearDown();
}

// The tab fetches once, without the wait window, the window left usable, and shows the
// whole answer: its "results" member is one group of name and value rows.
void TestStatistics::openingFetchesAndShows()
{
    QVERIFY(f.openPage(kCaption, false));
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.w->isEnabled());
    QCOMPARE(f.w->RzPageControl1->tabText(f.w->RzPageControl1->currentIndex()), QStringLiteral("Statystyki"));
    TFormStatystyki *p = FormStatystyki;
    QVERIFY(p);
    QVERIFY(waitFor([&] { return f.idle() && p->ListViewEx1->RowCount() > 0; }));
    QCOMPARE(statisticRequests(), 1);
    QCOMPARE(p->PanelListy->currentWidget(), static_cast<QWidget *>(p->ListViewEx1));
    QCOMPARE(p->ListViewEx1->GroupCount(), 1);
    QCOMPARE(column(0), (QStringList{"1", "2", "3", "4", "5", "6"}));
    QCOMPARE(column(1).first(), QStringLiteral("Czas pracy serwera"));
    QCOMPARE(column(2).at(4), QStringLiteral("18244310"));
    // isVisibleTo() asks whether the button itself is hidden within the page, whatever the state
    // of the windows around it.
    QVERIFY(!p->ButtonTest->isVisibleTo(p));
    p->grab().save(Screenshots::path(QStringLiteral("kestrova_statistics.png")));

    // Activating the open tab fetches nothing more.
    QVERIFY(f.openPage(kCaption, false));
    // Leaves time for an unwanted second fetch to reach the server before the count is compared.
    settle(50);
    QCOMPARE(statisticRequests(), 1);
}

void TestStatistics::testButtonFollowsTheServiceFunctions_data()
{
    QTest::addColumn<bool>("visible"); // the service functions when the tab opens
    QTest::newRow("service functions shown") << true;
    QTest::newRow("service functions hidden") << false;
}

// The page is made at start, before the service-mode switch: its "Test" button
// follows the service functions as they are when the page shows.
void TestStatistics::testButtonFollowsTheServiceFunctions()
{
    QFETCH(bool, visible);
    // The page is built first and the flag set afterwards. A button that took its state in the
    // constructor would miss the change and fail one of the rows.
    auto *p = new TFormStatystyki;
    QCOMPARE(FormStatystyki, p);
    FunkcjeSerwisoweWidoczne = visible;
    QVERIFY(f.openPage(kCaption, false));
    QVERIFY(f.waitIdle());
    QCOMPARE(p->ButtonTest->isVisibleTo(p), visible);
    FunkcjeSerwisoweWidoczne = false;
}

void TestStatistics::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<int>("groups");
    QTest::addColumn<bool>("emptyPanel");
    QTest::addColumn<bool>("logged");
    // A null "err" makes no group. "a" gives rows 1 and 2 and "b" row 3, so numbering runs on
    // across the two groups.
    QTest::newRow("numbered across groups")
        << R"({"err":null,"a":{"x":1,"y":"dwa"},"b":{"z":true}})" << QStringList{"1", "2", "3"} << 2 << false << false;
    // An object whose members hold no rows gives an empty list, but not the panel for missing
    // data; that one appears for an object without members and for an empty text.
    QTest::newRow("all values empty") << R"({"a":{},"b":[],"c":null,"d":"text"})" << QStringList{} << 0 << false
                                      << false;
    QTest::newRow("no members") << "{}" << QStringList{} << 0 << true << false;
    QTest::newRow("empty text") << "" << QStringList{} << 0 << true << false;
    // Text that is no JSON and JSON that is no object are both logged as errors, and the panel for
    // missing data stays away.
    QTest::newRow("not JSON") << "<html>" << QStringList{} << 0 << false << true;
    QTest::newRow("a list") << "[1,2]" << QStringList{} << 0 << false << true;
}

void TestStatistics::answers()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, numbers);
    QFETCH(int, groups);
    QFETCH(bool, emptyPanel);
    QFETCH(bool, logged);
    // The opened page already has rows, so an empty column afterwards proves that WyswietlDane()
    // removes the old ones, for unreadable answers too. The recorder starts after that and sees
    // only what this call logs.
    QVERIFY(openPage());
    LogRecorder log;
    FormStatystyki->WyswietlDane(answer);
    QCOMPARE(column(0), numbers);
    QCOMPARE(FormStatystyki->ListViewEx1->GroupCount(), groups);
    QCOMPARE(FormStatystyki->PanelListy->currentWidget() == FormStatystyki->PanelBrak109, emptyPanel);
    QCOMPARE(log.messages(QStringLiteral("ERROR_APP")).contains(QStringLiteral("Nie udało mi się wyświetlić statystyk!")), logged);
}

// The interval refresh fetches at every tick; "Skróć interwał" stops at one
// second, "Wydłuż interwał" has no bound; switching off stops the fetches.
void TestStatistics::intervalRefresh()
{
    TFormStatystyki *p = openPage();
    QVERIFY(p);
    // Set before the refresh is switched on, as the timer's interval is worked out from it: the
    // starting 5 seconds become 5 * 20 = 100 ms.
    p->MilisekundNaSekunde = 20;
    QVERIFY(!p->Label1->isVisibleTo(p));
    p->RzToolButton2->click();
    QCOMPARE(p->ObrazPrzelacznika(), 1);
    QCOMPARE(p->RzToolButton2->toolTip(), QStringLiteral("Zatrzymaj odświeżanie w interwale"));
    QVERIFY(p->Label1->isVisibleTo(p));
    QCOMPARE(p->Timer1->interval(), 100);
    // Four clicks bring 5 down to 1; the other two must change nothing.
    for (int i = 0; i < 6; ++i)
        p->RzToolButton3->click();
    QCOMPARE(p->Label1->text(), QStringLiteral("1"));
    QCOMPARE(p->Timer1->interval(), 20);
    const int before = statisticRequests();
    QVERIFY(waitFor([&] { return statisticRequests() >= before + 3; }));
    p->RzToolButton2->click();
    QVERIFY(!p->Timer1->isActive());
    QVERIFY(!p->Label1->isVisibleTo(p));
    // A fetch queued before the switch-off may still arrive, so the count is taken only when the
    // queue is idle. The pause after it would hold five ticks of 20 ms if the timer still ran.
    QVERIFY(f.waitIdle());
    const int stopped = statisticRequests();
    settle(100);
    QCOMPARE(statisticRequests(), stopped);
    // From 1 up to 4, which is 4 * 20 = 80 ms; the interval can be changed while the refresh is
    // off.
    for (int i = 0; i < 3; ++i)
        p->RzToolButton4->click();
    QCOMPARE(p->Label1->text(), QStringLiteral("4"));
    QCOMPARE(p->Timer1->interval(), 80);

    // Closing the tab ends the refresh with the page.
    p->RzToolButton2->click();
    // The tab is closed with the timer running, so the page has to go in the middle of a refresh.
    // It may go later than the close call returns, hence the wait.
    QTimer *timer = p->Timer1;
    QVERIFY(timer->isActive());
    f.w->RzPageControl1Close(f.w->RzPageControl1->currentIndex());
    QVERIFY(waitFor([] { return !FormStatystyki; }));
}

// Against a slow server the ticks and clicks queue no second fetch while one
// is queued or running.
void TestStatistics::oneFetchAtATime()
{
    TFormStatystyki *p = openPage();
    QVERIFY(p);
    const int before = statisticRequests();
    f.server().delayNext(QStringLiteral("get_statistic"), 150, 10); // shorter than the answer time-out
    p->MilisekundNaSekunde = 20;
    p->RzToolButton2->click();
    // One click takes the interval from 5 to 4, so a tick comes every 80 ms while an answer takes
    // 150 ms. Ticks are therefore bound to fall into a running fetch.
    p->RzToolButton3->click(); // 4 ticks of 20 ms
    int most = 0;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 700) {
        settle(10);
        p->RzToolButton1->click();
        // Looks at the queue about every 10 ms, right after a click on refresh, and keeps the
        // highest number of waiting or running fetches seen.
        most = qMax(most, int(std::count_if(SerwerTablicaKojekaZapytan.cbegin(), SerwerTablicaKojekaZapytan.cend(),
                                            [](const TSerwerElementKolejkiZapytan &e) {
                                                return e.URL == QLatin1String("get_statistic");
                                            })));
    }
    p->RzToolButton2->click();
    // Exactly 1 also proves that the loop did catch a fetch in the table; 0 would mean it had
    // measured nothing.
    QCOMPARE(most, 1);
    QVERIFY(f.waitIdle());
    const int fetched = statisticRequests() - before;
    // At 150 ms each, about 700 / 150 = 4 to 5 fetches fit into the loop. The lower bound shows
    // that the refresh goes on, the upper one that the many clicks did not each cause a request.
    QVERIFY2(fetched >= 2 && fetched <= 6, qPrintable(QString::number(fetched)));
}

void TestStatistics::sortSurvivesARefresh()
{
    TFormStatystyki *p = openPage();
    QVERIFY(p);
    p->ListViewEx1->ColumnClick(2); // "Wartość", ascending
    const QStringList sorted = column(2);
    // The expected order is built from the same values by a comparison as text without regard to
    // case, so numbers are ordered as text as well: "10" comes before "9".
    QStringList expected = sorted;
    std::sort(expected.begin(), expected.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(sorted, expected);
    const int requests = statisticRequests();
    p->RzToolButton1->click();
    // Waiting for exactly one more request makes sure that the list was filled from a new answer
    // before the order is compared.
    QVERIFY(waitFor([&] { return f.idle() && statisticRequests() == requests + 1; }));
    QCOMPARE(column(2), sorted);
    // A second click on the same column turns the order round, and it still does so after the
    // refresh.
    p->ListViewEx1->ColumnClick(2); // descending now
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(column(2), expected);
}

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
