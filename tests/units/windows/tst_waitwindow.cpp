/*
 * Checks the wait window that is shown over another window during a long operation: it disables
 * what it covers, counts seconds, shows two progress bars and asks before the user may abort. init
 * builds a new window per test and puts a scripted service in place of real message boxes, so a
 * question is answered at once. Showing the window starts its state (timer, cursor, bar limits),
 * and UkryjSerwerOknoCzekania ends it and enables the covered windows. cleanup then checks that
 * neither the global pointer nor the wait cursor is left behind.
 */
#include "SerwerOknoCzekania.h"

#include "MessageBoxService.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <memory>

namespace {

struct Question {
    QString title;
    QString text;
    int style;
};

// Answers every question at once with a preset value and keeps a record of what was asked. The
// test sets answer, and whileOpen if something should happen during the question, before it causes
// one.
class ScriptedMessageBoxes : public IMessageBoxService {
public:
    MessageBoxAnswer answer = MessageBoxAnswer::Cancel;
    std::function<void()> whileOpen;
    QList<Question> asked;

    MessageBoxAnswer show(const QString &title, const QString &text, int style, bool) override
    {
        asked.append({title, text, style});
        // Runs at the moment when a real box would be open, so a test can let the operation end in
        // the middle of the question.
        if (whileOpen)
            whileOpen();
        return answer;
    }
};

// The type is qint64 so that steps can stand in the same QList as the bar numbers and values.
enum BarStep : qint64 { SetMax, Reset, Add, Set };

// Reads the list as triples of step, bar and value: SetMax, 1, 30000 sets the maximum of bar 1 to
// 30000. Reset has no use for a value but still needs one in the list, or the triples after it
// would shift. An incomplete triple at the end is ignored.
void runBarSteps(TFormSerwerOknoCzekania *w, const QList<qint64> &steps)
{
    for (qsizetype i = 0; i + 2 < steps.size(); i += 3) {
        const int bar = int(steps.at(i + 1));
        const qint64 value = steps.at(i + 2);
        switch (steps.at(i)) {
        case SetMax: w->UstawWartoscMaksymalnaPaskaPostepu(bar, value); break;
        case Reset: w->WyzerujPasekPostepu(bar); break;
        case Add: w->DodajDoWartosciPaskaPostepu(bar, value); break;
        case Set: w->UstawDoWartosciPaskaPostepu(bar, value); break;
        }
    }
}

// The control shows the stored fraction and never turns into a busy indicator.
void verifyShownFraction(const QProgressBar *bar, qint64 max, qint64 pos)
{
    QCOMPARE(bar->minimum(), 0);
    // QProgressBar turns into a busy indicator when minimum and maximum are both 0. The control
    // therefore needs a positive maximum even when the stored one is 0.
    QVERIFY(bar->maximum() > 0);
    QVERIFY(bar->value() >= 0 && bar->value() <= bar->maximum());
    // A stored maximum of 0 counts as an empty bar, which also avoids dividing by zero.
    const double expected = max > 0 ? double(pos) / double(max) : 0.0;
    // The control works with int, so 64-bit amounts have to be scaled, and only the ratio can be
    // compared: 3000000000 of 6000000000 must show as 0.5. The tolerance leaves room for rounding
    // to whole steps.
    QVERIFY(qAbs(double(bar->value()) / bar->maximum() - expected) < 1e-6);
}

// The title bar button or Alt+F4, as the window system delivers it.
void closeAsTheUserDoes(QWidget *window)
{
    QCloseEvent event;
    // The spontaneous flag marks an event that comes from the window system. QWidget::close()
    // sends one without it, and that is how the two ways of closing differ.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // The event goes to the QWindow, which exists only after the widget has been shown.
    QApplication::sendEvent(window->windowHandle(), &event);
}

} // namespace

class TestWaitWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void centresOverTheCoveredWindow_data();
    void centresOverTheCoveredWindow();
    void enablesEveryCoveredWindowWhenItCloses_data();
    void enablesEveryCoveredWindowWhenItCloses();
    void showStartsAndCloseEndsItsState();
    void textsChangeOnlyWhileShowing();
    void barsComputeIn64BitsAndClamp_data();
    void barsComputeIn64BitsAndClamp();
    void userCloseAsksBeforeAborting_data();
    void userCloseAsksBeforeAborting();
    void programCloseDoesNotAsk();

private:
    TFormSerwerOknoCzekania *w = nullptr;
    // The global service refers to this object by address, so it is a member and outlives each
    // single test.
    ScriptedMessageBoxes boxes;
};

void TestWaitWindow::init()
{
    // Assigning a new object clears the answer, the callback and the questions of the previous
    // test but keeps the address.
    boxes = ScriptedMessageBoxes();
    MessageBoxes::setService(&boxes);
    w = new TFormSerwerOknoCzekania;
    FormSerwerOknoCzekania = w;
}

void TestWaitWindow::cleanup()
{
    delete w;
    w = nullptr;
    // Nothing here resets the global pointer, so it has to become empty through the deletion
    // itself.
    QVERIFY(!FormSerwerOknoCzekania);
    MessageBoxes::setService(nullptr);
    // Override cursors are stacked for the whole application; one left over would also be seen by
    // the following tests.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestWaitWindow::centresOverTheCoveredWindow_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("page"); // empty: the window itself is covered

    QTest::newRow("window") << QRect(100, 50, 800, 600) << QRect();
    // Both coordinates and sizes are odd, so halves get lost: the middle in x is 101 + 801 / 2 =
    // 101 + 400 = 501.
    QTest::newRow("odd sizes") << QRect(101, 51, 801, 601) << QRect();
    // Smaller than the wait window: each half is rounded on its own.
    QTest::newRow("small window") << QRect(500, 400, 301, 201) << QRect();
    QTest::newRow("page inside a window") << QRect(200, 100, 1000, 700) << QRect(50, 40, 601, 401);
}

void TestWaitWindow::centresOverTheCoveredWindow()
{
    QFETCH(QRect, window);
    QFETCH(QRect, page);

    QWidget top;
    top.setGeometry(window);
    QWidget *covered = &top;
    if (!page.isEmpty()) {
        // The page belongs to top and is destroyed with it.
        covered = new QWidget(&top);
        covered->setGeometry(page);
    }
    top.show();
    // The frame is final only once the window is on the screen, and the expected position below
    // depends on it.
    QVERIFY(QTest::qWaitForWindowExposed(&top));

    w->PokazSerwerOknoCzekania(covered);

    QVERIFY(w->isVisible());
    QVERIFY(!covered->isEnabled());
    QCOMPARE(w->NaCzymPokazalem.data(), covered);
    // A window of its own is measured with its title bar and borders. A page has none, and its
    // position is relative to the parent, so it is mapped to screen coordinates first.
    const QRect over = page.isEmpty() ? top.frameGeometry()
                                      : QRect(covered->mapToGlobal(QPoint(0, 0)), covered->size());
    const QSize own = w->frameGeometry().size();
    // Each width is halved before subtracting. For an area 301 wide and a wait window 400 wide
    // that gives 150 - 200 = -50, while halving the difference, -99 / 2, would give -49.
    QCOMPARE(w->frameGeometry().topLeft(),
             QPoint(over.left() + over.width() / 2 - own.width() / 2,
                    over.top() + over.height() / 2 - own.height() / 2));

    w->UkryjSerwerOknoCzekania();
    QVERIFY(covered->isEnabled());
}

