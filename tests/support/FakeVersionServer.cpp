/*
 * Serves scripted version answers and files over HTTPS on the loopback address and records the
 * requests its routes receive. The routes are set up in the constructor; start() adds the
 * certificate and opens the port, after which url() gives usable addresses.
 */
#include "FakeVersionServer.h"

#include "Json.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>

FakeVersionServer::FakeVersionServer()
    : server_(std::make_unique<QHttpServer>()), certificate_(TestCertificate::shared())
{
    // Status and body are read when a request comes in, so an answer set after start() applies
    // from the next request on.
    const auto version = [this](const QHttpServerRequest &r) {
        requests.append({r.url().path(), r.body(), r.value("User-Agent"), r.value("Content-Type")});
        return QHttpServerResponse("application/json", body_, QHttpServerResponse::StatusCode(status_));
    };
    server_->route(QStringLiteral("/ver_control/get_version.php"), version);
    server_->route(QStringLiteral("/ver_control/getVersion.php"), version);
    server_->route(QStringLiteral("/files/<arg>"), [this](const QString &name, const QHttpServerRequest &r) {
        // Recorded before the lookup, so a request for an unknown file is seen too, although it
        // gets a 404.
        requests.append({r.url().path(), r.body(), r.value("User-Agent"), r.value("Content-Type")});
        if (!files_.contains(name))
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        return QHttpServerResponse("application/zip", files_.value(name));
    });
}

FakeVersionServer::~FakeVersionServer() = default;

bool FakeVersionServer::start()
{
    if (!certificate_)
        return false;
    // TLS has to be set up before listening. Port 0 asks for any free port, and listen() returns 0
    // when it fails.
    server_->sslSetup(certificate_->certificate(), certificate_->key());
    port_ = server_->listen(QHostAddress::LocalHost, 0);
    return port_ != 0;
}

QUrl FakeVersionServer::url(const QString &path) const
{
    QUrl u;
    u.setScheme(QStringLiteral("https"));
    u.setHost(QStringLiteral("127.0.0.1"));
    u.setPort(port_);
    // The slash is added here, so pass "files/a.zip" rather than "/files/a.zip".
    u.setPath(QLatin1Char('/') + path);
    return u;
}

void FakeVersionServer::setVersionAnswer(int status, const QByteArray &body)
{
    status_ = status;
    body_ = body;
}

void FakeVersionServer::setVersion(const QString &version, const QString &link)
{
    // Builds an answer with a null "err" and a "results" array of one object that holds the
    // version and the link, sent with status 200.
    Json::Object e;
    e.emplace("version", Json::toJsonString(version));
    e.emplace("link_app", Json::toJsonString(link));
    Json::Array results;
    results.emplace_back(std::move(e));
    Json::Object o;
    o.emplace("err", nullptr);
    o.emplace("results", std::move(results));
    setVersionAnswer(200, Json::writeUtf8(Json::Value(std::move(o))));
}

void FakeVersionServer::setFile(const QString &name, const QByteArray &content) { files_.insert(name, content); }
