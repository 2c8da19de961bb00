/*
 * Turns bytes into a protected block and back, under a 32-byte key taken from the secret store or
 * from a key file. A marker at the front of the block records which key made it, so reading
 * chooses the key by the data, while writing uses the source that works now. What the store
 * answered is remembered in the object, and a store that will not take a new key sends later
 * protection to the file. Failures come back as an empty optional. The program reaches all this
 * through biezaca(), which prefers an implementation installed with ustaw.
 */
#include "OchronaDanych.h"

#include "Log.h"
#include "SchowekSekretow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

constexpr char kZnacznikPliku[] = "KVP1";    // under the key file
constexpr char kZnacznikSchowka[] = "KVS1";  // under the key of the secret store
// Together the marker, nonce and tag add 32 bytes, so 10 bytes of data become 42. Stored blocks
// are cut up by these lengths, so changing one makes existing data unreadable.
constexpr int kDlZnacznika = 4, kDlNonce = 12, kDlTagu = 16, kDlKlucza = 32;

using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
Ctx nowyCtx() { return Ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free); }
const unsigned char *u(const QByteArray &b) { return reinterpret_cast<const unsigned char *>(b.constData()); }
unsigned char *u(QByteArray &b) { return reinterpret_cast<unsigned char *>(b.data()); }

std::optional<QByteArray> losowe(int n)
{
    QByteArray b(n, '\0');
    if (RAND_bytes(u(b), n) != 1)
        return std::nullopt;
    return b;
}

// Marker, nonce, tag, cipher text.
std::optional<QByteArray> zaszyfruj(const QByteArray &Klucz, const char *Znacznik, const QByteArray &Dane)
{
    // A fresh nonce for every call, because GCM loses its protection when a nonce is repeated
    // under the same key. The same data protected twice therefore give different blocks.
    const auto nonce = losowe(kDlNonce);
    if (!nonce || Klucz.size() != kDlKlucza)
        return std::nullopt;
    Ctx ctx = nowyCtx();
    QByteArray szyfr(Dane.size() + 16, '\0');
    QByteArray tag(kDlTagu, '\0');
    int n = 0, m = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, u(Klucz), u(*nonce)) != 1
        || EVP_EncryptUpdate(ctx.get(), u(szyfr), &n, u(Dane), int(Dane.size())) != 1
        || EVP_EncryptFinal_ex(ctx.get(), u(szyfr) + n, &m) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kDlTagu, u(tag)) != 1)
        return std::nullopt;
    // The buffer was made 16 bytes longer than the data; this cuts it to what was really written.
    szyfr.resize(n + m);
    return QByteArray(Znacznik, kDlZnacznika) + *nonce + tag + szyfr;
}

std::optional<QByteArray> odszyfruj(const QByteArray &Klucz, const QByteArray &Chronione)
{
    // Exactly 32 bytes is still valid: it is the protected form of empty data.
    if (Chronione.size() < kDlZnacznika + kDlNonce + kDlTagu || Klucz.size() != kDlKlucza)
        return std::nullopt;
    const QByteArray nonce = Chronione.mid(kDlZnacznika, kDlNonce);
    QByteArray tag = Chronione.mid(kDlZnacznika + kDlNonce, kDlTagu);
    const QByteArray szyfr = Chronione.mid(kDlZnacznika + kDlNonce + kDlTagu);
    Ctx ctx = nowyCtx();
    QByteArray dane(szyfr.size() + 16, '\0');
    int n = 0, m = 0;
    // The tag has to be set before the final step, which succeeds only if it matches. Until then
    // the deciphered bytes are unproved, so a wrong key or a changed block returns nothing, not
    // even a part.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, u(Klucz), u(nonce)) != 1
        || EVP_DecryptUpdate(ctx.get(), u(dane), &n, u(szyfr), int(szyfr.size())) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kDlTagu, u(tag)) != 1
        || EVP_DecryptFinal_ex(ctx.get(), u(dane) + n, &m) != 1)
        return std::nullopt;
    dane.resize(n + m);
    return dane;
}

bool maZnacznik(const QByteArray &Dane, const char *Znacznik)
{
    // Looks only at the length and the marker. A match says which key to try, not that the block
    // can be deciphered.
    return Dane.size() >= kDlZnacznika + kDlNonce + kDlTagu && Dane.startsWith(Znacznik);
}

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
        // One byte more than a key is asked for, so that a longer file is noticed: 33 bytes read
        // means it is no key. Such a file is refused and not replaced.
        const QByteArray k = f.read(kDlKlucza + 1);
        if (k.size() == kDlKlucza)
            return k;
        return std::nullopt;
    }
    // A key file that exists but cannot be opened is left alone, since a new key would make
    // everything protected under the old one unreadable. Odchron passes false because a newly made
    // key could not decipher anything.
    if (!Utworz || QFileInfo::exists(PlikKlucza_))
        return std::nullopt;
    QByteArray k(kDlKlucza, '\0');
    if (RAND_bytes(u(k), kDlKlucza) != 1)
        return std::nullopt;
    if (!QDir().mkpath(QFileInfo(PlikKlucza_).path()))
        return std::nullopt;
    // QSaveFile puts the file in place only at commit, so a failed write leaves no half-written
    // key under the final name.
    QSaveFile zapis(PlikKlucza_);
    if (!zapis.open(QIODevice::WriteOnly))
        return std::nullopt;
    // The permissions are narrowed before the key bytes are written, so they are never in a file
    // open to others.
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
    return zaszyfruj(*klucz, kZnacznikPliku, Dane);
}

