/*
 * Polls every 5 ms with a timer, which keeps firing inside the box's own event loop while the
 * caller is blocked.
 */
#include "MessageBoxWaiter.h"

#include <QApplication>
#include <QTimer>

void whenBoxShows(const std::function<void(QMessageBox *)> &act)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box && box->isVisible()) {
                // Stopped before act runs, as act may spin the event loop and would otherwise be
                // called again.
                timer->stop();
                timer->deleteLater();
                act(box);
                return;
            }
        }
    });
    timer->start();
}
