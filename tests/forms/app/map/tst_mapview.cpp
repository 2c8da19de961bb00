// The map page in a real browser: the web channel carries the program's
// commands and the page's events, tiles and layer images come only from
// loopback.
#include "app/map/MapaWeb.h"
#include "Screenshots.h"

#include "RequestRoadFixture.h"
#include "SerwerObrazowWarstw.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QBuffer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

// Drives a TMapaWeb inside a real QWebEngineView and checks both directions of the traffic: calls
// on the C++ object are verified by running JavaScript in the page, and page events by spies on
// the object's signals. A browser test starts a TileServer on a loopback port, sets the tile
// template and position before UtworzPrzegladarke creates the view, and waits for StronaZaladowana
// before it questions the page. Two things are shared between tests: the static switch
// TylkoPetlaZwrotna, which initTestCase turns on and requestFilter flips and restores, and
// LayerImageStore, which is opened, filled and closed by the tests that show a layer.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

// Answers every GET up to level 19 with a 256 x 256 PNG tile (light green, a
// grey frame) and records the paths.
class TileServer : public QTcpServer {
public:
    // deepZoomAndLayerLines compares grabbed screen pixels with these two colours exactly, so the
    // tile must contain nothing else; PNG is lossless and keeps them intact.
    static inline const QColor fill = QColor(230, 240, 230);
    static inline const QColor frame = QColor(120, 130, 120);
    // Request targets in order of arrival. They are noted before the status is chosen, so refused
    // levels appear here too.
    QStringList paths;
    // Encoded once in the constructor; every 200 reply sends these same bytes, whatever tile was
    // asked for.
    QByteArray png;
    TileServer()
    {
        QImage i(256, 256, QImage::Format_RGB32);
        i.fill(frame);
        // Indices 1 to 254 cover the inside, which leaves rows and columns 0 and 255 in the frame
        // colour: a border one pixel wide.
        for (int y = 1; y < 255; ++y)
            for (int x = 1; x < 255; ++x)
                i.setPixel(x, y, fill.rgb());
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        i.save(&b, "PNG");
        // The loop drains the queue of pending connections, so that a socket queued together with
        // another one is answered as well.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request line is method, target and version, so splitting at spaces puts
                    // the target at index 1. With no space at all value(1) gives an empty array
                    // instead of failing.
                    const QByteArray head = s->readAll();
                    const QString path = QString::fromLatin1(head.split(' ').value(1));
                    // The target starts with a slash, so section 0 is empty and section 1 is the
                    // level: "/20/5/6.png" gives 20 and a 404, "/19/5/6.png" gives 19 and the
                    // tile. Text that is no number there counts as 0 and gets the tile.
                    paths << path;
                    // Like the public tile servers: nothing past level 19.
                    if (path.section(QLatin1Char('/'), 1, 1).toInt() > 19)
                        s->write("HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
                    else
                        s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nAccess-Control-Allow-Origin: *\r\n"
                                 "Connection: close\r\nContent-Length: " + QByteArray::number(png.size()) + "\r\n\r\n" + png);
                    // Closes only after the pending bytes are written, so the reply arrives whole,
                    // and keeps the promise of "Connection: close".
                    s->disconnectFromHost();
                });
                // The socket is a child of the server; without this, finished connections would
                // pile up until the server itself is destroyed.
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
};

// Turns the asynchronous runJavaScript into a plain call by waiting until the callback has set
// done. After 5 seconds it gives up and returns an invalid QVariant, which toInt() reads as 0.
// Scripts run only for their effect end in "; 1", so that a simple number comes back instead of
// some page object.
QVariant js(QWebEngineView *v, const QString &code)
{
    QVariant result;
    bool done = false;
    v->page()->runJavaScript(code, [&](const QVariant &r) {
        result = r;
        done = true;
    });
    waitFor([&] { return done; }, 5000);
    return result;
}

} // namespace

// QtTest pairs a slot with its _data slot by name and runs it once per row. initTestCase comes
// before all of them, so the loopback switch is on before the first browser exists.
class TestMapView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void leafletBesideThePage_data();
    void leafletBesideThePage();
    void pageFollowsTheProgram();
    void requestFilter_data();
    void requestFilter();
    void deepZoomAndLayerLines();
    void markerDrag_data();
    void markerDrag();
};

