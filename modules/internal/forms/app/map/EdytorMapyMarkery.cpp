// The editor's markers: the objects placed on the map in their groups' colours,
// the selected marker, and what a click or a drag of a marker does.

#include "OknoEdycjaMapy.h"

#include "ListViewEx.h"
#include "MapInfo.h"
#include "MapObjects.h"
#include "MessageBoxService.h"
#include "SerwerFunkcje.h"

#include <QTimer>

namespace {

const TColor kCzarny = TColor::fromRgb(0, 0, 0);

} // namespace

// IdSubGrupyRejonu is used as a position in SerwerTablicaSubGrup, not as a group's ID. An object
// without a group, or with a position past the end of the table, gets the default colour.
TColor TFormOknoEdycjaMapy::KolorObiektu(const TTObject &o) const
{
    if (DB && o.IdSubGrupyRejonu >= 0 && o.IdSubGrupyRejonu < DB->SerwerTablicaSubGrup.size())
        return DB->SerwerTablicaSubGrup.at(o.IdSubGrupyRejonu).Color;
    return KolorDomyslny;
}

// The flag lets only the first page load start the timer; later loads do not place the markers
// again.
void TFormOknoEdycjaMapy::GMMap1AfterPageLoaded()
{
    if (StronaZaladowana_)
        return;
    StronaZaladowana_ = true;
    TimerPokazaniaMapy->start();
}

// Stopping the timer makes it run once per start. The markers are placed before the pending object
// is shown, because PokazNaMapieMarkerObiektu needs the IdMarkera they assign.
void TFormOknoEdycjaMapy::TimerPokazaniaMapyTimer()
{
    TimerPokazaniaMapy->stop();
    NaniesWszystkieMarkeryObiektowNaMape();
    if (PokazObiektPoUruchomieniu) {
        PokazObiektPoUruchomieniu = false;
        PokazNaMapieMarkerObiektu(IndexObiektuDoPokazania);
    }
}

// Stores the number of the new marker in the object, which is the link later used to get from a
// marker back to its object. Latitude comes before longitude here, while objects keep longitude in
// geoX and latitude in geoY, so callers pass geoY first.
void TFormOknoEdycjaMapy::DodajNowyMarker(int Index, const QString &, double Lat, double Lon)
{
    if (!DB || Index < 0 || Index >= DB->SerwerTablicaObiektow.size())
        return;
    TTObject &o = DB->SerwerTablicaObiektow[Index];
    const TColor c = KolorObiektu(o);
    o.IdMarkera = GMMap1->DodajMarker({Lat, Lon, QStringLiteral("Obiekt ") + QString::number(Index), c, c, c});
}

// Marker numbers lose their meaning once the map is emptied, so each object's IdMarkera goes back
// to -1; an old number could otherwise point at another object's new marker.
void TFormOknoEdycjaMapy::WyczyscMarkery()
{
    try {
        GMMap1->UsunMarkery();
        if (DB)
            for (TTObject &o : DB->SerwerTablicaObiektow)
                o.IdMarkera = -1;
    } catch (const std::exception &) {
        Loguj("WyczyscMarkery");
    }
}

// Draws the objects that have a position and counts the others. With 3 placed and 2 unplaced the
// question appears; accepting it starts the location search and leaves the view alone, refusing it
// zooms to the 3 markers.
void TFormOknoEdycjaMapy::NaniesWszystkieMarkeryObiektowNaMape()
{
    if (!DB || DB->SerwerTablicaObiektow.isEmpty())
        return;
    // Automatic updating is off while markers are replaced in bulk, and must be switched on again
    // before the question below, which waits for the user.
    GMMap1->UstawAutoAktualizacjeMarkerow(false);
    WyczyscMarkery();
    int narysowane = 0, bezPolozenia = 0;
    for (int i = 0; i < DB->SerwerTablicaObiektow.size(); ++i) {
        const TTObject &o = DB->SerwerTablicaObiektow.at(i);
        if (o.geoX != 0 || o.geoY != 0) {
            DodajNowyMarker(i, o.Nazwa, o.geoY, o.geoX);
            ++narysowane;
        } else {
            ++bezPolozenia;
        }
    }
    GMMap1->UstawAutoAktualizacjeMarkerow(true);
    if (bezPolozenia > 0) {
        if (TServerFunctions::Komunikat(
                QStringLiteral("Pytanie"),
                QStringLiteral("Wykryto, że niektóre obiekty nie posiadają przypisanej geolokalizacji. Czy chcesz by "
                               "system spróbował automatycznie wyszukać geolokalizacje obiektów?"),
                MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST)) {
            UruchomWyszukiwanieLokalizacji();
            return;
        }
    }
    if (narysowane > 0)
        PrzblizMapeDoWszystkichMarkerow();
}

