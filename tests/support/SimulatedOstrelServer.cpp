/*
 * Plays an HTTPS server on the local host that answers from a JSON state in memory. Received bytes
 * gather in a Connection, readFrom cuts them into requests, and handle records each one and lets
 * the first matching control alter its fate. Otherwise answer checks the ticket and route picks a
 * handler; a DBForwarding request goes on to the func named in its body. A connection's busy flag
 * holds back its next request until the current one is answered. Clients must log in first, since
 * login issues the ticket that other requests carry.
 */
#include "SimulatedOstrelServer.h"

#include "SimulatedAccountChanges.h"

#include "Gzip.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Limits the request line and headers to 65536 bytes; readFrom answers 431 beyond that.
constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
// Compared with the announced Content-Length, so a larger body is refused before it is gathered.
constexpr qint64 kMaxBodyBytes = 256LL * 1024 * 1024;

// A status not listed still gets a phrase, so failNext with 418 sends "418 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 413: return "Content Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

// The 24 bytes are filled as six 32-bit words and give 48 hex digits. The byte count must stay a
// multiple of four, or the last bytes would be left uninitialized.
QString newTicket()
{
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          bytes.size() / int(sizeof(quint32)));
    return QString::fromLatin1(bytes.toHex());
}

// The pointer leads into the state; it is null when "accounts" is missing or no list.
const Json::Array *accountList(const Json::Object &state)
{
    const auto it = state.find("accounts");
    return it != state.end() && it->value().is_array() ? &it->value().get_array() : nullptr;
}

// A missing member, one that is no string and an empty string all give an empty text, so callers
// cannot tell them apart.
QString textMember(const Json::Value &v, std::string_view name)
{
    const Json::Value *m = Json::findMember(v, name);
    return m && m->is_string() ? Json::fromJsonString(m->get_string()) : QString();
}

// Tables of the state, by the kind their read answers.
constexpr std::string_view kListTables[] = {"accounts", "settings", "groups", "devices", "objects",
                                            "variables", "virtual_variables", "object_groups",
                                            "object_group_members", "graphics", "layers"};
// Kept apart from the list tables because loadSeed requires an object for these and an array for
// the others.
constexpr std::string_view kObjectTables[] = {"network", "statistics", "object_locations", "static_files"};

// A missing table is answered with a static null value, so the returned reference stays valid;
// rowsOf and objectOf turn that null into an empty list or object.
const Json::Value &tableOf(const Json::Object &state, std::string_view key)
{
    static const Json::Value none;
    const auto it = state.find(key);
    return it != state.end() ? it->value() : none;
}

// The rows of a list table, each without the members named in `hidden`.
Json::Array rowsOf(const Json::Value &table, const std::vector<std::string_view> &hidden = {})
{
    Json::Array rows;
    if (!table.is_array())
        return rows;
    rows.reserve(table.get_array().size());
    for (const Json::Value &row : table.get_array()) {
        // Members are erased from a copy, because the state still needs them: login reads the
        // passwords that getUsers hides.
        Json::Value copy = row;
        if (copy.is_object())
            for (std::string_view key : hidden)
                copy.get_object().erase(key);
        rows.push_back(std::move(copy));
    }
    return rows;
}

// An object table as it is, or an empty object.
Json::Value objectOf(const Json::Value &table)
{
    return table.is_object() ? table : Json::Value(Json::Object());
}

// The value must hold a string; callers check that first.
QByteArray bytesOf(const Json::Value &text)
{
    const auto &s = text.get_string();
    return QByteArray(s.data(), qsizetype(s.size()));
}

// An integral number, as ids are sent.
bool idOf(const Json::Value &v, qint64 &id)
{
    if (v.is_int64()) {
        id = v.get_int64();
        return true;
    }
    // A number above the signed range, such as 9223372036854775808, is refused instead of wrapping
    // to a negative id.
    if (v.is_uint64() && v.get_uint64() <= quint64(std::numeric_limits<qint64>::max())) {
        id = qint64(v.get_uint64());
        return true;
    }
    return false;
}

// A row whose member is missing or not integral matches no id.
bool hasId(const Json::Value &row, std::string_view key, qint64 id)
{
    const Json::Value *v = Json::findMember(row, key);
    qint64 own = 0;
    return v && idOf(*v, own) && own == id;
}

// The bytes a file of the state is sent as: "content" as UTF-8 or "content_base64"
// decoded. False when the row holds neither.
bool contentOf(const Json::Value &row, QByteArray &data)
{
    // "content" wins when a row has both members, and an empty text counts as a file of zero
    // bytes.
    if (const Json::Value *text = Json::findMember(row, "content"); text && text->is_string()) {
        data = bytesOf(*text);
        return true;
    }
    if (const Json::Value *b64 = Json::findMember(row, "content_base64"); b64 && b64->is_string()) {
        // Qt's default decoding skips characters outside the Base64 alphabet, so a malformed text
        // still yields some bytes and true.
        data = QByteArray::fromBase64(bytesOf(*b64));
        return true;
    }
    return false;
}