// Leaflet, taken from the system at build time, sits where the page loads it from.
void TestMapView::leafletBesideThePage_data()
{
    QTest::addColumn<QString>("path");
    // The path doubles as the row's name, so a failure says which file is missing. The pictures
    // are listed because Leaflet and its style sheet fetch them by path while running; the page
    // itself would load without them.
    for (const char *p : {"map/mapa.html", "map/mapa.js", "map/leaflet.js", "map/leaflet.css",
                          "map/images/layers.png", "map/images/layers-2x.png", "map/images/marker-icon.png",
                          "map/images/marker-icon-2x.png", "map/images/marker-shadow.png"})
        QTest::newRow(p) << QString::fromLatin1(p);
}

void TestMapView::leafletBesideThePage()
{
    QFETCH(QString, path);
    QFile f(QStringLiteral(":/") + path);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
    QVERIFY(f.size() > 0);
}

// The resources must be registered before a view loads the page from qrc. With the switch on,
// requests to public tile hosts are refused, so a wrong template in a test can't reach the
// internet.
void TestMapView::initTestCase()
{
    initResources();
    TMapaWeb::TylkoPetlaZwrotna = true;
}

// Walks one page through a whole session, and later steps build on earlier ones: the bounds read
// after recentring place the layer picture, and marker 1 exists only after the batch has added
// three.
void TestMapView::pageFollowsTheProgram()
{
    TileServer tiles;
    // Port 0 lets the system choose a free port, so parallel runs don't collide; serverPort()
    // tells the page's template which one it was.
    QVERIFY(tiles.listen(QHostAddress::LocalHost, 0));
    TSerwerObrazowWarstw images;
    QVERIFY(images.start(0));
    LayerImageStore.open();
    // The width of 8 is the picture's mark: the wait further down recognises it by a naturalWidth
    // of 8.
    QImage layer(8, 8, QImage::Format_ARGB32);
    layer.fill(QColor(200, 0, 0, 128));
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    layer.save(&b, "PNG");
    LayerImageStore.set(png);

    QWidget window;
    window.resize(640, 480);
    TMapaWeb map;
    // arg() fills in only %1, the port; the placeholders in braces stay as they are for the page
    // to fill per tile.
    map.Kafelki = QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(tiles.serverPort());
    map.SrodekLat = 50.86;
    map.SrodekLon = 17.46;
    // The spy is attached before the view is created, so the signal can't slip by unseen.
    QSignalSpy loaded(&map, &TMapaWeb::StronaZaladowana);
    // Commands given before the page exists wait for it.
    map.DodajMarker({50.87, 17.45, QStringLiteral("Obiekt 0"), TColor::fromRgb(0, 147, 255),
                     TColor::fromRgb(0, 147, 255), TColor::fromRgb(0, 147, 255)});
    QWebEngineView *view = map.UtworzPrzegladarke(&window);
    view->resize(640, 480);
    window.show();
    QVERIFY(waitFor([&] { return loaded.count() == 1; }, 20000));
    QVERIFY(map.Zaladowana());
    // A length of exactly 1 shows that the marker given before loading was passed on once, neither
    // lost nor doubled.
    QCOMPARE(js(view, QStringLiteral("markery.length")).toInt(), 1);
    QVERIFY(waitFor([&] { return !tiles.paths.isEmpty(); }, 5000));
    QVERIFY(tiles.paths.first().endsWith(QStringLiteral(".png")));

    // The page reports its view back.
    QSignalSpy bounds(&map, &TMapaWeb::GraniceZmienione);
    // The wait below needs both conditions: a signal alone could still report the old view. Moving
    // from 50.86 to 50.9 is 0.04 degrees, 400 times the tolerance, so the old centre can't pass
    // for the new one.
    map.UstawSrodek(50.9, 17.5);
    QVERIFY(waitFor([&] { return bounds.count() > 0 && qAbs(map.SrodekLat - 50.9) < 1e-4; })); // the page snaps to whole pixels
    QVERIFY(map.Szerokosc > 0);
    const TGraniceMapy g = map.Granice();
    QVERIFY(g.PdZachLat < 50.9 && g.PnWschLat > 50.9);

    // A click on the marker comes back with its index.
    QSignalSpy clicks(&map, &TMapaWeb::KlikMarkera);
    // Fires Leaflet's own event on the marker object, without going through the mouse; markerDrag
    // covers real input.
    js(view, QStringLiteral("markery[0].fire('click'); 1"));
    QVERIFY(waitFor([&] { return clicks.count() == 1; }));
    QCOMPARE(clicks.first().first().toInt(), 0);

    // A batch: markers cleared and redrawn at once.
    map.UstawAutoAktualizacjeMarkerow(false);
    map.UsunMarkery();
    for (int i = 0; i < 3; ++i)
        map.DodajMarker({50.8 + i * 0.01, 17.4, QStringLiteral("Obiekt %1").arg(i), {}, {}, {}});
    // While automatic updating is off, the removal and the three additions stay on the C++ side,
    // so the page still holds its one old marker. Switching it on brings the page straight to the
    // final state of three.
    QCOMPARE(js(view, QStringLiteral("markery.length")).toInt(), 1);
    map.UstawAutoAktualizacjeMarkerow(true);
    QVERIFY(waitFor([&] { return js(view, QStringLiteral("markery.length")).toInt() == 3; }));

    map.UstawKoloryMarkera(1, TColor::fromRgb(0, 0, 0), TColor::fromRgb(255, 70, 70), TColor::fromRgb(255, 70, 70));
    map.PokazWszystkieMarkery();
    settle(600);
    window.grab().save(Screenshots::path(QStringLiteral("kestrova_mapview_markers.png")));

    // The layer image comes from the local image server.
    map.DodajNakladke(QStringLiteral("http://localhost:%1/layer_1.png").arg(images.serverPort()), g);
    // The ternary gives 0 instead of a script error while the list is still empty. naturalWidth
    // also stays 0 until the picture has been decoded, so 8 means that it arrived whole.
    QVERIFY(waitFor([&] {
        return js(view, QStringLiteral("nakladki.length ? nakladki[0].getElement().naturalWidth : 0")).toInt() == 8;
    }, 5000));

    // Anything else is blocked.
    const int before = tiles.paths.size();
    QCOMPARE(js(view, QStringLiteral("var i = new Image(); i.src = 'https://example.org/x.png'; 1")).toInt(), 1);
    settle(300);
    QCOMPARE(tiles.paths.size(), before);

    settle(300);
    window.grab().save(Screenshots::path(QStringLiteral("kestrova_mapview.png")));
    // Locals are destroyed in reverse order, map before window. Deleting the view by hand ends the
    // page while the object it reports to still exists.
    delete view;
    LayerImageStore.close();
}