void TestWaitWindow::enablesEveryCoveredWindowWhenItCloses_data()
{
    QTest::addColumn<QList<int>>("shownOver"); // indices of the windows, in order
    QTest::addColumn<int>("freed");            // window freed while waiting, or -1

    QTest::newRow("one window") << QList<int>{0} << -1;
    QTest::newRow("two windows") << QList<int>{0, 1} << -1;
    // The same window may be covered twice, and a single close must still enable it.
    QTest::newRow("same window twice") << QList<int>{0, 0} << -1;
    QTest::newRow("first page freed while waiting") << QList<int>{0, 1} << 0;
    QTest::newRow("last page freed while waiting") << QList<int>{0, 1} << 1;
}

void TestWaitWindow::enablesEveryCoveredWindowWhenItCloses()
{
    QFETCH(QList<int>, shownOver);
    QFETCH(int, freed);

    // QPointer turns null when its widget is deleted, which lets the checks below tell a freed
    // window from a living one. The third window is not covered in any row and must stay enabled
    // throughout.
    QList<QPointer<QWidget>> windows;
    for (int i = 0; i < 3; ++i) {
        windows.append(new QWidget);
        windows.last()->show();
    }
    for (int i : shownOver)
        w->PokazSerwerOknoCzekania(windows.at(i));

    // Showing over a second window does not release the first; both stay disabled until the close.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(windows.at(i)->isEnabled(), !shownOver.contains(i));
    QCOMPARE(w->NaCzymPokazalem.data(), windows.at(shownOver.last()).data());

    // Deleted while the wait window still has it on record; closing must pass over it and enable
    // the others.
    if (freed >= 0)
        delete windows.at(freed).data();
    w->UkryjSerwerOknoCzekania();

    QVERIFY(!w->isVisible());
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(windows.at(i).isNull(), i == freed);
        if (windows.at(i))
            QVERIFY(windows.at(i)->isEnabled());
    }
    // The entry of a freed window is null by now, and deleting null does nothing.
    qDeleteAll(windows);
}

void TestWaitWindow::showStartsAndCloseEndsItsState()
{
    QWidget first, second;
    first.show();
    second.show();
    // These values are set before showing so that the checks below prove that showing replaces
    // them.
    w->UstawWartoscMaksymalnaPaskaPostepu(1, 50000);
    w->UstawDoWartosciPaskaPostepu(1, 20000);
    w->Status->setText(QStringLiteral("3"));

    w->PokazSerwerOknoCzekania(&first);
    QCOMPARE(w->windowTitle(), QStringLiteral("Kestrova - Operacja w toku"));
    QCOMPARE(w->Licznik, 1);
    QCOMPARE(w->Label1->text(), QStringLiteral("1"));
    QCOMPARE(w->Status->text(), QStringLiteral("1"));
    QVERIFY(w->TimerLicznik->isActive());
    QCOMPARE(w->TimerLicznik->interval(), 1000);
    QVERIFY(w->ActivityIndicator1->Animate());
    // Showing gives bar 2 a maximum of 20000 straight away, while bar 1 stays at 0 until a request
    // raises it.
    QCOMPARE(w->MaksimumPaskaPostepu(2), 20000);
    QCOMPARE(w->MaksimumPaskaPostepu(1), 0);
    QCOMPARE(w->WartoscPaskaPostepu(1), 0);
    QCOMPARE(w->WartoscPaskaPostepu(2), 0);
    QCOMPARE(w->RzFieldStatus1->text(), QString()); // no queue
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // The timer's handler is called directly, which saves waiting two seconds: 1 becomes 2, then
    // 3.
    w->TimerLicznikTimer();
    w->TimerLicznikTimer();
    QCOMPARE(w->Label1->text(), QStringLiteral("3"));

    // Shown again while showing: the running count goes on, one cursor only.
    w->PokazSerwerOknoCzekania(&second);
    QCOMPARE(w->Licznik, 3);

    // One close ends both showings. Had the second one put another cursor on the stack, one would
    // remain and the cursor check below would fail.
    w->UkryjSerwerOknoCzekania();
    QVERIFY(!w->isVisible());
    QVERIFY(w->ZamknacCzyNie);
    QVERIFY(!w->TimerLicznik->isActive());
    QVERIFY(!w->ActivityIndicator1->Animate());
    QCOMPARE(w->Licznik, 1);
    QCOMPARE(w->MaksimumPaskaPostepu(1), 0);
    QCOMPARE(w->MaksimumPaskaPostepu(2), 0);
    QVERIFY(!QGuiApplication::overrideCursor());

    // Closing again while already hidden must change nothing, and the cursor must not be restored
    // a second time.
    w->UkryjSerwerOknoCzekania();
    w->close();
    QVERIFY(!QGuiApplication::overrideCursor());

    // The address comes from a callback that may be unset; the first showing above ran without it
    // and left the field empty.
    w->AdresSerwera = [] { return QStringLiteral("10.0.0.7"); };
    w->PokazSerwerOknoCzekania(&first);
    QCOMPARE(w->RzFieldStatus1->text(), QStringLiteral("10.0.0.7"));
    QCOMPARE(w->Label1->text(), QStringLiteral("1"));
    w->UkryjSerwerOknoCzekania();
}

