#pragma once
// A GIS request beside the request queue: a POST of a JSON body to a path of
// the session's server with a client of its own and a copy of the token.

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;

// Sends Dane to Sciezka on the session's server; the answer's bytes, or a
// failure, come to Gotowe. Nothing is sent outside the port rule.
class TZapytanieWarstwy : public QObject {
    Q_OBJECT
public:
    TZapytanieWarstwy(const QString &Sciezka, const QString &Dane, const QString &Blad, QObject *parent = nullptr);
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
