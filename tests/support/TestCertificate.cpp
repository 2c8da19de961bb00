/*
 * Generates two P-256 keys and from them a self-signed CA and a server certificate signed by it,
 * with libcrypto. create() turns both certificates and the server key into PEM, writes them to the
 * folder and then parses the same PEM bytes into Qt objects, so the files and the getters hold the
 * same material. The CA's private key is never written and is gone when create() returns. shared()
 * keeps one result for the whole process.
 */
#include "TestCertificate.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

// One deleter with an overload for each OpenSSL type used here, so the smart pointers free their
// objects on an early return too.
struct Deleter {
    void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); }
    void operator()(X509 *p) const { X509_free(p); }
    void operator()(X509_EXTENSION *p) const { X509_EXTENSION_free(p); }
    void operator()(BIO *p) const { BIO_free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter>;
using Cert = std::unique_ptr<X509, Deleter>;

constexpr long kValidSeconds = 30L * 24 * 3600;

Key makeKey()
{
    return Key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
}

// The context carries the issuer and the certificate, because "hash" and "keyid:always" are worked
// out from them and are not literal values. X509_add_ext stores a copy, so ext is still freed
// here.
bool addExtension(X509 *cert, X509 *issuer, int nid, const char *value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    std::unique_ptr<X509_EXTENSION, Deleter> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
    return ext && X509_add_ext(cert, ext.get(), -1) == 1;
}

// A certificate for `key` named `commonName`, signed by `issuerKey`; `issuer` is null
// for a self-signed one.
Cert makeCertificate(EVP_PKEY *key, const char *commonName, X509 *issuer, EVP_PKEY *issuerKey,
                     bool authority)
{
    Cert cert(X509_new());
    // The field counts from zero: 2 means X.509 v3, which extensions need.
    if (!cert || X509_set_version(cert.get(), 2) != 1)
        return {};
    // The shift clears the top bit, so the signed 64-bit serial cannot be negative.
    const auto serial = static_cast<int64_t>(QRandomGenerator::system()->generate64() >> 1);
    if (ASN1_INTEGER_set_int64(X509_get_serialNumber(cert.get()), serial) != 1)
        return {};
    // Starting one hour back tolerates a clock that is slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValidSeconds);
    if (X509_set_pubkey(cert.get(), key) != 1)
        return {};

    X509_NAME *name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>("Kestrova test"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>(commonName), -1, -1, 0);
    // Without an issuer the certificate is its own signer, for the name and for the extensions.
    X509 *signer = issuer ? issuer : cert.get();
    if (X509_set_issuer_name(cert.get(), X509_get_subject_name(signer)) != 1)
        return {};

    // Needs the public key set above. On the CA this identifier is also what the server
    // certificate's authority key identifier is later taken from, so the CA has to be made first.
    bool ok = addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    if (authority) {
        ok = ok && addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE")
             && addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        ok = ok && addExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always")
             && addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE")
             && addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature")
             && addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth")
             && addExtension(cert.get(), signer, NID_subject_alt_name,
                             "IP:127.0.0.1,DNS:localhost");
    }
    // Signing comes last because the signature covers the fields and extensions; X509_sign returns
    // the signature's length, or 0 on failure.
    if (!ok || X509_sign(cert.get(), issuerKey, EVP_sha256()) <= 0)
        return {};
    return cert;
}

// The pointer belongs to the BIO, so the bytes are copied before the BIO is freed.
QByteArray bioBytes(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, static_cast<qsizetype>(size));
}

QByteArray certificatePem(X509 *cert)
{
    std::unique_ptr<BIO, Deleter> bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_X509(bio.get(), cert) != 1)
        return {};
    return bioBytes(bio.get());
}

QByteArray keyPem(EVP_PKEY *key)
{
    std::unique_ptr<BIO, Deleter> bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return {};
    return bioBytes(bio.get());
}

bool writeFile(const QString &path, const QByteArray &data, QFile::Permissions permissions)
{
    // NewOnly refuses an existing file, so an earlier one has to go first.
    QFile::remove(path);
    QFile f(path);
    // The permissions are set before anything is written, so the key is never readable by others.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || !f.setPermissions(permissions))
        return false;
    return f.write(data) == data.size() && f.flush();
}

} // namespace

std::shared_ptr<const TestCertificate> TestCertificate::create(const QString &folder, QString *error)
{
    auto fail = [error](const QString &why) -> std::shared_ptr<const TestCertificate> {
        if (error)
            *error = why;
        return nullptr;
    };

    // The constructor is private, which rules out make_shared.
    std::shared_ptr<TestCertificate> made(new TestCertificate);
    if (folder.isEmpty()) {
        made->temp_ = std::make_unique<QTemporaryDir>();
        if (!made->temp_->isValid())
            return fail(QStringLiteral("cannot make a temporary folder"));
        made->folder_ = made->temp_->path();
    } else {
        if (!QDir().mkpath(folder))
            return fail(QStringLiteral("cannot make the folder ") + folder);
        made->folder_ = QDir(folder).absolutePath();
    }

    Key caKey = makeKey();
    Key serverKey = makeKey();
    if (!caKey || !serverKey)
        return fail(QStringLiteral("key generation failed"));
    Cert ca = makeCertificate(caKey.get(), "Kestrova Test CA", nullptr, caKey.get(), true);
    if (!ca)
        return fail(QStringLiteral("CA certificate failed"));
    Cert server = makeCertificate(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), false);
    if (!server)
        return fail(QStringLiteral("server certificate failed"));

    const QByteArray caPem = certificatePem(ca.get());
    const QByteArray serverPem = certificatePem(server.get());
    const QByteArray serverKeyPem = keyPem(serverKey.get());
    const auto publicFile = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (!writeFile(made->caPath(), caPem, publicFile)
        || !writeFile(made->certificatePath(), serverPem, publicFile)
        || !writeFile(made->keyPath(), serverKeyPem, QFile::ReadOwner | QFile::WriteOwner))
        return fail(QStringLiteral("cannot write the certificate files in ") + made->folder_);

    // Reading the PEM back finds out here, and not at the first handshake, whether Qt's TLS
    // backend can use it.
    made->ca_ = QSslCertificate(caPem, QSsl::Pem);
    made->certificate_ = QSslCertificate(serverPem, QSsl::Pem);
    made->key_ = QSslKey(serverKeyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    if (made->ca_.isNull() || made->certificate_.isNull() || made->key_.isNull())
        return fail(QStringLiteral("the TLS backend cannot read the generated certificate"));
    return made;
}

std::shared_ptr<const TestCertificate> TestCertificate::shared()
{
    // The static makes the first call generate it and later calls share it; qFatal ends the
    // process, so callers never get null.
    static const std::shared_ptr<const TestCertificate> one = [] {
        QString error;
        auto made = create({}, &error);
        if (!made)
            qFatal("TestCertificate: %s", qPrintable(error));
        return made;
    }();
    return one;
}

QString TestCertificate::caPath() const
{
    return folder_ + QStringLiteral("/ca.pem");
}

QString TestCertificate::certificatePath() const
{
    return folder_ + QStringLiteral("/server.pem");
}

QString TestCertificate::keyPath() const
{
    return folder_ + QStringLiteral("/server.key");
}
