/*
 * Carries the map editor's two layer requests, each of which sends itself from its constructor and
 * finishes in Gotowe. The image request puts the received picture into LayerImageStore and has the
 * map load it through a local address, while the click request only writes its question and answer
 * to the log.
 */
#include "WarstwyMapy.h"

#include "Communication.h"
#include "Log.h"
#include "OknoEdycjaMapy.h"
#include "SerwerObrazowWarstw.h"


TPobierzWarstweZSerwera::TPobierzWarstweZSerwera(TFormOknoEdycjaMapy *Edytor, const QString &Dane,
                                                 const TGraniceMapy &Granice, int, int)
    : TZapytanieWarstwy(QStringLiteral("gis_get_layer"), Dane, QStringLiteral("POST pobierania warstwy z serwera!")),
      Edytor_(Edytor), Granice_(Granice)
{
    Edytor->GMMap1->UsunNakladki();
    // Raised before sending; Gotowe lowers it after a failure too, since a refused or failed
    // request still arrives there with empty bytes.
    Edytor->WykonujeZapytanieOWarstwy = true;
    Uruchom();
}

void TPobierzWarstweZSerwera::Gotowe(const QByteArray &Odpowiedz)
{
    TFormOknoEdycjaMapy *e = Edytor_;
    if (!e)
        return; // the editor has closed: the image is dropped
    if (!Odpowiedz.isEmpty()) {
        // Each image gets a new name, layer_1.png and then layer_2.png, so the browser cannot show
        // an earlier one from its cache. The bytes must be in the store before the overlay is
        // added, because the overlay's address leads to them.
        ++e->LastPNGIndex;
        e->LastPNGFileName = QStringLiteral("layer_") + QString::number(e->LastPNGIndex) + QStringLiteral(".png");
        LayerImageStore.set(Odpowiedz);
        e->GMMap1->DodajNakladke(e->AdresObrazuWarstw(), Granice_);
    }
    e->GMMap1->UstawAutoAktualizacjeNakladek(true);
    e->WykonujeZapytanieOWarstwy = false;
}

TPobierzInfoKliknieciaNaWarstwie::TPobierzInfoKliknieciaNaWarstwie(const QString &Dane)
    : TZapytanieWarstwy(QStringLiteral("gis_get_feature"), Dane,
                        QStringLiteral("POST pobierania klikniecia warstwy z serwera!"))
{
    if (!Dane.isEmpty())
        DodajWpisDoLogu(QStringLiteral("INFO"), QStringLiteral("zapytanie o klik = ") + Dane);
    Uruchom();
}

void TPobierzInfoKliknieciaNaWarstwie::Gotowe(const QByteArray &Odpowiedz)
{
    if (!Odpowiedz.isEmpty())
        DodajWpisDoLogu(QStringLiteral("INFO"), QStringLiteral("odpowiedz o kliku  = ") + QString::fromUtf8(Odpowiedz));
}
