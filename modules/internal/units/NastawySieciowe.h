#pragma once
// The file "settings/net.cfg" of a service disk: the LAN and Wi-Fi settings as
// JSON, filled with zero bytes to whole AES blocks, enciphered with AES-128-CBC
// and written as Base64 in lines of 76 characters.

#include <QByteArray>
#include <QString>

#include <optional>

struct TNastawySieci {
    bool dhcp = false;
    QString ip, netmask, gateway, dns, dns_alt;
};

struct TNastawyWiFi {
    QString ssid, psk;
    TNastawySieci siec;
};

namespace NastawySieciowe {

// The volume label of a service disk (compared in upper case).
inline constexpr const char *EtykietaDysku = "OSTRELSV";

// {"LAN": {...}, "WiFi": {...}} with the members in the file's order.
QString WygenerujPlikNastaw(const TNastawySieci &Lan, const TNastawyWiFi &WiFi);

// The UTF-8 bytes of Tekst followed by zero bytes up to 16 for a text of at
// most 16 bytes, else up to (length / 16) * 16 + 16.
QByteArray TekstJawny(const QString &Tekst);

// A key or an initialisation vector from service.cfg: 32 hexadecimal digits,
// or 16 characters taken byte for byte. Nothing for any other value.
std::optional<QByteArray> Bajty16(const QString &Wartosc);

// The file text: empty for an empty text; nothing when it cannot be enciphered.
std::optional<QString> ZaszyfrujTekst(const QString &Tekst, const QByteArray &Klucz, const QByteArray &IV);

// The reverse (tests, and a check of a written disk): the plaintext bytes.
std::optional<QByteArray> Odszyfruj(const QString &TekstPliku, const QByteArray &Klucz, const QByteArray &IV);

} // namespace NastawySieciowe
