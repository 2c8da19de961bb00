#pragma once
// The map of the map editor: the markers, ground overlays and view that the
// program keeps, and the bridge to the Leaflet page that draws them. The page
// (resources/map) is driven only through Polecenie, one JSON command per call
// (a batch while automatic updates are off), and reports the user's actions
// through the slots below. Without a page (tests) the commands are only sent.

#include "SerwerDB.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

class QWebEngineView;
class QWidget;

struct TMarkerMapy {
    double Lat = 0;
    double Lon = 0;
    QString Tytul;
    TColor Obrys;
    TColor Wypelnienie;
    TColor Rog;
};

// Visible bounds: south-west and north-east corners.
struct TGraniceMapy {
    double PdZachLat = 0;
    double PdZachLon = 0;
    double PnWschLat = 0;
    double PnWschLon = 0;
};

struct TNakladkaMapy {
    QString URL;
    TGraniceMapy Granice;
};

class TMapaWeb : public QObject {
    Q_OBJECT
public:
    static constexpr double DomyslnaSzerokosc = 54.402109; // latitude
    static constexpr double DomyslnaDlugosc = 18.590931;   // longitude
    static constexpr int DomyslnyZoom = 12;
    static constexpr int MaksymalnyZoom = 21;
    // The last level the tile servers draw; past it the page scales their tiles.
    static constexpr int MaksymalnyZoomKafelkow = 19;
    static constexpr const char *DomyslneKafelki = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";

    explicit TMapaWeb(QObject *parent = nullptr);

    // The tile address the page uses: a "{z}/{x}/{y}" template from the map
    // server setting, or the OpenStreetMap tiles.
    static QString AdresKafelkow(const QString &URLSerweraMap);

    // View, as the program knows it (the page reports each change back).
    double SrodekLat = DomyslnaSzerokosc;
    double SrodekLon = DomyslnaDlugosc;
    int Zoom = DomyslnyZoom;
    int Szerokosc = 0; // browser client size in pixels
    int Wysokosc = 0;
    QString Kafelki;
    bool Zaladowana() const { return Zaladowana_; }

    // Markers, by index in the collection.
    const QVector<TMarkerMapy> &Markery() const { return Markery_; }
    int DodajMarker(const TMarkerMapy &Marker);
    void UsunMarkery();
    void PrzesunMarker(int Indeks, double Lat, double Lon);
    void UstawKoloryMarkera(int Indeks, TColor Obrys, TColor Wypelnienie, TColor Rog);
    // Off: the marker commands wait and go to the page as one batch when it is
    // switched on again.
    void UstawAutoAktualizacjeMarkerow(bool Wlaczona);
    bool AutoAktualizacjaMarkerow() const { return AutoMarkery_; }

    // Ground overlays.
    const QVector<TNakladkaMapy> &Nakladki() const { return Nakladki_; }
    void DodajNakladke(const QString &URL, const TGraniceMapy &Granice);
    void UsunNakladki();
    void UstawAutoAktualizacjeNakladek(bool Wlaczona);
    bool AutoAktualizacjaNakladek() const { return AutoNakladki_; }

    // View commands.
    void UstawSrodek(double Lat, double Lon);
    void DopasujGranice(const TGraniceMapy &Granice);
    void PokazWszystkieMarkery();
    // Pans by pixels (the point that was at the centre plus (dX, dY) becomes the centre).
    void PrzesunOPiksele(int dX, int dY);
    // The point at browser pixel (X, Y) for the current view (Web Mercator).
    QPointF Wspolrzedne(int X, int Y) const; // x = longitude, y = latitude
    // The visible bounds: the last the page reported, or worked out from the view.
    TGraniceMapy Granice() const;

    // The page's first commands (tiles and view), sent when it has loaded.
    QString PolecenieStartowe() const;

    // Builds the browser for `Rodzic`: the page from the resources, this
    // object on its web channel, and requests only to the page's own
    // resources, the local image server and the tile host (loopback only while
    // TylkoPetlaZwrotna is set, as in tests).
    QWebEngineView *UtworzPrzegladarke(QWidget *Rodzic);
    static inline bool TylkoPetlaZwrotna = false;
    // Whether the page may load `Adres`, with tiles from `Kafelki` (a
    // "{z}/{x}/{y}" template): its own resources, loopback, and the tile
    // server with the template's scheme, host and port.
    static bool ZapytanieDozwolone(const QUrl &Adres, const QString &Kafelki);

    // Every command sent to the page, in order (tests read it).
    QStringList Wyslane;

signals:
    void Polecenie(const QString &Json);

    void StronaZaladowana();
    void KlikMapy(double Lat, double Lon);
    void RuchMyszy(double Lat, double Lon);
    void GraniceZmienione();
    void KlikMarkera(int Indeks);
    void PoczatekPrzeciagania(int Indeks);
    void KoniecPrzeciagania(int Indeks, double Lat, double Lon);
    void KlikNakladki(int X, int Y);

public slots:
    // Called by the page.
    void zaladowana();
    void klikMapy(double Lat, double Lon);
    void ruchMyszy(double Lat, double Lon);
    void granice(double S, double W, double N, double E, int Zoom, double Lat, double Lon, int Szer, int Wys);
    void klikMarkera(int Indeks);
    void poczatekPrzeciagania(int Indeks);
    void koniecPrzeciagania(int Indeks, double Lat, double Lon);
    void klikNakladki(int X, int Y);

private:
    void Wyslij(const QString &Json, bool Marker, bool Nakladka);
    void Oproznij();

    QVector<TMarkerMapy> Markery_;
    QVector<TNakladkaMapy> Nakladki_;
    bool Zaladowana_ = false;
    bool AutoMarkery_ = true;
    bool AutoNakladki_ = true;
    bool ZgloszoneGranice_ = false;
    TGraniceMapy Zgloszone_;
    QStringList Oczekujace_;
};
