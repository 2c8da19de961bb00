/*
 * Saves virtual objects into the JSON state of the simulated server and reads them back. The
 * registered handler checks the whole argument first, then writes the row in "objects" and
 * replaces that object's rows in "virtual_variables", so a refusal leaves the rows as they were.
 * The tables are looked up by name in the server's state on demand and nothing is cached here, so
 * callers of object() and variablesOf() see the last save.
 */
#include "SimulatedVirtualObjects.h"

#include "SimulatedOstrelServer.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace SimulatedVirtualObjects {

namespace {

// A member that is missing or not a list becomes an empty list, so callers can loop without
// checks. Adding a member may move the state's other members: do not use a reference from an
// earlier call after asking for a table that may not exist yet.
Json::Array &table(SimulatedOstrelServer &server, const char *name)
{
    Json::Value &t = server.state()[name];
    if (!t.is_array())
        t = Json::Array();
    return t.get_array();
}

// Falls back for a missing member as well as for one that is not an integer; the default -1
// matches no id that update() hands out, since those start at 1.
int intOf(const Json::Value &v, std::string_view key, int fallback = -1)
{
    const Json::Value *m = Json::findMember(v, key);
    return m && m->is_int64() ? int(m->get_int64()) : fallback;
}

SimulatedReply refuse(const char *code, const QString &message)
{
    return SimulatedReply::error(SimulatedReply::errorObject(QString::fromLatin1(code), message));
}

bool isText(const Json::Object &o, std::string_view key)
{
    const auto it = o.find(key);
    return it != o.end() && it->value().is_string();
}

SimulatedReply update(SimulatedOstrelServer &server, const Json::Value &argv)
{
    if (!argv.is_array() || argv.get_array().size() != 1 || !argv.get_array()[0].is_object())
        return refuse("ER_BAD_REQUEST", QStringLiteral("argv is not [object]"));
    // Looked up in the value itself: a Json::Object argument would be copied.
    const Json::Value &body = argv.get_array()[0];
    const Json::Object &o = body.get_object();
    const Json::Value *graph = Json::findMember(body, "id_graph");
    const Json::Value *cards = Json::findMember(body, "cards");
    const Json::Value *variables = Json::findMember(body, "variables");
    const Json::Value *cardsVariables = Json::findMember(body, "cards_variables");
    const Json::Value *other = Json::findMember(body, "other");
    if (!isText(o, "display_name") || !isText(o, "description") || !graph || !graph->is_int64() || !cards
        || !cards->is_array() || !variables || !variables->is_array() || !cardsVariables
        || !cardsVariables->is_object() || !other || !other->is_object())
        return refuse("ER_BAD_REQUEST", QStringLiteral("a member is missing or of the wrong kind"));
    // -99 replaces the usual fallback so that an Aktywnosc of -1 still counts as present.
    for (const Json::Value &c : cards->get_array())
        if (!c.is_object() || intOf(c, "Aktywnosc", -99) == -99 || !isText(c.get_object(), "Nazwa"))
            return refuse("ER_BAD_REQUEST", QStringLiteral("a card is not {Aktywnosc, Nazwa}"));

    // Ids are checked against the source variables before the first write, so one unknown id
    // refuses the whole save.
    QSet<int> known;
    for (const Json::Value &v : table(server, "variables"))
        known.insert(intOf(v, "id_record"));
    QList<int> ids;
    for (const Json::Value &v : variables->get_array()) {
        if (!v.is_int64())
            return refuse("ER_BAD_REQUEST", QStringLiteral("a variable id is no integer"));
        if (!known.contains(int(v.get_int64())))
            return refuse("ER_NO_REFERENCED_ROW", QStringLiteral("no variable %1").arg(v.get_int64()));
        ids << int(v.get_int64());
    }

    Json::Array &objects = table(server, "objects");
    int idObject = -1;
    Json::Object *row = nullptr;
    if (const Json::Value *id = Json::findMember(body, "id_object")) {
        if (!id->is_int64())
            return refuse("ER_BAD_REQUEST", QStringLiteral("id_object is no integer"));
        // An existing object can be rewritten if its isVirtual is the integer 1; a real object is
        // refused like an unknown id.
        row = object(server, int(id->get_int64()));
        if (!row || !row->contains("isVirtual") || !row->at("isVirtual").is_int64()
            || row->at("isVirtual").get_int64() != 1)
            return refuse("ER_NOT_FOUND", QStringLiteral("no virtual object %1").arg(id->get_int64()));
        idObject = int(id->get_int64());
    } else {
        // Real and virtual objects share the numbering: with ids 3 and 7 the new object gets 8, in
        // an empty table 1.
        int highest = 0;
        for (const Json::Value &r : objects)
            highest = std::max(highest, intOf(r, "id_object", 0));
        idObject = highest + 1;
        Json::Object added;
        added["id_object"] = idObject;
        added["id_device"] = 0;
        added["id_config"] = 0;
        added["number"] = 0;
        objects.push_back(std::move(added));
        row = &objects.back().get_object();
    }
    (*row)["display_name"] = o.at("display_name");
    (*row)["isVirtual"] = 1;
    Json::Array tabs;
    for (const Json::Value &c : cards->get_array()) {
        Json::Object tab;
        tab["display_name"] = c.at("Nazwa");
        tabs.push_back(std::move(tab));
    }
    (*row)["tabs"] = std::move(tabs);
    (*row)["description"] = o.at("description");
    (*row)["graphic"] = *graph;

    // The object's variables again; a variable kept keeps its id_variable.
    Json::Array &rows = table(server, "virtual_variables");
    // Source variable to id_variable of the rows about to be removed. Say this object has 5 as 12
    // and 9 as 13, and the highest id in the table is 20: saving [9, 6] keeps 13 for 9 and gives
    // 21 to 6.
    QHash<int, int> keptIds;
    int highestVariable = 0;
    for (const Json::Value &r : rows) {
        highestVariable = std::max(highestVariable, intOf(r, "id_variable", 0));
        if (intOf(r, "id_object") == idObject)
            keptIds.insert(intOf(r, "id_source_variable"), intOf(r, "id_variable"));
    }
    // Comes after the scan, which needs the old rows both for the ids to keep and for the highest
    // number.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [idObject](const Json::Value &r) { return intOf(r, "id_object") == idObject; }),
               rows.end());
    for (const int id : std::as_const(ids)) {
        const std::string key = std::to_string(id);
        const Json::Value *settings = Json::findMember(*other, key);
        const Json::Value *mask = Json::findMember(*cardsVariables, key);
        Json::Object r;
        r["id_variable"] = keptIds.value(id, 0) > 0 ? keptIds.value(id) : ++highestVariable;
        r["id_object"] = idObject;
        r["id_source_variable"] = id;
        r["cards"] = mask && mask->is_int64() ? mask->get_int64() : 0;
        r["onSynopsis"] = settings ? intOf(*settings, "onSynopsis", 0) : 0;
        const Json::Value *s = settings ? Json::findMember(*settings, "synopsis_settings") : nullptr;
        // Stored as JSON text inside a string, not as an object; readers have to parse it again.
        r["synopsis_settings"] = s ? Json::toJsonString(Json::writeText(*s)) : boost::json::string();
        rows.push_back(std::move(r));
    }
    Json::Object answer;
    answer["id_object"] = idObject;
    return SimulatedReply::results(answer);
}

} // namespace

// The pointer goes into the state's list, so it lasts until rows are added or removed there.
Json::Object *object(SimulatedOstrelServer &server, int idObject)
{
    for (Json::Value &r : table(server, "objects"))
        if (r.is_object() && intOf(r, "id_object") == idObject)
            return &r.get_object();
    return nullptr;
}

QList<Json::Object> variablesOf(SimulatedOstrelServer &server, int idObject)
{
    QList<Json::Object> list;
    for (const Json::Value &r : table(server, "virtual_variables"))
        if (r.is_object() && intOf(r, "id_object") == idObject)
            list << r.get_object();
    return list;
}

void registerHandlers(SimulatedOstrelServer &server)
{
    server.setFunc(QStringLiteral("updateVirtualObject"),
                   [&server](const Json::Value &argv, const RecordedRequest &) { return update(server, argv); });
}

} // namespace SimulatedVirtualObjects
