#pragma once
// An Ed25519 key pair made at test time, to sign files as the publisher does.

#include <QByteArray>
#include <QString>

#include <memory>

class TestSigningKey {
public:
    TestSigningKey();
    ~TestSigningKey();
    TestSigningKey(const TestSigningKey &) = delete;
    TestSigningKey &operator=(const TestSigningKey &) = delete;

    bool isValid() const;
    QString publicKeyPem() const;
    QByteArray sign(const QByteArray &data) const;
    // Writes file + ".sig" with the signature of the file's bytes.
    bool signFile(const QString &file) const;

private:
    struct Key;
    std::unique_ptr<Key> key_;
};
