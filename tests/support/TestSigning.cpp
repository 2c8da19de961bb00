/*
 * Wraps a fresh Ed25519 key from libcrypto: the constructor generates it, and the other methods
 * sign with it or export its public half as PEM. Check isValid() first, since generation may fail.
 */
#include "TestSigning.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

struct TestSigningKey::Key {
    EVP_PKEY *pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

TestSigningKey::TestSigningKey() : key_(std::make_unique<Key>())
{
    key_->pkey = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
}

TestSigningKey::~TestSigningKey() = default;

bool TestSigningKey::isValid() const { return key_->pkey != nullptr; }

QString TestSigningKey::publicKeyPem() const
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key_->pkey);
    char *data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    const QString pem = QString::fromLatin1(data, n);
    BIO_free(bio);
    return pem;
}

// No digest is named because Ed25519 hashes the message itself, and it takes the data in one call.
// The signature is 64 bytes; a failure gives an empty array.
QByteArray TestSigningKey::sign(const QByteArray &data) const
{
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    QByteArray sig(64, '\0');
    size_t len = size_t(sig.size());
    const bool ok = EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key_->pkey) == 1
                    && EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(sig.data()), &len,
                                      reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()))
                           == 1;
    EVP_MD_CTX_free(ctx);
    return ok ? sig.left(qsizetype(len)) : QByteArray();
}

bool TestSigningKey::signFile(const QString &file) const
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QFile out(file + QStringLiteral(".sig"));
    // A failed sign() writes 0 bytes, so the comparison with 64 catches it too.
    return out.open(QIODevice::WriteOnly) && out.write(sign(in.readAll())) == 64;
}
