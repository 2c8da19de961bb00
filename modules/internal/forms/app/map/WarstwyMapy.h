#pragma once
// The GIS layer requests of the map editor, sent beside the request queue with
// a client of their own: the combined image of the ticked layers over the
// visible map ("gis_get_layer"), and a click on it ("gis_get_feature", only
// logged). Each object frees itself when its request has ended.

#include "MapaWeb.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class TFormOknoEdycjaMapy;

// Sends Dane to Sciezka on the session's server; the answer's bytes, or a
// failure, come to Gotowe. Nothing is sent outside the port rule.
class TZapytanieWarstwy : public QObject {
    Q_OBJECT
public:
    TZapytanieWarstwy(const QString &Sciezka, const QString &Dane, const QString &Blad);
    // Connect time-out and the longest pause in a transfer.
    static inline int CzasNaPolaczenie = 10000;
    static constexpr qint64 NajwiekszaOdpowiedz = 64 * 1024 * 1024;

protected:
    void Uruchom();
    virtual void Gotowe(const QByteArray &Odpowiedz) = 0;

private:
    QString Sciezka_;
    QString Dane_;
    QString Blad_;
    QString Token_;
    QNetworkAccessManager *Klient_;
};

class TPobierzWarstweZSerwera : public TZapytanieWarstwy {
    Q_OBJECT
public:
    TPobierzWarstweZSerwera(TFormOknoEdycjaMapy *Edytor, const QString &Dane, const TGraniceMapy &Granice,
                            int Szerokosc, int Wysokosc);

protected:
    void Gotowe(const QByteArray &Odpowiedz) override;

private:
    QPointer<TFormOknoEdycjaMapy> Edytor_;
    TGraniceMapy Granice_;
};

class TPobierzInfoKliknieciaNaWarstwie : public TZapytanieWarstwy {
    Q_OBJECT
public:
    explicit TPobierzInfoKliknieciaNaWarstwie(const QString &Dane);

protected:
    void Gotowe(const QByteArray &Odpowiedz) override;
};
