/*
 * Turns network settings into the text of an encrypted settings file and back to plaintext bytes.
 * WygenerujPlikNastaw writes the JSON, and ZaszyfrujTekst takes such text through TekstJawny for
 * zero filling, through szyfr for the encryption, and into Base64 lines. Odszyfruj runs the last
 * two steps backwards with the same key and vector, and leaves the filling zeros in its result.
 * Bajty16 produces the 16-byte values that szyfr demands for both.
 */
#include "NastawySieciowe.h"

#include "Json.h"

#include <QStringList>

#include <openssl/evp.h>

#include <cctype>
#include <memory>

namespace NastawySieciowe {

namespace {

Json::Object siec(const TNastawySieci &s)
{
    Json::Object o;
    o.emplace("dhcp", s.dhcp);
    o.emplace("ip", Json::toJsonString(s.ip));
    o.emplace("netmask", Json::toJsonString(s.netmask));
    o.emplace("gateway", Json::toJsonString(s.gateway));
    o.emplace("dns", Json::toJsonString(s.dns));
    o.emplace("dns_alt", Json::toJsonString(s.dns_alt));
    return o;
}

std::optional<QByteArray> szyfr(const QByteArray &Dane, const QByteArray &Klucz, const QByteArray &IV, bool Szyfruj)
{
    // OpenSSL's own padding is switched off below, so the data has to be whole 16-byte blocks
    // already; TekstJawny sees to that when encrypting.
    if (Klucz.size() != 16 || IV.size() != 16 || Dane.size() % 16 != 0)
        return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx
        || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr,
                             reinterpret_cast<const unsigned char *>(Klucz.constData()),
                             reinterpret_cast<const unsigned char *>(IV.constData()), Szyfruj ? 1 : 0) != 1
        || EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        return std::nullopt;
    // One spare block, since EVP_CipherUpdate may in general write up to a block more than it is
    // given; the resize below cuts the result to the bytes written.
    QByteArray wynik(Dane.size() + 16, '\0');
    int n = 0, m = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char *>(wynik.data()), &n,
                         reinterpret_cast<const unsigned char *>(Dane.constData()), int(Dane.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(wynik.data()) + n, &m) != 1)
        return std::nullopt;
    wynik.resize(n + m);
    return wynik;
}

} // namespace

QString WygenerujPlikNastaw(const TNastawySieci &Lan, const TNastawyWiFi &WiFi)
{
    Json::Object wifi;
    wifi.emplace("ssid", Json::toJsonString(WiFi.ssid));
    wifi.emplace("psk", Json::toJsonString(WiFi.psk));
    // The network members are placed beside "ssid" and "psk", not in a nested object.
    for (auto &czlon : siec(WiFi.siec))
        wifi.emplace(czlon.key(), czlon.value());
    Json::Object o;
    o.emplace("LAN", siec(Lan));
    o.emplace("WiFi", std::move(wifi));
    return Json::writeText(Json::Value(std::move(o)));
}

QByteArray TekstJawny(const QString &Tekst)
{
    QByteArray b = Tekst.toUtf8();
    // Counted in UTF-8 bytes: 5 and 16 give 16, 17 gives 32, but 32 gives 48, because above 16 an
    // exact multiple gains a whole block of zeros.
    const qsizetype n = b.size() <= 16 ? 16 : (b.size() / 16) * 16 + 16;
    b.append(n - b.size(), '\0');
    return b;
}

std::optional<QByteArray> Bajty16(const QString &Wartosc)
{
    if (Wartosc.size() == 32) {
        const QByteArray hex = Wartosc.toLatin1();
        // QByteArray::fromHex skips invalid characters, so without this check a mistyped digit
        // would yield a shorter key.
        for (const char c : hex)
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                return std::nullopt;
        return QByteArray::fromHex(hex);
    }
    if (Wartosc.size() == 16) {
        QByteArray b;
        for (const QChar c : Wartosc) {
            if (c.unicode() > 0xFF)
                return std::nullopt;
            b.append(char(c.unicode()));
        }
        return b;
    }
    return std::nullopt;
}

std::optional<QString> ZaszyfrujTekst(const QString &Tekst, const QByteArray &Klucz, const QByteArray &IV)
{
    if (Tekst.isEmpty())
        return QString();
    const auto szyfrogram = szyfr(TekstJawny(Tekst), Klucz, IV, true);
    if (!szyfrogram)
        return std::nullopt;
    const QString b64 = QString::fromLatin1(szyfrogram->toBase64());
    QStringList linie;
    // For example, 64 encrypted bytes make 88 Base64 characters, written as lines of 76 and 12; no
    // line break follows the last one.
    for (qsizetype i = 0; i < b64.size(); i += 76)
        linie << b64.mid(i, 76);
    return linie.join(QStringLiteral("\r\n"));
}

std::optional<QByteArray> Odszyfruj(const QString &TekstPliku, const QByteArray &Klucz, const QByteArray &IV)
{
    QString b64 = TekstPliku;
    // The strict decoding below rejects characters outside the Base64 alphabet, line breaks
    // included, so they are removed first.
    b64.remove(QStringLiteral("\r\n"));
    const auto szyfrogram = QByteArray::fromBase64Encoding(b64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!szyfrogram)
        return std::nullopt;
    return szyfr(*szyfrogram, Klucz, IV, false);
}

} // namespace NastawySieciowe
