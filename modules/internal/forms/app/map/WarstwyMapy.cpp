#include "WarstwyMapy.h"

#include "Communication.h"
#include "Log.h"
#include "OknoEdycjaMapy.h"
#include "SerwerObrazowWarstw.h"
#include "SerwerZaufanie.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

TZapytanieWarstwy::TZapytanieWarstwy(const QString &Sciezka, const QString &Dane, const QString &Blad)
    : Sciezka_(Sciezka), Dane_(Dane), Blad_(Blad), Klient_(new QNetworkAccessManager(this))
{
    if (SerwerWatekKolejkaZapytan)
        Token_ = SerwerWatekKolejkaZapytan->Token;
}

void TZapytanieWarstwy::Uruchom()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (Dane_.isEmpty() || !kolejka || !kolejka->WysylanieDozwolone()) {
        QTimer::singleShot(0, this, [this] {
            Gotowe(QByteArray());
            deleteLater();
        });
        return;
    }
    const QUrl adres = kolejka->AdresZapytania(Sciezka_);
    const QString host = adres.host();
    const int port = adres.port(443);
    QNetworkRequest z(adres);
    z.setSslConfiguration(kolejka->SSL.isNull() ? SerwerZaufanie::KonfiguracjaTLS() : kolejka->SSL);
    z.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("qXv"));
    z.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    z.setRawHeader("Accept", "application/json");
    z.setRawHeader("Connection", "keep-alive");
    z.setRawHeader("Authorization", "Bearer " + Token_.toUtf8());
    z.setTransferTimeout(CzasNaPolaczenie);
    QNetworkReply *r = Klient_->post(z, Dane_.toUtf8());
    connect(r, &QNetworkReply::sslErrors, r, [r, host, port](const QList<QSslError> &Bledy) {
        // Only a certificate the user accepted earlier for this server; nobody is asked here.
        const QSslCertificate c = r->sslConfiguration().peerCertificate();
        if (!c.isNull() && SerwerZaufanie::Ocen(host, port, c) == SerwerZaufanie::TOcena::Zaakceptowany)
            r->ignoreSslErrors(Bledy);
    });
    connect(r, &QNetworkReply::downloadProgress, r, [r](qint64 b, qint64) {
        if (b > NajwiekszaOdpowiedz)
            r->abort();
    });
    connect(r, &QNetworkReply::finished, this, [this, r] {
        r->deleteLater();
        QByteArray odpowiedz;
        if (r->error() != QNetworkReply::NoError)
            DodajWpisDoLogu(QStringLiteral("ERROR_SER"), Blad_);
        else
            odpowiedz = r->readAll();
        Gotowe(odpowiedz);
        deleteLater();
    });
}

TPobierzWarstweZSerwera::TPobierzWarstweZSerwera(TFormOknoEdycjaMapy *Edytor, const QString &Dane,
                                                 const TGraniceMapy &Granice, int, int)
    : TZapytanieWarstwy(QStringLiteral("gis_get_layer"), Dane, QStringLiteral("POST pobierania warstwy z serwera!")),
      Edytor_(Edytor), Granice_(Granice)
{
    Edytor->GMMap1->UsunNakladki();
    Edytor->WykonujeZapytanieOWarstwy = true;
    Uruchom();
}

void TPobierzWarstweZSerwera::Gotowe(const QByteArray &Odpowiedz)
{
    TFormOknoEdycjaMapy *e = Edytor_;
    if (!e)
        return; // the editor has closed: the image is dropped
    if (!Odpowiedz.isEmpty()) {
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
