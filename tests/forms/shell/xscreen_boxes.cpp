// Message boxes and dialogs as the X screen shows them: run on an X display
// (tests/tools/xscreen.sh starts Xvfb, with or without a window manager), it
// opens the program's windows, reads the whole screen back twice, from the X
// server's root window and with "xwd -root" (which reads it window by window
// and colormap by colormap), and looks for the texts' pixels inside each box.

#include "MapaKolorowX11.h"
#include "MessageBoxPrompter.h"
#include "ProgramFolder.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "Screenshots.h"
#include "app/accounts/SerwerOknoGrupUzytkownikowNowaGrupa.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtEndian>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

xcb_connection_t *polaczenie()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t korzen(xcb_connection_t *c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// The screen as the X server holds it, read from the root window.
QImage ekran()
{
    xcb_connection_t *c = polaczenie();
    if (!c)
        return {};
    const xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (s->root_depth != 24)
        return {};
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> r(
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, s->root, 0, 0, s->width_in_pixels,
                                          s->height_in_pixels, ~0u),
                            nullptr),
        &std::free);
    if (!r)
        return {};
    const int w = s->width_in_pixels, h = s->height_in_pixels;
    if (xcb_get_image_data_length(r.get()) < w * h * 4)
        return {};
    return QImage(xcb_get_image_data(r.get()), w, h, w * 4, QImage::Format_RGB32).copy();
}

// The screen as "xwd -root" writes it (an XWD file of 24-bit TrueColor pixels).
QImage ekranXwd(QString &Blad)
{
    QProcess xwd;
    xwd.start(QStringLiteral("xwd"), {QStringLiteral("-root"), QStringLiteral("-silent")});
    if (!xwd.waitForFinished(20000) || xwd.exitCode() != 0) {
        Blad = QStringLiteral("xwd -root failed: ") + QString::fromLocal8Bit(xwd.readAllStandardError());
        return {};
    }
    const QByteArray plik = xwd.readAllStandardOutput();
    const auto pole = [&plik](int Nr) { return qFromBigEndian<quint32>(plik.constData() + 4 * Nr); };
    if (plik.size() < 100) {
        Blad = QStringLiteral("xwd wrote no header");
        return {};
    }
    const quint32 naglowek = pole(0), format = pole(2), szer = pole(4), wys = pole(5), kolejnosc = pole(7),
                  bity = pole(11), wiersz = pole(12), kolory = pole(19);
    const qint64 dane = qint64(naglowek) + qint64(kolory) * 12;
    // Read window by window, xwd writes 3-byte pixels in rows padded as for 4.
    const quint32 bajty = bity == 32 ? 4 : bity == 24 ? 3 : 0;
    if (format != 2 || bajty == 0 || szer == 0 || wys == 0 || szer > 16384 || wys > 16384
        || wiersz < szer * bajty || dane + qint64(wiersz) * wys > plik.size()) {
        Blad = QStringLiteral("xwd wrote an unexpected image");
        return {};
    }
    QImage obraz(int(szer), int(wys), QImage::Format_RGB32);
    for (quint32 y = 0; y < wys; ++y) {
        const auto *p = reinterpret_cast<const uchar *>(plik.constData() + dane + qint64(wiersz) * y);
        auto *cel = reinterpret_cast<QRgb *>(obraz.scanLine(int(y)));
        for (quint32 x = 0; x < szer; ++x, p += bajty)
            cel[x] = kolejnosc == 0 ? qRgb(p[2], p[1], p[0])
                                    : bajty == 4 ? qRgb(p[1], p[2], p[3]) : qRgb(p[0], p[1], p[2]);
    }
    return obraz;
}

bool menedzerOkienDziala()
{
    xcb_connection_t *c = polaczenie();
    const QByteArray nazwa("_NET_SUPPORTING_WM_CHECK");
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, nazwa.size(), nazwa.constData()), nullptr), &std::free);
    if (!atom || atom->atom == XCB_NONE)
        return false;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> p(
        xcb_get_property_reply(c, xcb_get_property(c, 0, korzen(c), atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr),
        &std::free);
    return p && xcb_get_property_value_length(p.get()) == 4;
}

