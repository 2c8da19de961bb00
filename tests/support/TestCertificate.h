#pragma once
// A certificate authority and a server certificate for 127.0.0.1 and localhost,
// made at run time with libcrypto and written as PEM files into a folder.

#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class TestCertificate {
public:
    // Makes a fresh CA and server certificate. With an empty `folder` the files go to
    // a new temporary folder that lives as long as the object; otherwise into `folder`
    // (created when missing), replacing earlier files. Returns nullptr on failure.
    static std::shared_ptr<const TestCertificate> create(const QString &folder = {},
                                                         QString *error = nullptr);
    // One certificate per process, made on first use.
    static std::shared_ptr<const TestCertificate> shared();

    QString folder() const { return folder_; }
    QString caPath() const;           // ca.pem: the CA certificate a client trusts
    QString certificatePath() const;  // server.pem
    QString keyPath() const;          // server.key (mode 0600)

    QSslCertificate ca() const { return ca_; }
    QSslCertificate certificate() const { return certificate_; }
    QSslKey key() const { return key_; }

private:
    TestCertificate() = default;

    std::unique_ptr<QTemporaryDir> temp_;
    QString folder_;
    QSslCertificate ca_;
    QSslCertificate certificate_;
    QSslKey key_;
};
