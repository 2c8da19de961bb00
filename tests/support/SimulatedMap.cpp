/*
 * Applies the map editor's writes to three state members: the positions of objects, the object
 * groups and the list that ties objects to groups. Each function checks the shape of its argv
 * before it changes stored entries, and answers "ER_BAD_REQUEST" or "ER_NOT_FOUND" when it cannot
 * go on. Groups and members are linked by "id_group", which is why deleting a group also goes
 * through the member list. The two GIS routes touch no state: one draws a picture from the body,
 * the other gives a fixed empty answer.
 */
#include "SimulatedMap.h"

#include "SimulatedLayers.h"
#include "SimulatedOstrelServer.h"

#include <string>

namespace SimulatedMap {

namespace {

SimulatedReply bad() { return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER_BAD_REQUEST"), QStringLiteral("bad request"))); }
SimulatedReply notFound() { return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER_NOT_FOUND"), QStringLiteral("not found"))); }

// Returns the list inside the state, so assigning to the reference replaces what is stored. A
// missing member, or one that is no array, becomes an empty list first.
Json::Array &list(SimulatedOstrelServer &s, const char *name)
{
    Json::Value &v = s.state()[name];
    if (!v.is_array())
        v = Json::Array();
    return v.get_array();
}

// Tests the stored type and not the value, so 3.0 does not count as an integer.
bool isInt(const Json::Value &v) { return v.is_int64() || v.is_uint64(); }

// Returns the object only when both the name and the colour are there as text, otherwise nullptr.
// Empty texts and additional members are accepted. The callers here use the result just as a yes
// or no.
const Json::Object *groupFields(const Json::Value &v)
{
    if (!v.is_object())
        return nullptr;
    const Json::Object &o = v.get_object();
    const auto n = o.find("display_name_group");
    const auto c = o.find("color_group");
    if (n == o.end() || c == o.end() || !n->value().is_string() || !c->value().is_string())
        return nullptr;
    return &o;
}

} // namespace

void registerHandlers(SimulatedOstrelServer &server)
{
    server.setFunc(QStringLiteral("set_objects_default_locations"), [&server](const Json::Value &argv, const RecordedRequest &) {
        if (!argv.is_array() || argv.get_array().size() != 1 || !argv.get_array()[0].is_array())
            return bad();
        Json::Value &loc = server.state()["object_locations"];
        if (!loc.is_object())
            loc = Json::Object();
        // A first pass over all positions, so that a bad one late in the list is refused before
        // any earlier one has been written.
        for (const Json::Value &p : argv.get_array()[0].get_array()) {
            if (!p.is_object() || !Json::findMember(p, "id_object") || !isInt(Json::member(p, "id_object"))
                || !Json::findMember(p, "geo_x") || !Json::member(p, "geo_x").is_number()
                || !Json::findMember(p, "geo_y") || !Json::member(p, "geo_y").is_number())
                return bad();
        }
        for (const Json::Value &p : argv.get_array()[0].get_array()) {
            Json::Object xy;
            xy.emplace("geo_x", Json::member(p, "geo_x"));
            xy.emplace("geo_y", Json::member(p, "geo_y"));
            // Positions are keyed by the decimal text of the object id, so object 12 is kept under
            // "12". A new position replaces the object's former one, and objects not named in the
            // request keep theirs.
            loc.get_object()[std::to_string(Json::member(p, "id_object").to_number<qint64>())] = std::move(xy);
        }
        return SimulatedReply::results(true);
    });
    server.setFunc(QStringLiteral("add_default_manage_group"), [&server](const Json::Value &argv, const RecordedRequest &) {
        if (!argv.is_array() || argv.get_array().size() != 1 || !groupFields(argv.get_array()[0]))
            return bad();
        Json::Array &groups = list(server, "object_groups");
        // The new id is one above the highest in use: groups 2 and 5 give 6, and an empty list
        // gives 1.
        qint64 id = 0;
        for (const Json::Value &g : groups)
            id = std::max<qint64>(id, Json::member(g, "id_group").to_number<qint64>());
        Json::Object g;
        g.emplace("id_group", id + 1);
        g.emplace("display_name_group", Json::member(argv.get_array()[0], "display_name_group"));
        g.emplace("color_group", Json::member(argv.get_array()[0], "color_group"));
        // Counted before the row is added, so a fourth group gets position 4.
        g.emplace("position_on_list", qint64(groups.size()) + 1);
        groups.emplace_back(std::move(g));
        return SimulatedReply::results(id + 1);
    });
    server.setFunc(QStringLiteral("update_default_manage_group"), [&server](const Json::Value &argv, const RecordedRequest &) {
        if (!argv.is_array() || argv.get_array().size() != 2 || !isInt(argv.get_array()[0])
            || !groupFields(argv.get_array()[1]))
            return bad();
        const qint64 id = argv.get_array()[0].to_number<qint64>();
        // Only the name and the colour are taken over; the id and the position in the list stay as
        // they were.
        for (Json::Value &g : list(server, "object_groups"))
            if (Json::member(g, "id_group").to_number<qint64>() == id) {
                g.get_object()["display_name_group"] = Json::member(argv.get_array()[1], "display_name_group");
                g.get_object()["color_group"] = Json::member(argv.get_array()[1], "color_group");
                return SimulatedReply::results(true);
            }
        return notFound();
    });
    server.setFunc(QStringLiteral("delete_default_manage_group"), [&server](const Json::Value &argv, const RecordedRequest &) {
        if (!argv.is_array() || argv.get_array().size() != 1 || !isInt(argv.get_array()[0]))
            return bad();
        const qint64 id = argv.get_array()[0].to_number<qint64>();
        Json::Array &groups = list(server, "object_groups");
        for (auto it = groups.begin(); it != groups.end(); ++it)
            if (Json::member(*it, "id_group").to_number<qint64>() == id) {
                // The iterator is invalid after this, so the code below works with the saved id
                // and returns without going on with the loop.
                groups.erase(it);
                Json::Array &members = list(server, "object_group_members");
                // The members of the other groups are copied in their order into a new list, which
                // then replaces the old one. Without this step, members would point to a group
                // that no longer exists.
                Json::Array rest;
                for (const Json::Value &m : members)
                    if (Json::member(m, "id_group").to_number<qint64>() != id)
                        rest.emplace_back(m);
                members = std::move(rest);
                return SimulatedReply::results(true);
            }
        return notFound();
    });
    // The first and the third argument have to be lists, but their contents are not used. The map
    // in the middle alone decides the result.
    server.setFunc(QStringLiteral("edit_default_manage_objects__T"), [&server](const Json::Value &argv, const RecordedRequest &) {
        if (!argv.is_array() || argv.get_array().size() != 3 || !argv.get_array()[0].is_array()
            || !argv.get_array()[1].is_object() || !argv.get_array()[2].is_array())
            return bad();
        // The new list is built aside and stored only at the end, so a refusal halfway through
        // leaves the present members untouched.
        Json::Array members;
        // Member ids start from 1 on each call and run on across the groups. The map {"3": [10,
        // 11], "4": [10]} gives ids 1 and 2 for group 3 and id 3 for group 4.
        qint64 next = 1;
        for (const auto &kv : argv.get_array()[1].get_object()) {
            if (!kv.value().is_array())
                return bad();
            const qint64 group = std::stoll(std::string(kv.key()));
            for (const Json::Value &o : kv.value().get_array()) {
                if (!isInt(o))
                    return bad();
                Json::Object m;
                m.emplace("id", next++);
                m.emplace("id_object", o);
                m.emplace("id_group", group);
                members.emplace_back(std::move(m));
            }
        }
        // Replaces all members, so a group that the map leaves out ends up with none.
        list(server, "object_group_members") = std::move(members);
        return SimulatedReply::results(true);
    });
    // Gives the same answer as the handler that SimulatedLayers sets for this route.
    server.setRoute("POST", QStringLiteral("gis_get_layer"), [](const RecordedRequest &request) {
        return SimulatedReply::raw(SimulatedLayers::layerPicture(request.json()), "image/png");
    });
    // The body is not read: a click on the map finds no feature, wherever it lands.
    server.setRoute("POST", QStringLiteral("gis_get_feature"), [](const RecordedRequest &) {
        Json::Object r;
        r.emplace("features", Json::Array());
        return SimulatedReply::results(std::move(r));
    });
}

} // namespace SimulatedMap
