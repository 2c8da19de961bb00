// The whole start of the program, as its main block runs it: splash, start menu,
// login window, a login in service mode, the main window, a log-out and a second
// login, over a temporary program folder and the simulated server.

#include "GuiFixture.h"
#include "GuiNavigation.h"
#include "Json.h"
#include "OknoWyboru.h"
#include "PolaczenieInterfejsuSerwera.h"
#include "ProgramStart.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "SerwerOknoLogowanie.h"
#include "StanProgramu.h"
#include "Start.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

static void initResources() { Q_INIT_RESOURCE(resources); }

class tst_WholeStart : public QObject {
    Q_OBJECT

    GuiFixture f;
    int ended = 0;

    static bool idle()
    {
        return SerwerWatekKolejkaZapytan && SerwerTablicaKojekaZapytan.isEmpty()
               && SerwerWatekKolejkaZapytan->Stan() == TSerwerWatekKolejkaZapytan::TStan::Bezczynna
               && AktualneZadanie == 0 && !FormSerwerOknoCzekania->isVisible();
    }

    // The main window after a login, once its first fetches are over.
    void checkLoggedIn()
    {
        QVERIFY(waitFor([] { return FormSerwerOknoGlowne->isVisible() && idle(); }, 10000));
        QVERIFY(!SerwerWatekKolejkaZapytan->Token.isEmpty());
        QCOMPARE(FormSerwerOknoGlowne->windowTitle(),
                 QStringLiteral("Kestrova - 0.1.0.3 - ") + f.server().address() + QStringLiteral(" - ")
                     + websiteName());
        QCOMPARE(GuiNavigation::currentTab(FormSerwerOknoGlowne), QStringLiteral("Ogólne"));
        QVERIFY(!FormOknoWyboru->isVisible());
        QVERIFY(!FormSerwerOknoLogowanie->isVisible());
        QVERIFY(FormSerwerOknoLogowanie->isEnabled());
    }

    QString websiteName() const
    {
        for (const Json::Value &row : f.server().state().at("settings").get_array())
            if (Json::readText(row, "name") == QLatin1String("website_name"))
                return Json::readText(row, "value");
        return {};
    }

private slots:
    void initTestCase()
    {
        initResources();
        QVERIFY(f.setUpProgramHome());
        QVERIFY(f.server().port() != 443);
        QVERIFY(!websiteName().isEmpty());
    }

    void cleanupTestCase() { f.tearDown(); }

