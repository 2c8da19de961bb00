/*
 * Answers requests to list, probe, add, edit and delete devices from three lists in the server's
 * state: "devices", "probe_devices" and "waiting_sources". Each list is created on first access,
 * so the handlers also work on a state that was never filled. A row enters "devices" through
 * addSource, which takes it from one of the other two lists, or through the fixture. Requests are
 * checked in full before a device row changes, so a refused one leaves the rows as they were.
 */
#include "SimulatedDevices.h"

#include "SimulatedOstrelServer.h"

#include <QFile>

#include <algorithm>

namespace SimulatedDevices {

namespace {

// Gives -1 for a row whose "id_device" is missing or no integer, so -1 must not be used as the id
// of a real device.
int idOf(const Json::Value &row)
{
    const Json::Value *id = Json::findMember(row, "id_device");
    return id && id->is_int64() ? int(id->get_int64()) : -1;
}

SimulatedReply deleteSources(SimulatedOstrelServer &server, const RecordedRequest &request)
{
    const Json::Value body = request.json();
    const Json::Value *list = Json::findMember(body, "to_delete");
    if (!list || !list->is_array() || list->get_array().empty())
        return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER_BAD_REQUEST"),
                                                                 QStringLiteral("to_delete is no list of ids")));
    QList<int> wanted;
    for (const Json::Value &id : list->get_array()) {
        if (!id.is_int64())
            return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER_BAD_REQUEST"),
                                                                     QStringLiteral("an id is no integer")));
        wanted << int(id.get_int64());
    }
    Json::Array &rows = devices(server);
    const QList<int> present = ids(server);
    // All ids are looked up before the erase: deleting [101, 999] without a device 999 is refused
    // and leaves 101 in place. An id named twice passes, and the answer repeats the list as it was
    // sent.
    for (const int id : std::as_const(wanted))
        if (!present.contains(id))
            return SimulatedReply::error(SimulatedReply::errorObject(
                QStringLiteral("ER_NOT_FOUND"), QStringLiteral("no device %1").arg(id)));
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const Json::Value &row) { return wanted.contains(idOf(row)); }),
               rows.end());
    return SimulatedReply::results(*list);
}

// operator[] adds a null under a missing key, and a value that is no list is then replaced by an
// empty one. The reference therefore leads to an array inside the state, and callers change the
// state by writing through it.
Json::Array &listOf(SimulatedOstrelServer &server, std::string_view key)
{
    Json::Value &list = server.state()[key];
    if (!list.is_array())
        list = Json::Array();
    return list.get_array();
}

// A missing member and one that is no text both read as empty text, so callers cannot tell them
// from "".
QString textOf(const Json::Value &row, std::string_view key)
{
    const Json::Value *v = Json::findMember(row, key);
    return v && v->is_string() ? Json::toText(*v) : QString();
}

// False when either number is missing or is sent as text, so a request without an integer port
// finds no probe device.
bool sameNumber(const Json::Value *a, const Json::Value *b)
{
    return a && b && a->is_int64() && b->is_int64() && a->get_int64() == b->get_int64();
}

// The code goes into both "code" and "msg"; the readable reason is found in "info".
SimulatedReply refusal(const char *code, const QString &why)
{
    const QString c = QString::fromLatin1(code);
    Json::Object err;
    err.emplace("code", Json::toJsonString(c));
    err.emplace("msg", Json::toJsonString(c));
    err.emplace("info", Json::toJsonString(why));
    return SimulatedReply::error(err);
}