// A graphics file as "files/<id>" sends it: an SVG gzip-compressed with its unpacked size,
// any other file as it is with 0.
bool graphicBody(const Json::Value &row, QByteArray &sent, qint64 &unpacked)
{
    QByteArray data;
    if (!contentOf(row, data))
        return false;
    const Json::Value *ext = Json::findMember(row, "ext");
    // An empty SVG goes out uncompressed with 0, so an unpacked size above 0 means that the bytes
    // are gzip; file() picks the content type by that.
    if (ext && Json::equalsText(*ext, u"svg") && !data.isEmpty()) {
        sent = Gzip::deflate(data);
        unpacked = data.size();
    } else {
        sent = data;
        unpacked = 0;
    }
    return true;
}

SimulatedReply badArguments()
{
    return SimulatedReply::error(
        SimulatedReply::errorObject(QStringLiteral("ER_WRONG_ARGUMENTS"), QStringLiteral("wrong arguments")));
}

} // namespace

// ---------------------------------------------------------------- RecordedRequest

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    // HTTP header names are case-insensitive. The first match wins, and a missing header gives an
    // empty value.
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

QList<QByteArray> RecordedRequest::headerValues(const QByteArray &name) const
{
    // Keeps repeated headers apart, which lets authorized refuse a request with two Authorization
    // headers.
    QList<QByteArray> values;
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            values.append(h.second);
    return values;
}

Json::Value RecordedRequest::json() const
{
    // The body is parsed anew on each call, and an empty or unreadable one gives null. Code that
    // needs several members should keep the result.
    Json::Value v;
    if (body.isEmpty() || !Json::parse(body, v))
        return nullptr;
    return v;
}

QString RecordedRequest::func() const
{
    // Other paths have no func, even if their body has a member of that name.
    if (path != QLatin1String("DBForwarding"))
        return {};
    return textMember(json(), "func");
}

// ---------------------------------------------------------------- SimulatedReply

SimulatedReply SimulatedReply::results(const Json::Value &results)
{
    // "err" is sent as an explicit null next to the results.
    Json::Object o;
    o.emplace("err", nullptr);
    o.emplace("results", results);
    return raw(Json::writeUtf8(o), "application/json; charset=utf-8");
}

SimulatedReply SimulatedReply::error(const Json::Value &err, const Json::Value &results)
{
    // The failure is told in the body alone; httpError changes the HTTP status afterwards.
    Json::Object o;
    o.emplace("err", err);
    o.emplace("results", results);
    return raw(Json::writeUtf8(o), "application/json; charset=utf-8");
}

Json::Value SimulatedReply::errorObject(const QString &code, const QString &msg)
{
    Json::Object o;
    o.emplace("code", Json::toJsonString(code));
    o.emplace("msg", Json::toJsonString(msg));
    return o;
}

// The body has the same form as a refusal: 503 gives the code "HTTP_503" and the msg "Service
// Unavailable".
SimulatedReply SimulatedReply::httpError(int status)
{
    SimulatedReply r = error(errorObject(QStringLiteral("HTTP_%1").arg(status),
                                         QString::fromLatin1(reasonPhrase(status))));
    r.status = status;
    return r;
}

SimulatedReply SimulatedReply::raw(const QByteArray &body, const QByteArray &contentType, int status)
{
    SimulatedReply r;
    r.status = status;
    r.body = body;
    r.contentType = contentType;
    return r;
}

// ---------------------------------------------------------------- connections

class SimulatedOstrelServer::Listener : public QTcpServer {
public:
    explicit Listener(SimulatedOstrelServer *owner) : owner_(owner) {}

protected:
    // Takes the bare descriptor so that accept can make a QSslSocket of it; the base class would
    // make a plain QTcpSocket.
    void incomingConnection(qintptr descriptor) override { owner_->accept(descriptor); }

private:
    // Not owned: the server owns the listener through listener_, so the pointer stays valid for
    // the listener's life.
    SimulatedOstrelServer *owner_;
};

// Per-connection state; a child of its socket, so timers bound to it die with the socket.
struct SimulatedOstrelServer::Connection : QObject {
    explicit Connection(QSslSocket *s, int serial) : QObject(s), socket(s), id(serial) {}
    QSslSocket *socket;
    // Copied into each recorded request, so that requests over the same connection can be told
    // from those over another.
    int id;
    // Bytes received but not yet used; it can hold part of a request or several of them.
    QByteArray buffer;
    bool busy = false;              // a request is being answered (or never will be)
    bool closeAfterAnswer = false;  // the client asked for "Connection: close"
};

SimulatedOstrelServer::SimulatedOstrelServer(QObject *parent)
    : QObject(parent), listener_(std::make_unique<Listener>(this)), certificate_(TestCertificate::shared())
{
    setRoute("POST", QStringLiteral("authorization"), [this](const RecordedRequest &r) { return login(r); });
    setRoute("POST", QStringLiteral("logout"), [this](const RecordedRequest &r) { return logout(r); });
    setRoute("POST", QStringLiteral("DBForwarding"), [this](const RecordedRequest &r) { return forward(r); });
    // A later registration replaces an earlier one of the same name, so the order of these calls
    // decides which handler stays.
    installReads();
    installAccountChanges(*this);
}

