/*
 * Tests the simulated server from the client's side of a real TLS connection: login and tickets,
 * list and file reads, routing, recording, injected faults and the handling of malformed bytes.
 * Client sends one request and turns the event loop until it ends, which also lets the server
 * work, as both live on the same thread. init() gives each test row a fresh server loaded with the
 * seed, so tests may change its state freely. Two tests run the program's own request queue
 * against a server instead, and checkModelHoldsState() compares a filled model with the server's
 * state.
 */
#include "Gzip.h"
#include "KodyZapytan.h"
#include "Log.h"
#include "PolaczenieKolejki.h"
#include "RequestBodies.h"
#include "RequestRoadFixture.h"
#include "SerwerFunkcje.h"
#include "SerwerFunkcjePobranePliki.h"
#include "SimulatedOstrelServer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QImage>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {

using Headers = QList<QPair<QByteArray, QByteArray>>;

// What came of one request. The members start as a success without a status, and send() fills them
// once the reply has ended; ms is the time until then as the client saw it.
struct Answer {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    qint64 ms = 0;

    // A body that is no JSON gives null, so a caller looks for an object or a member and needs no
    // separate parse check.
    Json::Value json() const
    {
        Json::Value v;
        return Json::parse(body, v) ? v : Json::Value(nullptr);
    }
    // "200", "503"..., "none" (no answer before the client gave up), "dropped",
    // "refused" (200 with a non-null "err") or "empty" (200 without a body).
    QString outcome() const
    {
        // Tested before the range below, since a cancelled request is a transport error too and
        // would otherwise count as dropped. send() cancels when its time is up.
        if (error == QNetworkReply::OperationCanceledError)
            return QStringLiteral("none");
        // Below 100 are the transport errors; the others come with an HTTP status.
        if (error != QNetworkReply::NoError && error < 100)
            return QStringLiteral("dropped");
        // Comes before the look at "err", as an empty body has no JSON to look at.
        if (status == 200 && body.isEmpty())
            return QStringLiteral("empty");
        if (status == 200 && json().is_object() && !Json::member(json(), "err").is_null())
            return QStringLiteral("refused");
        return QString::number(status);
    }
};

// A client as the program builds it: TLS 1.2 only, the peer verified, HTTP/1.1.
class Client {
public:
    // `trusted` replaces the system's authorities, so a server is accepted only if its chain leads
    // to one of these certificates.
    explicit Client(const QList<QSslCertificate> &trusted, QSsl::SslProtocol protocol = QSsl::TlsV1_2)
    {
        tls_ = QSslConfiguration::defaultConfiguration();
        tls_.setProtocol(protocol);
        tls_.setPeerVerifyMode(QSslSocket::VerifyPeer);
        tls_.setCaCertificates(trusted);
    }

    // Blocks the caller in a nested event loop until the reply ends or giveUpMs have passed. A
    // refusal or a transport error is reported in the Answer and is no failure of the test by
    // itself.
    Answer send(const QByteArray &method, const QUrl &url, const QByteArray &body = {},
                const Headers &headers = {}, int giveUpMs = 5000)
    {
        QNetworkRequest request(url);
        request.setSslConfiguration(tls_);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        for (const auto &h : headers)
            request.setRawHeader(h.first, h.second);

        QElapsedTimer clock;
        clock.start();
        QNetworkReply *reply = manager_.sendCustomRequest(request, method, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The reply is the timer's context object, so a timer still pending when the reply is
        // deleted below never fires on a dead pointer.
        QTimer::singleShot(giveUpMs, reply, [reply] { reply->abort(); });
        // A reply that has already ended emits no further finished(), and the loop would then have
        // nothing to quit it.
        if (!reply->isFinished())
            loop.exec();

        Answer a;
        a.ms = clock.elapsed();
        a.error = reply->error();
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->isOpen())
            a.body = reply->readAll();
        delete reply;
        return a;
    }

private:
    QNetworkAccessManager manager_;
    QSslConfiguration tls_;
};

// `password` goes out as given: tests pass the hash made with the suffix here, or a wrong form of
// it on purpose.
QByteArray loginBody(const QString &user, const QString &password)
{
    Json::Object o;
    o.emplace("username", Json::toJsonString(user));
    o.emplace("password", Json::toJsonString(password));
    o.emplace("send_data", true);
    return Json::writeUtf8(o);
}

// Joined as text without escaping, so argvJson must be valid JSON and func must hold no quotes.
// The exact bytes are thus known to the test, which the comparison with the recorded body relies
// on.
QByteArray funcBody(const char *func, const char *argvJson = "[]")
{
    return QByteArray("{\"func\":\"") + func + "\",\"argv\":" + argvJson + "}";
}

Headers bearer(const QString &ticket)
{
    return {{"Authorization", "Bearer " + ticket.toLatin1()}};
}

// Part of what passwords are hashed with. init() gives the same value to the server, so the hashes
// made here match the server's.
const QString kSuffix = QStringLiteral("1357");

// The rows of a list table of the server's state.
const Json::Array &rowsOf(const Json::Object &state, std::string_view table)
{
    // Returned by reference for a missing table or one that is not a list, so it has to outlive
    // the call. A loop over it simply does nothing.
    static const Json::Array none;
    const auto it = state.find(table);
    return it != state.end() && it->value().is_array() ? it->value().get_array() : none;
}

const Json::Value &tableOf(const Json::Object &state, std::string_view table)
{
    static const Json::Value none;
    const auto it = state.find(table);
    return it != state.end() ? it->value() : none;
}

// The member must hold a string. Its bytes are copied without a change of encoding.
QByteArray bytesOf(const Json::Value &row, std::string_view key)
{
    const auto &s = Json::member(row, key).get_string();
    return QByteArray(s.data(), qsizetype(s.size()));
}

// The stored bytes of a file row of the state.
QByteArray contentOf(const Json::Value &row)
{
    // A file is kept either as plain text in "content" or as Base64 in "content_base64"; JSON
    // strings cannot carry arbitrary bytes, so a picture like a PNG needs the second form.
    if (Json::findMember(row, "content"))
        return bytesOf(row, "content");
    return QByteArray::fromBase64(bytesOf(row, "content_base64"));
}

bool hasPolishLetters(const QString &text)
{
    // One such letter is enough. It shows that the data really holds letters outside ASCII, so
    // that the comparisons beside it would notice a wrong decoding.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ").contains(c); });
}

// What filling the model did beside its tables.
struct FillTrace {
    QList<bool> deviceCheck;   // the device check switched on (true) or off
    int virtualFetches = 0;    // fetches of the virtual objects' variables asked for
    QByteArray logo;           // the logo's bytes as fetched
};