// Index is a group's position, and any negative value means all groups. The markers are built
// anew, so the numbers in IdMarkera change with each call and must not be kept across it.
void TFormOknoEdycjaMapy::WyswietlMarkerySubGrupy(int Index)
{
    if (!DB)
        return;
    GMMap1->UstawAutoAktualizacjeMarkerow(false);
    WyczyscMarkery();
    for (int i = 0; i < DB->SerwerTablicaObiektow.size(); ++i) {
        const TTObject &o = DB->SerwerTablicaObiektow.at(i);
        if (o.geoX != 0 && o.geoY != 0 && (Index < 0 || o.IdSubGrupyRejonu == Index))
            DodajNowyMarker(i, o.Nazwa, o.geoY, o.geoX);
    }
    GMMap1->UstawAutoAktualizacjeMarkerow(true);
    PrzblizMapeDoWszystkichMarkerow();
}

void TFormOknoEdycjaMapy::PrzblizMapeDoWszystkichMarkerow() { GMMap1->PokazWszystkieMarkery(); }

void TFormOknoEdycjaMapy::PrzyblizDoBounds(double SwLat, double SwLon, double NeLat, double NeLon)
{
    GMMap1->DopasujGranice({SwLat, SwLon, NeLat, NeLon});
}

// The two directions differ in reach. Marking paints the one marker given; unmarking repaints all
// of them, in the tab's colour on a group tab or in each object's own colour on tab 0. An unmark
// must therefore come before the next mark, or it would wipe it out. A negative IndexMarkera does
// nothing, so callers may pass WybranyMarker when nothing is selected.
void TFormOknoEdycjaMapy::KolorZaznaczonyMarkera(int IndexMarkera, bool Zaznaczony)
{
    if (IndexMarkera < 0 || !DB)
        return;
    try {
        if (!Zaznaczony) {
            const int karta = RzPageControl1->currentIndex();
            for (int m = 0; m < GMMap1->Markery().size(); ++m) {
                if (karta > 0) {
                    const TColor c = KolorKarty(karta);
                    GMMap1->UstawKoloryMarkera(m, c, c, c);
                } else {
                    const int i = TServerFunctions::getIndexOfObjectByMarkerId(m);
                    // A marker that belongs to no object keeps its present colours.
                    if (i < 0)
                        continue;
                    const TColor c = KolorObiektu(DB->SerwerTablicaObiektow.at(i));
                    GMMap1->UstawKoloryMarkera(m, c, c, c);
                }
            }
        } else if (IndexMarkera < GMMap1->Markery().size()) {
            GMMap1->UstawKoloryMarkera(IndexMarkera, kCzarny, KolorZaznaczenia, KolorZaznaczenia);
        }
    } catch (const std::exception &) {
    }
}

void TFormOknoEdycjaMapy::PokazObiektWeWlasciwosciach(int Index)
{
    if (!FormMapInfo || !DB || Index < 0 || Index >= DB->SerwerTablicaObiektow.size())
        return;
    const TTObject &o = DB->SerwerTablicaObiektow.at(Index);
    FormMapInfo->StanInformacji(true);
    FormMapInfo->UstawNazweObiektu(o.Nazwa);
    FormMapInfo->UstawOpisObiektu(o.Opis);
    FormMapInfo->UstawXObiektu(o.geoX);
    FormMapInfo->UstawYObiektu(o.geoY);
    if (o.IdSubGrupyRejonu >= 0 && o.IdSubGrupyRejonu < DB->SerwerTablicaSubGrup.size()) {
        const TSubGrupa &g = DB->SerwerTablicaSubGrup.at(o.IdSubGrupyRejonu);
        FormMapInfo->UstawGrupeObiektu(g.Name, g.Color);
    } else {
        FormMapInfo->UstawGrupeObiektu(QString(), KolorDomyslny);
    }
}

