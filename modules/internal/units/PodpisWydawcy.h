#pragma once
// The publisher's signature of a downloaded program: a detached Ed25519
// signature in the file beside it (name + ".sig", the 64 signature bytes or
// their Base64 text), checked with the publisher's public key (PEM) from
// service.cfg ("publisher_public_key").

#include <QString>

namespace PodpisWydawcy {

// The signature file of a program file.
QString PlikPodpisu(const QString &Plik);

// True when Plik carries a valid signature of the key KluczPEM. Blad (when
// given) receives the reason of a refusal, for the log.
bool Sprawdz(const QString &Plik, const QString &KluczPEM, QString *Blad = nullptr);

// The same with the key from service.cfg; a missing key refuses every file.
bool SprawdzKluczemWydawcy(const QString &Plik, QString *Blad = nullptr);

// The largest program file that is checked at all.
inline constexpr qint64 MaksymalnyRozmiar = 512LL * 1024 * 1024;

} // namespace PodpisWydawcy
