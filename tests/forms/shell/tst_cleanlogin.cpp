// A whole login as the program runs it, every window made at start: the log
// stays free of errors, the server hears each initial fetch once, and the first
// opening of every page after the login shows what the login fetched without
// sending anything.

#include "GuiFixture.h"
#include "GuiNavigation.h"
#include "Json.h"
#include "OknoWyboru.h"
#include "PolaczenieInterfejsuSerwera.h"
#include "ProgramStart.h"
#include "SerwerDB.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "SerwerOknoLogowanie.h"
#include "StanProgramu.h"
#include "Start.h"
#include "ZakonczenieZadania.h"
#include "app/accounts/SerwerKonfiguratorKont.h"
#include "app/accounts/SerwerOknoGrupUzytkownikow.h"
#include "app/devices/SerwerListaUrzadzen.h"
#include "app/settings/SerwerOknoOgolne.h"
#include "controls/ListViewEx.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

bool idle()
{
    return SerwerWatekKolejkaZapytan && SerwerTablicaKojekaZapytan.isEmpty()
           && SerwerWatekKolejkaZapytan->Stan() == TSerwerWatekKolejkaZapytan::TStan::Bezczynna
           && AktualneZadanie == 0 && !FormSerwerOknoCzekania->isVisible();
}

} // namespace

class tst_CleanLogin : public QObject {
    Q_OBJECT

    GuiFixture f;

    // Log lines that report a fault: every kind that starts with "ERROR".
    QStringList errors() const
    {
        QStringList e;
        for (const TLogEntry &entry : f.log->entries)
            if (entry.Kind.startsWith(QLatin1String("ERROR")))
                e << entry.Kind + QLatin1Char('|') + entry.Message;
        return e;
    }
    int logoGets() const
    {
        int n = 0;
        for (const RecordedRequest &r : f.server().requests())
            if (r.method == "GET" && r.path.endsWith(QLatin1String("logo.png")))
                ++n;
        return n;
    }

private slots:
    void initTestCase()
    {
        initResources();
        QVERIFY(f.setUpProgramHome());
    }

    void cleanupTestCase() { f.tearDown(); }

