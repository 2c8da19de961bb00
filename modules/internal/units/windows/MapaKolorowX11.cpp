/*
 * An event filter on the application waits for top-level windows to get their native surface, then
 * corrects their colormap over the XCB connection that Qt already holds. Two queries to the X
 * server, for the window's attributes and its root, decide whether a change is needed.
 */
#include "MapaKolorowX11.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// Null without an application object or off X11. Qt owns the connection, so it must not be closed
// here.
xcb_connection_t *polaczenie()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Gives the window the default colormap of its screen when its visual is the
// screen's root visual (any other visual needs a colormap of its own).
void UzyjDomyslnejMapy(xcb_connection_t *c, xcb_window_t okno)
{
    // XCB allocates replies with malloc, hence free as the deleter. A null reply means the request
    // failed, and the window is left as it is.
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> atrybuty(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, okno), nullptr), &std::free);
    if (!atrybuty)
        return;
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometria(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, okno), nullptr), &std::free);
    if (!geometria)
        return;
    for (xcb_screen_iterator_t s = xcb_setup_roots_iterator(xcb_get_setup(c)); s.rem; xcb_screen_next(&s)) {
        // The root window tells which screen the window is on, as a display can have several.
        if (s.data->root != geometria->root)
            continue;
        if (atrybuty->visual == s.data->root_visual && atrybuty->colormap != s.data->default_colormap) {
            const uint32_t mapa = s.data->default_colormap;
            xcb_change_window_attributes(c, okno, XCB_CW_COLORMAP, &mapa);
            // XCB buffers requests; without the flush this one could wait unsent.
            xcb_flush(c);
        }
        return;
    }
}

class TObserwatorOkien : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *Obiekt, QEvent *Zdarzenie) override
    {
        // By this event the native window exists, so winId() below does not force its creation.
        if (Zdarzenie->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent *>(Zdarzenie)->surfaceEventType()
                   == QPlatformSurfaceEvent::SurfaceCreated) {
            auto *okno = qobject_cast<QWindow *>(Obiekt);
            if (okno && okno->isTopLevel())
                if (xcb_connection_t *c = polaczenie())
                    UzyjDomyslnejMapy(c, xcb_window_t(okno->winId()));
        }
        return false;
    }
};

} // namespace

void MapaKolorowX11::Zainstaluj(QGuiApplication &Aplikacja)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !polaczenie())
        return;
    // Repeated calls add no second filter.
    static TObserwatorOkien *obserwator = nullptr;
    if (obserwator)
        return;
    obserwator = new TObserwatorOkien(&Aplikacja);
    Aplikacja.installEventFilter(obserwator);
}