std::optional<QByteArray> TOchronaKluczemUzytkownika::Odchron(const QByteArray &Chronione)
{
    if (!maZnacznik(Chronione, kZnacznikPliku))
        return std::nullopt;
    const auto klucz = Klucz(false);
    if (!klucz)
        return std::nullopt;
    return odszyfruj(*klucz, Chronione);
}

TOchronaDanychUzytkownika::TOchronaDanychUzytkownika(ISchowekSekretow *Schowek, QString PlikKlucza)
    : Schowek_(Schowek), Plik_(std::move(PlikKlucza))
{
}

std::optional<QByteArray> TOchronaDanychUzytkownika::KluczSchowka(bool Utworz)
{
    const QString nazwa = QString::fromLatin1(NazwaKlucza);
    // The store is asked here only the first time, and its answer holds for the life of the
    // object. "Brak" still means a working store, one that simply has no key yet.
    if (!Sprawdzony_ && Schowek_) {
        Sprawdzony_ = true;
        QByteArray k;
        switch (Schowek_->Odczytaj(nazwa, k)) {
        case ISchowekSekretow::TWynik::Jest:
            Dostepny_ = true;
            if (k.size() == kDlKlucza)
                Klucz_ = k;
            break;
        case ISchowekSekretow::TWynik::Brak:
            Dostepny_ = true;
            break;
        case ISchowekSekretow::TWynik::Niedostepny:
            Dostepny_ = false;
            break;
        }
    }
    if (!Klucz_ && Utworz && Dostepny_ && Schowek_) {
        // Another copy of the program may have made it meanwhile.
        QByteArray k;
        if (Schowek_->Odczytaj(nazwa, k) == ISchowekSekretow::TWynik::Jest && k.size() == kDlKlucza) {
            Klucz_ = k;
        } else if (const auto nowy = losowe(kDlKlucza); nowy && Schowek_->Zapisz(nazwa, *nowy)) {
            // The new key is used only after the store has kept it; otherwise data would be
            // enciphered under a key that is gone when the program ends.
            Klucz_ = *nowy;
        } else {
            // Chron reads this as the sign to turn to the key file.
            Dostepny_ = false;
        }
    }
    return Klucz_;
}

bool TOchronaDanychUzytkownika::SchowekWUzyciu()
{
    // Called for its side effect: it settles Dostepny_ without creating a key.
    KluczSchowka(false);
    const bool wUzyciu = Dostepny_;
    if (!Zalogowany_) {
        Zalogowany_ = true;
        DodajWpisDoLogu(QStringLiteral("INFO"),
                        wUzyciu ? QStringLiteral("Hasła listy serwerów chroni magazyn sekretów pulpitu")
                                : QStringLiteral("Brak usługi sekretów pulpitu - hasła listy serwerów chroni plik "
                                                 "klucza ")
                                      + Plik_.PlikKlucza());
    }
    return wUzyciu;
}

std::optional<QByteArray> TOchronaDanychUzytkownika::Chron(const QByteArray &Dane)
{
    if (SchowekWUzyciu()) {
        if (const auto klucz = KluczSchowka(true))
            return zaszyfruj(*klucz, kZnacznikSchowka, Dane);
        if (Dostepny_)
            return std::nullopt;
        // The store refused the new key: the key file protects from now on.
        Zalogowany_ = false;
        // Called for its log line: with Zalogowany_ cleared, it writes a second entry that names
        // the key file.
        SchowekWUzyciu();
    }
    return Plik_.Chron(Dane);
}

std::optional<QByteArray> TOchronaDanychUzytkownika::Odchron(const QByteArray &Chronione)
{
    // The marker decides, not which source is in use now. A block made under the store's key gives
    // nothing when that key cannot be had, and the key file is not tried on it.
    if (maZnacznik(Chronione, kZnacznikSchowka)) {
        const auto klucz = KluczSchowka(false);
        return klucz ? odszyfruj(*klucz, Chronione) : std::nullopt;
    }
    return Plik_.Odchron(Chronione);
}

namespace OchronaDanych {

IOchronaDanych &biezaca()
{
    // Declared before the object that keeps its address, so it is built first and destroyed last.
    static TSchowekSekretowPulpitu pulpit;
    static TOchronaDanychUzytkownika uzytkownika(&pulpit, TOchronaKluczemUzytkownika::DomyslnyPlikKlucza());
    return ustawiona ? *ustawiona : uzytkownika;
}

// Only the pointer is kept: the caller still owns the object and must keep it alive until another
// one or nullptr is set.
void ustaw(IOchronaDanych *Ochrona) { ustawiona = Ochrona; }

bool WygladaNaChronione(const QByteArray &Dane)
{
    return maZnacznik(Dane, kZnacznikPliku) || maZnacznik(Dane, kZnacznikSchowka);
}

} // namespace OchronaDanych
