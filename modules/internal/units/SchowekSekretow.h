#pragma once
// Secrets of the current user kept by the desktop's secret store (the Secret
// Service or the desktop's wallet, reached through QtKeychain). Tests install
// a fake.

#include <QByteArray>
#include <QString>

class ISchowekSekretow {
public:
    enum class TWynik {
        Jest,       // the value was read
        Brak,       // the store works and holds no value under the key
        Niedostepny // no store runs, or it refused
    };
    virtual ~ISchowekSekretow() = default;
    virtual TWynik Odczytaj(const QString &Klucz, QByteArray &Wartosc) = 0;
    // False when the value was not stored.
    virtual bool Zapisz(const QString &Klucz, const QByteArray &Wartosc) = 0;
};

// The desktop's store. Each call waits for the store's answer in a local event
// loop, for at most CzasOczekiwania (a locked store may ask the user first).
class TSchowekSekretowPulpitu : public ISchowekSekretow {
public:
    explicit TSchowekSekretowPulpitu(QString Usluga = QStringLiteral("Kestrova"));
    int CzasOczekiwania = 30000;
    TWynik Odczytaj(const QString &Klucz, QByteArray &Wartosc) override;
    bool Zapisz(const QString &Klucz, const QByteArray &Wartosc) override;

private:
    QString Usluga_;
};
