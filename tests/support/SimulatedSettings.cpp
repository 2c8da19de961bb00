/*
 * Handles two POST routes that change the server's settings, logo file and network data. Both
 * handlers write into server.state(), so the server's reads of those tables answer the new values
 * from the next request on. Bad input gets an err envelope through refusal() before any setting or
 * logo is touched. setting() and reboots() let a caller look at the outcome without sending a
 * request.
 */
#include "SimulatedSettings.h"

#include "SimulatedOstrelServer.h"

namespace SimulatedSettings {

namespace {

// Absent and non-text members both give an empty string, so callers can compare the result with a
// known name without checking the type first.
QString textOf(const Json::Value &row, std::string_view key)
{
    const Json::Value *v = Json::findMember(row, key);
    return v && v->is_string() ? Json::toText(*v) : QString();
}

SimulatedReply refusal(const char *code)
{
    return SimulatedReply::error(SimulatedReply::errorObject(QString::fromLatin1(code), QString::fromLatin1(code)));
}

// Creates the list when "settings" is missing or not an array, so a write also works on an empty
// state. The reference points into the state: a change through it is the stored change.
Json::Array &settingsOf(SimulatedOstrelServer &server)
{
    Json::Value &list = server.state()["settings"];
    if (!list.is_array())
        list = Json::Array();
    return list.get_array();
}

void setSetting(SimulatedOstrelServer &server, const QString &name, const Json::Value &value)
{
    for (Json::Value &row : settingsOf(server))
        if (textOf(row, "name") == name) {
            // Only the value is replaced; other members of the row stay. The callers pass no empty
            // name, so a match proves that the row is an object, as get_object() needs.
            row.get_object()["value"] = value;
            return;
        }
    Json::Object row;
    row.emplace("name", Json::toJsonString(name));
    row.emplace("value", value);
    settingsOf(server).emplace_back(std::move(row));
}

SimulatedReply logo(SimulatedOstrelServer &server, const Json::Value &body)
{
    const Json::Value *argv = Json::findMember(body, "argv");
    if (!argv || !argv->is_array() || argv->get_array().size() != 1)
        return refusal("ER_BAD_REQUEST");
    const Json::Value &entry = argv->get_array()[0];
    const QString ext = textOf(entry, "ext");
    const Json::Value *file = Json::findMember(entry, "file");
    if ((ext != QLatin1String("png") && ext != QLatin1String("svg")) || !file || !file->is_array()
        || file->get_array().empty())
        return refusal("ER_BAD_REQUEST");
    QByteArray data;
    QString text;
    for (const Json::Value &n : file->get_array()) {
        // A png arrives as bytes and an svg as UTF-16 code units, hence the two limits. The check
        // must precede the narrowing casts, which would turn 256 into byte 0.
        if (!n.is_int64() || n.get_int64() < 0 || n.get_int64() > (ext == QLatin1String("png") ? 255 : 65535))
            return refusal("ER_BAD_REQUEST");
        if (ext == QLatin1String("png"))
            data.append(char(n.get_int64()));
        else
            text.append(QChar(char16_t(n.get_int64())));
    }
    // Encoded only once the text is complete, because a surrogate pair spans two elements and
    // neither half can be encoded alone. The unit 233 becomes the two bytes C3 A9.
    if (ext == QLatin1String("svg"))
        data = text.toUtf8();
    const QString name = QStringLiteral("logo.") + ext;
    Json::Object stored;
    stored.emplace("content_type", ext == QLatin1String("png") ? "image/png" : "image/svg+xml");
    stored.emplace("content_base64", Json::toJsonString(QString::fromLatin1(data.toBase64())));
    Json::Value &files = server.state()["static_files"];
    if (!files.is_object())
        files = Json::Object();
    files.get_object()[name.toStdString()] = std::move(stored);
    // Points the setting at the file just stored, such as "../files/logo.svg". A logo of the other
    // type stays in "static_files", but the setting no longer names it.
    setSetting(server, QStringLiteral("logo"), Json::toJsonString(QStringLiteral("../files/") + name));
    return SimulatedReply::results(Json::Array());
}

SimulatedReply updateConfig(SimulatedOstrelServer &server, const RecordedRequest &request)
{
    const Json::Value body = request.json();
    if (body.is_object() && textOf(body, "func") == QLatin1String("changeServerAvatar"))
        return logo(server, body);
    if (!body.is_array() || body.get_array().empty())
        return refusal("ER_BAD_REQUEST");
    static const QStringList known{"website_name", "language", "location", "url_geoserver"};
    // All rows are checked before the first is written, so one unknown name or non-text value
    // refuses the request with no setting changed.
    for (const Json::Value &row : body.get_array()) {
        const Json::Value *value = Json::findMember(row, "value");
        if (!known.contains(textOf(row, "name")) || !value || !value->is_string())
            return refusal("ER_BAD_FIELD");
    }
    for (const Json::Value &row : body.get_array())
        setSetting(server, textOf(row, "name"), Json::member(row, "value"));
    return SimulatedReply::results(Json::Array());
}

SimulatedReply machineSettings(SimulatedOstrelServer &server, const RecordedRequest &request)
{
    const Json::Value body = request.json();
    const QString command = textOf(body, "command");
    const Json::Value *password = Json::findMember(body, "password");
    const Json::Value *expected = server.state().if_contains("service_password");
    // With no "service_password" in the state, no password is accepted.
    const bool passwordOk = password && expected && Json::toText(*password) == Json::toText(*expected);
    // Reading the network works without a password, but one that is sent must match: "network_get"
    // with a wrong password is refused.
    if (!passwordOk && !(command == QLatin1String("network_get") && !password))
        return refusal("UNAUTORIZED");
    Json::Value &network = server.state()["network"];
    if (!network.is_object())
        network = Json::Object();
    if (command == QLatin1String("network_get"))
        return SimulatedReply::results(network);
    if (command == QLatin1String("network_edit")) {
        const Json::Value *argv = Json::findMember(body, "argv");
        const Json::Value *lan = argv ? Json::findMember(*argv, "LAN") : nullptr;
        if (!lan || !lan->is_object())
            return refusal("ER_BAD_REQUEST");
        // The edit is merged into the stored "LAN" and not swapped for it. A request with just
        // "netmask" changes "subnet_mask" and keeps the address, gateway and dhcp values.
        Json::Value &stored = network.get_object()["LAN"];
        if (!stored.is_object())
            stored = Json::Object();
        Json::Object &l = stored.get_object();
        if (const Json::Value *dhcp = Json::findMember(*lan, "dhcp"))
            l["dhcp"] = *dhcp;
        Json::Value &ipv4 = l["ipv4"];
        if (!ipv4.is_object())
            ipv4 = Json::Object();
        for (const auto &[from, to] : {std::pair{"ip", "address"}, {"netmask", "subnet_mask"}, {"gateway", "gateway"}})
            if (const Json::Value *v = Json::findMember(*lan, from))
                ipv4.get_object()[to] = *v;
        return SimulatedReply::results(Json::Array());
    }
    if (command == QLatin1String("reboot")) {
        // A missing counter reads as 0, so the first reboot stores 1.
        server.state()["reboots"] = reboots(server) + 1;
        return SimulatedReply::results(Json::Array());
    }
    return refusal("ER_UNKNOWN_COMMAND");
}

} // namespace

void registerHandlers(SimulatedOstrelServer &server)
{
    server.setRoute("POST", QStringLiteral("update_server_config"),
                    [&server](const RecordedRequest &request) { return updateConfig(server, request); });
    // Takes the place of the server's built-in route for this path, so "network_get" is answered
    // here too.
    server.setRoute("POST", QStringLiteral("machine_settings"),
                    [&server](const RecordedRequest &request) { return machineSettings(server, request); });
}

QString setting(const SimulatedOstrelServer &server, const QString &name)
{
    const Json::Value *list = server.state().if_contains("settings");
    if (list && list->is_array())
        for (const Json::Value &row : list->get_array())
            if (textOf(row, "name") == name)
                return textOf(row, "value");
    return QString();
}

int reboots(const SimulatedOstrelServer &server)
{
    const Json::Value *n = server.state().if_contains("reboots");
    return n && n->is_int64() ? int(n->get_int64()) : 0;
}

} // namespace SimulatedSettings
