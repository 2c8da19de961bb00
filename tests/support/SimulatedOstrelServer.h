#pragma once
// A stand-in for the Ostrel server: HTTPS/1.1 with TLS 1.2 on 127.0.0.1, keep-alive,
// Content-Length bodies. It answers from in-memory state seeded from a JSON file,
// can be told to misbehave for the next requests, and records every request.
//
// Routes: POST "authorization" (login), POST "logout", POST "DBForwarding" (dispatch on
// "func" to setFunc handlers) and any other method and path given to setRoute. Every
// request but the login needs "Authorization: Bearer <ticket>" with a ticket of a
// login that was not logged out, else it gets 401.
//
// Built-in reads, each answered from state() at the time of the request:
//   func "getSettingsServer"                      "settings" as it is
//   func "getUsersGroup"                          "groups" without "objects"
//   func "getUsers"                               "accounts" without "password"
//   func "get_all_sources"                        "devices"
//   func "get_all_objects"                        "objects" (cards in "tabs")
//   func "get_objects_default_locations"          "object_locations"
//   func "get_assign_objects_to_user_group"       {"<id_user_group>": "objects" of that group}
//   func "get_default_manage_groups"              "object_groups"
//   func "get_default_manage_groups_and_objects"  {"objects": "object_group_members"}
//   func "get_files_alocation"                    "graphics" of the "alocation" in argv[0], without their
//                                                 content, with "size" and "decompress_size"
//   func "get_all_layers_list"                    "layers" without "styles"
//   func "get_layer_adds"                         {"id_layer", "styles"} of each layer id in argv[0]
//   func "getAllVariables"                        "variables"
//   func "getVirtualObjectsVariables"             "virtual_variables"
//   POST "machine_settings" {"command":"network_get"}   "network"
//   POST "get_statistic"                          "statistics"
//   GET  "files/<id_file>"                        the file of "graphics": an "svg" gzip-compressed,
//                                                 any other as it is
//   GET  "files/<name>"                           "static_files"."<name>" (the logo)
// A graphics row holds its file as "content" (text, sent as UTF-8) or "content_base64".

#include "Json.h"
#include "TestCertificate.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QSslSocket;
class QTcpServer;

// One request as it arrived.
struct RecordedRequest {
    int connection = 0;                               // serial number of its TCP connection
    QByteArray method;                                // "POST", "GET", "PUT"
    QByteArray target;                                // request target as sent: "/files/12"
    QString path;                                     // decoded, no "/" in front, no query: "files/12"
    QList<QPair<QByteArray, QByteArray>> headers;     // in order, names as sent
    QByteArray body;

    // Header lookups ignore the case of the name.
    QByteArray header(const QByteArray &name) const;  // the first value, or empty
    QList<QByteArray> headerValues(const QByteArray &name) const;
    // The JSON body, or null when it is empty or not JSON.
    Json::Value json() const;
    // "func" of a "DBForwarding" body, else empty.
    QString func() const;
};
Q_DECLARE_METATYPE(RecordedRequest)

// What a handler answers.
struct SimulatedReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json; charset=utf-8";

    // {"err":null,"results":results}
    static SimulatedReply results(const Json::Value &results);
    // {"err":err,"results":results}: a refusal with HTTP 200.
    static SimulatedReply error(const Json::Value &err, const Json::Value &results = Json::Array());
    // An err object {"code":code,"msg":msg}.
    static Json::Value errorObject(const QString &code, const QString &msg);
    // An HTTP error status with an err envelope as body.
    static SimulatedReply httpError(int status);
    static SimulatedReply raw(const QByteArray &body, const QByteArray &contentType, int status = 200);
};

class SimulatedOstrelServer : public QObject {
    Q_OBJECT
public:
    using FuncHandler = std::function<SimulatedReply(const Json::Value &argv, const RecordedRequest &request)>;
    using RouteHandler = std::function<SimulatedReply(const RecordedRequest &request)>;

    static constexpr qint64 kTicketLifetimeSeconds = 3600;

    explicit SimulatedOstrelServer(QObject *parent = nullptr);
    ~SimulatedOstrelServer() override;

    // Uses `certificate` instead of TestCertificate::shared() from the next start.
    void setCertificate(std::shared_ptr<const TestCertificate> certificate);
    std::shared_ptr<const TestCertificate> certificate() const { return certificate_; }
    QString caPath() const { return certificate_->caPath(); }

