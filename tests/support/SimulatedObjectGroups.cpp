/*
 * Serves the four functions that add, change, delete and fill object groups, working on the state
 * members "object_groups" and "object_group_members". Requests are checked closely: a group needs
 * a name that is not empty, and objects can be assigned only to groups that are stored. The two
 * lists are kept in step through "id_group", as a deletion takes the group's members along and an
 * assignment looks up each group first. All refusals share one error code, an unknown group
 * included, and differ just in their message.
 */
#include "SimulatedObjectGroups.h"

#include "SimulatedOstrelServer.h"

#include <algorithm>

namespace SimulatedObjectGroups {

namespace {

// Gives direct access to the stored list, so changes need no writing back. A missing member, or
// one of another type, is set to an empty array.
Json::Array &rows(SimulatedOstrelServer &server, const char *name)
{
    Json::Value &v = server.state()[name];
    if (!v.is_array())
        v = Json::Array();
    return v.get_array();
}

// Reads an integer member and gives -1 when it is missing or of another type, so a malformed row
// is passed over in the searches for real ids.
qint64 number(const Json::Value &row, const char *key)
{
    const Json::Value *v = Json::findMember(row, key);
    return v && v->is_int64() ? v->get_int64() : -1;
}

SimulatedReply refused(const QString &msg)
{
    return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER_BAD_REQUEST"), msg));
}

// The name must hold at least one character, while the colour may be an empty text. The handlers
// rely on this check when they later fetch both members with at().
bool validGroup(const Json::Value &g)
{
    const Json::Value *name = Json::findMember(g, "display_name_group");
    const Json::Value *color = Json::findMember(g, "color_group");
    return name && name->is_string() && !name->get_string().empty() && color && color->is_string();
}

// The pointer leads to the stored row, so writing through it changes the state. It is good only
// until groups are added or removed.
Json::Value *findGroup(SimulatedOstrelServer &server, qint64 id)
{
    for (Json::Value &g : rows(server, "object_groups"))
        if (number(g, "id_group") == id)
            return &g;
    return nullptr;
}

} // namespace

void registerHandlers(SimulatedOstrelServer &server)
{
    server.setFunc(QStringLiteral("add_default_manage_group"), [&server](const Json::Value &argv, const RecordedRequest &) {
        if (!argv.is_array() || argv.get_array().size() != 1 || !validGroup(argv.get_array()[0]))
            return refused(QStringLiteral("argv is no [group]"));
        Json::Array &groups = rows(server, "object_groups");
        // Starting from 0 means that rows without a usable id, read as -1, do not count. Ids 1 and
        // 4 give 5, and the first group of an empty list gets 1.
        qint64 id = 0;
        for (const Json::Value &g : groups)
            id = std::max(id, number(g, "id_group"));
        Json::Object row;
        row.emplace("id_group", id + 1);
        row.emplace("display_name_group", argv.get_array()[0].at("display_name_group"));
        row.emplace("color_group", argv.get_array()[0].at("color_group"));
        // The size is read before the row is added, so the new group comes after the present ones:
        // with two stored groups it gets position 3.
        row.emplace("position_on_list", qint64(groups.size()) + 1);
        groups.emplace_back(std::move(row));
        return SimulatedReply::results(id + 1);
    });
    server.setFunc(QStringLiteral("update_default_manage_group"),
                   [&server](const Json::Value &argv, const RecordedRequest &) {
                       // The size is tested before the elements are read, and the type before
                       // get_int64() is called further down; the order of these conditions
                       // matters.
                       if (!argv.is_array() || argv.get_array().size() != 2 || !argv.get_array()[0].is_int64()
                           || !validGroup(argv.get_array()[1]))
                           return refused(QStringLiteral("argv is no [id, group]"));
                       Json::Value *g = findGroup(server, argv.get_array()[0].get_int64());
                       if (!g)
                           return refused(QStringLiteral("no such group"));
                       // Overwrites the two editable members in place, so "id_group" and
                       // "position_on_list" are kept.
                       g->get_object()["display_name_group"] = argv.get_array()[1].at("display_name_group");
                       g->get_object()["color_group"] = argv.get_array()[1].at("color_group");
                       return SimulatedReply::results(true);
                   });
    server.setFunc(QStringLiteral("delete_default_manage_group"),
                   [&server](const Json::Value &argv, const RecordedRequest &) {
                       if (!argv.is_array() || argv.get_array().size() != 1 || !argv.get_array()[0].is_int64())
                           return refused(QStringLiteral("argv is no [id]"));
                       const qint64 id = argv.get_array()[0].get_int64();
                       Json::Array &groups = rows(server, "object_groups");
                       auto it = std::find_if(groups.begin(), groups.end(),
                                              [&](const Json::Value &g) { return number(g, "id_group") == id; });
                       // Leaving here for an unknown id keeps erase() from being called with the
                       // end iterator, and the member list is not touched either.
                       if (it == groups.end())
                           return refused(QStringLiteral("no such group"));
                       groups.erase(it);
                       Json::Array &members = rows(server, "object_group_members");
                       // remove_if() moves the members to keep to the front in their old order,
                       // and erase() cuts off the rest. The remaining members keep their own "id",
                       // so gaps may appear in the numbering.
                       members.erase(std::remove_if(members.begin(), members.end(),
                                                    [&](const Json::Value &m) { return number(m, "id_group") == id; }),
                                     members.end());
                       return SimulatedReply::results(true);
                   });
    server.setFunc(QStringLiteral("edit_default_manage_objects__T"),
                   [&server](const Json::Value &argv, const RecordedRequest &) {
                       // The outer lists are only checked for their type; the members come from
                       // the object in the middle.
                       if (!argv.is_array() || argv.get_array().size() != 3 || !argv.get_array()[0].is_array()
                           || !argv.get_array()[1].is_object() || !argv.get_array()[2].is_array())
                           return refused(QStringLiteral("argv is no [[ids], {groups}, []]"));
                       // Filled separately from the state, so any refusal in the loops below
                       // leaves the stored members as they were.
                       Json::Array members;
                       // Counts on through all groups and starts again at 1 with the next call.
                       // For {"2": [7, 8], "5": [7]} the members get ids 1, 2 and 3, and object 7
                       // belongs to both groups.
                       qint64 next = 1;
                       for (const auto &kv : argv.get_array()[1].get_object()) {
                           bool ok = false;
                           // JSON keys are text, so the group id has to be parsed. The whole key
                           // must be a number: "7" is taken, "7x" sets ok to false and is refused.
                           const qint64 group = QString::fromUtf8(kv.key().data(), int(kv.key().size())).toLongLong(&ok);
                           // ok is tested first, so a key that is no number is not looked up as
                           // group 0. An empty list is allowed and leaves the group without
                           // members.
                           if (!ok || !findGroup(server, group) || !kv.value().is_array())
                               return refused(QStringLiteral("unknown group"));
                           for (const Json::Value &o : kv.value().get_array()) {
                               if (!o.is_int64())
                                   return refused(QStringLiteral("an object id is no integer"));
                               Json::Object m;
                               m.emplace("id", next++);
                               m.emplace("id_object", o.get_int64());
                               m.emplace("id_group", group);
                               members.emplace_back(std::move(m));
                           }
                       }
                       // The new list takes the place of the old one, so the request must carry
                       // every membership that is to remain. An empty map removes them all.
                       rows(server, "object_group_members") = std::move(members);
                       return SimulatedReply::results(true);
                   });
}

} // namespace SimulatedObjectGroups