    void loginFetchesOnceAndPagesOpenWithoutSending()
    {
        f.log->clear();
        ProgramStart::createWindows();
        PodlaczInterfejsSerwera();
        FormOknoWyboru->ParametryProgramu = {QStringLiteral("-mode") + GuiFixture::kServiceCode};
        FormOknoWyboru->ZakonczAplikacje = [] {};
        FormSerwerOknoLogowanie->ZakonczAplikacje = [] {};
        FormSerwerOknoGlowne->ZakonczAplikacje = [] {};
        // Every page form waits from the start.
        QVERIFY(FormSerwerOknoOgolne && FormSerwerKonfiguratorKont && FormSerwerListaUrzadzen
                && FormSerwerOknoGrupUzytkownikow);

        FormStart->TimerRozpakowywania->setInterval(2);
        FormStart->show();
        QVERIFY(waitFor([] { return FormOknoWyboru->isVisible(); }));
        FormOknoWyboru->RzToolButton5->click();
        TFormSerwerOknoLogowanie *login = FormSerwerOknoLogowanie;
        QVERIFY(login->isVisible());
        QTest::keyClicks(login->Edit3, f.server().address());
        QTest::keyClicks(login->Edit1, QStringLiteral("admin"));
        QTest::keyClicks(login->Edit2, GuiFixture::kPassword);
        login->Button1->click();

        QVERIFY(waitFor([] { return FormSerwerOknoGlowne->isVisible() && idle(); }, 15000));
        // The late answers (the logo) are in too.
        QTest::qWait(300);
        QVERIFY(idle());
        QCOMPARE(FormSerwerOknoGlowne->RzPageControl1->tabText(FormSerwerOknoGlowne->RzPageControl1->currentIndex()),
                 QStringLiteral("Ogólne"));
        QVERIFY2(errors().isEmpty(), qPrintable(errors().join(QLatin1Char('\n'))));
        QCOMPARE(f.server().requestsTo(QStringLiteral("authorization")).size(), 1);
        QCOMPARE(f.server().requestsTo(QStringLiteral("getSettingsServer")).size(), 1);
        QCOMPARE(logoGets(), 1);
        QVERIFY(f.boxes->boxes().isEmpty());
        // "Ogólne" shows the fetched settings.
        QVERIFY(DB && !DB->SerwerNastawy.Nazwa.isEmpty());

        // The first opening of each page: nothing is sent, nothing is awaited.
        // ("Statystyki" is fetched at each new tab by design, and the login fetches nothing for it.)
        // Each page as the user opens it: its entry in the menu or the tree, and its tab.
        const QList<QPair<QString, QString>> pages = {
            {QStringLiteral("Ogólne"), QStringLiteral("Ogólne")},
            {QStringLiteral("Komunikacja"), QStringLiteral("Komunikacja")},
            {QStringLiteral("Dostęp do systemu"), QStringLiteral("Dostęp do systemu")},
            {QStringLiteral("Użytkownicy"), QStringLiteral("Użytkownicy")},
            {QStringLiteral("Grupy użytkowników"), QStringLiteral("Grupy")},
            {QStringLiteral("Urządzenia"), QStringLiteral("Urządzenia")},
            {QStringLiteral("Powiązania"), QStringLiteral("Powiązania")},
            {QStringLiteral("Obiekty rzeczywiste"), QStringLiteral("Obiekty rzeczywiste")},
            {QStringLiteral("Obiekty wirtualne"), QStringLiteral("Obiekty wirtualne")},
            {QStringLiteral("Pliki"), QStringLiteral("Pliki")},
            {QStringLiteral("Grafiki"), QStringLiteral("Grafiki")},
            {QStringLiteral("GIS"), QStringLiteral("GIS")},
            {QStringLiteral("Lokalizacja obiektów"), QStringLiteral("Lokalizacja obiektów")},
            {QStringLiteral("Warstwy"), QStringLiteral("Warstwy")},
            {QStringLiteral("Interfejs WWW"), QStringLiteral("Interfejs WWW")},
        };
        QTabWidget *tabs = FormSerwerOknoGlowne->RzPageControl1;
        for (const auto &[entry, caption] : pages) {
            f.server().clearRequests();
            QVERIFY2(GuiNavigation::openPage(FormSerwerOknoGlowne, entry), qPrintable(entry));
            QCOMPARE(tabs->tabText(tabs->currentIndex()), caption);
            QVERIFY2(!FormSerwerOknoCzekania->isVisible(), qPrintable(caption));
            QVERIFY2(idle(), qPrintable(caption));
            QTest::qWait(150);
            QVERIFY2(f.server().requests().isEmpty(), qPrintable(caption + QStringLiteral(": ") + f.serverFuncs().join(u',')));
        }
        // The lists show the rows the login fetched.
        QCOMPARE(FormSerwerKonfiguratorKont->ListViewEx1->RowCount(), DB->SerwerTablicaKont.size());
        QCOMPARE(FormSerwerListaUrzadzen->ListViewEx1->RowCount(), DB->SerwerTablicaUrzadzen.size());
        QCOMPARE(FormSerwerOknoGrupUzytkownikow->ListViewEx1->RowCount(), DB->SerwerTablicaGrupUzytkownikow.size());
        QVERIFY(DB->SerwerTablicaKont.size() > 0 && DB->SerwerTablicaUrzadzen.size() > 0);

        // After the tabs are closed, a page is made again and fetches again.
        f.server().clearRequests();
        FormSerwerOknoGlowne->ZamknijWszystkieKarty();
        QVERIFY(!FormSerwerListaUrzadzen);
        QVERIFY(GuiNavigation::openPage(FormSerwerOknoGlowne, QStringLiteral("Urządzenia")));
        QVERIFY(FormSerwerListaUrzadzen);
        QVERIFY(waitFor([] { return idle(); }, 10000));
        QVERIFY(!f.server().requests().isEmpty());
        QVERIFY2(errors().isEmpty(), qPrintable(errors().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_CleanLogin)
#include "tst_cleanlogin.moc"