SimulatedOstrelServer::~SimulatedOstrelServer()
{
    // The child sockets would otherwise be deleted by the QObject base after sockets_ is gone,
    // with their disconnected handler still using it.
    stop();
}

// A null pointer keeps the current certificate. accept reads it for each new connection, so a
// change does not touch connections already open.
void SimulatedOstrelServer::setCertificate(std::shared_ptr<const TestCertificate> certificate)
{
    if (certificate)
        certificate_ = std::move(certificate);
}

bool SimulatedOstrelServer::start(quint16 port, QString *error)
{
    // A second start keeps the running listener and its port, whatever port is asked for.
    if (listener_->isListening())
        return true;
    // Only the IPv4 loopback address is bound. With port 0 the system picks a free one, which
    // port() then tells.
    if (!listener_->listen(QHostAddress::LocalHost, port)) {
        if (error)
            *error = listener_->errorString();
        return false;
    }
    return true;
}

// Ends the listening and the open connections. The state, tickets, recorded requests and controls
// stay, so a later start goes on with them.
void SimulatedOstrelServer::stop()
{
    listener_->close();
    // The list is emptied first, and the loop works on its own copy.
    const QList<QSslSocket *> open = std::exchange(sockets_, {});
    for (QSslSocket *s : open) {
        // abort can emit disconnected, whose handler would schedule the deletion a second time.
        QObject::disconnect(s, nullptr, this, nullptr);
        s->abort();
        // Deletion waits for the event loop, because stop may be called from within a slot of this
        // very socket.
        s->deleteLater();
    }
}

bool SimulatedOstrelServer::isListening() const
{
    return listener_->isListening();
}

quint16 SimulatedOstrelServer::port() const
{
    return listener_->serverPort();
}

QString SimulatedOstrelServer::address() const
{
    return host() + QLatin1Char(':') + QString::number(port());
}

QUrl SimulatedOstrelServer::url(const QString &path) const
{
    QUrl u;
    u.setScheme(QStringLiteral("https"));
    u.setHost(host());
    u.setPort(port());
    // The path is given without its leading slash, the form in which routes are registered and
    // requests recorded.
    u.setPath(QLatin1Char('/') + path);
    return u;
}

void SimulatedOstrelServer::accept(qintptr descriptor)
{
    auto *socket = new QSslSocket(this);
    // No signal is connected yet, so a socket that cannot take the descriptor is deleted at once.
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate_->certificate());
    tls.setPrivateKey(certificate_->key());
    tls.setProtocol(QSsl::TlsV1_2);
    // Clients are not asked for a certificate; they identify themselves by the ticket.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    // readFrom understands only HTTP/1.x, so no other protocol is offered in the handshake.
    tls.setAllowedNextProtocols({QSslConfiguration::NextProtocolHttp1_1});
    socket->setSslConfiguration(tls);

    // The socket becomes the parent and owner of the connection, so the bare pointer in the
    // readyRead handler lives as long as the signal's sender.
    auto *connection = new Connection(socket, ++connectionCount_);
    sockets_.append(socket);
    connect(socket, &QSslSocket::readyRead, this, [this, connection] {
        // Bytes are gathered even while a request is being answered; readFrom then returns at once
        // and they wait in the buffer.
        connection->buffer += connection->socket->readAll();
        readFrom(connection);
    });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        sockets_.removeOne(socket);
        socket->deleteLater();
    });
    // The handshake starts last, after the configuration is set and the handlers are connected.
    socket->startServerEncryption();
}

