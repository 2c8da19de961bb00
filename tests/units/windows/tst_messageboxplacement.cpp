/*
 * Checks where a message box is put: centred over certain windows, at the top left corner
 * otherwise, or wherever the system chooses. The geometry is tested on plain numbers first, then
 * the choice of windows that get centring, and last a real box whose position is compared with the
 * result of that same geometry function. The test windows come from makeWindow, which turns a kind
 * from the data tables into a widget.
 */
#include "MessageBoxWaiter.h"
#include "MessageBoxPlacement.h"
#include "MessageBoxPrompter.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

// Stand-ins with the class names of a centring window and of a window that is
// not one (the real windows live elsewhere).
namespace stand_in {
// Q_OBJECT gives each of these classes its own name in the meta-object; without it the meta-object
// would report the name of the base class.
class TFormSerwerNoweUrzadzenie : public QWidget {
    Q_OBJECT
};
class TFormSerwerEdycjaUrzadzenia : public QWidget {
    Q_OBJECT
};
class TFormStartZTestu : public TFormSerwerNoweUrzadzenie {
    Q_OBJECT
};
} // namespace stand_in

namespace {

// The caller owns the window. A kind without a class of its own, such as "registered" or "other",
// gives a plain QWidget.
std::unique_ptr<QWidget> makeWindow(const QString &kind)
{
    std::unique_ptr<QWidget> w;
    if (kind == "add-device")
        w = std::make_unique<stand_in::TFormSerwerNoweUrzadzenie>();
    else if (kind == "edit-device")
        w = std::make_unique<stand_in::TFormSerwerEdycjaUrzadzenia>();
    else if (kind == "derived")
        w = std::make_unique<stand_in::TFormStartZTestu>();
    else
        w = std::make_unique<QWidget>();
    // The class of this widget says nothing about centring, so only the registration can make it
    // count as a centring window.
    if (kind == "registered")
        MessageBoxPlacement::registerWindow(w.get());
    return w;
}
} // namespace

class tst_MessageBoxPlacement : public QObject {
    Q_OBJECT
private slots:
    void geometry_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QPoint>("corner");
        // The corner is the window's corner plus half the difference in size: 100 + (400 - 200) /
        // 2 = 200 and 100 + (300 - 100) / 2 = 200.
        QTest::newRow("centred") << true << QRect(100, 100, 400, 300) << QSize(200, 100) << QPoint(200, 200);
        // (401 - 200) / 2 is 100.5 and becomes 100, so x is 10 + 100 = 110; likewise y is 20 + 100
        // = 120.
        QTest::newRow("odd halves round down") << true << QRect(10, 20, 401, 301) << QSize(200, 100)
                                               << QPoint(110, 120);
        // (100 - 301) / 2 becomes -100 and not -101, so x is 50 - 100 = -50, and (80 - 121) / 2
        // becomes -20, so y is 60 - 20 = 40. The negative x is not moved back to the screen edge.
        QTest::newRow("box larger: toward zero, negative offsets kept")
            << true << QRect(50, 60, 100, 80) << QSize(301, 121) << QPoint(-50, 40);
        QTest::newRow("box larger at the origin") << true << QRect(0, 0, 100, 80) << QSize(300, 200)
                                                  << QPoint(-100, -60);
        // Negative coordinates are ordinary on a screen to the left: -1000 + (500 - 100) / 2 =
        // -800.
        QTest::newRow("window left of the primary screen")
            << true << QRect(-1000, 10, 500, 400) << QSize(100, 50) << QPoint(-800, 185);
        QTest::newRow("no centring window") << false << QRect(100, 100, 400, 300) << QSize(200, 100)
                                            << QPoint(0, 0);
    }
    void geometry()
    {
        QFETCH(bool, listed);
        QFETCH(QRect, window);
        QFETCH(QSize, box);
        QFETCH(QPoint, corner);
        // An empty target means that no window asks for centring, and the box then belongs at (0,
        // 0).
        const std::optional<QRect> target = listed ? std::optional<QRect>(window) : std::nullopt;
        QCOMPARE(MessageBoxPlacement::WycentrujOknoKomunikatu(target, box), corner);
    }

    void centringWindows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("centring");
        QTest::newRow("add-device dialog") << "add-device" << true;
        QTest::newRow("edit-device dialog") << "edit-device" << false;
        // Centring is inherited: a subclass counts although its own name differs from the listed
        // one.
        QTest::newRow("derived from a listed class") << "derived" << true;
        QTest::newRow("registered window") << "registered" << true;
        QTest::newRow("other window") << "other" << false;
    }
    void centringWindows()
    {
        QFETCH(QString, kind);
        QFETCH(bool, centring);
        const std::unique_ptr<QWidget> w = makeWindow(kind);
        QCOMPARE(MessageBoxPlacement::isCentringWindow(w.get()), centring);
    }

    void realBoxGoesWhereTheGeometrySays_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("systemPlacement");
        QTest::newRow("over the add-device dialog") << "add-device" << false;
        QTest::newRow("edit-device dialog: top-left") << "edit-device" << false;
        QTest::newRow("system placement") << "edit-device" << true;
    }
    void realBoxGoesWhereTheGeometrySays()
    {
        QFETCH(QString, kind);
        QFETCH(bool, systemPlacement);
        const std::unique_ptr<QWidget> window = makeWindow(kind);
        window->setGeometry(120, 90, 520, 380);
        window->show();
        window->activateWindow();
        // centringTarget() takes no window as argument, so the test window must really be the
        // active one before it is asked.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(QApplication::activeWindow(), window.get());

        // Asked before the box opens, because the box would become the active window itself.
        const std::optional<QRect> target = MessageBoxPlacement::centringTarget();
        QCOMPARE(target.has_value(), MessageBoxPlacement::isCentringWindow(window.get()));
        QRect boxFrame;
        // Must be set up before show(), which does not return until the box has been answered. The
        // frame is read before the click, while the box is still on the screen.
        whenBoxShows([&](QMessageBox *box) {
            boxFrame = box->frameGeometry();
            box->button(QMessageBox::Ok)->click();
        });
        MessageBoxPrompter prompter;
        QCOMPARE(prompter.show(QStringLiteral("Błąd"), QStringLiteral("Nie udało się zapisać zmian."),
                               MB_TOPMOST | MB_ICONERROR, systemPlacement),
                 MessageBoxAnswer::Ok);
        QVERIFY(boxFrame.isValid());
        // The size of a real box depends on its text and the style of the desktop, so the expected
        // corner is worked out from the measured size.
        const QPoint placed = MessageBoxPlacement::WycentrujOknoKomunikatu(target, boxFrame.size());
        if (systemPlacement)
            QVERIFY2(boxFrame.topLeft() != placed, "a box with the system's placement is not moved");
        else
            QCOMPARE(boxFrame.topLeft(), placed);
        // If the centred corner happened to be (0, 0), this test could not tell centring from the
        // top left placement.
        if (target)
            QVERIFY(placed != QPoint(0, 0));
    }
};

QTEST_MAIN(tst_MessageBoxPlacement)
#include "tst_messageboxplacement.moc"