void TestMapView::requestFilter_data()
{
    QTest::addColumn<QString>("tiles");
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("allowed");
    const QString osm = QString::fromLatin1(TMapaWeb::DomyslneKafelki);
    const QString plain = QStringLiteral("http://tiles.example/{z}/{x}/{y}.png");
    QTest::newRow("own page") << osm << "qrc:/map/mapa.html" << true;
    QTest::newRow("https tile") << osm << "https://tile.openstreetmap.org/19/1/2.png" << true;
    QTest::newRow("the tile host over http") << osm << "http://tile.openstreetmap.org/19/1/2.png" << false;
    QTest::newRow("http tile server") << plain << "http://tiles.example/20/1/2.png" << true;
    QTest::newRow("its host over https") << plain << "https://tiles.example/20/1/2.png" << false;
    QTest::newRow("its host, another port") << plain << "http://tiles.example:8080/20/1/2.png" << false;
    QTest::newRow("with its port") << "http://tiles.example:8080/{z}/{x}/{y}.png"
                                   << "http://tiles.example:8080/1/2/3.png" << true;
    QTest::newRow("another host") << plain << "http://example.org/x.png" << false;
    QTest::newRow("local layer image") << osm << "http://localhost:2115/layer_1.png" << true;
    QTest::newRow("file") << osm << "file:///etc/passwd" << false;
}

void TestMapView::requestFilter()
{
    QFETCH(QString, tiles);
    QFETCH(QString, request);
    QFETCH(bool, allowed);
    // Each row is judged twice, first by the template alone. The "https tile" row, for example,
    // expects true here and false once the switch is on, while "local layer image" expects true
    // both times.
    TMapaWeb::TylkoPetlaZwrotna = false;
    QCOMPARE(TMapaWeb::ZapytanieDozwolone(QUrl(request), tiles), allowed);
    // From here on only the program's page and loopback may pass. The switch stays on afterwards,
    // as the browser tests that follow need it.
    TMapaWeb::TylkoPetlaZwrotna = true;
    QCOMPARE(TMapaWeb::ZapytanieDozwolone(QUrl(request), tiles),
             allowed && (request.startsWith(QLatin1String("qrc")) || request.contains(QLatin1String("localhost"))));
}