void SimulatedOstrelServer::readFrom(Connection *connection)
{
    // One read can bring several requests. The loop takes them in order and stops when the next is
    // incomplete or the current one stays unanswered.
    while (!connection->busy) {
        QByteArray &buffer = connection->buffer;
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            // The end of the headers has not come. More bytes are awaited unless the limit is
            // already passed, so an endless header cannot fill the memory.
            if (buffer.size() > kMaxHeaderBytes)
                send(connection, SimulatedReply::httpError(431), true);
            return;
        }
        // The whole head can arrive in one read, in which case the check above did not see it.
        if (end > kMaxHeaderBytes) {
            send(connection, SimulatedReply::httpError(431), true);
            return;
        }

        // Splitting at the line feed leaves a carriage return on the lines, which trimmed() takes
        // off.
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> start = lines.first().trimmed().split(' ');
        if (start.size() != 3 || !start.at(2).startsWith("HTTP/1.")) {
            send(connection, SimulatedReply::httpError(400), true);
            return;
        }
        RecordedRequest request;
        request.connection = connection->id;
        request.method = start.at(0);
        request.target = start.at(1);
        // The target is recorded as sent, while the path loses its query and leading slash:
        // "/files/12?x=1" becomes "files/12".
        QByteArray pathPart = request.target;
        if (const qsizetype query = pathPart.indexOf('?'); query >= 0)
            pathPart.truncate(query);
        if (pathPart.startsWith('/'))
            pathPart.remove(0, 1);
        // Decoding comes after the cut at the question mark, so an escaped one (%3F) stays part of
        // the path.
        request.path = QUrl::fromPercentEncoding(pathPart);

        // HTTP/1.1 keeps a connection open by default and HTTP/1.0 closes it; a Connection header
        // below can change either.
        bool keepAlive = start.at(2) == "HTTP/1.1";
        qint64 length = 0;
        bool lengthSeen = false;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            // Refuses a line without a colon as well as one with an empty name.
            if (colon <= 0) {
                send(connection, SimulatedReply::httpError(400), true);
                return;
            }
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
                bool ok = false;
                const qint64 n = value.toLongLong(&ok);
                // A repeated header passes only with the same value: 5 and 5 is taken, 5 and 6
                // gets 400, since the end of the body would be in doubt.
                if (!ok || n < 0 || (lengthSeen && n != length)) {
                    send(connection, SimulatedReply::httpError(400), true);
                    return;
                }
                length = n;
                lengthSeen = true;
            } else if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
                // There is no decoder for chunked bodies. Reading on would take the chunks for the
                // next request, so the connection ends here.
                send(connection, SimulatedReply::httpError(501), true);
                return;
            } else if (name.compare("Connection", Qt::CaseInsensitive) == 0) {
                const QByteArray v = value.toLower();
                // "close" wins when the header names both.
                if (v.contains("close"))
                    keepAlive = false;
                else if (v.contains("keep-alive"))
                    keepAlive = true;
            }
        }
        if (length > kMaxBodyBytes) {
            send(connection, SimulatedReply::httpError(413), true);
            return;
        }
        // The 4 is the blank line that ends the headers: a head of 100 bytes with a body of 20
        // makes 124.
        const qsizetype total = end + 4 + qsizetype(length);
        // Nothing has been taken from the buffer yet, so the head is parsed again when more bytes
        // arrive.
        if (buffer.size() < total)
            return;
        request.body = buffer.mid(end + 4, qsizetype(length));
        // What remains belongs to the next request.
        buffer.remove(0, total);

        // Must be set before handle, because send clears it and may run within that call; set
        // afterwards, it would block an already answered connection.
        connection->busy = true;
        connection->closeAfterAnswer = !keepAlive;
        handle(connection, std::move(request));
        // Drop deletes the connection later; it stays busy until then.
    }
}

void SimulatedOstrelServer::handle(Connection *connection, RecordedRequest request)
{
    // Recorded before controls and the ticket check, so requestsTo also finds requests that were
    // dropped, refused or sent without a ticket. A slot of the signal already sees this one in the
    // list.
    requests_.append(request);
    QPointer<Connection> alive(connection);
    emit requestReceived(request);
    if (!alive)
        return;

    // A copy, because the entry may be removed from the list before it is carried out.
    std::optional<Control> control;
    for (qsizetype i = 0; i < controls_.size(); ++i) {
        if (matches(controls_[i].target, request)) {
            control = controls_[i];
            // The first match in order of adding is used, one per request. With a count of 2 it
            // serves two requests and is then removed.
            if (--controls_[i].remaining <= 0)
                controls_.removeAt(i);
            break;
        }
    }
    if (!control) {
        send(connection, answer(request), false);
        return;
    }
    // Apart from Delay, these actions never call answer: no handler runs, the state stays
    // unchanged and no ticket is checked.
    switch (control->action) {
    case Action::Drop: {
        // The head of an answer, then the end of the connection: closing before any
        // answer byte would be hidden by the client, which sends the request again.
        const SimulatedReply reply = SimulatedReply::results(nullptr);
        // The announced length is above zero but no body follows, so the client sees an answer cut
        // short.
        connection->socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + reply.contentType
                                  + "\r\nContent-Length: " + QByteArray::number(reply.body.size())
                                  + "\r\n\r\n");
        // Sends what is still waiting before it closes; abort would throw the head away.
        connection->socket->disconnectFromHost();
        return;
    }
    case Action::NeverAnswer:
        return;  // stays busy: nothing more is read from this connection
    case Action::Fail:
        send(connection, SimulatedReply::httpError(control->value), false);
        return;
    case Action::Refuse:
        send(connection, SimulatedReply::error(control->err), false);
        return;
    case Action::Empty:
        send(connection, SimulatedReply::raw(QByteArray(), "application/json; charset=utf-8"), false);
        return;
    case Action::Delay: {
        // The handler runs now, so its changes to the state are made on arrival and only the
        // answer is late.
        const SimulatedReply reply = answer(request);
        // With the connection as context, the timer's call is dropped if the socket goes away
        // first.
        QTimer::singleShot(control->value, connection, [this, connection, reply] {
            send(connection, reply, false);
            // Requests that came in during the delay lie in the buffer, and no new readyRead need
            // come to fetch them.
            readFrom(connection);
        });
        return;
    }
    }
}

