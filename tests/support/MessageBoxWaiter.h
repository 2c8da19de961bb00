#pragma once
// Acting on a real message box from inside its own event loop.

#include <QMessageBox>

#include <functional>

// Runs `act` on the first message box that shows up.
void whenBoxShows(const std::function<void(QMessageBox *)> &act);
