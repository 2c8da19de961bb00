#pragma once
// The hour-glass cursor for the length of a call.

#include <QApplication>

struct KursorOczekiwania {
    KursorOczekiwania() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~KursorOczekiwania() { QApplication::restoreOverrideCursor(); }
    KursorOczekiwania(const KursorOczekiwania &) = delete;
    KursorOczekiwania &operator=(const KursorOczekiwania &) = delete;
};