    // Listens on 127.0.0.1; port 0 takes any free port.
    bool start(quint16 port = 0, QString *error = nullptr);
    // Stops listening and closes every connection (an unreachable server from now on).
    void stop();
    bool isListening() const;
    quint16 port() const;
    QString host() const { return QStringLiteral("127.0.0.1"); }
    // "127.0.0.1:<port>", as typed into the login window.
    QString address() const;
    // https://127.0.0.1:<port>/<path>
    QUrl url(const QString &path = {}) const;

    // State. The seed is a JSON object: "password_suffix" (text), "accounts" (list of
    // objects with at least "login" and "password" in clear) and the tables named above,
    // each a list or an object as its read answers it. Loading replaces the state and sets
    // the suffix when the seed has one; a seed with a table of the wrong kind is refused.
    bool loadSeed(const QString &path, QString *error = nullptr);
    static QString defaultSeedPath();  // tests/data/ostrel_seed.json
    Json::Object &state() { return state_; }
    const Json::Object &state() const { return state_; }
    void setPasswordSuffix(const QString &suffix) { suffix_ = suffix; }
    QString passwordSuffix() const { return suffix_; }
    // (login, password) of every account of the state.
    QList<QPair<QString, QString>> credentials() const;
    // The "password" a login sends: lower-case hex MD5 of the UTF-8 password + suffix.
    static QString passwordHash(const QString &password, const QString &suffix);
    // Tickets of logins that were not logged out.
    QSet<QString> validTickets() const { return tickets_; }

    // Handlers. A later call for the same name replaces the handler (the built-in
    // routes and reads too). A route path ending in "/" takes every path under it that
    // has no route of its own ("files/").
    void setFunc(const QString &func, FuncHandler handler);
    void setRoute(const QByteArray &method, const QString &path, RouteHandler handler);

    // Controls, each for the next `count` requests that match `target`: a path
    // ("authorization", "files/12"), a "DBForwarding" func ("getUsers"), or "*" for any.
    // A request takes the oldest rule that matches. A delayed request is handled at once
    // and answered late; the others are not handled at all.
    void delayNext(const QString &target, int milliseconds, int count = 1);
    void neverAnswerNext(const QString &target, int count = 1);
    // Closes the connection after the head of the answer. (Closed before the first answer
    // byte, the request would be sent again by the client unseen.)
    void dropNext(const QString &target, int count = 1);
    // Answers `status` with an err envelope.
    void failNext(const QString &target, int status, int count = 1);
    // Refuses with HTTP 200 and {"err": err, "results": []}; the state is left alone.
    void refuseNext(const QString &target, const Json::Value &err = Json::Value("ER_REFUSED"), int count = 1);
    // Answers HTTP 200 with an empty body; the state is left alone.
    void answerEmptyNext(const QString &target, int count = 1);
    void clearControls();

    // Every request received, in order, whatever was done with it.
    const QList<RecordedRequest> &requests() const { return requests_; }
    // The requests that match `target` (same rule as the controls).
    QList<RecordedRequest> requestsTo(const QString &target) const;
    void clearRequests() { requests_.clear(); }

signals:
    void requestReceived(const RecordedRequest &request);

private:
    struct Connection;
    enum class Action { Delay, NeverAnswer, Drop, Fail, Refuse, Empty };
    struct Control {
        QString target;
        Action action;
        int value;  // delay in ms or HTTP status
        int remaining;
        Json::Value err = nullptr;  // of a refusal
    };

    static bool matches(const QString &target, const RecordedRequest &request);
    void accept(qintptr descriptor);
    void readFrom(Connection *connection);
    void handle(Connection *connection, RecordedRequest request);
    SimulatedReply answer(const RecordedRequest &request);
    SimulatedReply route(const RecordedRequest &request);
    bool authorized(const RecordedRequest &request) const;
    void send(Connection *connection, const SimulatedReply &reply, bool close);
    void addControl(const QString &target, Action action, int value, int count);

    SimulatedReply login(const RecordedRequest &request);
    SimulatedReply logout(const RecordedRequest &request);
    SimulatedReply forward(const RecordedRequest &request);

    void installReads();
    SimulatedReply machineSettings(const RecordedRequest &request) const;
    SimulatedReply file(const RecordedRequest &request) const;

    class Listener;
    std::unique_ptr<Listener> listener_;
    std::shared_ptr<const TestCertificate> certificate_;
    QList<QSslSocket *> sockets_;
    int connectionCount_ = 0;

    Json::Object state_;
    QString suffix_;
    QSet<QString> tickets_;
    QHash<QString, FuncHandler> funcs_;
    QHash<QPair<QByteArray, QString>, RouteHandler> routes_;
    QList<Control> controls_;
    QList<RecordedRequest> requests_;
};
