#pragma once
// Data protected for the current user of the computer: what one user protects,
// another cannot read back. The data are enciphered with AES-256-GCM under a
// random key of the user's: kept by the desktop's secret store, or, where no
// secret service runs, in a key file of the user's own configuration folder
// (readable by that user only). Tests install their own.

#include <QByteArray>
#include <QString>

#include <optional>

class ISchowekSekretow;

class IOchronaDanych {
public:
    virtual ~IOchronaDanych() = default;
    // The protected form; nothing when the data cannot be protected.
    virtual std::optional<QByteArray> Chron(const QByteArray &Dane) = 0;
    // The data back; nothing when Chronione was not protected for this user.
    virtual std::optional<QByteArray> Odchron(const QByteArray &Chronione) = 0;
};

// AES-256-GCM under the key in PlikKlucza, made (mode 0600) at the first Chron.
class TOchronaKluczemUzytkownika : public IOchronaDanych {
public:
    explicit TOchronaKluczemUzytkownika(QString PlikKlucza);
    // The key file of the current user: AppConfigLocation + "/user.key".
    static QString DomyslnyPlikKlucza();
    const QString &PlikKlucza() const { return PlikKlucza_; }

    std::optional<QByteArray> Chron(const QByteArray &Dane) override;
    std::optional<QByteArray> Odchron(const QByteArray &Chronione) override;

private:
    std::optional<QByteArray> Klucz(bool Utworz);
    QString PlikKlucza_;
};

// The key in the desktop's secret store; the key file where no store runs.
// Data protected under either key are read back while that key exists. The
// log says once which one protects.
class TOchronaDanychUzytkownika : public IOchronaDanych {
public:
    TOchronaDanychUzytkownika(ISchowekSekretow *Schowek, QString PlikKlucza);
    // The name of the key in the store.
    static constexpr const char *NazwaKlucza = "user-key";

    std::optional<QByteArray> Chron(const QByteArray &Dane) override;
    std::optional<QByteArray> Odchron(const QByteArray &Chronione) override;
    // True when the secret store protects (asks the store once).
    bool SchowekWUzyciu();

private:
    std::optional<QByteArray> KluczSchowka(bool Utworz);
    ISchowekSekretow *Schowek_;
    TOchronaKluczemUzytkownika Plik_;
    std::optional<QByteArray> Klucz_;
    bool Sprawdzony_ = false;
    bool Dostepny_ = false;
    bool Zalogowany_ = false;
};

namespace OchronaDanych {
IOchronaDanych &biezaca();
// Installs an implementation; nullptr goes back to the current user's.
void ustaw(IOchronaDanych *Ochrona);
// True when Dane has the form of data protected by this program (by either
// key), whether or not it can be read back here.
bool WygladaNaChronione(const QByteArray &Dane);
} // namespace OchronaDanych