// Each table of `model` (which DB points at) holds what the server's `state` holds.
void checkModelHoldsState(const TDB &model, const Json::Object &state, const FillTrace &trace)
{
    // A failed check returns from this function alone, so a caller with more to do has to ask
    // QTest::currentTestFailed(). The lookups by id go through TServerFunctions, which search the
    // model that DB points at.
    const auto text = [](const Json::Value &row, std::string_view key) { return Json::readText(row, key); };
    const auto number = [](const Json::Value &row, std::string_view key) { return Json::readInt(row, key); };

    // Settings and network cards.
    const TSerwerNastawy &n = model.SerwerNastawy;
    QHash<QString, Json::Value> settings;
    for (const Json::Value &row : rowsOf(state, "settings"))
        settings.insert(text(row, "name"), Json::member(row, "value"));
    QCOMPARE(n.Nazwa, Json::toText(settings.value(QStringLiteral("website_name"))));
    QVERIFY(hasPolishLetters(n.Nazwa));
    QCOMPARE(n.Jezyk, Json::toText(settings.value(QStringLiteral("language"))));
    QCOMPARE(n.Lokalizacja, Json::toText(settings.value(QStringLiteral("location"))));
    // The location has to come apart at the comma and join up again: "Gdynia, Polska" gives Miasto
    // "Gdynia" and Kraj "Polska".
    QCOMPARE(n.Miasto + QStringLiteral(", ") + n.Kraj, n.Lokalizacja);
    QCOMPARE(n.URLSerweraMap, Json::toText(settings.value(QStringLiteral("url_geoserver"))));
    QCOMPARE(n.MaxPingInDB, Json::toInt(settings.value(QStringLiteral("_MAX_PING_IN_DB"))));
    QCOMPARE(n.Logo.Sciezka, QStringLiteral("files/logo.png"));
    QCOMPARE(n.Logo.Rozszerzenie, QStringLiteral(".png"));
    // The logo is compared byte for byte, so what was fetched over HTTP must equal the decoded
    // content in the state.
    QCOMPARE(trace.logo, contentOf(Json::member(tableOf(state, "static_files"), "logo.png")));
    const Json::Value &network = tableOf(state, "network");
    QVERIFY(n.DaneSiecioweSaDostepne);
    QCOMPARE(n.LAN.IP, text(Json::member(Json::member(network, "LAN"), "ipv4"), "address"));
    // The model keeps this address in capitals, whatever the case in the state.
    QCOMPARE(n.LAN.MAC, text(Json::member(network, "LAN"), "mac_address").toUpper());
    QCOMPARE(n.WiFi.Name, text(Json::member(network, "WiFi"), "name"));
    QCOMPARE(n.WiFi.IP, text(Json::member(network, "WiFi"), "ip"));

    // User groups with their accounts and objects; accounts inherit their group's objects.
    const Json::Array &groups = rowsOf(state, "groups");
    const Json::Array &accounts = rowsOf(state, "accounts");
    QCOMPARE(model.SerwerTablicaGrupUzytkownikow.size(), qsizetype(groups.size()));
    QCOMPARE(model.SerwerStatystyki.IloscGrup, int(groups.size()));
    QCOMPARE(model.SerwerTablicaKont.size(), qsizetype(accounts.size()));
    QCOMPARE(model.SerwerStatystyki.IloscKont, int(accounts.size()));
    // Group id to number of assigned objects, gathered here and used for the accounts below: if
    // group 2 has 4 objects, an account in group 2 must list 4 as well.
    QHash<int, int> objectsOfGroup;
    QString names;
    for (const Json::Value &group : groups) {
        const int i = TServerFunctions::getIndexInArrayOfIdGroup(number(group, "id_user_group"));
        QVERIFY(i >= 0);
        const TGroup &g = model.SerwerTablicaGrupUzytkownikow.at(i);
        QCOMPARE(g.Nazwa, text(group, "display_name_user_group"));
        QCOMPARE(g.Descripion, text(group, "description"));
        QCOMPARE(g.AccessLevel, number(group, "access_objects_level"));
        QCOMPARE(g.AssignedObjects.size(), qsizetype(Json::member(group, "objects").get_array().size()));
        // The expected number of users is not read from the group's own row; it is counted from
        // the accounts that name the group.
        const auto members = std::count_if(accounts.begin(), accounts.end(), [&](const Json::Value &a) {
            return number(a, "id_user_group") == g.ID;
        });
        QCOMPARE(g.AssignedUsers.size(), qsizetype(members));
        objectsOfGroup.insert(g.ID, int(g.AssignedObjects.size()));
        names += g.Nazwa;
    }
    QVERIFY(hasPolishLetters(names));
    names.clear();
    for (const Json::Value &account : accounts) {
        const int i = TServerFunctions::getIndexInArrayOfIdUser(number(account, "id_user"));
        QVERIFY(i >= 0);
        const TUser &u = model.SerwerTablicaKont.at(i);
        QCOMPARE(u.Login, text(account, "login"));
        QCOMPARE(u.NazwaWyswietlana, text(account, "display_name"));
        QCOMPARE(u.Biuro, text(account, "office"));
        QCOMPARE(u.IdUserGroup, number(account, "id_user_group"));
        // Only the counts are compared. A group id that no group has gives 0 from the map.
        QCOMPARE(int(u.AssignedObjects.size()), objectsOfGroup.value(u.IdUserGroup));
        names += u.NazwaWyswietlana;
    }
    QVERIFY(hasPolishLetters(names));

    // Devices: one without a configuration id is listed but not counted, and keeps the
    // device check running.
    const Json::Array &devices = rowsOf(state, "devices");
    QCOMPARE(model.SerwerTablicaUrzadzen.size(), qsizetype(devices.size()));
    const auto configured = std::count_if(devices.begin(), devices.end(), [](const Json::Value &d) {
        return !Json::member(d, "id_config").is_null();
    });
    // Holds the seed to having at least one device without a configuration; otherwise the count
    // below could not be told from the table's size.
    QVERIFY(configured < qsizetype(devices.size()));
    QCOMPARE(model.SerwerStatystyki.IloscUrzadzen, int(configured));
    // The check is switched once, and on; a second switch, or one to off, makes the lists differ.
    QCOMPARE(trace.deviceCheck, QList<bool>{true});
    names.clear();
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const TDev &d = model.SerwerTablicaUrzadzen.at(qsizetype(i));
        QCOMPARE(d.IdDevice, number(devices[i], "id_device"));
        QCOMPARE(d.NazwaWyswietlana, text(devices[i], "display_name_device"));
        // An id_config of null in the state has to read as 0 in the model.
        QCOMPARE(d.IdConfig, Json::member(devices[i], "id_config").is_null() ? 0 : number(devices[i], "id_config"));
        QCOMPARE(d.IsMaster, number(devices[i], "is_master"));
        names += d.NazwaWyswietlana;
    }
    QVERIFY(hasPolishLetters(names));
    QVERIFY(std::any_of(model.SerwerTablicaUrzadzen.begin(), model.SerwerTablicaUrzadzen.end(),
                        [](const TDev &d) { return d.IsMaster == 1; }));

    // Objects with their cards, places and object groups.
    const Json::Array &objects = rowsOf(state, "objects");
    QCOMPARE(model.SerwerTablicaObiektow.size(), qsizetype(objects.size()));
    const auto virtuals = std::count_if(objects.begin(), objects.end(), [&](const Json::Value &o) {
        return number(o, "isVirtual") == 1;
    });
    // Both kinds must occur, or one of the two counters below would be checked against 0.
    QVERIFY(virtuals > 0 && virtuals < qsizetype(objects.size()));
    QCOMPARE(model.SerwerStatystyki.IloscObiektowWirtualnych, int(virtuals));
    QCOMPARE(model.SerwerStatystyki.IloscObiektowRzeczywistych, int(objects.size() - virtuals));
    // The variables of virtual objects are asked for once for the whole list, not once per virtual
    // object.
    QCOMPARE(trace.virtualFetches, 1);
    names.clear();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const TTObject &o = model.SerwerTablicaObiektow.at(qsizetype(i));
        QCOMPARE(o.IdObject, number(objects[i], "id_object"));
        QCOMPARE(o.Nazwa, text(objects[i], "display_name"));
        QCOMPARE(o.NumerGrafiki, number(objects[i], "graphic"));
        const Json::Array &tabs = Json::member(objects[i], "tabs").get_array();
        QCOMPARE(o.AssignedCards.size(), qsizetype(tabs.size()));
        for (std::size_t c = 0; c < tabs.size(); ++c)
            QCOMPARE(o.AssignedCards.at(qsizetype(c)).DisplayName, text(tabs[c], "display_name"));
        names += o.Nazwa;
    }
    QVERIFY(hasPolishLetters(names));

    int placed = 0;
    for (const auto &m : tableOf(state, "object_locations").get_object()) {
        // The locations are an object keyed by the object's id as text, so the key is turned back
        // into a number.
        const int i = TServerFunctions::getIndexInArrayOfIdObject(std::stoi(std::string(m.key())));
        QVERIFY(i >= 0);
        const double x = Json::readReal(m.value(), "geo_x"), y = Json::readReal(m.value(), "geo_y");
        QCOMPARE(model.SerwerTablicaObiektow.at(i).geoX, x);
        QCOMPARE(model.SerwerTablicaObiektow.at(i).geoY, y);
        // Adds 1 only when both coordinates are set: (18.5, 54.5) counts, (0, 0) and (18.5, 0) do
        // not. The coordinates themselves are compared for all entries above.
        placed += x != 0 && y != 0;
    }
    QVERIFY(placed > 0);
    QCOMPARE(model.SerwerStatystyki.IloscObiektowNaMapie, placed);

    const Json::Array &objectGroups = rowsOf(state, "object_groups");
    QCOMPARE(model.SerwerTablicaSubGrup.size(), qsizetype(objectGroups.size()));
    QCOMPARE(model.SerwerStatystyki.IloscSubGrup, int(objectGroups.size()));
    for (std::size_t i = 0; i < objectGroups.size(); ++i) {
        QCOMPARE(model.SerwerTablicaSubGrup.at(qsizetype(i)).Name, text(objectGroups[i], "display_name_group"));
        QCOMPARE(model.SerwerTablicaSubGrup.at(qsizetype(i)).Color,
                 TServerFunctions::HtmlToColor(text(objectGroups[i], "color_group"), TColor()));
    }
    for (const Json::Value &member : rowsOf(state, "object_group_members")) {
        const TTObject &o =
            model.SerwerTablicaObiektow.at(TServerFunctions::getIndexInArrayOfIdObject(number(member, "id_object")));
        // IdSubGrupyRejonu is a position in SerwerTablicaSubGrup and not the group's id, so the id
        // is read through it.
        QCOMPARE(model.SerwerTablicaSubGrup.at(o.IdSubGrupyRejonu).ID, number(member, "id_group"));
        QCOMPARE(o.IdPrzypisaniaSubGrupy, number(member, "id"));
    }

    // Variables: the active ones, each also in the list of its real object.
    const Json::Array &variables = rowsOf(state, "variables");
    const auto active = std::count_if(variables.begin(), variables.end(), [&](const Json::Value &v) {
        return number(v, "isActive") == 1;
    });
    // Needs enough active rows to mean something and at least one inactive row, so that the filter
    // on isActive is really exercised.
    QVERIFY(active >= 50 && active < qsizetype(variables.size()));
    QCOMPARE(model.SerwerTablicaZmiennych.size(), qsizetype(active));
    QCOMPARE(model.SerwerStatystyki.IloscZmiennych, int(active));
    // The lists of the real objects together must hold as many variables as are active; those held
    // by virtual objects are counted apart below.
    qsizetype onRealObjects = 0;
    for (const TTObject &o : model.SerwerTablicaObiektow)
        if (o.IsVirtual == 0)
            onRealObjects += o.AssignedVariables.size();
    QCOMPARE(onRealObjects, qsizetype(active));
    names.clear();
    for (const TVariable &v : model.SerwerTablicaZmiennych) {
        // Goes from the model to the state here, since inactive rows have no counterpart to be
        // found the other way round.
        const auto row = std::find_if(variables.begin(), variables.end(),
                                      [&](const Json::Value &r) { return number(r, "id_record") == v.ID; });
        QVERIFY(row != variables.end());
        QCOMPARE(v.DisplayName, text(*row, "display_name"));
        QCOMPARE(v.UnitName, text(*row, "unit"));
        QCOMPARE(v.Value, text(*row, "value"));
        // The limit sits one level deeper, in the row's "settings" object.
        QCOMPARE(v.Max, Json::readReal(Json::member(*row, "settings"), "AlarmHi"));
        names += v.DisplayName + v.UnitName;
    }
    QVERIFY(hasPolishLetters(names));
    // The superscript three is outside ASCII and is no Polish letter, so the units test the
    // decoding separately.
    QVERIFY(names.contains(QStringLiteral("m³/h")));

    // Variables of the virtual objects, with their synoptic places and fonts.
    const Json::Array &virtualRows = rowsOf(state, "virtual_variables");
    // The model files these under the virtual object, and the sum over such objects must match the
    // number of rows in the state.
    qsizetype onVirtualObjects = 0;
    for (const TTObject &o : model.SerwerTablicaObiektow)
        if (o.IsVirtual == 1)
            onVirtualObjects += o.AssignedVariables.size();
    QCOMPARE(onVirtualObjects, qsizetype(virtualRows.size()));
    int styled = 0;
    for (const Json::Value &row : virtualRows) {
        const TTObject &o =
            model.SerwerTablicaObiektow.at(TServerFunctions::getIndexInArrayOfIdObject(number(row, "id_object")));
        // Matched by id_variable, the id of this use of a variable; the source variable it shows
        // is a separate id, compared as ID.
        const auto v = std::find_if(o.AssignedVariables.begin(), o.AssignedVariables.end(),
                                    [&](const TVariable &a) { return a.IdVariable == number(row, "id_variable"); });
        QVERIFY(v != o.AssignedVariables.end());
        QCOMPARE(v->ID, number(row, "id_source_variable"));
        // cards is read as an int and compared as the unsigned 32-bit value the model keeps.
        QCOMPARE(v->VisibleInCards, quint32(number(row, "cards")));
        Json::Value settings;
        // The settings are JSON text inside a string and are parsed a second time. A row whose
        // text cannot be parsed, or has no "text" member, must leave the default black font.
        if (Json::parse(bytesOf(row, "synopsis_settings"), settings) && Json::findMember(settings, "text")) {
            QCOMPARE(v->SynopsisX, Json::readReal(settings, "CoordX"));
            QCOMPARE(v->FontColor, text(Json::member(settings, "text"), "color"));
            QVERIFY(v->FontSize > 0);
            ++styled;
        } else {
            QCOMPARE(v->FontColor, QStringLiteral("#000000"));
        }
    }
    QVERIFY(styled > 0 && styled < int(virtualRows.size()));

    // Graphics with their pictures: SVG text one character per byte, PNG as Base64.
    const Json::Array &graphics = rowsOf(state, "graphics");
    QCOMPARE(model.SerwerTablicaGrafik.size(), qsizetype(graphics.size()));
    QCOMPARE(model.SerwerStatystyki.IloscPlikowGraficznych, int(graphics.size()));
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        const TFileGraphic &g = model.SerwerTablicaGrafik.at(qsizetype(i));
        QCOMPARE(g.ID, number(graphics[i], "id_file"));
        QCOMPARE(g.Description, text(graphics[i], "description"));
        if (g.Extension == QLatin1String("svg")) {
            QVERIFY(g.DecompressSize > 0);
            // SVG holds the unpacked file with one character per byte, so toLatin1() restores the
            // exact bytes; toUtf8() would encode the bytes above 127 a second time.
            QCOMPARE(g.SVG.toLatin1(), contentOf(graphics[i]));
        } else {
            QCOMPARE(g.DecompressSize, 0);
            const QImage png = QImage::fromData(contentOf(graphics[i]), "PNG");
            QCOMPARE(QByteArray::fromBase64(g.SVG.toLatin1()), contentOf(graphics[i]));
            // The size the model reports must be that of the decoded picture.
            QCOMPARE(QSize(g.Width, g.Height), png.size());
        }
    }

    // Layers with their styles.
    const Json::Array &layers = rowsOf(state, "layers");
    QCOMPARE(model.SerwerTablicaWarstw.size(), qsizetype(layers.size()));
    QCOMPARE(model.SerwerStatystyki.IloscWarstw, int(layers.size()));
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const TLayer &l = model.SerwerTablicaWarstw.at(qsizetype(i));
        QCOMPARE(l.Description, text(layers[i], "description"));
        // Four numbers joined by commas, from X1 to Y2: "18.4,54.3,18.6,54.5" gives X1 = 18.4 and
        // Y2 = 54.5. The two ends are compared; the trim drops blanks around the text.
        const QStringList box = text(layers[i], "bbox").trimmed().split(QLatin1Char(','));
        QCOMPARE(l.X1, box.at(0).toDouble());
        QCOMPARE(l.Y2, box.at(3).toDouble());
        const Json::Value &styles = Json::member(layers[i], "styles");
        // The list of layers is sent without styles, so these lines show that the answer to a
        // second request was joined to the right layer.
        QCOMPARE(l.Color, TServerFunctions::HtmlToColor(text(styles, "color"), TColor()));
        QCOMPARE(l.StrokeWidth, number(styles, "width"));
    }
}

} // namespace

