/*
 * Tests the preferences, help and update windows as they are opened from another window, which
 * stays disabled until the opened one closes. The windows are reached through the globals
 * FormUstawienia, FormPomoc and FormUpdate, which are set when init constructs them. Settings live
 * in dat/cfg under a temporary program folder made anew for each test, so a test may delete or
 * rewrite them. Closing the preferences window saves its controls, so the state of the files must
 * be checked before the close wherever the difference matters.
 */
#include "Pomoc.h"
#include "Screenshots.h"
#include "Ustawienia.h"

#include "CheckForUpdate.h"
#include "FakeFileChooser.h"
#include "FakeMessageBoxes.h"
#include "ProgramFolder.h"
#include "SerwerFunkcje.h"
#include "ServiceConfig.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openingOnAPage_data();
    void openingOnAPage();
    void treeClickChoosesThePage();
    void reset_data();
    void reset();
    void choosingTheConfiguratorPath();
    void helpWindow();

private:
    QString cfg(const char *name) const { return ProgramFolder::path(QStringLiteral("dat/cfg/") + QLatin1String(name)); }

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<FakeMessageBoxes> boxes;
    // The window the others are opened from; its enabled state shows whether one of them is
    // holding it.
    QWidget *opener = nullptr;
};

void TestPreferences::init()
{
    home = std::make_unique<QTemporaryDir>();
    ProgramFolder::setRoot(home->path());
    ServiceConfig::reload();
    // Creates program.cfg and dock.xml, which reset() needs to find; the root must already point
    // to the temporary folder.
    QVERIFY(TServerFunctions::makeDirAndFiles());
    boxes = std::make_unique<FakeMessageBoxes>();
    opener = new QWidget;
    opener->resize(500, 400);
    opener->show();
    // The pointer is not kept here: the tests and cleanup use the global.
    new TFormUstawienia();
    new TFormPomoc();
    new TFormUpdate();
    // Makes the update check end at once with "no Internet", without touching the network;
    // helpWindow expects that text.
    FormUpdate->PolaczenieZInternetem = [] { return false; };
}

// Windows are deleted before their opener and before the folder their settings are in.
void TestPreferences::cleanup()
{
    delete FormUpdate;
    delete FormPomoc;
    delete FormUstawienia;
    delete opener;
    boxes.reset();
    ProgramFolder::setRoot(QString());
    home.reset();
}

// A page is recognised by its object name, so renaming the grid panel in the form breaks these
// rows.
void TestPreferences::openingOnAPage_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("page");
    QTest::newRow("root") << 0 << "GridPanelKorzen";
    QTest::newRow("general") << 1 << "GridPanelOgolne";
}

// The page asked for is in front; the tree is rebuilt when the window shows,
// so no node stays selected.
void TestPreferences::openingOnAPage()
{
    QFETCH(int, card);
    QFETCH(QString, page);
    FormUstawienia->PokazOknoPreferencji(opener, quint8(card));
    QCOMPARE(FormUstawienia->Strony->currentWidget()->objectName(), page);
    QCOMPARE(FormUstawienia->OstatniaKarta, quint8(card));
    QVERIFY(FormUstawienia->TreeView1->selectedItems().isEmpty());
    QCOMPARE(FormUstawienia->TreeView1->topLevelItem(0)->text(0), QStringLiteral("Kestrova"));
    QCOMPARE(FormUstawienia->TreeView1->topLevelItem(0)->child(0)->text(0), QStringLiteral("Ustawienia główne"));
    QCOMPARE(FormUstawienia->LabelWersja->text(), QStringLiteral("0.1.0.3"));
    // The opener is blocked while the preferences are open and freed by the close below.
    QVERIFY(!opener->isEnabled());
    if (card == 1)
        FormUstawienia->grab().save(Screenshots::path(QStringLiteral("kestrova_preferences.png")));
    FormUstawienia->close();
    QVERIFY(opener->isEnabled());
}

void TestPreferences::treeClickChoosesThePage()
{
    FormUstawienia->PokazOknoPreferencji(opener, 0);
    QTreeWidget *t = FormUstawienia->TreeView1;
    QTreeWidgetItem *child = t->topLevelItem(0)->child(0);
    t->setCurrentItem(child);
    // setCurrentItem() does not emit itemClicked, so the signal is sent by hand, as a mouse click
    // would cause it.
    emit t->itemClicked(child, 0);
    QCOMPARE(FormUstawienia->Strony->currentWidget(), FormUstawienia->GridPanelOgolne);
    // Going back from the child shows that the root page is really chosen by the click, not left
    // over from the opening.
    t->setCurrentItem(t->topLevelItem(0));
    emit t->itemClicked(t->topLevelItem(0), 0);
    QCOMPARE(FormUstawienia->Strony->currentWidget(), FormUstawienia->GridPanelKorzen);
    QCOMPARE(FormUstawienia->OstatniaKarta, quint8(0));
}

