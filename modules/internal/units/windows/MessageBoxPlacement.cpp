/*
 * Picks the place of a message box in two steps: centringTarget yields the active window's frame
 * if that window is marked or has a listed class, and WycentrujOknoKomunikatu turns the frame, or
 * its absence, into a corner.
 */
#include "MessageBoxPlacement.h"

#include <QApplication>
#include <QByteArrayView>
#include <QMetaObject>
#include <QWidget>

namespace MessageBoxPlacement {

namespace {
constexpr char RegisteredProperty[] = "kestrovaCentresMessageBoxes";

// Walks up the meta-object chain, so a derived class matches through its base. A class without
// Q_OBJECT reports its base's name and cannot match by its own.
bool isListedClass(const QMetaObject *meta)
{
    for (; meta; meta = meta->superClass()) {
        QByteArrayView name(meta->className());
        // className() includes the namespace: "A::TFormStart" is compared as "TFormStart".
        const qsizetype scope = name.lastIndexOf(QByteArrayView("::"));
        if (scope >= 0)
            name = name.sliced(scope + 2);
        for (const char *listed : CentringWindowClasses) {
            if (name == QByteArrayView(listed))
                return true;
        }
    }
    return false;
}
} // namespace

void registerWindow(QWidget *window)
{
    if (window)
        window->setProperty(RegisteredProperty, true);
}

bool isCentringWindow(const QWidget *window)
{
    if (!window)
        return false;
    return window->property(RegisteredProperty).toBool() || isListedClass(window->metaObject());
}

QPoint WycentrujOknoKomunikatu(const std::optional<QRect> &activeWindow, const QSize &box)
{
    // For a frame with left 100 and width 400, a box 501 wide gets -101 / 2 = -50, so x = 50.
    if (!activeWindow)
        return QPoint(0, 0);
    // Integer division truncates toward zero, as the placement rule wants.
    return QPoint(activeWindow->left() + (activeWindow->width() - box.width()) / 2,
                  activeWindow->top() + (activeWindow->height() - box.height()) / 2);
}

std::optional<QRect> centringTarget()
{
    const QWidget *active = QApplication::activeWindow();
    if (!isCentringWindow(active))
        return std::nullopt;
    return active->frameGeometry();
}

} // namespace MessageBoxPlacement