void TestWaitWindow::textsChangeOnlyWhileShowing()
{
    // Texts set while the window is hidden are discarded and do not turn up at the next showing.
    w->EdytujNapis(QStringLiteral("Pobieranie listy kont"));
    w->ZmienNapisStatus(QStringLiteral("2"));
    QCOMPARE(w->LabelStatus->text(), QString());
    QCOMPARE(w->Status->text(), QStringLiteral("1"));

    // Without a window to cover, the wait window still appears and takes texts.
    w->PokazSerwerOknoCzekania(nullptr);
    w->EdytujNapis(QStringLiteral("Pobieranie listy kont"));
    w->ZmienNapisStatus(QStringLiteral("2"));
    QCOMPARE(w->LabelStatus->text(), QStringLiteral("Pobieranie listy kont"));
    QCOMPARE(w->Status->text(), QStringLiteral("2"));
    w->UkryjSerwerOknoCzekania();
}

void TestWaitWindow::barsComputeIn64BitsAndClamp_data()
{
    QTest::addColumn<QList<qint64>>("steps"); // step, bar, value; repeated
    QTest::addColumn<qint64>("queueMax");
    QTest::addColumn<qint64>("queuePos");
    QTest::addColumn<qint64>("bytesMax");
    QTest::addColumn<qint64>("bytesPos");

    QTest::newRow("three requests, two steps")
        << QList<qint64>{SetMax, 1, 30000, Add, 1, 5000, Add, 1, 5000} << qint64(30000)
        << qint64(10000) << qint64(20000) << qint64(0);
    // Bar 1 starts with a maximum of 0, so every position is clamped to 0 until a maximum is set.
    QTest::newRow("step before any request")
        << QList<qint64>{Add, 1, 5000} << qint64(0) << qint64(0) << qint64(20000) << qint64(0);
    // 300000 * 10000 is 3000000000, above the Int32 limit of 2147483647. Kept in 64 bits it is
    // clamped to the maximum of 20000; wrapped to 32 bits it would be negative and end at 0.
    QTest::newRow("block of bytes times 10000 beyond Int32")
        << QList<qint64>{Add, 2, 300000LL * 10000} << qint64(0) << qint64(0) << qint64(20000)
        << qint64(20000);
    QTest::newRow("set beyond the maximum")
        << QList<qint64>{Set, 2, 25000} << qint64(0) << qint64(0) << qint64(20000) << qint64(20000);
    // 5000 - 9000 is -4000, which is raised to 0.
    QTest::newRow("below zero")
        << QList<qint64>{Set, 2, 5000, Add, 2, -9000} << qint64(0) << qint64(0) << qint64(20000)
        << qint64(0);
    // The position drops from 15000 to 10000 with the lower maximum and stays there when the
    // maximum rises again; the old value is not remembered.
    QTest::newRow("lower maximum clamps the position")
        << QList<qint64>{Set, 2, 15000, SetMax, 2, 10000, SetMax, 2, 20000} << qint64(0)
        << qint64(0) << qint64(20000) << qint64(10000);
    QTest::newRow("maximum beyond Int32")
        << QList<qint64>{SetMax, 1, 6000000000LL, Set, 1, 3000000000LL} << qint64(6000000000LL)
        << qint64(3000000000LL) << qint64(20000) << qint64(0);
    // The second addition would go beyond the 64-bit range, so the limit must be applied without
    // first forming the sum.
    QTest::newRow("additions saturate")
        << QList<qint64>{SetMax, 1, INT64_MAX, Add, 1, INT64_MAX, Add, 1, INT64_MAX}
        << qint64(INT64_MAX) << qint64(INT64_MAX) << qint64(20000) << qint64(0);
    // A negative maximum is stored as 0.
    QTest::newRow("negative maximum")
        << QList<qint64>{SetMax, 2, -1} << qint64(0) << qint64(0) << qint64(0) << qint64(0);
    // Reset clears the position only; the maximum of both bars stays.
    QTest::newRow("reset")
        << QList<qint64>{SetMax, 1, 10000, Add, 1, 5000, Add, 2, 7000, Reset, 1, 0, Reset, 2, 0}
        << qint64(10000) << qint64(0) << qint64(20000) << qint64(0);
    // Only 1 and 2 name a bar; every step with 0, 3 or -1 leaves both bars as they were after
    // showing.
    QTest::newRow("other bar numbers ignored")
        << QList<qint64>{SetMax, 0, 5, Add, 3, 5, Set, -1, 5, Reset, 0, 0} << qint64(0) << qint64(0)
        << qint64(20000) << qint64(0);
}

