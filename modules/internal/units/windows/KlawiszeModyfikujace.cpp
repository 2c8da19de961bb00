#include "KlawiszeModyfikujace.h"

#include <QGuiApplication>

namespace {
bool held(Qt::KeyboardModifier key)
{
    // keyboardModifiers() follows the event queue, as a key-state test of the
    // queue should; queryKeyboardModifiers() would ask the device directly.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        && QGuiApplication::keyboardModifiers().testFlag(key);
}
} // namespace

bool CzyWcisnietyShift() { return held(Qt::ShiftModifier); }

bool CzyWcisnietyCtrl() { return held(Qt::ControlModifier); }