SimulatedReply SimulatedOstrelServer::answer(const RecordedRequest &request)
{
    // Only a POST to this path goes without a ticket; a GET to it gets 401 like other requests.
    const bool isLogin = request.method == "POST" && request.path == QLatin1String("authorization");
    if (!isLogin && !authorized(request))
        return SimulatedReply::httpError(401);
    try {
        return route(request);
    } catch (const std::exception &) {
        // A handler that met a body it cannot read.
        return SimulatedReply::httpError(500);
    }
}

SimulatedReply SimulatedOstrelServer::route(const RecordedRequest &request)
{
    // An exact route goes before the folder routes, so a single path below a folder can have its
    // own handler.
    auto exact = routes_.constFind({request.method, request.path});
    if (exact != routes_.constEnd())
        return exact.value()(request);
    // The longest folder route that holds the path.
    const RouteHandler *best = nullptr;
    qsizetype bestLength = 0;
    for (auto it = routes_.constBegin(); it != routes_.constEnd(); ++it) {
        const QString &prefix = it.key().second;
        // A key ending in a slash holds the paths below it: "files/" takes "files/12". With
        // "files/a/" registered too, "files/a/b" goes to that longer one.
        if (it.key().first == request.method && prefix.endsWith(QLatin1Char('/'))
            && request.path.startsWith(prefix) && prefix.size() > bestLength) {
            best = &it.value();
            bestLength = prefix.size();
        }
    }
    // The method is part of the key, so a known path asked with another method also gives 404.
    return best ? (*best)(request) : SimulatedReply::httpError(404);
}

bool SimulatedOstrelServer::authorized(const RecordedRequest &request) const
{
    const QList<QByteArray> values = request.headerValues("Authorization");
    // Exactly one header is required. "Bearer " has 7 characters, and the rest must be a ticket
    // that login issued.
    if (values.size() != 1 || !values.first().startsWith("Bearer "))
        return false;
    return tickets_.contains(QString::fromLatin1(values.first().mid(7)));
}

// Ends the current request. It does not look for the next one, so a caller outside the loop of
// readFrom has to call that itself, as the delay timer does.
void SimulatedOstrelServer::send(Connection *connection, const SimulatedReply &reply, bool close)
{
    connection->busy = false;
    QSslSocket *socket = connection->socket;
    // The client may have gone while its answer was delayed; the answer is then dropped.
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    // The connection closes if either the caller or the client's request asks for it.
    close = close || connection->closeAfterAnswer;
    // The length is always given, so the client can find the end of the answer on a connection
    // that stays open.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status)
                      + "\r\nContent-Type: " + reply.contentType
                      + "\r\nContent-Length: " + QByteArray::number(reply.body.size())
                      + (close ? "\r\nConnection: close" : "\r\nConnection: keep-alive") + "\r\n\r\n";
    socket->write(head + reply.body);
    if (close) {
        connection->busy = true;  // read nothing more
        socket->disconnectFromHost();
    }
}

// ---------------------------------------------------------------- built-in routes

SimulatedReply SimulatedOstrelServer::login(const RecordedRequest &request)
{
    const Json::Value body = request.json();
    if (!body.is_object())
        return SimulatedReply::httpError(400);
    const Json::Value *user = Json::findMember(body, "username");
    const Json::Value *password = Json::findMember(body, "password");
    if (user && password && user->is_string() && password->is_string()) {
        if (const Json::Array *accounts = accountList(state_)) {
            const QString name = Json::fromJsonString(user->get_string());
            const QString given = Json::fromJsonString(password->get_string());
            for (const Json::Value &account : *accounts) {
                // The test for an empty name keeps an account without a "login" from matching a
                // request with an empty one.
                if (textMember(account, "login") != name || name.isEmpty())
                    continue;
                // A password changed through the program is kept as the hash it sent.
                const Json::Value *hash = Json::findMember(account, "password_hash");
                const Json::Value *clear = Json::findMember(account, "password");
                // The client sends a hash, so a clear password from the seed is hashed with the
                // suffix before the comparison. A stored hash goes before it and is compared as it
                // is.
                const QString expected = hash && hash->is_string() ? Json::fromJsonString(hash->get_string())
                                         : clear && clear->is_string()
                                             ? passwordHash(Json::fromJsonString(clear->get_string()), suffix_)
                                             : QString();
                // The first account of that name decides. A wrong password falls through to the
                // same error as an unknown name.
                if (expected.isEmpty() || expected != given)
                    break;
                const QString ticket = newTicket();
                tickets_.insert(ticket);
                Json::Object results;
                results.emplace("ticket", Json::toJsonString(ticket));
                results.emplace("expires_ticket", kTicketLifetimeSeconds);
                results.emplace("user", nullptr);
                if (const Json::Value *id = Json::findMember(account, "id_user"))
                    results.emplace("id_user", *id);
                return SimulatedReply::results(results);
            }
        }
    }
    return SimulatedReply::error(
        SimulatedReply::errorObject(QStringLiteral("ER_LOGIN"), QStringLiteral("wrong user name or password")));
}

