#pragma once
// The GIS layer requests of the map editor, sent beside the request queue with
// a client of their own: the combined image of the ticked layers over the
// visible map ("gis_get_layer"), and a click on it ("gis_get_feature", only
// logged). Each object frees itself when its request has ended.

#include "MapaWeb.h"
#include "ZapytanieWarstwy.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class TFormOknoEdycjaMapy;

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
