#pragma once
// Data protected for the current user of the computer: what one user protects,
// another cannot read back. The implementation in use enciphers with
// AES-256-GCM under a random key kept in the user's own configuration folder
// (readable by that user only); tests install their own.

#include <QByteArray>
#include <QString>

#include <optional>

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

    std::optional<QByteArray> Chron(const QByteArray &Dane) override;
    std::optional<QByteArray> Odchron(const QByteArray &Chronione) override;

private:
    std::optional<QByteArray> Klucz(bool Utworz);
    QString PlikKlucza_;
};

namespace OchronaDanych {
IOchronaDanych &biezaca();
// Installs an implementation; nullptr goes back to the current user's key.
void ustaw(IOchronaDanych *Ochrona);
} // namespace OchronaDanych
