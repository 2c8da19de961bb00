#pragma once
// On X11 every window of the program gets the screen's default colormap when
// it uses the screen's own visual. Qt gives its windows a colormap of their
// own, which no one installs on a display without a desktop (Xvfb, a virtual
// or remote X server); programs that read the screen by colormap (xwd and the
// like) then show such a window lying over another as a black rectangle.

class QGuiApplication;

namespace MapaKolorowX11 {

// Watches the creation of every native window of the application; does
// nothing on other platforms.
void Zainstaluj(QGuiApplication &Aplikacja);

} // namespace MapaKolorowX11
