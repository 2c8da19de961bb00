#include "OchronaDanych.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

constexpr char kZnacznik[] = "KVP1";
constexpr int kDlZnacznika = 4, kDlNonce = 12, kDlTagu = 16, kDlKlucza = 32;

using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
Ctx nowyCtx() { return Ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free); }
const unsigned char *u(const QByteArray &b) { return reinterpret_cast<const unsigned char *>(b.constData()); }
unsigned char *u(QByteArray &b) { return reinterpret_cast<unsigned char *>(b.data()); }

IOchronaDanych *ustawiona = nullptr;

} // namespace

TOchronaKluczemUzytkownika::TOchronaKluczemUzytkownika(QString PlikKlucza) : PlikKlucza_(std::move(PlikKlucza)) {}

QString TOchronaKluczemUzytkownika::DomyslnyPlikKlucza()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/user.key");
}

std::optional<QByteArray> TOchronaKluczemUzytkownika::Klucz(bool Utworz)
{
    QFile f(PlikKlucza_);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray k = f.read(kDlKlucza + 1);
        if (k.size() == kDlKlucza)
            return k;
        return std::nullopt;
    }
    if (!Utworz || QFileInfo::exists(PlikKlucza_))
        return std::nullopt;
    QByteArray k(kDlKlucza, '\0');
    if (RAND_bytes(u(k), kDlKlucza) != 1)
        return std::nullopt;
    if (!QDir().mkpath(QFileInfo(PlikKlucza_).path()))
        return std::nullopt;
    QSaveFile zapis(PlikKlucza_);
    if (!zapis.open(QIODevice::WriteOnly))
        return std::nullopt;
    zapis.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (zapis.write(k) != k.size() || !zapis.commit())
        return std::nullopt;
    return k;
}

std::optional<QByteArray> TOchronaKluczemUzytkownika::Chron(const QByteArray &Dane)
{
    const auto klucz = Klucz(true);
    if (!klucz)
        return std::nullopt;
    QByteArray nonce(kDlNonce, '\0');
    if (RAND_bytes(u(nonce), kDlNonce) != 1)
        return std::nullopt;
    Ctx ctx = nowyCtx();
    QByteArray szyfr(Dane.size() + 16, '\0');
    QByteArray tag(kDlTagu, '\0');
    int n = 0, m = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, u(*klucz), u(nonce)) != 1
        || EVP_EncryptUpdate(ctx.get(), u(szyfr), &n, u(Dane), int(Dane.size())) != 1
        || EVP_EncryptFinal_ex(ctx.get(), u(szyfr) + n, &m) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kDlTagu, u(tag)) != 1)
        return std::nullopt;
    szyfr.resize(n + m);
    return QByteArray(kZnacznik, kDlZnacznika) + nonce + tag + szyfr;
}

std::optional<QByteArray> TOchronaKluczemUzytkownika::Odchron(const QByteArray &Chronione)
{
    if (Chronione.size() < kDlZnacznika + kDlNonce + kDlTagu || !Chronione.startsWith(kZnacznik))
        return std::nullopt;
    const auto klucz = Klucz(false);
    if (!klucz)
        return std::nullopt;
    const QByteArray nonce = Chronione.mid(kDlZnacznika, kDlNonce);
    QByteArray tag = Chronione.mid(kDlZnacznika + kDlNonce, kDlTagu);
    const QByteArray szyfr = Chronione.mid(kDlZnacznika + kDlNonce + kDlTagu);
    Ctx ctx = nowyCtx();
    QByteArray dane(szyfr.size() + 16, '\0');
    int n = 0, m = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, u(*klucz), u(nonce)) != 1
        || EVP_DecryptUpdate(ctx.get(), u(dane), &n, u(szyfr), int(szyfr.size())) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kDlTagu, u(tag)) != 1
        || EVP_DecryptFinal_ex(ctx.get(), u(dane) + n, &m) != 1)
        return std::nullopt;
    dane.resize(n + m);
    return dane;
}

namespace OchronaDanych {

IOchronaDanych &biezaca()
{
    static TOchronaKluczemUzytkownika uzytkownika(TOchronaKluczemUzytkownika::DomyslnyPlikKlucza());
    return ustawiona ? *ustawiona : uzytkownika;
}

void ustaw(IOchronaDanych *Ochrona) { ustawiona = Ochrona; }

} // namespace OchronaDanych