namespace {

// Drops the alpha byte, so 0xFFE6F0E6 becomes 0xE6F0E6. Callers wrap the result in a QColor, which
// is opaque when built this way and so compares equal to TileServer::fill.
QRgb pixelAt(const QImage &i, int x, int y) { return i.pixel(x, y) & 0xFFFFFF; }

} // namespace

// Past the tile server's last level the map shows its tiles scaled, and a
// layer picture with a transparent background shows only its lines over them.
void TestMapView::deepZoomAndLayerLines()
{
    TileServer tiles;
    QVERIFY(tiles.listen(QHostAddress::LocalHost, 0));
    TSerwerObrazowWarstw images;
    QVERIFY(images.start(0));
    LayerImageStore.open();

    QWidget window;
    window.resize(640, 480);
    TMapaWeb map;
    map.Kafelki = QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(tiles.serverPort());
    map.SrodekLat = 50.86;
    map.SrodekLon = 17.46;
    // One level past the server's last. A level 19 tile is then drawn at twice its size, 512
    // pixels instead of 256.
    map.Zoom = 20;
    QSignalSpy loaded(&map, &TMapaWeb::StronaZaladowana);
    QWebEngineView *view = map.UtworzPrzegladarke(&window);
    view->resize(640, 480);
    window.show();
    QVERIFY(waitFor([&] { return loaded.count() == 1; }, 20000));
    QVERIFY(waitFor([&] { return !tiles.paths.isEmpty(); }, 5000));
    // A width above 0 shows that the page has reported its view; a Zoom still at 20 shows that the
    // page did not cut it back to 19.
    QVERIFY(waitFor([&] { return map.Zoom == 20 && map.Szerokosc > 0; }));
    // A request for level 20 would be answered with 404 and leave a hole in the map, so even one
    // such path fails, and the message names it.
    for (const QString &p : tiles.paths)
        QVERIFY2(p.startsWith(QStringLiteral("/19/")), qPrintable(p));
    QVERIFY(waitFor([&] {
        return js(view, QStringLiteral("Array.from(document.querySelectorAll('img.leaflet-tile-loaded')).length")).toInt() > 0;
    }, 5000));
    // Gives the remaining tiles and their fade-in time to finish, because the colour check that
    // follows allows no half-transparent pixels.
    settle(300);
    const auto tile = [](QColor c) { return c == TileServer::fill || c == TileServer::frame; };
    QImage shot = window.grab().toImage();
    shot.save(Screenshots::path(QStringLiteral("kestrova_mapview_zoom20.png")));
    int tilePixels = 0;
    // Samples a grid with 40 pixels between points: y runs from 20 to 420 in 11 steps and x from
    // 20 to 580 in 15. The bool counts as 0 or 1, so all 165 points must show a tile colour.
    for (int y = 20; y < 460; y += 40)
        for (int x = 20; x < 620; x += 40)
            tilePixels += tile(QColor(pixelAt(shot, x, y)));
    QCOMPARE(tilePixels, 11 * 15);

    // One red line, 3 pixels wide, down the middle of a transparent picture.
    QImage layer(map.Szerokosc, map.Wysokosc, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so this fill is what makes it transparent. The picture
    // has the size the page reported, so it is shown unscaled and its middle column falls on the
    // middle of the map.
    layer.fill(Qt::transparent);
    // At a width of 640 this colours columns 319, 320 and 321.
    for (int y = 0; y < layer.height(); ++y)
        for (int x = layer.width() / 2 - 1; x <= layer.width() / 2 + 1; ++x)
            layer.setPixel(x, y, qRgba(220, 0, 0, 255));
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    layer.save(&b, "PNG");
    // The picture must be in the store before DodajNakladke makes the page fetch it.
    LayerImageStore.set(png);
    map.DodajNakladke(QStringLiteral("http://localhost:%1/layer_1.png").arg(images.serverPort()), map.Granice());
    QVERIFY(waitFor([&] {
        return js(view, QStringLiteral("nakladki.length ? nakladki[0].getElement().naturalWidth : 0")).toInt()
               == map.Szerokosc;
    }, 5000));
    settle(300);
    shot = window.grab().toImage();
    shot.save(Screenshots::path(QStringLiteral("kestrova_mapview_layerlines.png")));
    // At a width of 640 the line is probed at x = 320 and the tiles beside it at 160 and 480. The
    // line gets some tolerance around its red of 220; the tiles must match exactly, because
    // transparent parts may not tint them.
    const int middle = map.Szerokosc / 2;
    const QColor line(pixelAt(shot, middle, 240));
    QVERIFY2(line.red() > 180 && line.green() < 60, qPrintable(line.name()));
    QVERIFY(tile(QColor(pixelAt(shot, middle / 2, 240))));
    QVERIFY(tile(QColor(pixelAt(shot, middle + middle / 2, 100))));

    // A click on the picture is the picture's, not the map's too.
    QSignalSpy overlayClicks(&map, &TMapaWeb::KlikNakladki);
    QSignalSpy mapClicks(&map, &TMapaWeb::KlikMapy);
    // A real DOM event that bubbles, unlike fire() on a Leaflet object: it would climb to the
    // map's container if the picture's handler let it through.
    js(view, QStringLiteral("nakladki[0].getElement().dispatchEvent(new MouseEvent('click', { bubbles: true,"
                            " cancelable: true, clientX: 100, clientY: 120, view: window })); 1"));
    QVERIFY(waitFor([&] { return overlayClicks.count() == 1; }));
    QCOMPARE(overlayClicks.first().at(0).toInt(), 100);
    // A click that did reach the map would be reported a little later, so time has to pass before
    // a count of 0 proves anything.
    settle(100);
    QCOMPARE(mapClicks.count(), 0);
    delete view;
    LayerImageStore.close();
}

// The quick rows squeeze press, move and release together, so that the drag has to start, move and
// finish without pauses in between.
void TestMapView::markerDrag_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::addColumn<bool>("quick");
    QTest::newRow("mouse, step by step") << true << false;
    QTest::newRow("mouse, press, one jump and release") << true << true;
    QTest::newRow("page events, step by step") << false << false;
    QTest::newRow("page events, all in one turn") << false << true;
}