    void splashStartMenuLoginMainWindowLogoutLogin()
    {
        ProgramStart::createWindows();
        PodlaczInterfejsSerwera();
        // The program was started with the service-mode switch; nothing may end it here.
        FormOknoWyboru->ParametryProgramu = {QStringLiteral("-mode") + GuiFixture::kServiceCode};
        FormOknoWyboru->ZakonczAplikacje = [this] { ++ended; };
        FormSerwerOknoLogowanie->ZakonczAplikacje = [this] { ++ended; };
        FormSerwerOknoGlowne->ZakonczAplikacje = [this] { ++ended; };

        // The splash: the start menu comes with the twentieth tick.
        QList<bool> menuAtTick;
        connect(FormStart->TimerRozpakowywania, &QTimer::timeout, this,
                [&] { menuAtTick << FormOknoWyboru->isVisible(); });
        FormStart->TimerRozpakowywania->setInterval(2);
        FormStart->show();
        QVERIFY(FormStart->isVisible());
        QVERIFY(!FormOknoWyboru->isVisible());
        QVERIFY(waitFor([] { return FormOknoWyboru->isVisible(); }));
        QCOMPARE(menuAtTick.size(), TFormStart::LiczbaTykniec);
        QCOMPARE(menuAtTick.indexOf(true), TFormStart::LiczbaTykniec - 1);
        QVERIFY(!FormStart->isVisible());
        QVERIFY(TrybSerwisowyAktywny);
        QVERIFY(!FormSerwerOknoLogowanie->isVisible() && !FormSerwerOknoGlowne->isVisible());

        // The start menu opens the login window over itself.
        TFormSerwerOknoLogowanie *login = FormSerwerOknoLogowanie;
        FormOknoWyboru->RzToolButton5->click();
        QVERIFY(login->isVisible());
        QVERIFY(!FormOknoWyboru->isEnabled());

        // "Zaloguj" waits for all three edits; Enter does nothing before.
        QVERIFY(!login->Button1->isEnabled());
        const QList<QPair<QLineEdit *, QString>> typed = {
            {login->Edit3, f.server().address()}, {login->Edit1, QStringLiteral("admin")}, {login->Edit2, GuiFixture::kPassword}};
        for (const auto &[edit, text] : typed) {
            QVERIFY(!login->Button1->isEnabled());
            QTest::keyClick(edit, Qt::Key_Return);
            QVERIFY(!SerwerWatekKolejkaZapytan);
            QTest::keyClicks(edit, text);
        }
        QVERIFY(login->Button1->isEnabled());

        // Escape closes it back to the start menu, which is still open; the program goes on.
        QTest::keyClick(login->Edit1, Qt::Key_Escape);
        QVERIFY(!login->isVisible());
        QVERIFY(FormOknoWyboru->isVisible() && FormOknoWyboru->isEnabled());
        QCOMPARE(ended, 0);
        FormOknoWyboru->RzToolButton5->click();
        QVERIFY(login->isVisible());
        QCOMPARE(login->Edit3->text(), f.server().address());

        // Enter logs in. The release would go to a window that the wait window has disabled.
        QTest::keyPress(login->Edit2, Qt::Key_Return);
        QPointer<TSerwerWatekKolejkaZapytan> first(SerwerWatekKolejkaZapytan);
        QVERIFY(first);
        checkLoggedIn();
        const QString firstTicket = first->Token;
        QCOMPARE(f.server().requestsTo(QStringLiteral("authorization")).size(), 1);
        QVERIFY(f.server().validTickets().contains(firstTicket));

        // "Wyloguj": the server hears "logout", the session goes, the login window comes back.
        f.server().clearRequests();
        QVERIFY(GuiNavigation::triggerAction(FormSerwerOknoGlowne, QStringLiteral("Wyloguj")));
        QCOMPARE(f.server().requestsTo(QStringLiteral("logout")).size(), 1);
        QVERIFY(!f.server().validTickets().contains(firstTicket));
        QVERIFY(!SerwerWatekKolejkaZapytan);
        QVERIFY(waitFor([&] { return !first; }));
        QVERIFY(login->isVisible() && login->isEnabled());
        QVERIFY(!FormSerwerOknoGlowne->isVisible());
        QVERIFY(!FormOknoWyboru->isVisible());

        // A second login opens a new session.
        f.server().clearRequests();
        QVERIFY(login->Button1->isEnabled());
        login->Button1->click();
        QPointer<TSerwerWatekKolejkaZapytan> second(SerwerWatekKolejkaZapytan);
        QVERIFY(second);
        checkLoggedIn();
        QCOMPARE(SerwerWatekKolejkaZapytan, second.data());
        const QString secondTicket = second->Token;
        QVERIFY(secondTicket != firstTicket);

        // The login carries no ticket; every later request carries the new one, once.
        const QList<RecordedRequest> sent = f.server().requests();
        QVERIFY(sent.size() > 1);
        QCOMPARE(sent.first().path, QStringLiteral("authorization"));
        QVERIFY(sent.first().headerValues("Authorization").isEmpty());
        for (int i = 1; i < sent.size(); ++i) {
            const QList<QByteArray> values = sent.at(i).headerValues("Authorization");
            QCOMPARE(values.size(), 1);
            QCOMPARE(values.first(), QByteArray("Bearer ") + secondTicket.toUtf8());
        }

        QCOMPARE(ended, 0);
        QVERIFY(f.boxes->boxes().isEmpty());
    }
};

QTEST_MAIN(tst_WholeStart)
#include "tst_wholestart.moc"
