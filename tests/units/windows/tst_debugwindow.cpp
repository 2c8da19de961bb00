/*
 * Checks a log window that is fed through the free function DodajWpisDoLogu and not through the
 * window object. Every test gets its own shown window from init, writes entries, and reads them
 * back as table cells through rows and cell. The tests cover how an entry is split over rows, what
 * happens while the window is hidden, writes from several threads, the placement on the screen,
 * and the two tool buttons.
 */
#include "Log.h"
#include "SerwerZawartoscDebug.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QToolButton>
#include <QTableView>
#include <QtTest>

#include <memory>
#include <vector>

class tst_DebugWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TFormSerwerZawartoscDebug> window;

    QAbstractItemModel *rows() const { return window->ListView5->model(); }
    QString cell(int row, int column) const { return rows()->index(row, column).data().toString(); }

private slots:
    // The window has to be visible before a test writes anything, because entries are dropped
    // while it is hidden.
    void init()
    {
        window = std::make_unique<TFormSerwerZawartoscDebug>();
        window->show();
    }
    // Destroying the window here gives the next test an empty table, so row counts can be compared
    // with absolute numbers.
    void cleanup() { window.reset(); }

    void entryBecomesRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("texts");
        const QString a122(122, QLatin1Char('a'));
        const QString b122(122, QLatin1Char('b'));
        // The first row holds the kind, " : " and up to 122 characters of the message, and each
        // further row holds the next 122 at most. The prefix does not use up any of the 122: a
        // message of 123 characters leaves one for the second row, and 300 gives 122 + 122 + 56.
        QTest::newRow("short") << "POST" << "getUsers" << QStringList{"POST : getUsers"};
        QTest::newRow("122 characters") << "ANS" << a122 << QStringList{"ANS : " + a122};
        QTest::newRow("123 characters") << "ANS" << a122 + "z" << QStringList{"ANS : " + a122, "z"};
        QTest::newRow("244 characters") << "ANS" << a122 + b122 << QStringList{"ANS : " + a122, b122};
        QTest::newRow("300 characters") << "QUEST" << a122 + b122 + QString(56, QLatin1Char('c'))
                                        << QStringList{"QUEST : " + a122, b122, QString(56, QLatin1Char('c'))};
        // The separator stays even when the kind or the message is empty, so an entry takes up at
        // least one row.
        QTest::newRow("empty kind") << "" << "Zażółć" << QStringList{" : Zażółć"};
        QTest::newRow("empty message") << "ERROR_APP" << "" << QStringList{"ERROR_APP : "};
    }
    void entryBecomesRows()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QStringList, texts);

        DodajWpisDoLogu(kind, message);

        // The count is compared without running the event loop, so an entry written on the
        // interface thread must be in the model when the call returns.
        QCOMPARE(rows()->rowCount(), texts.size());
        static const QRegularExpression time(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$"));
        QVERIFY2(time.match(cell(0, 0)).hasMatch(), qPrintable(cell(0, 0)));
        for (int r = 0; r < texts.size(); ++r) {
            QCOMPARE(cell(r, 1), texts.at(r));
            // Only the first row of an entry carries the time; an empty time cell marks a
            // continuation row.
            if (r > 0)
                QCOMPARE(cell(r, 0), QString());
        }
    }

    void entriesWhileHiddenAreDropped()
    {
        window->hide();
        DodajWpisDoLogu(QStringLiteral("POST"), QStringLiteral("while hidden"));
        window->show();
        DodajWpisDoLogu(QStringLiteral("POST"), QStringLiteral("while showing"));
        QCOMPARE(rows()->rowCount(), 1);
        QCOMPARE(cell(0, 1), QStringLiteral("POST : while showing"));

        // A window that was constructed but not shown must stay empty too, even though another
        // window is visible at that moment.
        TFormSerwerZawartoscDebug neverShown;
        DodajWpisDoLogu(QStringLiteral("POST"), QStringLiteral("not shown"));
        QCOMPARE(neverShown.ListView5->model()->rowCount(), 0);
    }

    // Each entry of 3 rows is written from worker threads at once; its rows must stay together.
    void rowsOfEntriesFromThreadsStayTogether()
    {
        constexpr int threads = 4, entries = 60;
        std::vector<std::unique_ptr<QThread>> workers;
        for (int t = 0; t < threads; ++t) {
            // Every thread repeats a letter of its own, 'A' to 'D', so any row tells which thread
            // wrote it.
            const QString message(300, QChar(u'A' + t));
            workers.emplace_back(QThread::create([message] {
                for (int i = 0; i < entries; ++i)
                    DodajWpisDoLogu(QStringLiteral("ANS"), message);
            }));
            workers.back()->start();
        }
        // wait() blocks this thread without running its event loop, so the workers must be able to
        // finish without help from the interface thread.
        for (auto &w : workers)
            QVERIFY(w->wait(10000));
        // The retrying compare does process events, which gives queued rows time to arrive: 4
        // threads * 60 entries * 3 rows = 720.
        QTRY_COMPARE(rows()->rowCount(), threads * entries * 3);

        for (int r = 0; r < rows()->rowCount(); r += 3) {
            QVERIFY(!cell(r, 0).isEmpty());
            // The last character of the first row is already the thread's letter, since "ANS : "
            // stands only at the front. The next two rows must repeat it 122 and 56 times, or
            // another entry has come between them.
            const QChar tag = cell(r, 1).back();
            QCOMPARE(cell(r + 1, 1), QString(122, tag));
            QCOMPARE(cell(r + 2, 1), QString(56, tag));
            QVERIFY(cell(r + 1, 0).isEmpty() && cell(r + 2, 0).isEmpty());
        }
    }

    void controlsAndPlacement()
    {
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(window->RzToolButton4->toolTip(), QStringLiteral("Wyczyść listę"));
        QCOMPARE(window->RzToolButton9->toolTip(), QStringLiteral("Screenshot do schowka"));
        QCOMPARE(rows()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Czas"));
        QCOMPARE(rows()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Treść"));
        QCOMPARE(window->ListView5->columnWidth(0), 60);

        // The window sits in the bottom left corner of the whole screen, not of the area left free
        // by a task bar, and its frame is counted in.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(window->frameGeometry().left(), screen.left());
        QCOMPARE(window->frameGeometry().bottom(), screen.bottom());
    }

    void toolsClearAndCopy()
    {
        // 130 characters make two rows, 122 + 8, so clearing has to remove continuation rows as
        // well.
        DodajWpisDoLogu(QStringLiteral("POST"), QString(130, QLatin1Char('x')));
        QCOMPARE(rows()->rowCount(), 2);

        // Emptied first, so an image left over from earlier cannot pass for the screenshot.
        QGuiApplication::clipboard()->clear();
        window->RzToolButton9->click();
        const QImage shot = QGuiApplication::clipboard()->image();
        QVERIFY(!shot.isNull());
        // The image is measured in device pixels and the panel in logical ones. At a ratio of 2,
        // an 800 x 600 image stands for a panel of 400 x 300.
        QCOMPARE(shot.size() / shot.devicePixelRatio(), window->Panel1->size());

        window->RzToolButton4->click();
        QCOMPARE(rows()->rowCount(), 0);
        // Clearing must not detach the window from the log; the next entry still has to arrive.
        DodajWpisDoLogu(QStringLiteral("POST"), QStringLiteral("after clearing"));
        QCOMPARE(rows()->rowCount(), 1);
    }
};

QTEST_MAIN(tst_DebugWindow)
#include "tst_debugwindow.moc"
