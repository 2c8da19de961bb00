/*
 * Holds the state of a web map on the C++ side and drives the page with JSON commands. Setters
 * update the local copy and hand a command to Wyslij, which emits Polecenie or queues the text
 * until the page is loaded and marker updates are on. The page answers through the web channel by
 * calling zaladowana, granice and the click and drag methods, which refresh the local state and
 * emit signals. Pixel and degree conversions use the last known centre, zoom and size, so they
 * also work before the page has reported.
 */
#include "MapaWeb.h"

#include "Json.h"
#include "SerwerFunkcjeKonwersje.h"

#include <QHostAddress>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <cmath>
#include <numbers>

namespace {

// Two hex digits per channel, padded with zero: (0, 147, 255) becomes #0093ff.
QString kolor(TColor c)
{
    return QStringLiteral("#%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'));
}

Json::Object polecenie(const char *Nazwa)
{
    Json::Object o;
    o.emplace("cmd", Nazwa);
    return o;
}

QString tekst(Json::Object o) { return Json::writeText(Json::Value(std::move(o))); }

// Web Mercator: pixel coordinates of the whole world at a zoom level.
constexpr double kKafelek = 256.0;
// The width doubles with each level: 256 pixels at zoom 0, 2048 at zoom 3.
double swiat(int Zoom) { return kKafelek * std::pow(2.0, Zoom); }
double xZDlugosci(double Lon, int Zoom) { return (Lon + 180.0) / 360.0 * swiat(Zoom); }
// Y grows southwards, and the equator lies in the middle: at zoom 0, latitude 0 gives 0.5 * 256 =
// 128. At the poles the logarithm has no finite value, so latitudes must stay short of 90 degrees.
double yZSzerokosci(double Lat, int Zoom)
{
    const double s = std::sin(Lat * std::numbers::pi / 180.0);
    return (0.5 - std::log((1 + s) / (1 - s)) / (4 * std::numbers::pi)) * swiat(Zoom);
}
double dlugoscZX(double X, int Zoom) { return X / swiat(Zoom) * 360.0 - 180.0; }
// The inverse of yZSzerokosci: Y = 128 at zoom 0 makes n zero and returns latitude 0.
double szerokoscZY(double Y, int Zoom)
{
    const double n = std::numbers::pi - 2.0 * std::numbers::pi * Y / swiat(Zoom);
    return 180.0 / std::numbers::pi * std::atan(std::sinh(n));
}

// QHostAddress reads only literal addresses and resolves no names, so "localhost" is compared
// separately. Other host names give a null address and thus false.
bool petlaZwrotna(const QString &Host)
{
    if (Host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress a(Host);
    return !a.isNull() && a.isLoopback();
}

// Lets the page load only what TMapaWeb::ZapytanieDozwolone allows.
class TStraznikZapytan : public QWebEngineUrlRequestInterceptor {
public:
    // Keeps its own copy of the tile address, so a later change of TMapaWeb::Kafelki does not
    // reach a browser that already exists.
    TStraznikZapytan(const QString &Kafelki, QObject *parent)
        : QWebEngineUrlRequestInterceptor(parent), Kafelki_(Kafelki)
    {
    }
    void interceptRequest(QWebEngineUrlRequestInfo &Info) override
    {
        if (!TMapaWeb::ZapytanieDozwolone(Info.requestUrl(), Kafelki_))
            Info.block(true);
    }

private:
    QString Kafelki_;
};

} // namespace

TMapaWeb::TMapaWeb(QObject *parent) : QObject(parent) { Kafelki = QString::fromLatin1(DomyslneKafelki); }

// Decides by scheme first, then by host. Embedded content and loopback hosts pass even when
// TylkoPetlaZwrotna is set; beyond those only the tile server remains.
bool TMapaWeb::ZapytanieDozwolone(const QUrl &Adres, const QString &Kafelki)
{
    const QString schemat = Adres.scheme();
    if (schemat == QLatin1String("qrc") || schemat == QLatin1String("data") || schemat == QLatin1String("blob"))
        return true;
    if (schemat != QLatin1String("http") && schemat != QLatin1String("https"))
        return false;
    if (petlaZwrotna(Adres.host()))
        return true;
    if (TylkoPetlaZwrotna)
        return false;
    const QUrl kafelki(Kafelki);
    const int domyslny = schemat == QLatin1String("https") ? 443 : 80;
    return kafelki.isValid() && !kafelki.host().isEmpty() && schemat == kafelki.scheme()
           && Adres.host().compare(kafelki.host(), Qt::CaseInsensitive) == 0
           && Adres.port(domyslny) == kafelki.port(domyslny);
}

// A template is taken only with all three placeholders and an http or https scheme. Without {y},
// for example, the default tiles are used.
QString TMapaWeb::AdresKafelkow(const QString &URLSerweraMap)
{
    const QString u = URLSerweraMap.trimmed();
    if (u.contains(QLatin1String("{z}")) && u.contains(QLatin1String("{x}")) && u.contains(QLatin1String("{y}"))) {
        const QUrl url(u);
        if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
            return u;
    }
    return QString::fromLatin1(DomyslneKafelki);
}

// Sends a command or holds it back. The Marker flag is also set for centre and bounds commands, so
// these wait along with the markers while marker updates are off.
void TMapaWeb::Wyslij(const QString &Json, bool Marker, bool Nakladka)
{
    Q_UNUSED(Nakladka);
    if (!Zaladowana_ || (Marker && !AutoMarkery_)) {
        Oczekujace_ << Json;
        return;
    }
    // Waiting commands go first, so that the page gets them in the order they were made.
    Oproznij();
    Wyslane << Json;
    emit Polecenie(Json);
}

// Joins the waiting commands into one batch message. They are JSON texts already, so two of them,
// a and b, simply become "lista":[a,b].
void TMapaWeb::Oproznij()
{
    if (!Zaladowana_ || !AutoMarkery_ || Oczekujace_.isEmpty())
        return;
    QString paczka = QStringLiteral("{\"cmd\":\"batch\",\"lista\":[") + Oczekujace_.join(QLatin1Char(','))
                     + QStringLiteral("]}");
    // Emptied before the signal, so a receiver that leads back into Wyslij cannot send the same
    // commands again.
    Oczekujace_.clear();
    Wyslane << paczka;
    emit Polecenie(paczka);
}

// The returned index is the marker's place in Markery_, by which later commands address it. It
// stays good until UsunMarkery empties the list.
int TMapaWeb::DodajMarker(const TMarkerMapy &Marker)
{
    Markery_.append(Marker);
    Json::Object o = polecenie("addMarker");
    o.emplace("lat", Marker.Lat);
    o.emplace("lon", Marker.Lon);
    o.emplace("tytul", Json::toJsonString(Marker.Tytul));
    o.emplace("obrys", Json::toJsonString(kolor(Marker.Obrys)));
    o.emplace("wypelnienie", Json::toJsonString(kolor(Marker.Wypelnienie)));
    o.emplace("rog", Json::toJsonString(kolor(Marker.Rog)));
    Wyslij(tekst(std::move(o)), true, false);
    return Markery_.size() - 1;
}

void TMapaWeb::UsunMarkery()
{
    Markery_.clear();
    Wyslij(tekst(polecenie("clearMarkers")), true, false);
}

void TMapaWeb::PrzesunMarker(int Indeks, double Lat, double Lon)
{
    if (Indeks < 0 || Indeks >= Markery_.size())
        return;
    Markery_[Indeks].Lat = Lat;
    Markery_[Indeks].Lon = Lon;
    Json::Object o = polecenie("moveMarker");
    o.emplace("i", Indeks);
    o.emplace("lat", Lat);
    o.emplace("lon", Lon);
    Wyslij(tekst(std::move(o)), true, false);
}

void TMapaWeb::UstawKoloryMarkera(int Indeks, TColor Obrys, TColor Wypelnienie, TColor Rog)
{
    if (Indeks < 0 || Indeks >= Markery_.size())
        return;
    TMarkerMapy &m = Markery_[Indeks];
    // Unchanged colours send nothing, which spares the page needless work when a highlight is set
    // twice.
    if (m.Obrys == Obrys && m.Wypelnienie == Wypelnienie && m.Rog == Rog)
        return;
    m.Obrys = Obrys;
    m.Wypelnienie = Wypelnienie;
    m.Rog = Rog;
    Json::Object o = polecenie("markerColors");
    o.emplace("i", Indeks);
    o.emplace("obrys", Json::toJsonString(kolor(Obrys)));
    o.emplace("wypelnienie", Json::toJsonString(kolor(Wypelnienie)));
    o.emplace("rog", Json::toJsonString(kolor(Rog)));
    Wyslij(tekst(std::move(o)), true, false);
}

// While this is off, marker commands pile up; switching it on sends them as one batch.
void TMapaWeb::UstawAutoAktualizacjeMarkerow(bool Wlaczona)
{
    AutoMarkery_ = Wlaczona;
    if (Wlaczona)
        Oproznij();
}

void TMapaWeb::DodajNakladke(const QString &URL, const TGraniceMapy &Granice)
{
    Nakladki_.append({URL, Granice});
    Json::Object o = polecenie("addOverlay");
    o.emplace("url", Json::toJsonString(URL));
    o.emplace("s", Granice.PdZachLat);
    o.emplace("w", Granice.PdZachLon);
    o.emplace("n", Granice.PnWschLat);
    o.emplace("e", Granice.PnWschLon);
    // Not flagged as a marker command, so an overlay is sent once the page is loaded even while
    // marker updates are off.
    Wyslij(tekst(std::move(o)), false, true);
}

void TMapaWeb::UsunNakladki()
{
    Nakladki_.clear();
    Wyslij(tekst(polecenie("clearOverlays")), false, true);
}

void TMapaWeb::UstawAutoAktualizacjeNakladek(bool Wlaczona) { AutoNakladki_ = Wlaczona; }

void TMapaWeb::UstawSrodek(double Lat, double Lon)
{
    SrodekLat = Lat;
    SrodekLon = Lon;
    // The bounds last reported belong to the old centre. Until the page reports again, Granice
    // computes them from the new one.
    ZgloszoneGranice_ = false;
    Json::Object o = polecenie("setCenter");
    o.emplace("lat", Lat);
    o.emplace("lon", Lon);
    Wyslij(tekst(std::move(o)), true, false);
}

// The local centre and zoom stay as they are, since the page works out the fit and reports the
// result through granice.
void TMapaWeb::DopasujGranice(const TGraniceMapy &G)
{
    Json::Object o = polecenie("fitBounds");
    o.emplace("s", G.PdZachLat);
    o.emplace("w", G.PdZachLon);
    o.emplace("n", G.PnWschLat);
    o.emplace("e", G.PnWschLon);
    Wyslij(tekst(std::move(o)), true, false);
}

void TMapaWeb::PokazWszystkieMarkery()
{
    if (Markery_.isEmpty())
        return;
    Wyslij(tekst(polecenie("fitMarkers")), true, false);
}

// Measures the pixel's distance from the middle of the map and converts it back to degrees. On a
// map 800 by 600, (400, 300) gives the centre itself. The result holds longitude in x and latitude
// in y.
QPointF TMapaWeb::Wspolrzedne(int X, int Y) const
{
    const double px = xZDlugosci(SrodekLon, Zoom) + (X - Szerokosc / 2);
    const double py = yZSzerokosci(SrodekLat, Zoom) + (Y - Wysokosc / 2);
    return QPointF(dlugoscZX(px, Zoom), szerokoscZY(py, Zoom));
}

// Positive dX moves the centre east, positive dY south, as screen Y grows downwards.
void TMapaWeb::PrzesunOPiksele(int dX, int dY)
{
    const QPointF p = Wspolrzedne(Szerokosc / 2 + dX, Wysokosc / 2 + dY);
    UstawSrodek(p.y(), p.x());
}

TGraniceMapy TMapaWeb::Granice() const
{
    if (ZgloszoneGranice_)
        return Zgloszone_;
    // Screen Y runs down, so the south-west corner is at (0, Wysokosc) and the north-east one at
    // (Szerokosc, 0).
    const QPointF sw = Wspolrzedne(0, Wysokosc);
    const QPointF ne = Wspolrzedne(Szerokosc, 0);
    return {sw.y(), sw.x(), ne.y(), ne.x()};
}

QString TMapaWeb::PolecenieStartowe() const
{
    Json::Object o = polecenie("init");
    o.emplace("lat", SrodekLat);
    o.emplace("lon", SrodekLon);
    o.emplace("zoom", Zoom);
    o.emplace("maxZoom", MaksymalnyZoom);
    o.emplace("maxZoomKafelkow", MaksymalnyZoomKafelkow);
    o.emplace("kafelki", Json::toJsonString(Kafelki));
    return tekst(std::move(o));
}

QWebEngineView *TMapaWeb::UtworzPrzegladarke(QWidget *Rodzic)
{
    auto *widok = new QWebEngineView(Rodzic);
    // Off the record: no cache or cookies on disk. The profile must outlive its page.
    auto *profil = new QWebEngineProfile();
    profil->setUrlRequestInterceptor(new TStraznikZapytan(Kafelki, profil));
    auto *strona = new QWebEnginePage(profil, widok);
    // The profile has no parent and is released only after the page is gone, which keeps the order
    // of destruction right.
    connect(strona, &QObject::destroyed, profil, &QObject::deleteLater);
    // The page comes from qrc and counts as local content, which could not load remote tiles
    // without this setting.
    strona->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    auto *kanal = new QWebChannel(strona);
    // Under this name the page's script calls the methods of this object and receives its signals.
    // The channel is set before the address is loaded, so it is there when the script starts.
    kanal->registerObject(QStringLiteral("mapa"), this);
    strona->setWebChannel(kanal);
    widok->setPage(strona);
    widok->setContextMenuPolicy(Qt::NoContextMenu);
    widok->setUrl(QUrl(QStringLiteral("qrc:/map/mapa.html")));
    return widok;
}

// Called by the page when it is ready; repeated calls are ignored. The flag is raised first
// because Oproznij tests it, and the init command goes out before any waiting ones.
void TMapaWeb::zaladowana()
{
    if (Zaladowana_)
        return;
    Zaladowana_ = true;
    const QString start = PolecenieStartowe();
    Wyslane << start;
    emit Polecenie(start);
    Oproznij();
    emit StronaZaladowana();
}

void TMapaWeb::klikMapy(double Lat, double Lon) { emit KlikMapy(Lat, Lon); }
void TMapaWeb::ruchMyszy(double Lat, double Lon) { emit RuchMyszy(Lat, Lon); }

// Takes over what the page now shows. After this Granice returns the reported values until
// UstawSrodek discards them.
void TMapaWeb::granice(double S, double W, double N, double E, int NowyZoom, double Lat, double Lon, int Szer,
                       int Wys)
{
    Zgloszone_ = {S, W, N, E};
    ZgloszoneGranice_ = true;
    Zoom = NowyZoom;
    SrodekLat = Lat;
    SrodekLon = Lon;
    // A size of zero or less is not taken over, so the last usable one stays for Wspolrzedne.
    if (Szer > 0 && Wys > 0) {
        Szerokosc = Szer;
        Wysokosc = Wys;
    }
    emit GraniceZmienione();
}

void TMapaWeb::klikMarkera(int Indeks) { emit KlikMarkera(Indeks); }
void TMapaWeb::poczatekPrzeciagania(int Indeks) { emit PoczatekPrzeciagania(Indeks); }

// The page has already moved the marker, so only the local copy is updated and no moveMarker is
// sent. This precedes the signal, so receivers find the new position in Markery_.
void TMapaWeb::koniecPrzeciagania(int Indeks, double Lat, double Lon)
{
    if (Indeks >= 0 && Indeks < Markery_.size()) {
        Markery_[Indeks].Lat = Lat;
        Markery_[Indeks].Lon = Lon;
    }
    emit KoniecPrzeciagania(Indeks, Lat, Lon);
}

void TMapaWeb::klikNakladki(int X, int Y) { emit KlikNakladki(X, Y); }
