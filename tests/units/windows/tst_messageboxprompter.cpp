/*
 * Checks how a Windows style value turns into a Qt message box and how the user's reaction turns
 * back into an answer. The table test opens one real box per row, notes its properties, answers it
 * by click, key or close, and compares everything afterwards. The other test asks from a worker
 * thread and checks that the box still belongs to the interface thread and that the answer travels
 * back. In both, the callback is handed to whenBoxShows before the box is requested, because the
 * request blocks until the box is gone.
 */
#include "MessageBoxWaiter.h"
#include "MessageBoxPrompter.h"
#include "SerwerFunkcje.h"

#include <QApplication>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <functional>


class tst_MessageBoxPrompter : public QObject {
    Q_OBJECT
private slots:
    void boxFollowsTheStyleBits_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("topMost");
        QTest::addColumn<MessageBoxAnswer>("answer");
        const int okCancel = QMessageBox::Ok | QMessageBox::Cancel;
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        // The icon and button bits are separate fields in one number: 32 for the question icon
        // plus 1 for OK and Cancel.
        const int question = MB_ICONQUESTION | MB_OKCANCEL; // 33
        const int topYesNo = MB_TOPMOST | MB_ICONQUESTION | MB_YESNO;
        QTest::newRow("33 OK") << question << "click first" << int(QMessageBox::Question) << okCancel
                               << false << MessageBoxAnswer::Ok;
        QTest::newRow("33 Cancel") << question << "click second" << int(QMessageBox::Question)
                                   << okCancel << false << MessageBoxAnswer::Cancel;
        // Escape and the close button count as Cancel where the box has one.
        QTest::newRow("33 Escape") << question << "escape" << int(QMessageBox::Question) << okCancel
                                   << false << MessageBoxAnswer::Cancel;
        QTest::newRow("33 close") << question << "close" << int(QMessageBox::Question) << okCancel
                                  << false << MessageBoxAnswer::Cancel;
        QTest::newRow("33 Enter") << question << "enter" << int(QMessageBox::Question) << okCancel
                                  << false << MessageBoxAnswer::Ok;
        // MB_DEFBUTTON2 moves the default to the second button, so the same Enter key now answers
        // Cancel and not Ok.
        QTest::newRow("33 second default, Enter") << (question | MB_DEFBUTTON2) << "enter"
                                                  << int(QMessageBox::Question) << okCancel << false
                                                  << MessageBoxAnswer::Cancel;
        // With a single OK button, Escape and close both answer Ok; the caller does not get a
        // separate result for a dismissed box.
        QTest::newRow("16 Escape") << int(MB_ICONERROR) << "escape" << int(QMessageBox::Critical)
                                   << int(QMessageBox::Ok) << false << MessageBoxAnswer::Ok;
        QTest::newRow("16 close") << int(MB_ICONERROR) << "close" << int(QMessageBox::Critical)
                                  << int(QMessageBox::Ok) << false << MessageBoxAnswer::Ok;
        QTest::newRow("top-most warning close") << int(MB_TOPMOST | MB_ICONWARNING) << "close"
                                                << int(QMessageBox::Warning) << int(QMessageBox::Ok)
                                                << true << MessageBoxAnswer::Ok;
        QTest::newRow("top-most information") << int(MB_TOPMOST | MB_ICONINFORMATION) << "enter"
                                              << int(QMessageBox::Information) << int(QMessageBox::Ok)
                                              << true << MessageBoxAnswer::Ok;
        QTest::newRow("yes/no Yes") << topYesNo << "click first" << int(QMessageBox::Question) << yesNo
                                    << true << MessageBoxAnswer::Yes;
        // There is no Cancel here, so closing the box has to give the declining answer, No.
        QTest::newRow("yes/no close") << topYesNo << "close" << int(QMessageBox::Question) << yesNo
                                      << true << MessageBoxAnswer::No;
        QTest::newRow("yes/no second default, Enter") << (topYesNo | MB_DEFBUTTON2) << "enter"
                                                      << int(QMessageBox::Question) << yesNo << true
                                                      << MessageBoxAnswer::No;
        const int yesNoCancel = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        const int topYesNoCancel = MB_TOPMOST | MB_ICONQUESTION | MB_YESNOCANCEL;
        QTest::newRow("yes/no/cancel Yes") << topYesNoCancel << "click first" << int(QMessageBox::Question)
                                           << yesNoCancel << true << MessageBoxAnswer::Yes;
        // Once Cancel exists, dismissing the box gives Cancel and no longer No.
        QTest::newRow("yes/no/cancel Escape") << topYesNoCancel << "escape" << int(QMessageBox::Question)
                                              << yesNoCancel << true << MessageBoxAnswer::Cancel;
        QTest::newRow("yes/no/cancel close") << topYesNoCancel << "close" << int(QMessageBox::Question)
                                             << yesNoCancel << true << MessageBoxAnswer::Cancel;
        // MB_OK is zero, so this style has no bits set: no icon, a lone OK button, and not
        // top-most.
        QTest::newRow("no icon bits") << int(MB_OK) << "enter" << int(QMessageBox::NoIcon)
                                      << int(QMessageBox::Ok) << false << MessageBoxAnswer::Ok;
    }
    void boxFollowsTheStyleBits()
    {
        QFETCH(int, style);
        QFETCH(QString, action);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(bool, topMost);
        QFETCH(MessageBoxAnswer, answer);
        // The tags are there on purpose: the box must show them as typed and not turn the word
        // bold.
        const QString text = QStringLiteral("Serwer odpowiedział: <b>błąd</b>");
        // The box is read and answered first and checked afterwards, so a failed
        // check cannot leave it open.
        struct Seen {
            bool shown = false;
            QString title, text;
            Qt::TextFormat format = Qt::AutoText;
            bool parentless = false, modal = false, topMost = false;
            // -1 matches no icon or button set, whereas 0 is QMessageBox::NoIcon and could hide
            // that nothing was read.
            int icon = -1, buttons = -1;
        } seen;
        whenBoxShows([&](QMessageBox *box) {
            // The values are assigned by position, so their order must follow the declaration of
            // the members in Seen.
            seen = {true, box->windowTitle(), box->text(), box->textFormat(), !box->parentWidget(),
                    box->isModal(), box->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                    int(box->icon()), int(box->standardButtons())};
            // The mask keeps the one accepting button of the row: Ok | Cancel gives Ok, and Yes |
            // No gives Yes.
            QAbstractButton *first = box->button(QMessageBox::StandardButton(
                buttons & (QMessageBox::Ok | QMessageBox::Yes)));
            // With OK alone the mask gives zero and no button is found. With Yes, No and Cancel it
            // keeps two bits, so "click second" is used only in rows with exactly two buttons.
            QAbstractButton *second = box->button(QMessageBox::StandardButton(
                buttons & (QMessageBox::Cancel | QMessageBox::No)));
            // The last branch closes the box for every action not handled above, also for a click
            // whose button is missing. The box therefore ends in each case and show() can return.
            if (action == "click first" && first)
                first->click();
            else if (action == "click second" && second)
                second->click();
            else if (action == "escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (action == "enter")
                QTest::keyClick(box, Qt::Key_Return);
            else
                box->close();
        });
        MessageBoxPrompter prompter;
        // Blocks in the box while the callback above runs, so seen is filled in by the time the
        // next line reads it.
        QCOMPARE(prompter.show(QStringLiteral("Pytanie"), text, style), answer);
        // Checked before the other members, since they hold only their defaults if the callback
        // did not run.
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("Pytanie"));
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.format, Qt::PlainText);
        QVERIFY(seen.parentless);
        QVERIFY(seen.modal);
        QCOMPARE(seen.icon, icon);
        QCOMPARE(seen.buttons, buttons);
        QCOMPARE(seen.topMost, topMost);
    }

    void komunikatFromAnotherThreadIsShownOnTheInterfaceThread()
    {
        // Komunikat takes no prompter as argument; it reaches this one through the service that
        // install() sets.
        MessageBoxPrompter *prompter = MessageBoxPrompter::install();
        QCOMPARE(MessageBoxes::service(), prompter);
        QThread *boxThread = nullptr;
        whenBoxShows([&](QMessageBox *box) {
            boxThread = box->thread();
            box->button(QMessageBox::Yes)->click();
        });
        // -1 shows that no answer has arrived. The value is atomic because the worker writes it
        // and this thread reads it.
        std::atomic<int> result{-1};
        QThread *worker = QThread::create([&] {
            result = TServerFunctions::Komunikat(QStringLiteral("Pytanie"), QStringLiteral("Ponowić?"),
                                                 MB_TOPMOST | MB_ICONQUESTION | MB_YESNO);
        });
        worker->start();
        // This wait keeps processing events, and the box needs that to appear and be clicked on
        // this thread. A plain worker->wait() would block the thread the worker is waiting for,
        // and neither would go on.
        QTRY_VERIFY(worker->isFinished());
        // Deleted only once finished, as destroying a running QThread ends the program.
        delete worker;
        // Yes reaches the caller of Komunikat as the number 1.
        QCOMPARE(result.load(), 1);
        // The worker asked, yet the box must live in the thread of the application object, because
        // Qt widgets may only be used there.
        QCOMPARE(boxThread, QCoreApplication::instance()->thread());
        // The service is global, so it is taken out again and does not reach into other tests.
        MessageBoxes::setService(nullptr);
    }
};

QTEST_MAIN(tst_MessageBoxPrompter)
#include "tst_messageboxprompter.moc"