SimulatedReply SimulatedOstrelServer::logout(const RecordedRequest &request)
{
    // answer has already checked the header, so cutting 7 characters leaves the ticket. Later
    // requests with it get 401.
    tickets_.remove(QString::fromLatin1(request.header("Authorization").mid(7)));
    return SimulatedReply::results(true);
}

SimulatedReply SimulatedOstrelServer::forward(const RecordedRequest &request)
{
    const Json::Value body = request.json();
    const Json::Value *func = Json::findMember(body, "func");
    // A body without a usable func is a broken request and gets 400, whereas an unknown func name
    // gets an err object.
    if (!body.is_object() || !func || !func->is_string())
        return SimulatedReply::httpError(400);
    const QString name = Json::fromJsonString(func->get_string());
    const auto handler = funcs_.constFind(name);
    if (handler == funcs_.constEnd())
        return SimulatedReply::error(
            SimulatedReply::errorObject(QStringLiteral("ER_UNKNOWN_FUNC"), QStringLiteral("unknown func ") + name));
    const Json::Value *argv = Json::findMember(body, "argv");
    // A missing argv reaches the handler as null, so handlers check its kind before they index it.
    return handler.value()(argv ? *argv : Json::Value(nullptr), request);
}

// ---------------------------------------------------------------- built-in reads

void SimulatedOstrelServer::installReads()
{
    // A list table answered row by row, without the members only the server keeps.
    const auto rows = [this](std::string_view table, std::vector<std::string_view> hidden = {}) {
        // Table and hidden names are captured by value, since the parameters are gone when the
        // handler runs. The table is looked up per request, so later changes to the state show up.
        return [this, table, hidden](const Json::Value &, const RecordedRequest &) {
            return SimulatedReply::results(rowsOf(tableOf(state_, table), hidden));
        };
    };
    setFunc(QStringLiteral("getSettingsServer"), rows("settings"));
    // The object ids of a group are left out here and answered by
    // get_assign_objects_to_user_group.
    setFunc(QStringLiteral("getUsersGroup"), rows("groups", {"objects"}));
    setFunc(QStringLiteral("getUsers"), rows("accounts", {"password", "password_hash"}));
    setFunc(QStringLiteral("get_all_sources"), rows("devices"));
    setFunc(QStringLiteral("get_all_objects"), rows("objects"));
    setFunc(QStringLiteral("get_default_manage_groups"), rows("object_groups"));
    // "styles" is left out here; get_layer_adds answers it for the layers asked for.
    setFunc(QStringLiteral("get_all_layers_list"), rows("layers", {"styles"}));
    setFunc(QStringLiteral("getAllVariables"), rows("variables"));
    setFunc(QStringLiteral("getVirtualObjectsVariables"), rows("virtual_variables"));

    setFunc(QStringLiteral("get_objects_default_locations"), [this](const Json::Value &, const RecordedRequest &) {
        return SimulatedReply::results(objectOf(tableOf(state_, "object_locations")));
    });
    setFunc(QStringLiteral("get_assign_objects_to_user_group"), [this](const Json::Value &, const RecordedRequest &) {
        Json::Object assigned;
        for (const Json::Value &group : rowsOf(tableOf(state_, "groups"))) {
            const Json::Value *id = Json::findMember(group, "id_user_group");
            if (!id)
                continue;
            // Member names in JSON are text, so an integer id 3 becomes the key "3".
            const std::string key = id->is_string() ? std::string(id->get_string()) : Json::write(*id);
            const Json::Value *objects = Json::findMember(group, "objects");
            // A group without a list is still answered, with an empty one. If two groups share an
            // id, the later one stands.
            assigned.insert_or_assign(key, objects && objects->is_array() ? *objects : Json::Array());
        }
        return SimulatedReply::results(assigned);
    });
    setFunc(QStringLiteral("get_default_manage_groups_and_objects"),
            [this](const Json::Value &, const RecordedRequest &) {
                Json::Object o;
                o.emplace("objects", rowsOf(tableOf(state_, "object_group_members")));
                return SimulatedReply::results(o);
            });
    setFunc(QStringLiteral("get_files_alocation"), [this](const Json::Value &argv, const RecordedRequest &) {
        const Json::Value *wanted = argv.is_array() && !argv.get_array().empty() ? &argv.get_array()[0] : nullptr;
        Json::Array list;
        for (const Json::Value &row : rowsOf(tableOf(state_, "graphics"))) {
            const Json::Value *alocation = Json::findMember(row, "alocation");
            // Rows are left out only when both sides are text and differ. Without a text argument
            // the whole table is listed, and a row without a text "alocation" is listed for any
            // argument.
            if (wanted && wanted->is_string() && alocation && alocation->is_string() && *alocation != *wanted)
                continue;
            Json::Value entry = row;
            QByteArray sent;
            qint64 unpacked = 0;
            // The file is packed just as file() does it, so "size" matches the bytes sent for it
            // later. A row without content keeps its members unchanged.
            if (entry.is_object() && graphicBody(row, sent, unpacked)) {
                Json::Object &o = entry.get_object();
                o.erase("content");
                o.erase("content_base64");
                o.insert_or_assign("size", sent.size());
                o.insert_or_assign("decompress_size", unpacked);
            }
            list.push_back(std::move(entry));
        }
        return SimulatedReply::results(list);
    });
    setFunc(QStringLiteral("get_layer_adds"), [this](const Json::Value &argv, const RecordedRequest &) {
        // argv: [[id_layer, ...]]
        if (!argv.is_array() || argv.get_array().empty() || !argv.get_array()[0].is_array())
            return badArguments();
        const Json::Array layers = rowsOf(tableOf(state_, "layers"));
        Json::Array list;
        // Answers follow the order of the request. An id without a layer is left out, one asked
        // twice is answered twice, and one that is no integer refuses the whole call.
        for (const Json::Value &wanted : argv.get_array()[0].get_array()) {
            qint64 id = 0;
            if (!idOf(wanted, id))
                return badArguments();
            for (const Json::Value &layer : layers) {
                if (!hasId(layer, "id_layer", id))
                    continue;
                const Json::Value *styles = Json::findMember(layer, "styles");
                Json::Object o;
                o.emplace("id_layer", id);
                o.emplace("styles", styles ? *styles : Json::Value(Json::Object()));
                list.push_back(std::move(o));
                // Only the first layer with this id counts.
                break;
            }
        }
        return SimulatedReply::results(list);
    });

    setRoute("POST", QStringLiteral("machine_settings"),
             [this](const RecordedRequest &r) { return machineSettings(r); });
    setRoute("POST", QStringLiteral("get_statistic"), [this](const RecordedRequest &) {
        return SimulatedReply::results(objectOf(tableOf(state_, "statistics")));
    });
    // The closing slash makes this a folder route, so file() gets the paths below it.
    setRoute("GET", QStringLiteral("files/"), [this](const RecordedRequest &r) { return file(r); });
}

