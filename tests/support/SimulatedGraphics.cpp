/*
 * Saves, edits and deletes rows of the "graphics" list in the server's state. An upload comes as a
 * list of one object whose "file" is a list of byte values; these are unpacked from gzip and kept
 * in the row as base64 text. Checks come before the first write, so a refused call changes no row.
 * Deleting only marks a row, so its id stays taken for later saves.
 */
#include "SimulatedGraphics.h"

#include "Gzip.h"
#include "SimulatedOstrelServer.h"

#include <QList>

namespace SimulatedGraphics {

namespace {

SimulatedReply refuse(const char *code, const QString &msg)
{
    return SimulatedReply::error(SimulatedReply::errorObject(QString::fromLatin1(code), msg));
}

qint64 idOf(const Json::Value &row)
{
    const Json::Value *id = Json::findMember(row, "id_file");
    return id && id->is_int64() ? id->get_int64() : -1;
}

// The pointer leads into argv and is valid only as long as argv is. Null stands for anything but a
// list of exactly one object.
const Json::Object *uploadOf(const Json::Value &argv)
{
    if (!argv.is_array() || argv.get_array().size() != 1 || !argv.get_array()[0].is_object())
        return nullptr;
    return &argv.get_array()[0].get_object();
}

// The unpacked bytes of "file"; false when it is no list of bytes or no gzip member.
bool unpacked(const Json::Object &u, QByteArray &out)
{
    const Json::Value *file = u.if_contains("file");
    if (!file || !file->is_array())
        return false;
    QByteArray packed;
    for (const Json::Value &b : file->get_array()) {
        if (!b.is_int64() || b.get_int64() < 0 || b.get_int64() > 255)
            return false;
        // A value above 127 keeps its bits when it becomes a char: 139 is stored as the byte 0x8B.
        packed.append(char(b.get_int64()));
    }
    return Gzip::inflate(packed, Gzip::MaxUnpacked, out);
}

// out is written only on success; a missing member or one that is no text leaves it alone.
bool textOf(const Json::Object &u, const char *key, Json::Value &out)
{
    const Json::Value *v = u.if_contains(key);
    if (!v || !v->is_string())
        return false;
    out = *v;
    return true;
}

SimulatedReply save(SimulatedOstrelServer &server, const Json::Value &argv)
{
    const Json::Object *u = uploadOf(argv);
    Json::Value name, description;
    QByteArray content;
    if (!u || !textOf(*u, "name", name) || !textOf(*u, "description", description))
        return refuse("ER_BAD_REQUEST", QStringLiteral("argv is no [upload]"));
    // The upload has to say "svg.gz", yet the row below gets "svg", because what is stored has
    // been unpacked.
    const Json::Value *ext = u->if_contains("ext");
    if (!ext || !Json::equalsText(*ext, u"svg.gz") || !unpacked(*u, content))
        return refuse("ER_BAD_FILE", QStringLiteral("file is no gzip member"));
    Json::Array &rows = graphics(server);
    qint64 id = 0;
    // Starting at 0 makes the first id 1. Rows marked as deleted count as well, so with 4 deleted
    // and 3 the highest left, the new row gets 5.
    for (const Json::Value &row : rows)
        id = std::max(id, idOf(row));
    ++id;
    Json::Object row;
    row.emplace("id_file", id);
    row.emplace("description", description);
    row.emplace("date", "2024-05-01 12:00:00");
    row.emplace("filename", name);
    row.emplace("state", "ACTIVE");
    row.emplace("ext", "svg");
    row.emplace("alocation", "synopsis");
    // Building the string from constData stops at the first zero byte; base64 text contains none,
    // so nothing is cut off.
    row.emplace("content_base64", std::string(content.toBase64().constData()));
    rows.push_back(std::move(row));
    Json::Object result;
    result.emplace("id_file", id);
    return SimulatedReply::results(result);
}

// Changes the name and description, and the picture only when "file" is present; without it the
// row keeps the content it has.
SimulatedReply edit(SimulatedOstrelServer &server, const Json::Value &argv)
{
    const Json::Object *u = uploadOf(argv);
    Json::Value name, description;
    const Json::Value *id = u ? u->if_contains("id_file") : nullptr;
    if (!u || !id || !id->is_int64() || !textOf(*u, "name", name) || !textOf(*u, "description", description))
        return refuse("ER_BAD_REQUEST", QStringLiteral("argv is no [change]"));
    QByteArray content;
    const bool withFile = u->contains("file");
    // Unpacked before the row is searched for, so a bad file is reported even when the id is
    // unknown, and no row is left half changed.
    if (withFile && !unpacked(*u, content))
        return refuse("ER_BAD_FILE", QStringLiteral("file is no gzip member"));
    for (Json::Value &row : graphics(server)) {
        if (idOf(row) != id->get_int64() || !row.is_object())
            continue;
        Json::Object &o = row.get_object();
        o.insert_or_assign("filename", name);
        o.insert_or_assign("description", description);
        if (withFile) {
            // An older picture under "content" is dropped, or the row would carry it beside the
            // new one.
            o.erase("content");
            o.insert_or_assign("ext", "svg");
            o.insert_or_assign("content_base64", std::string(content.toBase64().constData()));
        }
        Json::Object result;
        result.emplace("id_file", id->get_int64());
        return SimulatedReply::results(result);
    }
    return refuse("ER_NOT_FOUND", QStringLiteral("no file %1").arg(id->get_int64()));
}

// The rows stay in the list with "state" set to "DELETE", so code that reads "graphics" has to
// look at "state". Deleting the same id again succeeds, as the row is still found.
SimulatedReply remove(SimulatedOstrelServer &server, const Json::Value &argv)
{
    if (!argv.is_array() || argv.get_array().empty())
        return refuse("ER_BAD_REQUEST", QStringLiteral("argv is no list of ids"));
    QList<qint64> wanted;
    for (const Json::Value &id : argv.get_array()) {
        if (!id.is_int64())
            return refuse("ER_BAD_REQUEST", QStringLiteral("an id is no integer"));
        wanted << id.get_int64();
    }
    Json::Array &rows = graphics(server);
    // All ids are looked up before the first row is marked, so one unknown id leaves the others
    // untouched.
    for (const qint64 id : std::as_const(wanted))
        if (std::none_of(rows.begin(), rows.end(), [id](const Json::Value &r) { return idOf(r) == id; }))
            return refuse("ER_NOT_FOUND", QStringLiteral("no file %1").arg(id));
    for (Json::Value &row : rows)
        if (wanted.contains(idOf(row)) && row.is_object())
            row.get_object().insert_or_assign("state", "DELETE");
    return SimulatedReply::results(argv);
}

} // namespace

// Creates the list when it is missing and replaces a value that is no list, so a test can fill it
// before or after the handlers are registered.
Json::Array &graphics(SimulatedOstrelServer &server)
{
    Json::Value &list = server.state()["graphics"];
    if (!list.is_array())
        list = Json::Array();
    return list.get_array();
}

// The handlers capture the server by reference, so it has to outlive them.
void registerHandlers(SimulatedOstrelServer &server)
{
    server.setFunc(QStringLiteral("saveSynopsisGraph"),
                   [&server](const Json::Value &argv, const RecordedRequest &) { return save(server, argv); });
    server.setFunc(QStringLiteral("edit_static_file"),
                   [&server](const Json::Value &argv, const RecordedRequest &) { return edit(server, argv); });
    server.setFunc(QStringLiteral("delete_static_file"),
                   [&server](const Json::Value &argv, const RecordedRequest &) { return remove(server, argv); });
}

} // namespace SimulatedGraphics