void TestPreferences::reset_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// OK deletes the layout and the settings; closing the window writes the
// settings anew from the controls. Cancel deletes nothing.
void TestPreferences::reset()
{
    QFETCH(bool, confirmed);
    // Without both files at the start, their absence later would prove nothing.
    QVERIFY(QFile::exists(cfg("program.cfg")));
    QVERIFY(QFile::exists(cfg("dock.xml")));
    FormUstawienia->PokazOknoPreferencji(opener, 1);
    // Typed into the control only; it reaches program.cfg when the window closes.
    FormUstawienia->Memo1->setPlainText(QStringLiteral("/opt/tovask/Tovask"));
    boxes->answer(confirmed ? MessageBoxAnswer::Ok : MessageBoxAnswer::Cancel);
    FormUstawienia->Button2->click();
    QCOMPARE(boxes->last().text, QStringLiteral("Czy na pewno chcesz zresetować ustawienia aplikacji?"));
    QCOMPARE(boxes->last().title, QStringLiteral("Pytanie"));
    // Must be checked before the close, which writes program.cfg again in both rows.
    QCOMPARE(QFile::exists(cfg("program.cfg")), !confirmed);
    QCOMPARE(QFile::exists(cfg("dock.xml")), !confirmed);
    FormUstawienia->close();
    QVERIFY(QFile::exists(cfg("program.cfg")));
    // The layout is not written by the close, so after OK it stays deleted.
    QCOMPARE(QFile::exists(cfg("dock.xml")), !confirmed);
    TProgramSettings s;
    TServerFunctions::readSettings(s);
    // Holds for OK as well: the reset removes the files but leaves the text in the open window,
    // and the close saves it.
    QCOMPARE(s.TovaskPath, QStringLiteral("/opt/tovask/Tovask"));
}

// A chosen path shows at once; the download button follows it only the next
// time the window is shown.
void TestPreferences::choosingTheConfiguratorPath()
{
    const QString tool = home->filePath(QStringLiteral("Tovask"));
    // An empty file is enough to stand for the tool; the window has to find it, not run it.
    QFile f(tool);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    FakeFileChooser chooser;
    chooser.choose(tool);
    FormUstawienia->PokazOknoPreferencji(opener, 1);
    // No path has been chosen yet.
    QVERIFY(!FormUstawienia->Button3->isEnabled());
    FormUstawienia->Button1->click();
    QCOMPARE(chooser.calls.size(), 1);
    QCOMPARE(chooser.calls.first().caption, QStringLiteral("Kestrova - Ścieżka \"Tovask\""));
    QCOMPARE(FormUstawienia->Memo1->toPlainText(), tool);
    QVERIFY(!FormUstawienia->Button3->isEnabled());
    // The button's state is worked out while the window is being shown, so it takes a close and a
    // new opening to enable it.
    FormUstawienia->close();
    FormUstawienia->PokazOknoPreferencji(opener, 1);
    QVERIFY(FormUstawienia->Button3->isEnabled());
    // A cancelled choice keeps the path.
    FormUstawienia->Button1->click();
    QCOMPARE(FormUstawienia->Memo1->toPlainText(), tool);
}

void TestPreferences::helpWindow()
{
    FormPomoc->PokazOknoPomocy(opener);
    QVERIFY(!opener->isEnabled());
    QCOMPARE(FormPomoc->Label1->text(), QStringLiteral("0.1.0.3"));
    // The expected date comes from the same function and is read in UTC; read in local time, a
    // build near midnight could show another day.
    const QDateTime built =
        QDateTime::fromSecsSinceEpoch(TFormPomoc::ZwrocCzasKompilacji(QCoreApplication::applicationFilePath()), Qt::UTC);
    // The Polish form ("19.12.2026"), whatever the locale of the machine.
    QCOMPARE(FormPomoc->Label2->text(), built.date().toString(QStringLiteral("dd.MM.yyyy")));
    // A compile time of 0 would give 1970 on both sides of the comparison above, so the year is
    // checked apart.
    QVERIFY(built.date().year() > 2000);
    QVERIFY(!FormPomoc->Label8->text().isEmpty());
    // A file that does not exist gives 0, not an error.
    QCOMPARE(TFormPomoc::ZwrocCzasKompilacji(home->filePath(QStringLiteral("missing"))), qint64(0));
    FormPomoc->grab().save(Screenshots::path(QStringLiteral("kestrova_help.png")));

    // "Sprawdź aktualizacje" opens the update window over the help window.
    FormPomoc->Button1->click();
    QVERIFY(FormUpdate->isVisible());
    QVERIFY(!FormPomoc->isEnabled());
    QCOMPARE(FormUpdate->Label1->text(), QStringLiteral("Brak dostępu do Internetu!"));
    // The windows form a chain: closing the update window frees the help window, and closing that
    // one frees the opener.
    FormUpdate->close();
    QVERIFY(FormPomoc->isEnabled());
    FormPomoc->close();
    QVERIFY(opener->isEnabled());
}

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
