#pragma once
// A stand-in for the maker's version endpoints and download host: HTTPS on
// 127.0.0.1 with the test certificate (QHttpServer). It answers the two version
// paths with a set status and body, serves files under "/files/<name>", and
// records each request.

#include "TestCertificate.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>

class QHttpServer;

class FakeVersionServer {
public:
    struct Request {
        QString path;
        QByteArray body;
        QByteArray userAgent;
        QByteArray contentType;
    };

    FakeVersionServer();
    ~FakeVersionServer();

    bool start();
    QUrl url(const QString &path = {}) const;  // https://127.0.0.1:<port>/<path>
    QString caPath() const { return certificate_->caPath(); }

    // The answer of both version paths.
    void setVersionAnswer(int status, const QByteArray &body);
    // {"err":null,"results":[{"version":version,"link_app":link}]}
    void setVersion(const QString &version, const QString &link);
    void setFile(const QString &name, const QByteArray &content);

    QList<Request> requests;

private:
    std::unique_ptr<QHttpServer> server_;
    std::shared_ptr<const TestCertificate> certificate_;
    quint16 port_ = 0;
    int status_ = 200;
    QByteArray body_;
    QHash<QString, QByteArray> files_;
};