// Letter case is ignored, so aa:bb and AA:BB count as the same MAC address. exceptId leaves out
// the row being edited, which may keep its own name. The default -1 is what idOf gives for a row
// without an id, so it leaves out no row that has a real one.
bool deviceHas(SimulatedOstrelServer &server, std::string_view key, const QString &value, int exceptId = -1)
{
    for (const Json::Value &row : devices(server))
        if (idOf(row) != exceptId && textOf(row, key).compare(value, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

SimulatedReply deviceInfo(SimulatedOstrelServer &server, const RecordedRequest &request)
{
    const Json::Value body = request.json();
    const QString ip = textOf(body, "ip");
    const Json::Value *port = Json::findMember(body, "port");
    for (const Json::Value &probe : probeDevices(server)) {
        const Json::Value *p = Json::findMember(probe, "port");
        if (textOf(probe, "ip") != ip || !sameNumber(p, port))
            continue;
        Json::Object info;
        // Members are copied by name instead of taking the whole probe, which keeps
        // "admin_password" out of the answer. Those the probe lacks are left out.
        for (const char *key : {"type", "hardware", "software", "sn", "display_name", "mac_address"})
            if (const Json::Value *v = Json::findMember(probe, key))
                info.emplace(key, *v);
        if (deviceHas(server, "mac_address", textOf(probe, "mac_address")))
            info.emplace("source_exists", true);
        return SimulatedReply::results(info);
    }
    // An address without a device is an ordinary result and no error, so the client has to expect
    // false where an object would be.
    return SimulatedReply::results(false);
}

// Each entry is copied first, so erasing the password leaves the room's own entry whole; addSource
// still compares against it. Entries have to be objects, and of two with the same MAC address the
// later one replaces the earlier in the answer.
SimulatedReply waitingSources(SimulatedOstrelServer &server)
{
    Json::Object rows;
    for (const Json::Value &entry : waitingRoom(server)) {
        Json::Object row = entry.get_object();
        row.erase("admin_password");
        rows[textOf(entry, "mac_address").toStdString()] = std::move(row);
    }
    return SimulatedReply::results(rows);
}

// Counting starts from 100, so the first device added to an empty list gets 101; with ids 7 and
// 120 the next is 121.
int nextId(SimulatedOstrelServer &server)
{
    int id = 100;
    for (const int i : ids(server))
        id = std::max(id, i);
    return id + 1;
}

// Finds the source, compares its password, looks for duplicates and only then builds the row. This
// order decides which error a request with several mistakes gets: a wrong password is reported
// before a name that is taken. An "id_key" selects the waiting room; without one, "ip" and "port"
// select a probe device.
SimulatedReply addSource(SimulatedOstrelServer &server, const RecordedRequest &request)
{
    const Json::Value body = request.json();
    if (!body.is_array() || body.get_array().size() != 1 || !body.get_array()[0].is_object())
        return refusal("ER_BAD_REQUEST", QStringLiteral("the body is no list of one device"));
    const Json::Value &wanted = body.get_array()[0];
    const Json::Value *source = nullptr;
    Json::Array &room = waitingRoom(server);
    qsizetype roomIndex = -1;
    if (Json::findMember(wanted, "id_key")) {
        const QString mac = textOf(wanted, "id_key");
        for (qsizetype i = 0; i < qsizetype(room.size()) && !source; ++i)
            if (textOf(room[size_t(i)], "mac_address") == mac) {
                // Setting source also ends the loop, so the first matching entry is used.
                source = &room[size_t(i)];
                roomIndex = i;
            }
    } else {
        const Json::Value *port = Json::findMember(wanted, "port");
        for (const Json::Value &probe : probeDevices(server)) {
            const Json::Value *p = Json::findMember(probe, "port");
            if (textOf(probe, "ip") == textOf(wanted, "ip") && sameNumber(p, port))
                source = &probe;
        }
    }
    if (!source)
        return refusal("ER_NOT_FOUND", QStringLiteral("no such device"));
    if (textOf(*source, "admin_password") != textOf(wanted, "password"))
        return refusal("UNAUTORIZED", QStringLiteral("wrong administrator password"));
    const QString mac = textOf(*source, "mac_address");
    const QString name = textOf(wanted, "display_name_device");
    if (deviceHas(server, "mac_address", mac) || deviceHas(server, "display_name_device", name))
        return refusal("ER_DUP_ENTRY", QStringLiteral("a device with this MAC address or name exists"));

    const int id = nextId(server);
    // "type", "sn" and the MAC address come from the source that was found, while the name,
    // addresses and settings come from the request.
    Json::Object row;
    row.emplace("id_device", id);
    row.emplace("type", Json::toJsonString(textOf(*source, "type")));
    row.emplace("id_config", nullptr);
    row.emplace("display_name_device", Json::toJsonString(name));
    row.emplace("mac_address", Json::toJsonString(mac));
    row.emplace("ip", Json::toJsonString(textOf(wanted, "ip")));
    // A missing "port" becomes 0 and a missing "timer" 60, while a value that is present is kept
    // with whatever type it has.
    const Json::Value *port = Json::findMember(wanted, "port");
    row.emplace("port", port ? *port : Json::Value(0));
    // The dates are fixed, so the same request gives the same row on each run.
    row.emplace("last_modify", "2026-01-01 00:00:00");
    const Json::Value *timer = Json::findMember(wanted, "timer");
    row.emplace("timer", timer ? *timer : Json::Value(60));
    row.emplace("sn", Json::toJsonString(textOf(*source, "sn")));
    row.emplace("add_date", "2026-01-01 00:00:00");
    row.emplace("activity", 1);
    row.emplace("description", Json::toJsonString(textOf(wanted, "description")));
    row.emplace("ip_alternative", Json::toJsonString(textOf(wanted, "ip_alternative")));
    const Json::Value *portAlt = Json::findMember(wanted, "port_alternative");
    row.emplace("port_alternative", portAlt ? *portAlt : Json::Value(0));
    const QString mode = textOf(wanted, "select_connect");
    row.emplace("select_connect", Json::toJsonString(mode.isEmpty() ? QStringLiteral("auto") : mode));
    row.emplace("is_master", 1);
    row.emplace("state", "ACTIVE");
    devices(server).emplace_back(std::move(row));
    // A probe device leaves roomIndex at -1 and stays in its list. For the waiting room the erase
    // has to follow the building of the row, because source points to the entry that goes.
    if (roomIndex >= 0)
        room.erase(room.begin() + roomIndex);
    Json::Object result;
    result.emplace("id_device", id);
    return SimulatedReply::results(result);
}

// Checks run in the order body, row, member names, display name, so an unknown id is reported
// before an unknown member. The values are assigned only after the last check.
SimulatedReply editSource(SimulatedOstrelServer &server, const RecordedRequest &request)
{
    const Json::Value body = request.json();
    const Json::Value *id = Json::findMember(body, "id_key");
    const Json::Value *values = Json::findMember(body, "edit_values");
    if (!id || !id->is_int64() || !values || !values->is_object())
        return refusal("ER_BAD_REQUEST", QStringLiteral("no id_key or edit_values"));
    Json::Value *target = nullptr;
    for (Json::Value &row : devices(server))
        if (idOf(row) == id->get_int64())
            target = &row;
    if (!target)
        return refusal("ER_NOT_FOUND", QStringLiteral("no such device"));
    // One member outside this list refuses the whole edit, which keeps "id_device", "mac_address"
    // and "state" out of reach of this request.
    static const QStringList known{"activity", "ip", "ip_alternative", "port", "port_alternative", "select_connect",
                                   "display_name_device", "timer", "description"};
    for (const auto &member : values->get_object())
        if (!known.contains(QString::fromUtf8(member.key().data(), qsizetype(member.key().size()))))
            return refusal("ER_BAD_FIELD", QStringLiteral("unknown member"));
    // Passing the row's own id lets a device send back its present name, or change only its letter
    // case, without being refused as a duplicate.
    if (const Json::Value *name = Json::findMember(*values, "display_name_device");
        name && deviceHas(server, "display_name_device", Json::toText(*name), int(id->get_int64())))
        return refusal("ER_DUP_ENTRY", QStringLiteral("another device has this name"));
    // Values are stored as they came, with no check of their type, and members that the request
    // does not name keep their values.
    for (const auto &member : values->get_object())
        target->get_object()[member.key()] = member.value();
    return SimulatedReply::results(Json::Array());
}

} // namespace

Json::Array &probeDevices(SimulatedOstrelServer &server)
{
    return listOf(server, "probe_devices");
}

Json::Array &waitingRoom(SimulatedOstrelServer &server)
{
    return listOf(server, "waiting_sources");
}

QString fixturePath()
{
    // KESTROVA_TEST_DATA has to expand to a string literal, since it is joined to the file name at
    // compile time.
    return QStringLiteral(KESTROVA_TEST_DATA "/ostrel_devices.json");
}

// The file is read again on each call. One that cannot be opened, does not parse or holds no list
// gives an empty list, the same as a fixture without rows.
Json::Array fixture()
{
    QFile f(fixturePath());
    Json::Value v;
    if (!f.open(QIODevice::ReadOnly) || !Json::parse(f.readAll(), v) || !v.is_array())
        return {};
    return v.get_array();
}

// On false the "devices" list stays as it was; on true it is replaced whole, so rows added earlier
// are gone.
bool loadFixture(SimulatedOstrelServer &server)
{
    Json::Array rows = fixture();
    if (rows.empty())
        return false;
    devices(server) = std::move(rows);
    return true;
}

Json::Array &devices(SimulatedOstrelServer &server)
{
    Json::Object &state = server.state();
    Json::Value &list = state["devices"];
    if (!list.is_array())
        list = Json::Array();
    return list.get_array();
}

// A row without an integer id appears as -1 and is not skipped, so positions here match those in
// "devices".
QList<int> ids(SimulatedOstrelServer &server)
{
    QList<int> list;
    for (const Json::Value &row : devices(server))
        list << idOf(row);
    return list;
}

// Loads no rows itself. loadFixture may run before or after it, since the handlers read the state
// at each request. They hold a reference to the server, which has to outlive them.
void registerHandlers(SimulatedOstrelServer &server)
{
    server.setFunc(QStringLiteral("get_all_sources"), [&server](const Json::Value &, const RecordedRequest &) {
        return SimulatedReply::results(devices(server));
    });
    server.setRoute("POST", QStringLiteral("delete_source"),
                    [&server](const RecordedRequest &request) { return deleteSources(server, request); });
    server.setRoute("POST", QStringLiteral("get_device_info"),
                    [&server](const RecordedRequest &request) { return deviceInfo(server, request); });
    server.setRoute("POST", QStringLiteral("get_waiting_sources"),
                    [&server](const RecordedRequest &) { return waitingSources(server); });
    server.setRoute("POST", QStringLiteral("add_source"),
                    [&server](const RecordedRequest &request) { return addSource(server, request); });
    server.setRoute("POST", QStringLiteral("edit_source"),
                    [&server](const RecordedRequest &request) { return editSource(server, request); });
}

} // namespace SimulatedDevices
