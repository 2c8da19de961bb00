#include "SimulatedDevices.h"

#include "SimulatedOstrelServer.h"

#include <QFile>

#include <algorithm>

namespace SimulatedDevices {

namespace {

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
    for (const int id : std::as_const(wanted))
        if (!present.contains(id))
            return SimulatedReply::error(SimulatedReply::errorObject(
                QStringLiteral("ER_NOT_FOUND"), QStringLiteral("no device %1").arg(id)));
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const Json::Value &row) { return wanted.contains(idOf(row)); }),
               rows.end());
    return SimulatedReply::results(*list);
}

} // namespace

QString fixturePath()
{
    return QStringLiteral(KESTROVA_TEST_DATA "/ostrel_devices.json");
}

Json::Array fixture()
{
    QFile f(fixturePath());
    Json::Value v;
    if (!f.open(QIODevice::ReadOnly) || !Json::parse(f.readAll(), v) || !v.is_array())
        return {};
    return v.get_array();
}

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

QList<int> ids(SimulatedOstrelServer &server)
{
    QList<int> list;
    for (const Json::Value &row : devices(server))
        list << idOf(row);
    return list;
}

void registerHandlers(SimulatedOstrelServer &server)
{
    server.setFunc(QStringLiteral("get_all_sources"), [&server](const Json::Value &, const RecordedRequest &) {
        return SimulatedReply::results(devices(server));
    });
    server.setRoute("POST", QStringLiteral("delete_source"),
                    [&server](const RecordedRequest &request) { return deleteSources(server, request); });
}

} // namespace SimulatedDevices
