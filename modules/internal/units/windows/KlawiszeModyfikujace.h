#pragma once
// Modifier keys as the interface thread's events last reported them.

// True while Shift is held down.
bool CzyWcisnietyShift();
// True while Ctrl is held down.
bool CzyWcisnietyCtrl();