// Qt Test runs init() before and cleanup() after each row of each test, so no row sees the
// tickets, rules, routes or state changes of another. A name ending in _data fills the table that
// the test of the same name reads with QFETCH.
class tst_SimulatedServer : public QObject {
    Q_OBJECT

    std::unique_ptr<SimulatedOstrelServer> server;
    // Declared after the server, so it is destroyed before it, as cleanup() does by hand.
    std::unique_ptr<Client> client;

    // The answer to a request the program builds from a request code.
    Json::Value ask(const QString &ticket, int code, const Json::Value &parameter = Json::Array())
    {
        // The body comes from the program's own generator and not from a literal, so the tests
        // also cover that the server understands what the program sends. A code without a body
        // gives null, which has neither "err" nor "results".
        const auto body = RequestBodies::WygenerujZapytanie(code, parameter);
        if (!body)
            return nullptr;
        return client->send("POST", server->url(QStringLiteral("DBForwarding")), Json::writeUtf8(*body), bearer(ticket))
            .json();
    }
    Json::Value post(const QString &ticket, const QString &path, const QByteArray &body)
    {
        return client->send("POST", server->url(path), body, bearer(ticket)).json();
    }

    QString logIn(const QString &user = QStringLiteral("admin"), const QString &password = QStringLiteral("Admin.Test1"))
    {
        // Sends the hash made with the suffix and not the password, as the server expects.
        const Answer a = client->send("POST", server->url(QStringLiteral("authorization")),
                                      loginBody(user, SimulatedOstrelServer::passwordHash(password, kSuffix)));
        // The two pointers below point into this value, so it has to stay in a variable.
        const Json::Value answer = a.json();
        const Json::Value *results = Json::findMember(answer, "results");
        const Json::Value *ticket = results ? Json::findMember(*results, "ticket") : nullptr;
        return ticket && ticket->is_string() ? Json::fromJsonString(ticket->get_string()) : QString();
    }

private slots:
    // The seed and the suffix are in place before the server starts to listen. Port 0 lets the
    // system pick a free port, so test runs side by side do not collide.
    void init()
    {
        server = std::make_unique<SimulatedOstrelServer>();
        QString error;
        QVERIFY2(server->loadSeed(SimulatedOstrelServer::defaultSeedPath(), &error), qPrintable(error));
        server->setPasswordSuffix(kSuffix);
        QVERIFY2(server->start(0, &error), qPrintable(error));
        // Two small functions of known behaviour: echo returns its argument, so an answer shows
        // what the server parsed, and other gives a second name to tell rules and records apart.
        server->setFunc(QStringLiteral("echo"), [](const Json::Value &argv, const RecordedRequest &) {
            return SimulatedReply::results(argv);
        });
        server->setFunc(QStringLiteral("other"), [](const Json::Value &, const RecordedRequest &) {
            return SimulatedReply::results(Json::Array());
        });
        // A route ending in a slash takes the paths below it. Answering with the path shows how
        // the server decoded it.
        server->setRoute("GET", QStringLiteral("stub/"), [](const RecordedRequest &r) {
            return SimulatedReply::raw(r.path.toUtf8(), "application/octet-stream");
        });
        // Made anew with the server, since a kept client could hold a connection to the previous
        // one.
        client = std::make_unique<Client>(QList<QSslCertificate>{server->certificate()->ca()});
    }

