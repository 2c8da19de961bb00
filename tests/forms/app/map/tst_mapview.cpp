// The map page in a real browser: the web channel carries the program's
// commands and the page's events, tiles and layer images come only from
// loopback.
#include "app/map/MapaWeb.h"
#include "Screenshots.h"

#include "RequestRoadFixture.h"
#include "SerwerObrazowWarstw.h"

#include <QApplication>
#include <QImage>
#include <QBuffer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

// Answers every GET with a 256 x 256 PNG tile and records the paths.
class TileServer : public QTcpServer {
public:
    QStringList paths;
    QByteArray png;
    TileServer()
    {
        QImage i(256, 256, QImage::Format_RGB32);
        i.fill(QColor(230, 240, 230));
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        i.save(&b, "PNG");
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray head = s->readAll();
                    paths << QString::fromLatin1(head.split(' ').value(1));
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nAccess-Control-Allow-Origin: *\r\n"
                             "Connection: close\r\nContent-Length: " + QByteArray::number(png.size()) + "\r\n\r\n" + png);
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
};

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

class TestMapView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pageFollowsTheProgram();
};

void TestMapView::initTestCase()
{
    initResources();
    TMapaWeb::TylkoPetlaZwrotna = true;
}

void TestMapView::pageFollowsTheProgram()
{
    TileServer tiles;
    QVERIFY(tiles.listen(QHostAddress::LocalHost, 0));
    TSerwerObrazowWarstw images;
    QVERIFY(images.start(0));
    LayerImageStore.open();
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
    map.Kafelki = QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(tiles.serverPort());
    map.SrodekLat = 50.86;
    map.SrodekLon = 17.46;
    QSignalSpy loaded(&map, &TMapaWeb::StronaZaladowana);
    // Commands given before the page exists wait for it.
    map.DodajMarker({50.87, 17.45, QStringLiteral("Obiekt 0"), TColor::fromRgb(0, 147, 255),
                     TColor::fromRgb(0, 147, 255), TColor::fromRgb(0, 147, 255)});
    QWebEngineView *view = map.UtworzPrzegladarke(&window);
    view->resize(640, 480);
    window.show();
    QVERIFY(waitFor([&] { return loaded.count() == 1; }, 20000));
    QVERIFY(map.Zaladowana());
    QCOMPARE(js(view, QStringLiteral("markery.length")).toInt(), 1);
    QVERIFY(waitFor([&] { return !tiles.paths.isEmpty(); }, 5000));
    QVERIFY(tiles.paths.first().endsWith(QStringLiteral(".png")));

    // The page reports its view back.
    QSignalSpy bounds(&map, &TMapaWeb::GraniceZmienione);
    map.UstawSrodek(50.9, 17.5);
    QVERIFY(waitFor([&] { return bounds.count() > 0 && qAbs(map.SrodekLat - 50.9) < 1e-4; })); // the page snaps to whole pixels
    QVERIFY(map.Szerokosc > 0);
    const TGraniceMapy g = map.Granice();
    QVERIFY(g.PdZachLat < 50.9 && g.PnWschLat > 50.9);

    // A click on the marker comes back with its index.
    QSignalSpy clicks(&map, &TMapaWeb::KlikMarkera);
    js(view, QStringLiteral("markery[0].fire('click'); 1"));
    QVERIFY(waitFor([&] { return clicks.count() == 1; }));
    QCOMPARE(clicks.first().first().toInt(), 0);

    // A batch: markers cleared and redrawn at once.
    map.UstawAutoAktualizacjeMarkerow(false);
    map.UsunMarkery();
    for (int i = 0; i < 3; ++i)
        map.DodajMarker({50.8 + i * 0.01, 17.4, QStringLiteral("Obiekt %1").arg(i), {}, {}, {}});
    QCOMPARE(js(view, QStringLiteral("markery.length")).toInt(), 1);
    map.UstawAutoAktualizacjeMarkerow(true);
    QVERIFY(waitFor([&] { return js(view, QStringLiteral("markery.length")).toInt() == 3; }));

    map.UstawKoloryMarkera(1, TColor::fromRgb(0, 0, 0), TColor::fromRgb(255, 70, 70), TColor::fromRgb(255, 70, 70));
    map.PokazWszystkieMarkery();
    settle(600);
    window.grab().save(Screenshots::path(QStringLiteral("kestrova_mapview_markers.png")));

    // The layer image comes from the local image server.
    map.DodajNakladke(QStringLiteral("http://localhost:%1/layer_1.png").arg(images.serverPort()), g);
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
    delete view;
    LayerImageStore.close();
}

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
