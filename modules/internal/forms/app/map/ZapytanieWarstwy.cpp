/*
 * Sends one POST to the session's server and reports its end exactly once through Gotowe, after
 * which the object deletes itself. The constructor copies the token, and a derived class calls
 * Uruchom when it is ready. A refused request, a network error and an empty answer all reach
 * Gotowe as an empty array, so a derived class cannot tell them apart.
 */
#include "ZapytanieWarstwy.h"

#include "Communication.h"
#include "Log.h"
#include "SerwerZaufanie.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

TZapytanieWarstwy::TZapytanieWarstwy(const QString &Sciezka, const QString &Dane, const QString &Blad, QObject *parent)
    : QObject(parent), Sciezka_(Sciezka), Dane_(Dane), Blad_(Blad), Klient_(new QNetworkAccessManager(this))
{
    if (SerwerWatekKolejkaZapytan)
        Token_ = SerwerWatekKolejkaZapytan->Token;
}

void TZapytanieWarstwy::Uruchom()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    // The session's port rule holds here too; the token only ever goes over TLS.
    if (Dane_.isEmpty() || !kolejka || !kolejka->WysylanieDozwolone() || kolejka->NumerPortu() == 0) {
        // Deferred because derived constructors call Uruchom: Gotowe and the deletion must wait
        // until the object is fully built.
        QTimer::singleShot(0, this, [this] {
            Gotowe(QByteArray());
            deleteLater();
        });
        return;
    }
    const QUrl adres = kolejka->AdresZapytania(Sciezka_);
    const QString host = adres.host();
    // The default port is filled in, since the certificate decision below is looked up by host and
    // port.
    const int port = adres.port(443);
    QNetworkRequest z(adres);
    z.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A redirect to another host, port or scheme is not followed, which keeps the bearer token
    // with this server.
    z.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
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
    // The size is checked while data arrives. Past the limit the abort leads to finished with an
    // error, so the partial answer is dropped.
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
        // Gotowe runs before deleteLater, so the derived object is still whole while it handles
        // the answer.
        Gotowe(odpowiedz);
        deleteLater();
    });
}