    // The client goes first so that its open connection is closed while the server still exists.
    // Tests that run RequestRoad call this themselves at the start; the resets do no harm when
    // repeated.
    void cleanup()
    {
        client.reset();
        server.reset();
    }

    // A refused login still answers 200, with the reason in "err"; a body that cannot be parsed is
    // the one case here with another status.
    void login_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("accepted");
        const auto hash = [](const char *password) {
            return SimulatedOstrelServer::passwordHash(QString::fromUtf8(password), kSuffix);
        };
        QTest::newRow("good") << loginBody("admin", hash("Admin.Test1")) << 200 << true;
        QTest::newRow("Polish letters hashed as UTF-8")
            << loginBody("lukasz.zielinski", hash("Gęślą-Jaźń9")) << 200 << true;
        QTest::newRow("wrong password") << loginBody("admin", hash("admin.test1")) << 200 << false;
        QTest::newRow("password of another account") << loginBody("admin", hash("Pompownia-7")) << 200 << false;
        QTest::newRow("unknown user") << loginBody("nikt", hash("Admin.Test1")) << 200 << false;
        QTest::newRow("user name not trimmed") << loginBody(" admin", hash("Admin.Test1")) << 200 << false;
        // A hash made without the suffix, one in capitals and a password sent in clear must fail:
        // the server compares the exact text of the hash.
        QTest::newRow("hash without suffix")
            << loginBody("admin", SimulatedOstrelServer::passwordHash("Admin.Test1", QString())) << 200 << false;
        QTest::newRow("upper-case hex") << loginBody("admin", hash("Admin.Test1").toUpper()) << 200 << false;
        QTest::newRow("password in clear") << loginBody("admin", "Admin.Test1") << 200 << false;
        QTest::newRow("password not a text") << QByteArray("{\"username\":\"admin\",\"password\":5}") << 200 << false;
        QTest::newRow("body not JSON") << QByteArray("username=admin") << 400 << false;
    }
    void login()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, accepted);
        const Answer a = client->send("POST", server->url(QStringLiteral("authorization")), body);
        QCOMPARE(a.status, status);
        const Json::Value answer = a.json();
        // Even the 400 comes with a JSON object, so the checks on "err" hold for all rows.
        QVERIFY(answer.is_object());
        if (accepted) {
            QVERIFY(Json::member(answer, "err").is_null());
            const Json::Value &results = Json::member(answer, "results");
            const QString ticket = Json::readText(results, "ticket");
            QVERIFY(ticket.size() >= 32);
            QCOMPARE(Json::member(results, "expires_ticket").to_number<qint64>(), 3600);
            QVERIFY(Json::member(results, "user").is_null());
            // Exactly this ticket is valid: a login leaves no second one behind.
            QCOMPARE(server->validTickets(), QSet<QString>{ticket});
        } else {
            QVERIFY(Json::member(answer, "err").is_object());
            // A refusal must neither carry results nor leave a valid ticket in the server.
            QVERIFY(!Json::hasMembers(Json::member(answer, "results")));
            QVERIFY(server->validTickets().isEmpty());
        }
    }

    // A set drops duplicates, so equal sizes at the end mean that no two accounts were given the
    // same ticket.
    void everySeededAccountLogsIn()
    {
        const auto accounts = server->credentials();
        QVERIFY(accounts.size() >= 3);
        QSet<QString> tickets;
        for (const auto &[user, password] : accounts) {
            const QString ticket = logIn(user, password);
            QVERIFY2(!ticket.isEmpty(), qPrintable(user));
            tickets.insert(ticket);
        }
        QCOMPARE(tickets.size(), accounts.size());
    }

    void refusesBadSeed_data()
    {
        // The rows run from no file at all to a file that parses but has a table of the wrong
        // kind; an empty value here stands for the missing file, not for an empty one.
        QTest::addColumn<QByteArray>("seed");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("{\"accounts\":");
        QTest::newRow("a list") << QByteArray("[]");
        QTest::newRow("accounts not a list") << QByteArray("{\"accounts\":{}}");
        QTest::newRow("devices not a list") << QByteArray("{\"devices\":{\"id_device\":1}}");
        QTest::newRow("network not an object") << QByteArray("{\"network\":[]}");
    }
    void refusesBadSeed()
    {
        QFETCH(QByteArray, seed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("seed.json"));
        if (!seed.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(seed);
        }
        QString error;
        QVERIFY(!server->loadSeed(path, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!logIn().isEmpty());  // the earlier state stays
    }

    // A list read answers the rows of its table as the state holds them, less what
    // only the server keeps (passwords, file contents, styles, assigned objects).
    void listReadsAnswerTheState_data()
    {
        // `code` and `parameter` go to the program's request generator; `table` names the list in
        // the state, `id` the member that identifies a row, and `hidden` the members that must not
        // be sent. Codes 11 and 19 read the same table.
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("parameter");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("getSettingsServer") << 8 << QByteArray("[]") << "settings" << "name" << QStringList();
        QTest::newRow("getUsersGroup") << 1 << QByteArray("[]") << "groups" << "id_user_group"
                                       << QStringList{"objects"};
        QTest::newRow("getUsers") << 2 << QByteArray("[]") << "accounts" << "id_user" << QStringList{"password"};
        QTest::newRow("get_all_sources") << 11 << QByteArray("[]") << "devices" << "id_device" << QStringList();
        QTest::newRow("get_all_sources, device check") << 19 << QByteArray("[]") << "devices" << "id_device"
                                                       << QStringList();
        QTest::newRow("get_all_objects") << 18 << QByteArray("[]") << "objects" << "id_object" << QStringList();
        QTest::newRow("get_default_manage_groups") << 45 << QByteArray("[]") << "object_groups" << "id_group"
                                                   << QStringList();
        QTest::newRow("get_all_layers_list") << 43 << QByteArray("[]") << "layers" << "id_layer"
                                             << QStringList{"styles"};
        QTest::newRow("getAllVariables") << 26 << QByteArray("[]") << "variables" << "id_record" << QStringList();
        QTest::newRow("getVirtualObjectsVariables") << 27 << QByteArray("[]") << "virtual_variables"
                                                    << "id_variable" << QStringList();
        QTest::newRow("get_files_alocation") << 32 << QByteArray("[\"synopsis\"]") << "graphics" << "id_file"
                                             << QStringList{"content", "content_base64"};
    }
    void listReadsAnswerTheState()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, parameter);
        QFETCH(QString, table);
        QFETCH(QString, id);
        QFETCH(QStringList, hidden);
        const Json::Array &rows = rowsOf(server->state(), table.toStdString());
        // With fewer than two rows the order of the answer would not be tested.
        QVERIFY(rows.size() >= 2);

        Json::Value param;
        QVERIFY(Json::parse(parameter, param));
        const Json::Value answer = ask(logIn(), code, param);
        QVERIFY2(Json::hasMembers(answer), Json::write(answer).c_str());
        QVERIFY(Json::member(answer, "err").is_null());
        const Json::Value &results = Json::member(answer, "results");
        QVERIFY(results.is_array());
        QCOMPARE(results.get_array().size(), rows.size());
        // Rows are matched by position, so a different order fails as well as a wrong value.
        // Members are taken from the state's row; extra ones in the answer are not looked at.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Json::Object &sent = results.get_array()[i].get_object();
            QCOMPARE(Json::member(sent, id.toStdString()), Json::member(rows[i], id.toStdString()));
            for (const auto &m : rows[i].get_object()) {
                const QString key = QString::fromUtf8(m.key().data(), qsizetype(m.key().size()));
                if (hidden.contains(key))
                    QVERIFY2(!sent.contains(m.key()), qPrintable(key));
                else
                    QVERIFY2(sent.contains(m.key()) && sent.at(m.key()) == m.value(), qPrintable(key));
            }
        }
    }

    void objectReadsAnswerTheState()
    {
        const QString ticket = logIn();
        const Json::Object &state = server->state();
        // Gives null for a refused answer, so that the comparison with the state's value fails.
        const auto results = [](const Json::Value &answer) -> Json::Value {
            return Json::findMember(answer, "err") && Json::member(answer, "err").is_null()
                       ? Json::member(answer, "results")
                       : Json::Value();
        };

        QCOMPARE(results(ask(ticket, 41)), tableOf(state, "object_locations"));
        QCOMPARE(results(post(ticket, QStringLiteral("machine_settings"), "{\"command\":\"network_get\"}")),
                 tableOf(state, "network"));
        QCOMPARE(results(post(ticket, QStringLiteral("get_statistic"), QByteArray())), tableOf(state, "statistics"));

        // Each user group's objects under its id.
        const Json::Value assigned = results(ask(ticket, 52));
        // Equal sizes rule out extra groups in the answer, and the loop then checks the object
        // list of each group by its id as text.
        QCOMPARE(assigned.get_object().size(), rowsOf(state, "groups").size());
        for (const Json::Value &group : rowsOf(state, "groups"))
            QCOMPARE(Json::member(assigned, std::to_string(Json::readInt(group, "id_user_group"))),
                     Json::member(group, "objects"));

        Json::Object members;
        members.emplace("objects", tableOf(state, "object_group_members"));
        QCOMPARE(results(ask(ticket, 46)), Json::Value(members));

        // Styles of the asked layers, in the order asked; unknown ids are left out.
        Json::Value ids;
        QVERIFY(Json::parse("[8,99,7]", ids));
        const Json::Value adds = results(ask(ticket, 56, ids));
        QCOMPARE(adds.get_array().size(), std::size_t(2));
        QCOMPARE(Json::readInt(adds.get_array()[0], "id_layer"), 8);
        // Layer 8 is the second row of the seed, while the request puts it first: the answer
        // follows the request, and 99, which no layer has, leaves no gap.
        QCOMPARE(Json::member(adds.get_array()[0], "styles"), Json::member(rowsOf(state, "layers")[1], "styles"));
        QCOMPARE(Json::readInt(adds.get_array()[1], "id_layer"), 7);

        // Arguments the server cannot read are refused in the envelope.
        QVERIFY(Json::member(ask(ticket, 56, Json::Value("7")), "err").is_object());
        QVERIFY(Json::member(post(ticket, QStringLiteral("machine_settings"), "{\"command\":\"wifi_scan\"}"), "err")
                    .is_object());
    }

    void filesAreSentAsStored_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("gzip");
        QTest::newRow("SVG gzip-compressed") << "files/31" << 200 << true;
        QTest::newRow("PNG as it is") << "files/33" << 200 << false;
        QTest::newRow("the logo") << "files/logo.png" << 200 << false;
        QTest::newRow("unknown id") << "files/34" << 404 << false;
        // A lenient number conversion would read "+31" as 31 and send the file.
        QTest::newRow("id with a sign") << "files/+31" << 404 << false;
        QTest::newRow("unknown name") << "files/logo.svg" << 404 << false;
    }
    void filesAreSentAsStored()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(bool, gzip);
        const QString ticket = logIn();
        const Answer a = client->send("GET", server->url(path), {}, bearer(ticket));
        QCOMPARE(a.status, status);
        if (status != 200)
            return;

        const Json::Object &state = server->state();
        // Drops "files/", six characters: "files/31" leaves "31".
        const QString name = path.mid(6);
        Json::Value listed;  // the file's row in the graphics list
        QByteArray stored;
        if (name == QLatin1String("logo.png")) {
            stored = contentOf(Json::member(tableOf(state, "static_files"), "logo.png"));
        } else {
            for (const Json::Value &row : rowsOf(state, "graphics"))
                if (Json::readInt(row, "id_file") == name.toInt())
                    stored = contentOf(row);
            const Json::Value list = ask(ticket, 32, Json::Array{"synopsis"});
            for (const Json::Value &row : Json::member(list, "results").get_array())
                if (Json::readInt(row, "id_file") == name.toInt())
                    listed = row;
            // The listed size is that of the bytes on the wire, hence of the packed SVG; the
            // unpacked length is in decompress_size, which is 0 for a file sent as it is.
            QCOMPARE(Json::readInt(listed, "size"), int(a.body.size()));
        }
        QVERIFY(!stored.isEmpty());
        if (gzip) {
            QByteArray unpacked;
            QVERIFY(Gzip::inflate(a.body, Gzip::MaxUnpacked, unpacked));
            QCOMPARE(unpacked, stored);
            QCOMPARE(Json::readInt(listed, "decompress_size"), int(stored.size()));
            QVERIFY(hasPolishLetters(QString::fromUtf8(unpacked)));
        } else {
            QCOMPARE(a.body, stored);
            QVERIFY(!QImage::fromData(a.body, "PNG").isNull());
            // The logo was not looked up in the graphics list, so it has no row to check.
            if (!listed.is_null())
                QCOMPARE(Json::readInt(listed, "decompress_size"), 0);
        }
    }

    // Every answer of the initial fetches, fed to the answer parser in the order of a
    // login, fills each table of the model with what the state holds.
    void answersFillTheModel()
    {
        TDB model;
        TDB *const previous = DB;
        // The parser writes to the global DB, which points at a local model for the length of the
        // test.
        DB = &model;
        QList<TLogEntry> errors;
        // Entries of this kind are gathered so that the test can fail on them at the end.
        const int sink = Log::addSink([&errors](const TLogEntry &e) {
            if (e.Kind == QLatin1String("ERROR_APP"))
                errors.append(e);
        });
        QList<bool> deviceCheck;
        int virtualFetches = 0;
        // The parser calls out through these hooks; here they just record, and the fetch asked for
        // is made by hand further down.
        InterfejsParsera.UstawTimerSekunda = [&deviceCheck](bool on) { deviceCheck.append(on); };
        InterfejsParsera.PobierzWszystkieZmienneWirtualnychObiektow = [&virtualFetches] { ++virtualFetches; };
        // Runs on any way out, including a failed QVERIFY. Declared after the lists that the hooks
        // and the sink refer to, it is destroyed before them, so nothing is left that could write
        // to a dead list.
        const auto restore = qScopeGuard([&] {
            InterfejsParsera = TInterfejsParsera();
            Log::removeSink(sink);
            DB = previous;
        });

        const QString ticket = logIn();
        // A failed QVERIFY2 leaves only this lambda: the test is marked as failed, the section is
        // not parsed, and the next one is still fed.
        const auto feed = [](const QString &section, const Json::Value &answer) {
            QVERIFY2(Json::findMember(answer, "err") && Json::member(answer, "err").is_null(), qPrintable(section));
            TServerFunctions::PrzeanalizujDaneOdebraneZBazyDanych(section, Json::member(answer, "results"));
        };
        // The order is that of a login. Objects come before their places, groups and variables,
        // which are attached to rows already in the model.
        feed(QStringLiteral("UstawieniaSerwera"), ask(ticket, 8));
        feed(QStringLiteral("NastawySieciowe"),
             post(ticket, QStringLiteral("machine_settings"), "{\"command\":\"network_get\"}"));
        feed(QStringLiteral("SkonfigurowaneGrupyUżytkowników"), ask(ticket, 1));
        feed(QStringLiteral("SkonfigurowaneKontaUżytkowników"), ask(ticket, 2));
        feed(QStringLiteral("SkonfigurowaneUrządzenia"), ask(ticket, 11));
        feed(QStringLiteral("SkonfigurowaneObiekty"), ask(ticket, 18));
        feed(QStringLiteral("GeolokalizacjaObiektow"), ask(ticket, 41));
        feed(QStringLiteral("PrzypisaneObiekty_v2"), ask(ticket, 52));
        feed(QStringLiteral("SubGrupyWPrzegladarce"), ask(ticket, 45));
        feed(QStringLiteral("PrzypisaniaObiektowSubGrupyWPrzegladarce"), ask(ticket, 46));
        feed(QStringLiteral("Zmienne"), ask(ticket, 26));
        feed(QStringLiteral("PlikiGraficzne"), ask(ticket, 32, Json::Array{"synopsis"}));
        feed(QStringLiteral("ListaWarstw"), ask(ticket, 43));
        // Queued by the answers: the layers' styles, then the virtual objects' variables.
        Json::Array layerIds;
        // The ids are read from the model, as the program would have them after the list of
        // layers.
        for (const TLayer &l : model.SerwerTablicaWarstw)
            layerIds.push_back(l.ID);
        feed(QStringLiteral("DodatkiWarstw"), ask(ticket, 56, layerIds));
        feed(QStringLiteral("ZmienneWirtualnychObiektow"), ask(ticket, 27));
        // Loops over a copy, since analyzeGetFile() puts the picture into the very table the list
        // comes from.
        for (const TFileGraphic &g : QVector<TFileGraphic>(model.SerwerTablicaGrafik)) {
            const QString path = QStringLiteral("files/") + QString::number(g.ID);
            TServerFunctions::analyzeGetFile(path, client->send("GET", server->url(path), {}, bearer(ticket)).body);
        }
        FillTrace trace;
        trace.deviceCheck = deviceCheck;
        trace.virtualFetches = virtualFetches;
        const QString logoPath = model.SerwerNastawy.Logo.Sciezka;
        trace.logo = client->send("GET", server->url(logoPath), {}, bearer(ticket)).body;
        // Printed before the check, as QVERIFY would only say that the list is not empty.
        for (const TLogEntry &e : errors)
            qWarning() << e.Message;
        QVERIFY(errors.isEmpty());

        checkModelHoldsState(model, server->state(), trace);
    }

    // A login through the real queue, its analysers and the parser fills each table of
    // the model with what the state holds, logs no failure and no secret.
    void loginFillsTheModel()
    {
        cleanup();  // the road runs its own server
        TDB model;
        TDB *const previous = DB;
        DB = &model;
        RequestRoad road;
        // The road is taken down while DB and the hooks are still in place, then these are reset;
        // the global pointer goes last.
        const auto restore = qScopeGuard([&] {
            road.tearDown();
            InterfejsParsera = TInterfejsParsera();
            InterfejsPobranychPlikow = TInterfejsPobranychPlikow();
            DB = previous;
        });
        QVERIFY(road.setUp());
        PodlaczKolejkeDoPobranychPlikow();
        // The real queue class, so its own analysers fill the model, unlike the recording one in
        // the next test.
        auto *q = road.newSession<TSerwerWatekKolejkaZapytan>();
        q->TikiSprawdzeniaUrzadzen = 1000;  // no device check while the test runs
        // The default image port may be taken by another program here; that entry is not the login's.
        QVERIFY(q->HTTPServer.start(0));
        road.log.entries.clear();
        road.queueLogin(q);
        // A queue that has not begun yet may be idle as well, so the token is waited for too.
        QVERIFY(waitFor([&] { return !q->Token.isEmpty() && RequestRoad::idle(q); }, 15000));
        QCOMPARE(road.hooks.loginResults, QList<int>{100});
        QVERIFY(road.hooks.completions.contains(TKodZadania::Logowanie));

        // Library pictures are fetched only while the graphics page waits for them.
        QStringList files;
        for (const RecordedRequest &r : road.server.requests())
            if (r.path.startsWith(QLatin1String("files/")))
                files << r.path;
        QCOMPARE(files, QStringList{QStringLiteral("files/logo.png")});
        QVERIFY(!model.SerwerTablicaGrafik.isEmpty());
        for (const TFileGraphic &g : model.SerwerTablicaGrafik)
            QVERIFY(g.SVG.isEmpty());
        // The page's part: it takes each record and the next file is fetched.
        QList<int> shown;
        // Records the index of each picture taken over. One file is requested below and the others
        // have to follow by themselves, so the wait ends when there are as many calls as graphics.
        InterfejsPobranychPlikow.UstawObrazekWRekordziePlikiGrafiki = [&shown](int i, const QString &) { shown << i; };
        AktualneZadanie = TKodZadania::WszystkieObrazy;
        q->PobierzObrazPlikuGrafiki(model.SerwerTablicaGrafik.first().ID);
        QVERIFY(waitFor([&] { return shown.size() == model.SerwerTablicaGrafik.size() && RequestRoad::idle(q); }));

        const Json::Object &state = road.server.state();
        FillTrace trace;
        // The list of devices holds one without a configuration: the check runs.
        trace.deviceCheck = {q->TimerSekunda->isActive()};
        // Taken from the server's record: the number of times the program asked for these
        // variables.
        trace.virtualFetches = int(road.server.requestsTo(QStringLiteral("getVirtualObjectsVariables")).size());
        QVERIFY(model.SerwerNastawy.Logo.ObrazStreamSet);
        trace.logo = model.SerwerNastawy.Logo.ObrazStream;
        checkModelHoldsState(model, state, trace);
        // A failure inside checkModelHoldsState() ends that function alone, so the test has to
        // stop here by itself.
        if (QTest::currentTestFailed())
            return;

        // What must not turn up in the log: the ticket, each account's password and its hash, and
        // the devices' access_master texts where they are set.
        QStringList secrets{q->Token};
        for (const auto &[user, password] : road.server.credentials())
            secrets << password << SimulatedOstrelServer::passwordHash(password, road.server.passwordSuffix());
        for (const Json::Value &device : rowsOf(state, "devices"))
            if (const Json::Value *master = Json::findMember(device, "access_master"); master && master->is_string())
                secrets << Json::toText(*master);
        QVERIFY(secrets.size() > 3);
        for (const TLogEntry &e : road.log.entries) {
            QVERIFY2(e.Kind != QLatin1String("ERROR_APP") && e.Kind != QLatin1String("ERROR_SER"),
                     qPrintable(e.Kind + QStringLiteral(": ") + e.Message));
            // An empty secret is contained in every text, so it is ruled out first. The message is
            // cut to 200 characters for the report.
            for (const QString &secret : secrets)
                QVERIFY2(!secret.isEmpty() && !e.Kind.contains(secret) && !e.Message.contains(secret),
                         qPrintable(e.Kind + QStringLiteral(": ") + e.Message.left(200)));
        }
    }

    // The requests the program's own fetches send all get the state's answers.
    void programsFetchesAreAnswered()
    {
        cleanup();  // the road runs its own server
        TDB model;
        TDB *const previous = DB;
        DB = &model;
        RequestRoad road;
        const auto restore = qScopeGuard([&] {
            road.tearDown();
            DB = previous;
        });
        QVERIFY(road.setUp());
        // This queue records what would be analysed and which files arrived, so requests and
        // answers can be checked one by one.
        RecordingQueue *q = road.newSession();
        road.queueLogin(q);
        QVERIFY(waitFor([&] { return !q->Token.isEmpty() && RequestRoad::idle(q); }));
        // Layer 7 is put in by hand so that the fetch of styles has an id to ask for.
        model.SerwerTablicaWarstw.append(TLayer());
        model.SerwerTablicaWarstw.last().ID = 7;
        q->PobierzDodatkiWszystkichWarstw();
        q->PobierzObrazPlikuGrafiki(31);
        q->PobierzStatystyki();
        // Waits for the file as well as for an idle queue, since files is checked below.
        QVERIFY(waitFor([&] { return RequestRoad::idle(q) && !q->files.isEmpty(); }));

        // The full list in order: the fetches of a login first, then the styles asked for by hand.
        // Statistics, network and files have paths of their own and do not appear.
        QCOMPARE(q->funcs(), (QStringList{"getSettingsServer", "getUsersGroup", "getUsers", "get_all_sources",
                                          "get_all_objects", "get_objects_default_locations",
                                          "get_assign_objects_to_user_group", "get_default_manage_groups",
                                          "get_default_manage_groups_and_objects", "getAllVariables",
                                          "get_files_alocation", "get_all_layers_list", "get_layer_adds"}));
        for (const RecordingQueue::Call &c : q->analysed) {
            Json::Value answer;
            QVERIFY2(Json::parse(c.response.toUtf8(), answer), qPrintable(c.request));
            QVERIFY2(Json::member(answer, "err").is_null(), qPrintable(c.request));
            QVERIFY2(Json::hasMembers(Json::member(answer, "results")), qPrintable(c.request));
        }
        QCOMPARE(q->analysed.last().path, QStringLiteral("get_statistic"));
        // The network cards: the answer that follows the "machine_settings" request in the log.
        const QList<TLogEntry> &log = road.log.entries;
        // If the request is not in the log, `asked` is the end, the second search starts there and
        // finds nothing, and the QVERIFY below covers both cases.
        const auto asked = std::find_if(log.begin(), log.end(), [](const TLogEntry &e) {
            return e.Kind == QLatin1String("QUEST") && e.Message.startsWith(QLatin1String("JSON = machine_settings = "));
        });
        const auto answered = std::find_if(asked, log.end(), [](const TLogEntry &e) { return e.Kind == QLatin1String("ANS"); });
        QVERIFY(answered != log.end());
        Json::Value network;
        QVERIFY(Json::parse(answered->Message.toUtf8(), network));
        QVERIFY(Json::member(network, "err").is_null());
        QCOMPARE(Json::member(network, "results"), tableOf(road.server.state(), "network"));

        QCOMPARE(q->files.size(), 1);
        QCOMPARE(q->files.first().first, QStringLiteral("files/31"));
        QByteArray svg;
        QVERIFY(Gzip::inflate(q->files.first().second, Gzip::MaxUnpacked, svg));
        // File 31 is the first graphic of the seed.
        QCOMPARE(svg, contentOf(rowsOf(road.server.state(), "graphics")[0]));
    }

    // A change of the state shows in the next answer.
    void refetchShowsAChangedState()
    {
        const QString ticket = logIn();
        // A reference into the live state: the server reads it when it answers, so neither a
        // reload nor a new login is needed. The last row is removed too, so that a shorter list is
        // covered.
        Json::Array &devices = server->state().at("devices").as_array();
        devices[0].as_object().insert_or_assign("display_name_device", "Sterownik po wymianie – hala pomp");
        devices.pop_back();
        const Json::Value answer = ask(ticket, 11);
        const Json::Array &sent = Json::member(answer, "results").get_array();
        QCOMPARE(sent.size(), devices.size());
        QCOMPARE(Json::readText(sent[0], "display_name_device"), QStringLiteral("Sterownik po wymianie – hala pomp"));
    }

    void bearerIsRequired_data()
    {
        QTest::addColumn<QString>("authorization");  // "good", "none", "other", "no scheme", "logged out"
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        const QByteArray post = "POST", get = "GET";
        QTest::newRow("func with ticket") << "good" << post << "DBForwarding" << 200;
        QTest::newRow("func without header") << "none" << post << "DBForwarding" << 401;
        QTest::newRow("func with unknown ticket") << "other" << post << "DBForwarding" << 401;
        QTest::newRow("ticket without Bearer") << "no scheme" << post << "DBForwarding" << 401;
        QTest::newRow("func after logout") << "logged out" << post << "DBForwarding" << 401;
        QTest::newRow("file with ticket") << "good" << get << "files/31" << 200;
        QTest::newRow("file without header") << "none" << get << "files/31" << 401;
        QTest::newRow("logout without header") << "none" << post << "logout" << 401;
        // 401 and not 404: the ticket is checked before the path is looked up.
        QTest::newRow("unknown path without header") << "none" << post << "nowhere" << 401;
    }
    void bearerIsRequired()
    {
        QFETCH(QString, authorization);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        const QString ticket = logIn();
        // A second login runs beside the first, to show that a logout or a bad header does not
        // touch other tickets.
        const QString second = logIn();
        QVERIFY(!ticket.isEmpty() && ticket != second);
        // For "other" the first character is swapped: an "a" becomes "b", anything else becomes
        // "a". The ticket keeps its length and form but is certain to differ.
        Headers headers;
        if (authorization == QLatin1String("good"))
            headers = bearer(ticket);
        else if (authorization == QLatin1String("other"))
            headers = bearer(QString(ticket).replace(0, 1, ticket.at(0) == QLatin1Char('a') ? "b" : "a"));
        else if (authorization == QLatin1String("no scheme"))
            headers = {{"Authorization", ticket.toLatin1()}};
        else if (authorization == QLatin1String("logged out")) {
            // Logs out with the ticket first and then goes on using it.
            QCOMPARE(client->send("POST", server->url(QStringLiteral("logout")), {}, bearer(ticket)).status, 200);
            headers = bearer(ticket);
        }
        const QByteArray body = method == "POST" ? funcBody("echo") : QByteArray();
        QCOMPARE(client->send(method, server->url(path), body, headers).status, status);
        // The other login's ticket is untouched by all of this.
        QCOMPARE(client->send("POST", server->url(QStringLiteral("DBForwarding")), funcBody("echo"), bearer(second)).status,
                 200);
    }

    void routes_data()
    {
        // An empty `answer` means that the body is not compared. An unknown func is answered with
        // 200 and an "err", an unknown path with 404.
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("func gets its argv")
            << QByteArray("POST") << "DBForwarding" << funcBody("echo", "[7,\"Łódź\",{\"b\":1,\"a\":2}]") << 200
            << QByteArray("{\"err\":null,\"results\":[7,\"Łódź\",{\"b\":1,\"a\":2}]}");
        QTest::newRow("func without argv") << QByteArray("POST") << "DBForwarding" << QByteArray("{\"func\":\"echo\"}")
                                           << 200 << QByteArray("{\"err\":null,\"results\":null}");
        QTest::newRow("unknown func")
            << QByteArray("POST") << "DBForwarding" << funcBody("getNothing") << 200
            << QByteArray("{\"err\":{\"code\":\"ER_UNKNOWN_FUNC\",\"msg\":\"unknown func getNothing\"},\"results\":[]}");
        QTest::newRow("func not a text") << QByteArray("POST") << "DBForwarding" << QByteArray("{\"func\":3}") << 400
                                         << QByteArray();
        QTest::newRow("other POST path") << QByteArray("POST") << "stub_statistic" << QByteArray() << 200
                                         << QByteArray("{\"err\":null,\"results\":{\"cpu\":12}}");
        QTest::newRow("path under a folder route") << QByteArray("GET") << "stub/12" << QByteArray() << 200
                                                   << QByteArray("stub/12");
        QTest::newRow("percent-encoded path") << QByteArray("GET") << "stub/a%20b%C5%82" << QByteArray() << 200
                                              << QByteArray("stub/a b\xc5\x82");
        // Both "stub/" and "stub/logo.png" fit this path; the exact route has to win.
        QTest::newRow("route of its own in a folder") << QByteArray("GET") << "stub/logo.png" << QByteArray() << 200
                                               << QByteArray("LOGO");
        QTest::newRow("unknown path") << QByteArray("POST") << "nowhere" << QByteArray() << 404 << QByteArray();
        QTest::newRow("GET of a POST route") << QByteArray("GET") << "DBForwarding" << QByteArray() << 404
                                             << QByteArray();
    }
    void routes()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, target);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        server->setRoute("POST", QStringLiteral("stub_statistic"), [](const RecordedRequest &) {
            Json::Object o;
            o.emplace("cpu", 12);
            return SimulatedReply::results(o);
        });
        server->setRoute("GET", QStringLiteral("stub/logo.png"), [](const RecordedRequest &) {
            return SimulatedReply::raw("LOGO", "image/png");
        });
        const QString ticket = logIn();
        QUrl url = server->url();
        // TolerantMode takes %20 and %C5%82 as encoded characters; in the default mode of
        // setPath() the percent sign itself would be encoded again.
        url.setPath(QLatin1Char('/') + target, QUrl::TolerantMode);
        const Answer a = client->send(method, url, body, bearer(ticket));
        QCOMPARE(a.status, status);
        if (!answer.isEmpty())
            QCOMPARE(a.body, answer);
    }

    void recordsEveryRequest()
    {
        // The spy is created before the login, so the signal count covers all four requests.
        QSignalSpy received(server.get(), &SimulatedOstrelServer::requestReceived);
        const QString ticket = logIn();
        Headers headers = bearer(ticket);
        headers.append(qMakePair(QByteArray("User-Agent"), QByteArray("qXv")));
        headers.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
        headers.append(qMakePair(QByteArray("Connection"), QByteArray("keep-alive")));
        const QByteArray body = funcBody("echo", "[\"Żółw\"]");
        QCOMPARE(client->send("POST", server->url(QStringLiteral("DBForwarding")), body, headers).status, 200);
        // Sent without a ticket on purpose: refused requests have to be recorded like the others.
        QCOMPARE(client->send("POST", server->url(QStringLiteral("DBForwarding")), funcBody("other")).status, 401);
        QCOMPARE(client->send("GET", server->url(QStringLiteral("files/31")), {}, headers).status, 200);

        const QList<RecordedRequest> &all = server->requests();
        QCOMPARE(received.size(), all.size());
        QCOMPARE(all.size(), 4);
        QCOMPARE(all.at(0).path, QStringLiteral("authorization"));

        const RecordedRequest &post = all.at(1);
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.target, QByteArray("/DBForwarding"));
        QCOMPARE(post.body, body);
        QCOMPARE(post.func(), QStringLiteral("echo"));
        // Compared as a list, so a header sent twice would show.
        QCOMPARE(post.headerValues("authorization"), QList<QByteArray>{"Bearer " + ticket.toLatin1()});
        QCOMPARE(post.header("user-agent"), QByteArray("qXv"));
        QCOMPARE(post.header("ACCEPT"), QByteArray("application/json"));
        QCOMPARE(post.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(post.header("Content-Length"), QByteArray::number(body.size()));

        QVERIFY(all.at(2).header("Authorization").isEmpty());  // refused ones are kept too
        QCOMPARE(all.at(3).method, QByteArray("GET"));
        QCOMPARE(all.at(3).path, QStringLiteral("files/31"));
        QVERIFY(all.at(3).body.isEmpty());
        // Keep-alive: one connection carries them all.
        for (const RecordedRequest &r : all)
            QCOMPARE(r.connection, all.first().connection);

        // A func name matches requests by their func, a path by their path, and "*" all of them.
        // DBForwarding has 2, as the refused call of other counts.
        QCOMPARE(server->requestsTo(QStringLiteral("echo")).size(), 1);
        QCOMPARE(server->requestsTo(QStringLiteral("DBForwarding")).size(), 2);
        QCOMPARE(server->requestsTo(QStringLiteral("*")).size(), 4);
        server->clearRequests();
        QVERIFY(server->requests().isEmpty());
    }

    void controls_data()
    {
        // `value` is the delay in milliseconds or the status to fail with, and 0 where the action
        // needs neither; `count` is how many matching requests the rule takes before it is used
        // up. `requests` and `outcomes` run in step.
        QTest::addColumn<QString>("action");  // "delay", "never", "drop", "fail", "refuse", "empty"
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("requests");  // a func of "DBForwarding", or a path
        QTest::addColumn<QStringList>("outcomes");  // status, "late" (200 after the delay), "none", "dropped"
        QTest::newRow("delay one func") << "delay" << "echo" << 400 << 1 << QStringList{"echo", "echo"}
                                        << QStringList{"late", "200"};
        QTest::newRow("never answer twice") << "never" << "echo" << 0 << 2 << QStringList{"echo", "echo", "echo"}
                                            << QStringList{"none", "none", "200"};
        QTest::newRow("drop once") << "drop" << "echo" << 0 << 1 << QStringList{"echo", "echo"}
                                   << QStringList{"dropped", "200"};
        QTest::newRow("error status for a path") << "fail" << "files/31" << 503 << 1
                                                 << QStringList{"files/31", "echo", "files/31"}
                                                 << QStringList{"503", "200", "200"};
        // A request that does not match leaves the count alone: other goes through first, and the
        // 500 still waits for the next echo.
        QTest::newRow("func rule leaves other funcs alone") << "fail" << "echo" << 500 << 1
                                                            << QStringList{"other", "echo", "echo"}
                                                            << QStringList{"200", "500", "200"};
        QTest::newRow("path rule takes every func") << "fail" << "DBForwarding" << 502 << 2
                                                    << QStringList{"echo", "other", "echo"}
                                                    << QStringList{"502", "502", "200"};
        QTest::newRow("any request") << "drop" << "*" << 0 << 1 << QStringList{"files/31", "echo"}
                                     << QStringList{"dropped", "200"};
        QTest::newRow("the login") << "fail" << "authorization" << 401 << 1
                                   << QStringList{"authorization", "authorization"} << QStringList{"401", "200"};
        QTest::newRow("refuse a func twice") << "refuse" << "echo" << 0 << 2 << QStringList{"echo", "other", "echo", "echo"}
                                             << QStringList{"refused", "200", "refused", "200"};
        QTest::newRow("empty answer for a path") << "empty" << "files/31" << 0 << 1
                                                 << QStringList{"files/31", "files/31"} << QStringList{"empty", "200"};
    }
    void controls()
    {
        QFETCH(QString, action);
        QFETCH(QString, target);
        QFETCH(int, value);
        QFETCH(int, count);
        QFETCH(QStringList, requests);
        QFETCH(QStringList, outcomes);
        // The login comes before the rule is set, as it would otherwise use up one for "*" or
        // "authorization".
        const QString ticket = logIn();
        if (action == QLatin1String("delay"))
            server->delayNext(target, value, count);
        else if (action == QLatin1String("never"))
            server->neverAnswerNext(target, count);
        else if (action == QLatin1String("drop"))
            server->dropNext(target, count);
        else if (action == QLatin1String("refuse"))
            server->refuseNext(target, Json::Value("ER_REFUSED"), count);
        else if (action == QLatin1String("empty"))
            server->answerEmptyNext(target, count);
        else
            server->failNext(target, value, count);
        // Leaves just the requests sent below for the count at the end.
        server->clearRequests();

        for (qsizetype i = 0; i < requests.size(); ++i) {
            // A name with a slash is a file to GET, "authorization" the login, and the rest are
            // funcs. The limit of 600 ms lies above the delay of 400 ms, so a delayed answer still
            // arrives while one that never comes is given up.
            const QString &r = requests.at(i);
            Answer a;
            if (r == QLatin1String("authorization"))
                a = client->send("POST", server->url(r),
                                 loginBody("admin", SimulatedOstrelServer::passwordHash("Admin.Test1", kSuffix)));
            else if (r.contains(QLatin1Char('/')))
                a = client->send("GET", server->url(r), {}, bearer(ticket), 600);
            else
                a = client->send("POST", server->url(QStringLiteral("DBForwarding")), funcBody(qPrintable(r)),
                                 bearer(ticket), 600);
            QString outcome = a.outcome();
            // A 200 becomes "late" if it took at least the delay. The second echo of that row must
            // therefore come in under 400 ms, which shows that the rule was used up.
            if (outcome == QLatin1String("200") && a.ms >= value && action == QLatin1String("delay"))
                outcome = QStringLiteral("late");
            QVERIFY2(outcome == outcomes.at(i), qPrintable(QStringLiteral("request %1: %2").arg(i).arg(outcome)));
        }
        // Requests that were not answered are recorded all the same.
        QCOMPARE(server->requests().size(), requests.size());
    }

    void delayedRequestIsHandledAtOnce()
    {
        // The client gives up after 300 ms of a 5000 ms delay, yet the ticket already exists: the
        // delay holds back the answer and not the handling.
        server->delayNext(QStringLiteral("authorization"), 5000);
        const Answer a = client->send("POST", server->url(QStringLiteral("authorization")),
                                      loginBody("admin", SimulatedOstrelServer::passwordHash("Admin.Test1", kSuffix)),
                                      {}, 300);
        QCOMPARE(a.outcome(), QStringLiteral("none"));
        QCOMPARE(server->validTickets().size(), 1);
    }

    void tls_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("trustTestCa");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("connects");
        QTest::newRow("test CA, IP address") << "127.0.0.1" << true << int(QSsl::TlsV1_2) << true;
        QTest::newRow("test CA, localhost") << "localhost" << true << int(QSsl::TlsV1_2) << true;
        QTest::newRow("another CA") << "127.0.0.1" << false << int(QSsl::TlsV1_2) << false;
        QTest::newRow("client on TLS 1.3 only") << "127.0.0.1" << true << int(QSsl::TlsV1_3) << false;
    }
    void tls()
    {
        QFETCH(QString, host);
        QFETCH(bool, trustTestCa);
        QFETCH(int, protocol);
        QFETCH(bool, connects);
        // A second, unrelated CA; its name is the same as that of the server's, so the keys have
        // to tell them apart.
        const auto other = TestCertificate::create();
        QVERIFY(other);
        Client c({trustTestCa ? server->certificate()->ca() : other->ca()}, QSsl::SslProtocol(protocol));
        QUrl url = server->url(QStringLiteral("authorization"));
        url.setHost(host);
        // The password is wrong, but a refused login is still a 200: the status just shows that
        // the connection worked.
        const Answer a = c.send("POST", url, loginBody("admin", "x"));
        if (connects) {
            QCOMPARE(a.status, 200);
        } else {
            QCOMPARE(a.error, QNetworkReply::SslHandshakeFailedError);
            // A handshake that fails must leave no request in the record.
            QVERIFY(server->requests().isEmpty());
        }
    }

    void stopsAndRestartsWithAnotherCertificate()
    {
        // Kept so that the restart uses the same address, as a server replaced in place would.
        const quint16 port = server->port();
        server->stop();
        QVERIFY(!server->isListening());
        QCOMPARE(client->send("POST", server->url(QStringLiteral("authorization")), loginBody("admin", "x")).error,
                 QNetworkReply::ConnectionRefusedError);

        const auto replaced = TestCertificate::create();
        QVERIFY(replaced);
        // Makes sure the two certificates differ; otherwise the checks below would say nothing
        // about the exchange.
        QVERIFY(replaced->certificate().digest(QCryptographicHash::Sha256)
                != server->certificate()->certificate().digest(QCryptographicHash::Sha256));
        server->setCertificate(replaced);
        QString error;
        QVERIFY2(server->start(port, &error), qPrintable(error));
        QCOMPARE(server->port(), port);
        const QUrl url = server->url(QStringLiteral("authorization"));
        // Each check uses a client of its own, so no earlier connection or TLS session is reused.
        // The CA of shared() has to fail now and the new one to work.
        QCOMPARE(Client({TestCertificate::shared()->ca()}).send("POST", url, loginBody("admin", "x")).error,
                 QNetworkReply::SslHandshakeFailedError);
        QCOMPARE(Client({replaced->ca()}).send("POST", url, loginBody("admin", "x")).status, 200);
    }

    // Bytes written straight to the TLS socket, for what a normal client never sends.
    void answersRawRequests_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArrayList>("statusLines");
        // A complete request with the two-byte body {}; it names no user, and a refused login is
        // still a 200.
        const QByteArray login = "POST /authorization HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}";
        // Both requests can arrive in one read, so the server has to cut them apart by
        // Content-Length and go on with the rest.
        QTest::newRow("two requests in one write")
            << login + login << QByteArrayList{"HTTP/1.1 200 OK", "HTTP/1.1 200 OK"};
        QTest::newRow("garbage") << QByteArray("hello\r\n\r\n") << QByteArrayList{"HTTP/1.1 400 Bad Request"};
        // Chunked bodies are not implemented and must be refused as such, not read as an empty
        // body.
        QTest::newRow("chunked body")
            << QByteArray("POST /authorization HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n")
            << QByteArrayList{"HTTP/1.1 501 Not Implemented"};
        QTest::newRow("negative length") << QByteArray("POST /authorization HTTP/1.1\r\nContent-Length: -4\r\n\r\n")
                                         << QByteArrayList{"HTTP/1.1 400 Bad Request"};
        // 71680 bytes without a blank line: the server has to stop collecting at a limit of its
        // own and answer, rather than wait for the end of the header.
        QTest::newRow("header without end") << QByteArray(70 * 1024, 'a')
                                            << QByteArrayList{"HTTP/1.1 431 Request Header Fields Too Large"};
    }
    void answersRawRequests()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArrayList, statusLines);
        QSslSocket socket;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2);
        tls.setCaCertificates({server->certificate()->ca()});
        socket.setSslConfiguration(tls);
        // The server runs on this thread: wait by turning the event loop, never by blocking.
        QSignalSpy encrypted(&socket, &QSslSocket::encrypted);
        socket.connectToHostEncrypted(server->host(), server->port());
        QTRY_COMPARE_WITH_TIMEOUT(encrypted.size(), 1, 5000);
        socket.write(bytes);
        QByteArray received;
        // The expression is evaluated again and again, and each time adds what has arrived since.
        // The wait ends at the expected number of status lines.
        QTRY_VERIFY_WITH_TIMEOUT((received += socket.readAll()).count("HTTP/1.1 ") >= statusLines.size(), 5000);
        QByteArrayList got;
        // Takes from each "HTTP/1.1 " to the end of its line; headers and bodies are left out of
        // the comparison.
        for (qsizetype at = received.indexOf("HTTP/1.1 "); at >= 0; at = received.indexOf("HTTP/1.1 ", at + 1))
            got.append(received.mid(at, received.indexOf("\r\n", at) - at));
        QCOMPARE(got, statusLines);
    }
};

// Makes main() with the application object whose event loop the server and the clients need. The
// generated moc file is included because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(tst_SimulatedServer)
#include "tst_simulatedserver.moc"
