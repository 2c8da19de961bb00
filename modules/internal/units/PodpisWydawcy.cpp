/*
 * Checks a file against a detached signature and answers yes or no, with a reason for a no.
 * SprawdzKluczemWydawcy reads the configured key and passes it to Sprawdz, which loads the key,
 * the signature and the file in that order and stops at the first step that fails. Refusals go
 * through odmowa, which fills Blad when the caller gave one; success leaves Blad untouched.
 */
#include "PodpisWydawcy.h"

#include "ServiceConfig.h"

#include <QByteArray>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace PodpisWydawcy {

namespace {

bool odmowa(QString *Blad, const QString &Powod)
{
    if (Blad)
        *Blad = Powod;
    return false;
}

QByteArray czytajPodpis(const QString &Plik)
{
    QFile f(PlikPodpisu(Plik));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray tresc = f.read(4096);
    // The length tells the two forms apart: 64 raw bytes would be 88 characters in Base64.
    if (tresc.size() == 64)
        return tresc;
    // Trimming removes a final line break, which the strict decoding would reject.
    const auto b64 = QByteArray::fromBase64Encoding(tresc.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    return b64 ? *b64 : QByteArray();
}

} // namespace

QString PlikPodpisu(const QString &Plik) { return Plik + QStringLiteral(".sig"); }

bool Sprawdz(const QString &Plik, const QString &KluczPEM, QString *Blad)
{
    const QByteArray pem = KluczPEM.toUtf8();
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), BIO_free);
    if (!bio)
        return odmowa(Blad, QStringLiteral("brak pamięci"));
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> klucz(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr),
                                                             EVP_PKEY_free);
    if (!klucz || EVP_PKEY_id(klucz.get()) != EVP_PKEY_ED25519)
        return odmowa(Blad, QStringLiteral("klucz wydawcy nie jest kluczem Ed25519"));

    const QByteArray podpis = czytajPodpis(Plik);
    if (podpis.size() != 64)
        return odmowa(Blad, QStringLiteral("brak podpisu pliku"));

    QFile f(Plik);
    if (!f.open(QIODevice::ReadOnly))
        return odmowa(Blad, QStringLiteral("nie można odczytać pliku"));
    // The size is tested before readAll because Ed25519 needs the whole message in memory for its
    // one-shot check.
    if (f.size() > MaksymalnyRozmiar)
        return odmowa(Blad, QStringLiteral("plik jest za duży"));
    const QByteArray dane = f.readAll();

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 has its own hashing built in, so no digest may be named here.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, klucz.get()) != 1)
        return odmowa(Blad, QStringLiteral("błąd biblioteki kryptograficznej"));
    const int wynik = EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(podpis.constData()),
                                       size_t(podpis.size()),
                                       reinterpret_cast<const unsigned char *>(dane.constData()), size_t(dane.size()));
    // Only 1 means a match; 0 is a mismatch and negative values are errors, so a plain truth test
    // would be wrong.
    if (wynik != 1)
        return odmowa(Blad, QStringLiteral("podpis nie jest poprawny"));
    return true;
}

bool SprawdzKluczemWydawcy(const QString &Plik, QString *Blad)
{
    const auto klucz = ServiceConfig::require(ServiceConfig::Key::PublisherPublicKey);
    if (!klucz)
        return odmowa(Blad, QStringLiteral("brak klucza wydawcy w pliku dat/cfg/service.cfg"));
    return Sprawdz(Plik, *klucz, Blad);
}

} // namespace PodpisWydawcy
