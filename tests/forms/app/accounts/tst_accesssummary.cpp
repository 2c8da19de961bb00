/*
 * Opens the "Dostęp do systemu" tab of the main window over a simulated server and checks the two
 * counts it shows, its refresh button and the two buttons leading to the groups and accounts
 * pages. init() builds a new fixture for each test and cleanup() takes it down again. Expected
 * numbers follow from the server's starting state of 3 groups and 5 accounts, changed in place
 * where a test needs other counts.
 */
#include "GuiFixture.h"
#include "Screenshots.h"

#include "KartyOknaGlownego.h"
#include "ListViewEx.h"
#include "SimulatedGroups.h"
#include "app/accounts/OknoDostepu.h"
#include "app/accounts/SerwerKonfiguratorKont.h"
#include "app/accounts/SerwerOknoGrupUzytkownikow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// The resources live in a static library.
static void initResources() { Q_INIT_RESOURCE(resources); }

class TestAccessSummary : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void countsStartAtZero();
    void showsTheServersCounts();
    void refreshRedrawsTheAccountsPageToo();
    void buttonsOpenThePages();
    void screenshot();

private:
    TFormOknoDostepu *page() const { return FormOknoDostepu; }
    // True only when the page exists and the wait window has gone, so the calling test can read
    // finished counts.
    bool openPage()
    {
        return f->openPage(QStringLiteral("Dostęp do systemu")) && page() && !FormSerwerOknoCzekania->isVisible();
    }
    QString currentTab() const { return f->w->RzPageControl1->tabText(f->w->RzPageControl1->currentIndex()); }

    std::unique_ptr<GuiFixture> f;
};

void TestAccessSummary::init()
{
    f = std::make_unique<GuiFixture>();
    QVERIFY(f->setUp());
    SimulatedGroups::registerHandlers(f->server());
}

void TestAccessSummary::cleanup()
{
    // Teardown comes before the checks: a pointer left set would hand a deleted page to the next
    // test.
    f->tearDown();
    f.reset();
    QVERIFY(!FormOknoDostepu);
    QVERIFY(!CeleZakonczenia.FormOknoDostepu);
}

void TestAccessSummary::countsStartAtZero()
{
    // Built by itself and not opened through the tab, so the boxes still hold what construction
    // gave them.
    TFormOknoDostepu strona;
    QCOMPARE(strona.Edit25->text(), QStringLiteral("0"));
    QCOMPARE(strona.Edit1->text(), QStringLiteral("0"));
    QVERIFY(strona.Edit25->isReadOnly());
}

// The tab fetches the groups and accounts and shows how many there are.
void TestAccessSummary::showsTheServersCounts()
{
    // Drops earlier requests, which could otherwise satisfy the getUsersGroup check.
    f->server().clearRequests();
    QVERIFY(openPage());
    QCOMPARE(currentTab(), QStringLiteral("Dostęp do systemu"));
    QVERIFY(f->serverFuncs().contains(QStringLiteral("getUsersGroup")));
    QCOMPARE(page()->Edit25->text(), QStringLiteral("3"));
    QCOMPARE(page()->Edit1->text(), QStringLiteral("5"));
}

// "Odśwież" fetches again; the completion redraws the counts and the open
// accounts page.
void TestAccessSummary::refreshRedrawsTheAccountsPageToo()
{
    QVERIFY(f->openPage(QStringLiteral("Użytkownicy"), false));
    QVERIFY(f->waitIdle());
    QVERIFY(openPage());
    // Adding a group and erasing the fifth account gives 3 + 1 = 4 and 5 - 1 = 4, so both old
    // counts would fail below.
    SimulatedGroups::groups(f->server()).push_back(Json::Object{{"id_user_group", 9},
                                                                {"display_name_user_group", "Goście"},
                                                                {"description", ""},
                                                                {"access_objects_level", 1},
                                                                {"objects", Json::Array()}});
    f->server().state().at("accounts").as_array().erase(f->server().state().at("accounts").as_array().begin() + 4);
    QTest::mouseClick(page()->RzToolButton1, Qt::LeftButton);
    // Checked before waitIdle(), while the answer is still outstanding.
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f->waitIdle());
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QCOMPARE(page()->Edit25->text(), QStringLiteral("4"));
    QCOMPARE(page()->Edit1->text(), QStringLiteral("4"));
    QCOMPARE(FormSerwerKonfiguratorKont->ListViewEx1->RowCount(), 4);
}

void TestAccessSummary::buttonsOpenThePages()
{
    QVERIFY(openPage());
    QTest::mouseClick(page()->Button1, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    QCOMPARE(currentTab(), QStringLiteral("Grupy"));
    QCOMPARE(FormSerwerOknoGrupUzytkownikow->ListViewEx1->RowCount(), 3);
    // Button1 has switched to "Grupy", so the tab with Button2 must come back first.
    QVERIFY(f->openPage(QStringLiteral("Dostęp do systemu"), false));
    QTest::mouseClick(page()->Button2, Qt::LeftButton);
    QVERIFY(f->waitIdle());
    QCOMPARE(currentTab(), QStringLiteral("Użytkownicy"));
    QCOMPARE(FormSerwerKonfiguratorKont->ListViewEx1->RowCount(), 5);
}

void TestAccessSummary::screenshot()
{
    QVERIFY(openPage());
    f->w->resize(1347, 695);
    QVERIFY(QTest::qWaitForWindowExposed(f->w));
    QVERIFY(f->w->grab().save(Screenshots::path(QStringLiteral("access.png"))));
}

QTEST_MAIN(TestAccessSummary)
#include "tst_accesssummary.moc"
