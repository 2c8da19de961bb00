#include "PobierzLokalizacjeObiektow.h"

#include "MapAPI.h"
#include "MapLoading.h"
#include "MapObjects.h"
#include "MessageBoxService.h"
#include "OknoEdycjaMapy.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"

#include <QNetworkAccessManager>
#include <QTimer>

// The editor owns the search and the search owns the network client, so closing the editor takes
// both along.
TPobierzLokalizacjeObiektow::TPobierzLokalizacjeObiektow(TFormOknoEdycjaMapy *Edytor)
    : QObject(Edytor), Edytor_(Edytor), Klient_(new QNetworkAccessManager(this))
{
}

TPobierzLokalizacjeObiektow::~TPobierzLokalizacjeObiektow() = default;

TPobierzLokalizacjeObiektow *TPobierzLokalizacjeObiektow::Uruchom(TFormOknoEdycjaMapy *Edytor)
{
    if (Trwajace_ || !Edytor)
        return nullptr;
    auto *w = new TPobierzLokalizacjeObiektow(Edytor);
    Trwajace_ = w;
    if (FormMapLoading) {
        FormMapLoading->Pokaz(Edytor);
        // The bar counts 1000 steps per object: 3 objects give a maximum of 3000, and Nastepny
        // adds 1000 for each object it reaches.
        FormMapLoading->UstawWartoscMaksymalnaPaskaPostepu(1, qint64(DB->SerwerStatystyki.IloscObiektow) * 1000);
        // The progress window can outlive the search, so its callbacks hold a guarded pointer and
        // do nothing once the search is gone.
        QPointer<TPobierzLokalizacjeObiektow> p(w);
        FormMapLoading->PytanieOPrzerwanie = [p](bool Otwarte) {
            if (p)
                p->Wstrzymaj(Otwarte);
        };
        FormMapLoading->Przerwij = [p] {
            if (p)
                p->Zatrzymaj();
        };
    }
    // Off while markers are added one by one; Zakoncz turns it on again.
    Edytor->GMMap1->UstawAutoAktualizacjeMarkerow(false);
    // The first step waits for the next turn of the event loop, so the caller can store the
    // returned pointer before Zakoncz might have to clear it.
    QTimer::singleShot(0, w, [w] { w->Nastepny(); });
    return w;
}

void TPobierzLokalizacjeObiektow::Wstrzymaj(bool Tak)
{
    Wstrzymany_ = Tak;
    if (!Tak && CzekaNaWznowienie_) {
        CzekaNaWznowienie_ = false;
        QTimer::singleShot(0, this, [this] { Nastepny(); });
    }
}

void TPobierzLokalizacjeObiektow::Zatrzymaj()
{
    if (Zatrzymany_ || Zakonczony_)
        return;
    // The ending is scheduled directly and not left to Nastepny, which would hold it back while
    // the search is paused. Trwajace_ stays set until Zakoncz, so no new search can begin in
    // between.
    Zatrzymany_ = true;
    if (Edytor_ && Edytor_->WatekPobieranieLokalizacjiObiektow == this)
        Edytor_->WatekPobieranieLokalizacjiObiektow = nullptr;
    // Not from inside the progress window's close: from the next turn.
    QTimer::singleShot(0, this, [this] { Zakoncz(); });
}

void TPobierzLokalizacjeObiektow::Nastepny()
{
    if (Zakonczony_)
        return;
    if (Wstrzymany_) {
        CzekaNaWznowienie_ = true;
        return;
    }
    TFormOknoEdycjaMapy *e = Edytor_;
    if (Zatrzymany_ || !e || !DB) {
        Zakoncz();
        return;
    }
    const auto &obiekty = DB->SerwerTablicaObiektow;
    while (I < obiekty.size()) {
        if (FormMapLoading) {
            FormMapLoading->EdytujNapis(QStringLiteral("Wyszukuję informacje o obiekcie ") + QString::number(I + 1)
                                        + QStringLiteral("/") + QString::number(obiekty.size()));
            FormMapLoading->DodajDoWartosciPaskaPostepu(1, 1000);
        }
        const TTObject &o = obiekty.at(I);
        // Only 0/0 means no position; an object at 0/52 counts as located and is skipped.
        if (o.geoX != 0 || o.geoY != 0) {
            ++I;
            continue;
        }
        const QUrl adres =
            TMapAPI::AdresZapytaniaStrukturalnego(o.Nazwa, DB->SerwerNastawy.Miasto, DB->SerwerNastawy.Kraj);
        QPointer<TPobierzLokalizacjeObiektow> ja(this);
        TMapAPI::Wyslij(*Klient_, adres, QStringLiteral("getGeoCodeFromText"),
                        [ja](bool Blad, const QByteArray &Odpowiedz) {
                            if (ja)
                                ja->PoOdpowiedzi(Blad, Odpowiedz);
                        });
        return;
    }
    Zakoncz();
}