struct Piksele {
    int jasne = 0, ciemne = 0, czarne = 0, wszystkie = 0;
};

// Light (the box's face), dark (its text) and pure black pixels of a screen area.
Piksele policz(const QImage &obraz, const QRect &obszar)
{
    Piksele p;
    const QRect r = obszar & obraz.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = obraz.pixel(x, y);
            const int l = qGray(c);
            ++p.wszystkie;
            if ((c & 0xFFFFFF) == 0)
                ++p.czarne;
            if (l > 180)
                ++p.jasne;
            else if (l < 110)
                ++p.ciemne;
        }
    return p;
}

QRect naEkranie(const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Waits until the window is mapped, exposed and has had time to paint.
bool pokazany(QWidget *w)
{
    if (!QTest::qWaitForWindowExposed(w, 5000))
        return false;
    QTest::qWait(400);
    return true;
}

} // namespace

class TestXScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void messageBoxOverTheWaitWindow();
    void dialogOverAWindow();

private:
    // Saves the capture for a person to look at and checks that the area of `w`
    // (a text label) shows its face and its text, not a black rectangle.
    void sprawdzTekst(QWidget *w, const QString &plik);
    void sprawdzObszar(const QImage &obraz, const QRect &obszar, const QString &plik);

    std::unique_ptr<QTemporaryDir> home;
    QWidget *tlo = nullptr;
};

void TestXScreen::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display (tests/tools/xscreen.sh)");
    QVERIFY(polaczenie());
    initResources();
    if (qEnvironmentVariableIsSet("KESTROVA_XSCREEN_WM")) {
        QElapsedTimer t;
        t.start();
        while (!menedzerOkienDziala() && t.elapsed() < 10000)
            QTest::qWait(50);
        QVERIFY2(menedzerOkienDziala(), "the window manager did not start");
    }
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xwd")).isEmpty(), "xwd is missing (package x11-apps)");
    home = std::make_unique<QTemporaryDir>();
    ProgramFolder::setRoot(home->path());
    QVERIFY(TServerFunctions::makeDirAndFiles());
    // As the program's start does, before its first window.
    MapaKolorowX11::Zainstaluj(*qApp);
    MessageBoxPrompter::install();

    // A large window under everything, as the main window is.
    tlo = new QWidget;
    tlo->setWindowTitle(QStringLiteral("Kestrova"));
    tlo->setGeometry(200, 150, 1200, 700);
    tlo->show();
    QVERIFY(pokazany(tlo));
}

void TestXScreen::cleanupTestCase()
{
    delete tlo;
    ProgramFolder::setRoot(QString());
}