SimulatedReply SimulatedOstrelServer::machineSettings(const RecordedRequest &request) const
{
    const Json::Value body = request.json();
    const Json::Value *command = Json::findMember(body, "command");
    // A request without a text command gets 400; an unknown command gets an err object.
    if (!command || !command->is_string())
        return SimulatedReply::httpError(400);
    if (Json::equalsText(*command, u"network_get"))
        return SimulatedReply::results(objectOf(tableOf(state_, "network")));
    return SimulatedReply::error(SimulatedReply::errorObject(
        QStringLiteral("ER_UNKNOWN_COMMAND"), QStringLiteral("unknown command ") + Json::toText(*command)));
}

SimulatedReply SimulatedOstrelServer::file(const RecordedRequest &request) const
{
    const QString name = request.path.mid(QLatin1String("files/").size());
    // A name of up to 18 digits fits into 64 bits, whose largest value has 19. isDigit also
    // accepts digits of other scripts, hence the limit to ASCII.
    const bool numeric = !name.isEmpty() && name.size() < 19
                         && std::all_of(name.begin(), name.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
    if (numeric) {
        const qint64 id = name.toLongLong();
        for (const Json::Value &row : rowsOf(tableOf(state_, "graphics"))) {
            const Json::Value *state = Json::findMember(row, "state");
            // A row marked "DELETE" is passed over and the search goes on, so another row with the
            // same id can still be sent.
            if (!hasId(row, "id_file", id) || (state && Json::equalsText(*state, u"DELETE")))
                continue;
            QByteArray sent;
            qint64 unpacked = 0;
            // A matching row without content ends the search with 404.
            if (!graphicBody(row, sent, unpacked))
                break;
            const Json::Value *ext = Json::findMember(row, "ext");
            const QByteArray type = unpacked > 0                               ? QByteArrayLiteral("application/gzip")
                                    : ext && Json::equalsText(*ext, u"png") ? QByteArrayLiteral("image/png")
                                                                             : QByteArrayLiteral("application/octet-stream");
            return SimulatedReply::raw(sent, type);
        }
        // A numeric name is looked up only among the graphics, never in "static_files".
        return SimulatedReply::httpError(404);
    }
    const Json::Value &files = tableOf(state_, "static_files");
    // The key is the whole rest of the path: "files/a/b.js" looks for "a/b.js".
    const Json::Value *entry = Json::findMember(files, name.toStdString());
    QByteArray data;
    if (!entry || !contentOf(*entry, data))
        return SimulatedReply::httpError(404);
    const Json::Value *type = Json::findMember(*entry, "content_type");
    return SimulatedReply::raw(data, type && type->is_string() ? bytesOf(*type)
                                                                : QByteArrayLiteral("application/octet-stream"));
}

// ---------------------------------------------------------------- state, handlers, controls

bool SimulatedOstrelServer::loadSeed(const QString &path, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read ") + path);
    Json::Value seed;
    std::string why;
    if (!Json::parse(f.readAll(), seed, &why) || !seed.is_object())
        return fail(path + QStringLiteral(": not a JSON object ") + QString::fromStdString(why));
    // A table may be missing and then reads as empty; only one of the wrong kind is refused.
    for (std::string_view table : kListTables)
        if (const Json::Value *v = Json::findMember(seed, table); v && !v->is_array())
            return fail(path + QStringLiteral(": \"%1\" is not a list").arg(QLatin1String(table.data(), qsizetype(table.size()))));
    for (std::string_view table : kObjectTables)
        if (const Json::Value *v = Json::findMember(seed, table); v && !v->is_object())
            return fail(path + QStringLiteral(": \"%1\" is not an object").arg(QLatin1String(table.data(), qsizetype(table.size()))));
    // A seed without a text suffix keeps the one set before.
    if (const Json::Value *suffix = Json::findMember(seed, "password_suffix"); suffix && suffix->is_string())
        suffix_ = Json::fromJsonString(suffix->get_string());
    // Reached only when the checks have passed, so a refused seed leaves the old state in place.
    // The new state replaces the old one whole and is not merged with it.
    state_ = std::move(seed.get_object());
    return true;
}

QString SimulatedOstrelServer::defaultSeedPath()
{
    // The macro must be a string literal, since the compiler joins it with the file name.
    return QStringLiteral(KESTROVA_TEST_DATA "/ostrel_seed.json");
}

QList<QPair<QString, QString>> SimulatedOstrelServer::credentials() const
{
    QList<QPair<QString, QString>> list;
    if (const Json::Array *accounts = accountList(state_))
        for (const Json::Value &account : *accounts)
            list.append({textMember(account, "login"), textMember(account, "password")});
    return list;
}

// The suffix is joined to the password before the UTF-8 conversion. The result is 32 lower-case
// hex digits, and login compares it with case.
QString SimulatedOstrelServer::passwordHash(const QString &password, const QString &suffix)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((password + suffix).toUtf8(), QCryptographicHash::Md5).toHex());
}