void TPobierzLokalizacjeObiektow::PoOdpowiedzi(bool Blad, const QByteArray &Odpowiedz)
{
    if (Zatrzymany_ || Zakonczony_)
        return;
    TFormOknoEdycjaMapy *e = Edytor_;
    if (!Blad && e && DB && I < DB->SerwerTablicaObiektow.size()) {
        bool pusta = false;
        const QString wynik = TMapAPI::PierwszyWynik(Odpowiedz, QStringLiteral("getGeoCodeFromText"), &pusta);
        if (pusta)
            e->NieUdaloMiSieZnalezcGeoLokalizacjiFlaga = true;
        double lon = 0, lat = 0;
        if (!wynik.isEmpty() && LiczbaZWyniku(wynik, "lon", &lon) && LiczbaZWyniku(wynik, "lat", &lat)) {
            TTObject &o = DB->SerwerTablicaObiektow[I];
            // geoX is the longitude and geoY the latitude, while DodajNowyMarker takes the
            // latitude first.
            o.geoX = lon;
            o.geoY = lat;
            e->DodajNowyMarker(I, o.Nazwa, lat, lon);
        }
    }
    // Advances after a failure too; otherwise the same object would be asked about forever.
    ++I;
    Nastepny();
}

QString TPobierzLokalizacjeObiektow::TekstKomunikatu()
{
    int ile = 0;
    for (const TTObject &o : DB->SerwerTablicaObiektow)
        if (o.geoX == 0 && o.geoY == 0)
            ++ile;
    const QString nl = QStringLiteral("\r\n");
    QString t = QStringLiteral("Nie udało się odszukać geolokalizacji ") + QString::number(ile)
                + QStringLiteral(" obiektów. Może to wynikać z ich niepoprawnego nazewnictwa.") + nl + nl;
    int listuje = 0;
    for (int i = 0; i < DB->SerwerTablicaObiektow.size() && listuje < 10; ++i) {
        const TTObject &o = DB->SerwerTablicaObiektow.at(i);
        if (o.geoX == 0 && o.geoY == 0) {
            // The number is the object's position in the whole table, as in the progress text, not
            // a running count of the failures.
            t += QString::number(i + 1) + QStringLiteral(". ") + o.Nazwa + nl;
            ++listuje;
        }
    }
    // With 13 unlocated objects the first ten are named and the line says "i 3 innych...".
    if (ile > 10)
        t += QStringLiteral("i ") + QString::number(ile - 10) + QStringLiteral(" innych...") + nl;
    t += nl + QStringLiteral("Proszę ręcznie ustawić obiekty na mapie.");
    return t;
}

void TPobierzLokalizacjeObiektow::Zakoncz()
{
    if (Zakonczony_)
        return;
    // Set before anything else, because a timer or an answer arriving during the steps below, for
    // instance while the message is open, must not end the search twice.
    Zakonczony_ = true;
    TFormOknoEdycjaMapy *e = Edytor_;
    if (FormMapLoading) {
        // Both callbacks are removed before the window is hidden, so that hiding it cannot ask or
        // stop a search that is already ending.
        FormMapLoading->PytanieOPrzerwanie = nullptr;
        FormMapLoading->Przerwij = nullptr;
        // After a stop the user's answer has closed it already.
        if (!Zatrzymany_)
            FormMapLoading->UkryjSerwerOknoCzekania();
    }
    // The queries still under way go with the client.
    Klient_->deleteLater();
    Klient_ = nullptr;
    if (e) {
        if (e->WatekPobieranieLokalizacjiObiektow == this)
            e->WatekPobieranieLokalizacjiObiektow = nullptr;
        e->GMMap1->UstawAutoAktualizacjeMarkerow(true);
        e->PrzblizMapeDoWszystkichMarkerow();
        e->PokazDyskietkeDoZapisu();
        if (FormMapObjects)
            FormMapObjects->OdswiezXYWszystkichObiektow();
        if (e->NieUdaloMiSieZnalezcGeoLokalizacjiFlaga && DB) {
            e->NieUdaloMiSieZnalezcGeoLokalizacjiFlaga = false;
            Komunikat = TekstKomunikatu();
            TServerFunctions::Komunikat(QStringLiteral("Komunikat"), Komunikat, MB_OK | MB_ICONWARNING | MB_TOPMOST);
        }
    }
    // Released last: until here Uruchom refuses to start another search.
    if (Trwajace_ == this)
        Trwajace_ = nullptr;
    deleteLater();
}