void TestWaitWindow::barsComputeIn64BitsAndClamp()
{
    QFETCH(QList<qint64>, steps);
    QFETCH(qint64, queueMax);
    QFETCH(qint64, queuePos);
    QFETCH(qint64, bytesMax);
    QFETCH(qint64, bytesPos);

    // Showing sets the bars to their starting values, so the steps have to come after it.
    w->PokazSerwerOknoCzekania(nullptr);
    runBarSteps(w, steps);

    QCOMPARE(w->MaksimumPaskaPostepu(1), queueMax);
    QCOMPARE(w->WartoscPaskaPostepu(1), queuePos);
    QCOMPARE(w->MaksimumPaskaPostepu(2), bytesMax);
    QCOMPARE(w->WartoscPaskaPostepu(2), bytesPos);
    // The numbers are crossed: bar 1, the queue, is drawn by ProgressBar2, and bar 2, the bytes,
    // by ProgressBar1.
    verifyShownFraction(w->ProgressBar2, queueMax, queuePos);
    verifyShownFraction(w->ProgressBar1, bytesMax, bytesPos);
    w->UkryjSerwerOknoCzekania();
}

void TestWaitWindow::userCloseAsksBeforeAborting_data()
{
    QTest::addColumn<MessageBoxAnswer>("answer");
    QTest::addColumn<bool>("abortHides");       // the queue's abort closes the window itself
    QTest::addColumn<bool>("hiddenWhileAsking"); // the requests end while the box is open
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QStringList>("queueCalls");

    // The queue is paused in either case, then the task is aborted or the queue resumed, so a
    // paused queue is not left without a follow-up.
    const QStringList aborted{"WstrzymajKolejke", "PrzerwijZadanie"};
    const QStringList resumed{"WstrzymajKolejke", "WznowKolejke"};
    QTest::newRow("OK aborts") << MessageBoxAnswer::Ok << false << false << true << aborted;
    QTest::newRow("Cancel goes on") << MessageBoxAnswer::Cancel << false << false << false << resumed;
    // Only Ok aborts; dismissing the box counts as going on.
    QTest::newRow("close button of the box goes on")
        << MessageBoxAnswer::Closed << false << false << false << resumed;
    QTest::newRow("abort that closes the window itself")
        << MessageBoxAnswer::Ok << true << false << true << aborted;
    // The window is already gone when Cancel arrives. It must not come back, but the queue still
    // has to be resumed.
    QTest::newRow("requests end while asking, then Cancel")
        << MessageBoxAnswer::Cancel << false << true << true << resumed;
}