// A negative m means no marker was hit: the selection is dropped and the panels are cleared. A
// marker without an object is painted as selected and then unpainted again, leaving WybranyMarker
// at -1.
void TFormOknoEdycjaMapy::GMMarker1Click(int m)
{
    KolorZaznaczonyMarkera(WybranyMarker, false);
    const int i = m < 0 ? -1 : TServerFunctions::getIndexOfObjectByMarkerId(m);
    if (m >= 0) {
        WybranyMarker = m;
        KolorZaznaczonyMarkera(m, true);
    }
    if (i < 0) {
        if (m >= 0)
            KolorZaznaczonyMarkera(m, false);
        WybranyMarker = -1;
    }
    PokazObiektWPanelach(i);
}

// Keeps the properties panel and the object list in step; either may not exist yet. A negative
// Index empties the panel and removes the list selection.
void TFormOknoEdycjaMapy::PokazObiektWPanelach(int Index)
{
    if (Index < 0) {
        if (FormMapInfo)
            FormMapInfo->StanInformacji(false);
    } else {
        PokazObiektWeWlasciwosciach(Index);
    }
    if (FormMapObjects)
        FormMapObjects->ZaznaczObiektNaLiscie(Index < 0 ? -1 : Index);
}

// Selects as a click does, except that a marker without an object stays selected, since it is the
// one being dragged.
void TFormOknoEdycjaMapy::GMMarker1DragStart(int m)
{
    if (m < 0)
        return;
    KolorZaznaczonyMarkera(WybranyMarker, false);
    WybranyMarker = m;
    KolorZaznaczonyMarkera(m, true);
    PokazObiektWPanelach(TServerFunctions::getIndexOfObjectByMarkerId(m));
}

void TFormOknoEdycjaMapy::GMMarker1DragEnd(int m, double Lat, double Lon)
{
    if (m < 0 || !DB)
        return;
    KolorZaznaczonyMarkera(WybranyMarker, false);
    WybranyMarker = m;
    KolorZaznaczonyMarkera(m, true);
    const int i = TServerFunctions::getIndexOfObjectByMarkerId(m);
    if (i < 0) {
        if (FormMapInfo)
            FormMapInfo->StanInformacji(false);
        return;
    }
    TTObject &o = DB->SerwerTablicaObiektow[i];
    o.geoX = Lon;
    o.geoY = Lat;
    PokazObiektWeWlasciwosciach(i);
    if (FormMapObjects) {
        FormMapObjects->OdswiezXYObiektu(i);
        FormMapObjects->ZmienIkoneDyskietki(i, true);
    }
    PokazDyskietkeDoZapisu();
}

void TFormOknoEdycjaMapy::GMMap1Click()
{
    KolorZaznaczonyMarkera(WybranyMarker, false);
    if (FormMapInfo)
        FormMapInfo->StanInformacji(false);
    if (FormMapObjects)
        FormMapObjects->ZaznaczObiektNaLiscie(-1);
}

// Switches to the tab of the object's group first, group 2 being tab 3 and no group being tab 0.
// An object without a marker on that tab is not centred or shown in the panel.
void TFormOknoEdycjaMapy::PokazNaMapieMarkerObiektu(int IndexObiektu)
{
    if (!DB || IndexObiektu < 0 || IndexObiektu >= DB->SerwerTablicaObiektow.size())
        return;
    const int g = DB->SerwerTablicaObiektow.at(IndexObiektu).IdSubGrupyRejonu;
    AktywujKarte(g < 0 ? 0 : g + 1);
    // Read only after AktywujKarte, because the page change rebuilds the markers and gives
    // IdMarkera a new value.
    const TTObject &o = DB->SerwerTablicaObiektow.at(IndexObiektu);
    if (o.IdMarkera < 0)
        return;
    KolorZaznaczonyMarkera(WybranyMarker, false);
    WybranyMarker = o.IdMarkera;
    KolorZaznaczonyMarkera(WybranyMarker, true);
    GMMap1->UstawSrodek(o.geoY, o.geoX);
    // A row already selected in the list is left alone.
    if (FormMapObjects && FormMapObjects->ListViewEx1->SelectedRow() < 0)
        FormMapObjects->ZaznaczObiektNaLiscie(IndexObiektu);
    PokazObiektWeWlasciwosciach(IndexObiektu);
}
