/*
 * Carries out two funcs by editing the JSON state of the simulated server in place. Both handlers
 * read and check the whole argv before they touch a row, so a refusal leaves groups and objects as
 * they were. After the checks they work on references into the "groups" and "objects" tables,
 * which the helpers create as empty lists when missing. The two id readers at the end look at the
 * same state, and assign uses one of them to tell known objects.
 */
#include "SimulatedObjects.h"

#include "SimulatedOstrelServer.h"

#include <QMap>

#include <algorithm>

namespace SimulatedObjects {

namespace {

SimulatedReply refuse(const char *code, const QString &msg)
{
    return SimulatedReply::error(SimulatedReply::errorObject(QString::fromLatin1(code), msg));
}

// The reference points into the state, so edits through it are lasting. A missing member, or one
// that is no array, becomes an empty array, which lets callers loop without a check.
Json::Array &table(SimulatedOstrelServer &server, const char *name)
{
    Json::Value &list = server.state()[name];
    if (!list.is_array())
        list = Json::Array();
    return list.get_array();
}

// Gives -1 for a missing member or one that is no signed integer, so such a row matches no id from
// 0 up.
qint64 intOf(const Json::Value &row, const char *key)
{
    const Json::Value *v = Json::findMember(row, key);
    return v && v->is_int64() ? v->get_int64() : -1;
}

// Null when no row matches. The pointer leads into the "groups" array and holds only while that
// array keeps its elements in place.
Json::Value *groupById(SimulatedOstrelServer &server, qint64 id)
{
    for (Json::Value &g : table(server, "groups"))
        if (intOf(g, "id_user_group") == id && g.is_object())
            return &g;
    return nullptr;
}

// The group must be an object, which groupById and the loop in deleteVirtual check first.
Json::Array &objectsOf(Json::Value &group)
{
    Json::Value &list = group.get_object()["objects"];
    if (!list.is_array())
        list = Json::Array();
    return list.get_array();
}

// {"<id>": [group ids]} as (object id, group id) pairs; false when malformed.
bool pairsOf(const Json::Value &v, QList<QPair<qint64, qint64>> &out)
{
    if (!v.is_object())
        return false;
    // JSON member names are text, so the object id is parsed from the key: {"7": [1, 2]} gives (7,
    // 1) and (7, 2), and an empty list gives no pair.
    for (const auto &m : v.get_object()) {
        bool ok = false;
        const qint64 object = QString::fromUtf8(m.key().data(), qsizetype(m.key().size())).toLongLong(&ok);
        if (!ok || !m.value().is_array())
            return false;
        for (const Json::Value &g : m.value().get_array()) {
            if (!g.is_int64())
                return false;
            out.append({object, g.get_int64()});
        }
    }
    return true;
}

SimulatedReply assign(SimulatedOstrelServer &server, const Json::Value &argv)
{
    QList<QPair<qint64, qint64>> removals, additions;
    // The third element must be there but is not read.
    if (!argv.is_array() || argv.get_array().size() != 3 || !pairsOf(argv.get_array()[0], removals)
        || !pairsOf(argv.get_array()[1], additions))
        return refuse("ER_BAD_REQUEST", QStringLiteral("argv is no [removals, additions, []]"));
    const QList<int> known = objectIds(server);
    // The loops below dereference groupById without a null check and rely on this pass over both
    // lists.
    for (const auto &list : {removals, additions})
        for (const auto &[object, group] : list) {
            if (!groupById(server, group))
                return refuse("ER_NOT_FOUND", QStringLiteral("no group %1").arg(group));
            if (!known.contains(int(object)))
                return refuse("ER_NOT_FOUND", QStringLiteral("no object %1").arg(object));
        }
    // Removals come first, so a pair in both lists ends up assigned: [4, 5] with 4 removed and
    // added becomes [5, 4].
    for (const auto &[object, group] : std::as_const(removals)) {
        Json::Array &list = objectsOf(*groupById(server, group));
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [o = object](const Json::Value &v) { return v.is_int64() && v.get_int64() == o; }),
                   list.end());
    }
    for (const auto &[object, group] : std::as_const(additions)) {
        Json::Array &list = objectsOf(*groupById(server, group));
        // An id already in the list is not added again, and a new one goes to the end.
        if (std::none_of(list.begin(), list.end(),
                         [o = object](const Json::Value &v) { return v.is_int64() && v.get_int64() == o; }))
            list.emplace_back(object);
    }
    return SimulatedReply::results(Json::Array());
}

SimulatedReply deleteVirtual(SimulatedOstrelServer &server, const Json::Value &argv)
{
    const Json::Value *ids = argv.is_array() && !argv.get_array().empty()
                                 ? Json::findMember(argv.get_array()[0], "objects")
                                 : nullptr;
    if (!ids || !ids->is_array())
        return refuse("ER_BAD_REQUEST", QStringLiteral("argv is no [{\"objects\": [ids]}, [], []]"));
    QList<qint64> wanted;
    for (const Json::Value &id : ids->get_array()) {
        if (!id.is_int64())
            return refuse("ER_BAD_REQUEST", QStringLiteral("an id is no integer"));
        wanted << id.get_int64();
    }
    Json::Array &objects = table(server, "objects");
    for (const qint64 id : std::as_const(wanted)) {
        // One unknown or real object refuses the whole request. An id given twice passes, because
        // nothing is erased until the loop is done.
        const auto it = std::find_if(objects.begin(), objects.end(),
                                     [id](const Json::Value &o) { return intOf(o, "id_object") == id; });
        if (it == objects.end() || intOf(*it, "isVirtual") != 1)
            return refuse("ER_NOT_FOUND", QStringLiteral("no virtual object %1").arg(id));
    }
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [&](const Json::Value &o) { return wanted.contains(intOf(o, "id_object")); }),
                  objects.end());
    // Group lists refer to objects by id only, so the deleted ids have to be taken out here or
    // they would stay assigned.
    for (Json::Value &g : table(server, "groups")) {
        if (!g.is_object())
            continue;
        Json::Array &list = objectsOf(g);
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const Json::Value &v) { return v.is_int64() && wanted.contains(v.get_int64()); }),
                   list.end());
    }
    return SimulatedReply::results(Json::Array());
}

} // namespace

// An unknown group gives an empty list, the same as a group without objects.
QList<int> objectsOfGroup(SimulatedOstrelServer &server, int idGroup)
{
    QList<int> ids;
    if (Json::Value *g = groupById(server, idGroup))
        for (const Json::Value &v : objectsOf(*g))
            if (v.is_int64())
                ids << int(v.get_int64());
    return ids;
}

// A row without an integer "id_object" adds -1, so the list has as many entries as the table has
// rows.
QList<int> objectIds(SimulatedOstrelServer &server)
{
    QList<int> ids;
    for (const Json::Value &o : table(server, "objects"))
        ids << int(intOf(o, "id_object"));
    return ids;
}

void registerHandlers(SimulatedOstrelServer &server)
{
    server.setFunc(QStringLiteral("assign_objects_to_user_group__T"),
                   [&server](const Json::Value &argv, const RecordedRequest &) { return assign(server, argv); });
    server.setFunc(QStringLiteral("editVirtualObjects"),
                   [&server](const Json::Value &argv, const RecordedRequest &) { return deleteVirtual(server, argv); });
}

} // namespace SimulatedObjects