void TestWaitWindow::userCloseAsksBeforeAborting()
{
    QFETCH(MessageBoxAnswer, answer);
    QFETCH(bool, abortHides);
    QFETCH(bool, hiddenWhileAsking);
    QFETCH(bool, closed);
    QFETCH(QStringList, queueCalls);

    QStringList calls;
    connect(w, &TFormSerwerOknoCzekania::WstrzymajKolejke, this, [&] { calls << "WstrzymajKolejke"; });
    connect(w, &TFormSerwerOknoCzekania::WznowKolejke, this, [&] { calls << "WznowKolejke"; });
    connect(w, &TFormSerwerOknoCzekania::PrzerwijZadanie, this, [&] {
        calls << "PrzerwijZadanie";
        // Closes the window from inside its own signal, while the close event is still being
        // handled.
        if (abortHides)
            w->UkryjSerwerOknoCzekania();
    });
    boxes.answer = answer;
    if (hiddenWhileAsking)
        boxes.whileOpen = [this] { w->UkryjSerwerOknoCzekania(); };

    QWidget page;
    page.show();
    w->PokazSerwerOknoCzekania(&page);
    // The simulated close needs the native window, so the test waits until it is there.
    QVERIFY(QTest::qWaitForWindowExposed(w));

    // Returns only after the question has been answered and acted on, so the results can be
    // checked at once.
    closeAsTheUserDoes(w);

    // Exactly one question, even when the abort closes the window itself.
    QCOMPARE(boxes.asked.size(), 1);
    QCOMPARE(boxes.asked.first().title, QStringLiteral("Pytanie"));
    QCOMPARE(boxes.asked.first().text, QStringLiteral("Czy chcesz przerwać operacje?"));
    // The second button, Cancel, is the default, so pressing Enter by mistake does not abort the
    // operation.
    QCOMPARE(boxes.asked.first().style, MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2 | MB_TOPMOST);
    QCOMPARE(calls, queueCalls);
    // Visibility, the covered page, the timer and the cursor must change together; a mix would
    // leave the page disabled behind a hidden window, for example.
    QCOMPARE(w->isVisible(), !closed);
    QCOMPARE(w->ZamknacCzyNie, closed);
    QCOMPARE(page.isEnabled(), closed);
    QCOMPARE(w->TimerLicznik->isActive(), !closed);
    QCOMPARE(QGuiApplication::overrideCursor() != nullptr, !closed);

    // Ends the rows in which the window stayed open; in the others it is hidden already and the
    // call changes nothing.
    w->UkryjSerwerOknoCzekania();
    QVERIFY(page.isEnabled());
}

void TestWaitWindow::programCloseDoesNotAsk()
{
    QWidget page;
    page.show();
    w->PokazSerwerOknoCzekania(&page);

    // A close from the program is refused without a question, because the operation is still
    // running. Only UkryjSerwerOknoCzekania takes the window away.
    w->close();
    QVERIFY(w->isVisible());
    QVERIFY(!page.isEnabled());

    w->UkryjSerwerOknoCzekania();
    QVERIFY(!w->isVisible());
    QVERIFY(page.isEnabled());
    QVERIFY(boxes.asked.isEmpty());
}

// The test class is declared in a .cpp file, so the moc output with its slot table has to be
// included at the end of that same file.
QTEST_MAIN(TestWaitWindow)
#include "tst_waitwindow.moc"