// A marker dragged with the mouse, or through the page's own pointer events,
// moves and reports where it was dropped; the map stays where it was.
void TestMapView::markerDrag()
{
    QFETCH(bool, mouse);
    QFETCH(bool, quick);
    TileServer tiles;
    QVERIFY(tiles.listen(QHostAddress::LocalHost, 0));
    QWidget window;
    window.resize(640, 480);
    TMapaWeb map;
    map.Kafelki = QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(tiles.serverPort());
    map.SrodekLat = 50.86;
    map.SrodekLon = 17.46;
    map.Zoom = 15;
    QSignalSpy loaded(&map, &TMapaWeb::StronaZaladowana);
    map.DodajMarker({50.86, 17.46, QStringLiteral("Obiekt 0"), TColor::fromRgb(0, 147, 255),
                     TColor::fromRgb(0, 147, 255), TColor::fromRgb(0, 147, 255)});
    QWebEngineView *view = map.UtworzPrzegladarke(&window);
    view->resize(640, 480);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(waitFor([&] { return loaded.count() == 1; }, 20000));
    QVERIFY(waitFor([&] { return js(view, QStringLiteral("markery.length")).toInt() == 1; }));
    QVERIFY(waitFor([&] { return map.Szerokosc > 0; }));
    settle(300);
    // The marker stands at the map's centre, so its tip is near (320, 240). The pointer then
    // presses at (320, 220) and lets go at (440, 290), which should bring the tip to (440, 310):
    // the 20 pixels between pointer and tip must survive the drag.
    const QPoint tip(js(view, QStringLiteral("mapa.latLngToContainerPoint(markery[0].getLatLng()).x")).toInt(),
                     js(view, QStringLiteral("mapa.latLngToContainerPoint(markery[0].getLatLng()).y")).toInt());
    const QPoint grab = tip - QPoint(0, 20); // on the pin's head
    const QPoint shift(120, 70);
    // Worked out before the drag, from the view as it is now. The point carries the longitude in x
    // and the latitude in y.
    const QPointF expected = map.Wspolrzedne(tip.x() + shift.x(), tip.y() + shift.y());
    const double centreLat = map.SrodekLat, centreLon = map.SrodekLon;
    QSignalSpy started(&map, &TMapaWeb::PoczatekPrzeciagania);
    QSignalSpy ended(&map, &TMapaWeb::KoniecPrzeciagania);

    if (mouse) {
        // The web view passes input to an inner widget, its focus proxy; events sent to the view
        // itself would not reach the page.
        QWidget *input = view->focusProxy();
        QVERIFY(input);
        QTest::mousePress(input, Qt::LeftButton, Qt::NoModifier, grab);
        const int steps = quick ? 1 : 8;
        for (int k = 1; k <= steps; ++k) {
            // Step k goes k eighths of the way: QPoint rounds, so k = 1 gives (15, 9) and k = 8
            // the full (120, 70). No button causes a move, but the left one is listed as held;
            // otherwise the page would take it for hovering.
            QMouseEvent move(QEvent::MouseMove, grab + shift * k / steps, input->mapToGlobal(grab + shift * k / steps),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(input, &move);
            if (!quick)
                QTest::qWait(30);
        }
        QTest::mouseRelease(input, Qt::LeftButton, Qt::NoModifier, grab + shift);
    } else {
        // A pointer event and its mouse event, as the browser sends them.
        js(view, QStringLiteral(
                     "window.wyslij = function (down, type, px, py, buttons) {"
                     "  var target = down ? markery[0].getElement() : (document.elementFromPoint(px, py) || document.body);"
                     "  var o = { bubbles: true, cancelable: true, clientX: px, clientY: py, button: 0,"
                     "            buttons: buttons, pointerId: 1, pointerType: 'mouse', isPrimary: true, view: window };"
                     "  target.dispatchEvent(new PointerEvent('pointer' + type, o));"
                     "  target.dispatchEvent(new MouseEvent('mouse' + type, o));"
                     "}; 1"));
        // Only builds script text, so that several calls can be joined and run in one go. Pressing
        // at (320, 220) gives "wyslij(true, 'down', 320, 220, 1);". The last number is the mask of
        // held buttons: 1 during the drag, 0 at release.
        const auto call = [](bool down, const char *type, QPoint p, int buttons) {
            return QStringLiteral("wyslij(%1, '%2', %3, %4, %5);")
                .arg(down ? "true" : "false", QLatin1String(type))
                .arg(p.x())
                .arg(p.y())
                .arg(buttons);
        };
        if (quick) {
            // One script holds the whole gesture, so the page can't return to its event loop
            // between press and release.
            js(view, call(true, "down", grab, 1) + call(false, "move", grab + shift, 1) + call(false, "up", grab + shift, 0)
                         + QStringLiteral("1"));
        } else {
            js(view, call(true, "down", grab, 1) + QStringLiteral("1"));
            for (int k = 1; k <= 8; ++k) {
                js(view, call(false, "move", grab + shift * k / 8, 1) + QStringLiteral("1"));
                QTest::qWait(30);
            }
            js(view, call(false, "up", grab + shift, 0) + QStringLiteral("1"));
        }
    }
    QVERIFY(waitFor([&] { return ended.count() == 1; }, 3000));
    QCOMPARE(started.count(), 1);
    QCOMPARE(ended.first().at(0).toInt(), 0);
    const double lat = ended.first().at(1).toDouble(), lon = ended.first().at(2).toDouble();
    // Within a pixel of where the pin's tip was taken to.
    const QPointF pixel = map.Wspolrzedne(tip.x() + shift.x() + 1, tip.y() + shift.y() + 1);
    QVERIFY2(qAbs(lon - expected.x()) <= qAbs(pixel.x() - expected.x()) * 1.5
                 && qAbs(lat - expected.y()) <= qAbs(pixel.y() - expected.y()) * 1.5,
             qPrintable(QStringLiteral("%1 %2 / %3 %4").arg(lat, 0, 'f', 7).arg(lon, 0, 'f', 7)
                            .arg(expected.y(), 0, 'f', 7).arg(expected.x(), 0, 'f', 7)));
    QCOMPARE(js(view, QStringLiteral("markery[0].getLatLng().lat")).toDouble(), lat);
    // Leaves time for a late report of a moved view. The tolerance is far tighter than after
    // UstawSrodek, because here the centre should not have been touched at all.
    settle(100);
    QVERIFY(qAbs(map.SrodekLat - centreLat) < 1e-9 && qAbs(map.SrodekLon - centreLon) < 1e-9);
    delete view;
}

// Written out instead of QTEST_MAIN because the environment variable and the attribute must be set
// before the application object is constructed; Qt WebEngine needs the shared OpenGL contexts from
// the start.
int main(int argc, char *argv[])
{
    // Offscreen, the browser draws only with the software scene graph.
    qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestMapView t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_mapview.moc"
