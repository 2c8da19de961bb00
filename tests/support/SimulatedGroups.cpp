/*
 * Answers the four user group functions of the simulated server by reading and changing the array
 * in the state member "groups". A call first has its argv checked, then finds its rows by id or
 * name, and only then changes them, so a refused call leaves the stored rows as they were. Ids
 * arrive as numbers or as text and are brought to qint64 before they are compared, with -1
 * standing for a row without a usable id. The handlers keep a reference to the server, which must
 * outlive them, and fetch the array anew on each call.
 */
#include "SimulatedGroups.h"

#include "SimulatedOstrelServer.h"

#include <algorithm>

namespace SimulatedGroups {

namespace {

// Reads an id from a signed or unsigned integer or from decimal text, so 12 and "12" give the same
// id. Other values, a double among them, return false. Failed text parsing sets id to 0, so
// callers must look at the result before using it.
bool idOf(const Json::Value &v, qint64 &id)
{
    if (v.is_int64()) {
        id = v.get_int64();
        return true;
    }
    if (v.is_uint64()) {
        id = qint64(v.get_uint64());
        return true;
    }
    if (v.is_string()) {
        bool ok = false;
        id = Json::fromJsonString(v.get_string()).toLongLong(&ok);
        return ok;
    }
    return false;
}

// Falls back to -1 when the member is missing or unreadable, whatever idOf() left in the variable.
qint64 idOfRow(const Json::Value &row)
{
    qint64 id = -1;
    const Json::Value *m = Json::findMember(row, "id_user_group");
    return m && idOf(*m, id) ? id : -1;
}

SimulatedReply badArgv()
{
    return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER_BAD_ARGV"), QStringLiteral("bad argv")));
}

SimulatedReply duplicate()
{
    return SimulatedReply::error(
        SimulatedReply::errorObject(QStringLiteral("ER_DUP_ENTRY"), QStringLiteral("duplicate entry")));
}

// Looks for the name in the rows other than the one with id "except". An update passes its own id,
// so a group may be saved with its name unchanged; an addition passes -1 because it has no row
// yet.
bool nameTaken(const Json::Array &rows, const Json::Value &name, qint64 except)
{
    return std::any_of(rows.begin(), rows.end(), [&](const Json::Value &r) {
        const Json::Value *own = Json::findMember(r, "display_name_user_group");
        return idOfRow(r) != except && own && *own == name;
    });
}

// A missing level is accepted, since the member is optional. One that is given must be a signed
// integer from 1 to 5: 0, 6 and the text "3" are refused.
bool levelOk(const Json::Object &g)
{
    const Json::Value *level = g.if_contains("access_objects_level");
    return !level || (level->is_int64() && level->get_int64() >= 1 && level->get_int64() <= 5);
}

} // namespace

// The reference points into the server's state, so changes made through it are seen by later
// calls. A member of another type is replaced by an empty array.
Json::Array &groups(SimulatedOstrelServer &server)
{
    Json::Value &v = server.state()["groups"];
    if (!v.is_array())
        v = Json::Array();
    return v.get_array();
}

// The pointer leads into the array itself and must not be kept across an addition or removal of
// rows, which can move them.
Json::Object *group(SimulatedOstrelServer &server, qint64 id)
{
    for (Json::Value &r : groups(server))
        if (r.is_object() && idOfRow(r) == id)
            return &r.get_object();
    return nullptr;
}

void registerHandlers(SimulatedOstrelServer &server)
{
    server.setFunc(QStringLiteral("add_user_group"), [&server](const Json::Value &argv, const RecordedRequest &) {
        if (!argv.is_array() || argv.get_array().size() != 1 || !argv.get_array()[0].is_array())
            return badArgv();
        Json::Array &rows = groups(server);
        Json::Array made;
        // All entries are checked before the first one is stored, so one bad entry refuses the
        // whole list and no part of it is added.
        for (const Json::Value &g : argv.get_array()[0].get_array()) {
            const Json::Value *name = Json::findMember(g, "display_name_user_group");
            if (!g.is_object() || !name || !name->is_string() || !levelOk(g.get_object()))
                return badArgv();
            if (nameTaken(rows, *name, -1))
                return duplicate();
        }
        for (const Json::Value &g : argv.get_array()[0].get_array()) {
            // The highest id is sought again for each entry because the previous entry has just
            // added a row. With stored ids 3 and 7, two new groups get 8 and 9; with no rows the
            // first id is 1.
            qint64 top = 0;
            for (const Json::Value &r : rows)
                top = std::max(top, idOfRow(r));
            Json::Object row;
            row.emplace("id_user_group", top + 1);
            // An empty avatar is not stored. The thumbnail function then finds no member and
            // answers "" for the group.
            for (const auto &m : g.get_object())
                if (m.key() != "avatar" || !(m.value().is_string() && m.value().get_string().empty()))
                    row.insert_or_assign(m.key(), m.value());
            row.emplace("objects", Json::Array());
            rows.push_back(std::move(row));
            made.push_back(top + 1);
        }
        return SimulatedReply::results(made);
    });

    server.setFunc(QStringLiteral("update_user_group"), [&server](const Json::Value &argv, const RecordedRequest &) {
        qint64 id = 0;
        // The id must come as text here, although idOf() would take a number too.
        if (!argv.is_array() || argv.get_array().size() != 2 || !argv.get_array()[0].is_string()
            || !idOf(argv.get_array()[0], id) || !argv.get_array()[1].is_object()
            || !levelOk(argv.get_array()[1].get_object()))
            return badArgv();
        // The pointer stays good down to the loop below, as nothing in between adds or removes a
        // row.
        Json::Object *own = group(server, id);
        if (!own)
            return SimulatedReply::error(
                SimulatedReply::errorObject(QStringLiteral("ER_NO_GROUP"), QStringLiteral("no such group")));
        const Json::Object &changes = argv.get_array()[1].get_object();
        if (const Json::Value *name = changes.if_contains("display_name_user_group");
            name && nameTaken(groups(server), *name, id))
            return duplicate();
        // Members that are not named in the changes keep their stored values.
        for (const auto &c : changes) {
            if (c.key() == "avatar" && c.value().is_string() && c.value().get_string().empty())
                continue;
            own->insert_or_assign(c.key(), c.value());
        }
        return SimulatedReply::results(true);
    });

    server.setFunc(QStringLiteral("delete_user_groups"), [&server](const Json::Value &argv, const RecordedRequest &) {
        if (!argv.is_array())
            return badArgv();
        QList<qint64> ids;
        for (const Json::Value &v : argv.get_array()) {
            qint64 id = 0;
            // The number test shuts out text ids, which idOf() would accept; idOf() in turn
            // refuses fractions. Nothing is removed until the whole list has been read.
            if (!v.is_number() || !idOf(v, id))
                return badArgv();
            ids << id;
        }
        Json::Array &rows = groups(server);
        const auto gone = std::remove_if(rows.begin(), rows.end(),
                                         [&](const Json::Value &r) { return ids.contains(idOfRow(r)); });
        // The count is taken before erase(), which makes these iterators invalid. It counts rows
        // and not asked ids: [4, 4, 99] with only group 4 stored answers 1.
        const qsizetype removed = rows.end() - gone;
        rows.erase(gone, rows.end());
        return SimulatedReply::results(Json::Value(qint64(removed)));
    });

    server.setFunc(QStringLiteral("get_users_group_avatar_thumbnail"),
                   [&server](const Json::Value &argv, const RecordedRequest &) {
                       qint64 id = 0;
                       if (!argv.is_array() || argv.get_array().size() != 1 || !idOf(argv.get_array()[0], id))
                           return badArgv();
                       const Json::Object *g = group(server, id);
                       if (!g)
                           return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER_NO_GROUP"),
                                                                                    QStringLiteral("no such group")));
                       Json::Object results;
                       results.emplace("id_user_group", id);
                       const Json::Value *avatar = g->if_contains("avatar");
                       results.emplace("avatar", avatar ? *avatar : Json::Value(""));
                       return SimulatedReply::results(results);
                   });
}

} // namespace SimulatedGroups