void TestXScreen::sprawdzTekst(QWidget *w, const QString &plik)
{
    // A loaded machine may paint late: the screen is read again for a while
    // before the last reading is judged.
    QString blad;
    QList<QPair<QString, QImage>> obrazy;
    QElapsedTimer czas;
    czas.start();
    for (;;) {
        obrazy = {{QStringLiteral("server"), ekran()}, {QStringLiteral("xwd"), ekranXwd(blad)}};
        const bool dobre = std::all_of(obrazy.cbegin(), obrazy.cend(), [&](const auto &o) {
            const Piksele p = policz(o.second, naEkranie(w));
            return !o.second.isNull() && p.wszystkie > 0 && p.czarne * 2 < p.wszystkie && p.jasne * 3 > p.wszystkie
                   && p.ciemne >= 15;
        });
        if (dobre || czas.elapsed() > 8000)
            break;
        QTest::qWait(250);
    }
    for (const auto &[zrodlo, obraz] : obrazy) {
        QVERIFY2(!obraz.isNull(), qPrintable(zrodlo + QStringLiteral(": the screen could not be read ") + blad));
        // The runs with and without a window manager go side by side: each keeps its own files.
        const QString tryb = qEnvironmentVariableIsSet("KESTROVA_XSCREEN_WM") ? QStringLiteral("wm_") : QStringLiteral("bare_");
        obraz.save(Screenshots::path(tryb + zrodlo + QLatin1Char('_') + plik));
        sprawdzObszar(obraz, naEkranie(w), zrodlo + QLatin1Char(' ') + plik);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestXScreen::sprawdzObszar(const QImage &obraz, const QRect &obszar, const QString &plik)
{
    const Piksele p = policz(obraz, obszar);
    QVERIFY(p.wszystkie > 0);
    const QByteArray opis = QStringLiteral("%1: %2 of %3 pixels black, %4 light, %5 dark at %6,%7 %8x%9")
                                .arg(plik)
                                .arg(p.czarne)
                                .arg(p.wszystkie)
                                .arg(p.jasne)
                                .arg(p.ciemne)
                                .arg(obszar.x())
                                .arg(obszar.y())
                                .arg(obszar.width())
                                .arg(obszar.height())
                                .toUtf8();
    QVERIFY2(p.czarne * 2 < p.wszystkie, opis.constData());
    QVERIFY2(p.jasne * 3 > p.wszystkie, opis.constData());
    QVERIFY2(p.ciemne >= 15, opis.constData());
}

// The login's refusal: the request thread asks through the prompter while the
// wait window shows over the start; the box lies wholly inside the windows
// below it.
void TestXScreen::messageBoxOverTheWaitWindow()
{
    auto *czekanie = new TFormSerwerOknoCzekania;
    czekanie->PokazSerwerOknoCzekania(tlo);
    QVERIFY(pokazany(czekanie));
    // The box is placed over the active window; without a window manager no one activates it.
    czekanie->activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(czekanie), 5000);

    bool sprawdzone = false;
    QString blad;
    QTimer szukaj;
    szukaj.setInterval(20);
    connect(&szukaj, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            szukaj.stop();
            if (!czekanie->frameGeometry().contains(box->frameGeometry())) {
                blad = QStringLiteral("the box does not lie over the wait window");
            } else if (pokazany(box)) {
                auto *tekst = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                if (tekst) {
                    sprawdzTekst(tekst, QStringLiteral("xscreen_messagebox.png"));
                    sprawdzone = !QTest::currentTestFailed();
                } else {
                    blad = QStringLiteral("the box has no text label");
                }
            } else {
                blad = QStringLiteral("the box was never exposed");
            }
            box->button(QMessageBox::Ok)->click();
            return;
        }
    });
    szukaj.start();

    bool wynik = false;
    std::unique_ptr<QThread> watek(QThread::create([&wynik] {
        wynik = TServerFunctions::Komunikat(QStringLiteral("Błąd!"), QStringLiteral("Podano nieprawidłowe hasło!"),
                                            MB_TOPMOST | MB_ICONERROR);
    }));
    watek->start();
    const auto zakoncz = qScopeGuard([&] {
        for (int i = 0; i < 400 && !watek->isFinished(); ++i)
            QTest::qWait(25);
        watek->wait();
    });
    QTRY_VERIFY_WITH_TIMEOUT(watek->isFinished(), 20000);
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
    QVERIFY(sprawdzone);
    QVERIFY(wynik);
    czekanie->UkryjSerwerOknoCzekania(tlo);
    delete czekanie;
}

// "Nowa grupa" over the window it was opened from.
void TestXScreen::dialogOverAWindow()
{
    auto *dialog = new TFormSerwerOknoGrupUzytkownikowNowaGrupa;
    dialog->PokazOknoNowaGrupa(tlo, QStringLiteral("Dodaj"), -1);
    QVERIFY(pokazany(dialog));
    QVERIFY(dialog->Label2->text().endsWith(QStringLiteral("Nowa grupa")));
    sprawdzTekst(dialog->Label2, QStringLiteral("xscreen_dialog.png"));
    dialog->close();
    delete dialog;
    tlo->setEnabled(true);
}

QTEST_MAIN(TestXScreen)
#include "xscreen_boxes.moc"