void SimulatedOstrelServer::setFunc(const QString &func, FuncHandler handler)
{
    // An entry of the same name is replaced, so a test can put its own handler in place of a
    // built-in one.
    funcs_.insert(func, std::move(handler));
}

void SimulatedOstrelServer::setRoute(const QByteArray &method, const QString &path, RouteHandler handler)
{
    // The path is matched without a leading slash and with its percent escapes decoded; a closing
    // slash makes it a folder route.
    routes_.insert({method, path}, std::move(handler));
}

bool SimulatedOstrelServer::matches(const QString &target, const RecordedRequest &request)
{
    // "DBForwarding" as a target covers its requests whatever their func, while a func name covers
    // only those that carry it. The body is parsed only when the cheaper comparisons fail.
    return target == QLatin1String("*") || target == request.path
           || (request.path == QLatin1String("DBForwarding") && target == request.func());
}

// The value is milliseconds for Delay and the HTTP status for Fail; the other actions do not read
// it. A count of 0 or less adds nothing.
void SimulatedOstrelServer::addControl(const QString &target, Action action, int value, int count)
{
    if (count > 0)
        controls_.append({target, action, value, count});
}

void SimulatedOstrelServer::delayNext(const QString &target, int milliseconds, int count)
{
    addControl(target, Action::Delay, milliseconds, count);
}

void SimulatedOstrelServer::neverAnswerNext(const QString &target, int count)
{
    // Each request caught holds its connection, so later requests sent over that connection are
    // not read either.
    addControl(target, Action::NeverAnswer, 0, count);
}

void SimulatedOstrelServer::dropNext(const QString &target, int count)
{
    addControl(target, Action::Drop, 0, count);
}

void SimulatedOstrelServer::failNext(const QString &target, int status, int count)
{
    addControl(target, Action::Fail, status, count);
}

void SimulatedOstrelServer::refuseNext(const QString &target, const Json::Value &err, int count)
{
    addControl(target, Action::Refuse, 0, count);
    // With no control added, last() would reach an earlier control or an empty list.
    if (count > 0)
        controls_.last().err = err;
}

void SimulatedOstrelServer::answerEmptyNext(const QString &target, int count)
{
    addControl(target, Action::Empty, 0, count);
}

void SimulatedOstrelServer::clearControls()
{
    // Only waiting controls go; an answer already being delayed is still sent when its time is up.
    controls_.clear();
}

// Lists in order of arrival, by the same target rules as the controls.
QList<RecordedRequest> SimulatedOstrelServer::requestsTo(const QString &target) const
{
    QList<RecordedRequest> list;
    for (const RecordedRequest &r : requests_)
        if (matches(target, r))
            list.append(r);
    return list;
}
