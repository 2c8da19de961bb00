/*
 * Registers four handlers that delete, change, add and read the accounts held under "accounts" in
 * the simulated server's state. Each call looks the list up anew through accountsOf, so edits a
 * test makes to the state in between are seen. Arguments and duplicates are checked before the
 * first write, so a refused request leaves the accounts as they were. Ids go through idOf, which
 * lets a number and its decimal text name the same account. The handlers hold a reference to the
 * server, which has to outlive them.
 */
#include "SimulatedAccountChanges.h"

#include "SimulatedOstrelServer.h"

#include <algorithm>

namespace {

// A missing list stays missing: null comes back then and also when "accounts" is no array, and the
// handlers answer both with ER_BAD_ARGV. The pointer leads into the server's state, so a write
// through it is the change itself.
Json::Array *accountsOf(SimulatedOstrelServer &server)
{
    const auto it = server.state().find("accounts");
    return it != server.state().end() && it->value().is_array() ? &it->value().get_array() : nullptr;
}

// An id as a number or as decimal text.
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
    // toLongLong reads base 10 and sets id to 0 when it fails, so callers have to look at the
    // returned flag before they use id.
    if (v.is_string()) {
        bool ok = false;
        id = Json::fromJsonString(v.get_string()).toLongLong(&ok);
        return ok;
    }
    return false;
}

// An account without a readable "id_user" matches no id, not even 0, because the result of idOf is
// tested before the numbers are compared.
bool hasId(const Json::Value &account, qint64 id)
{
    qint64 own = 0;
    const Json::Value *m = Json::findMember(account, "id_user");
    return m && idOf(*m, own) && own == id;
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

// One more than the highest readable id, so gaps are not filled: ids 2 and 7 give 8. Rows without
// a readable id are skipped, and an empty list gives 1.
qint64 nextId(const Json::Array &rows, const char *key)
{
    qint64 top = 0;
    for (const Json::Value &r : rows) {
        qint64 id = 0;
        if (const Json::Value *m = Json::findMember(r, key); m && idOf(*m, id))
            top = std::max(top, id);
    }
    return top + 1;
}

} // namespace

void installAccountChanges(SimulatedOstrelServer &server)
{
    server.setFunc(QStringLiteral("deleteUsers"), [&server](const Json::Value &argv, const RecordedRequest &) {
        Json::Array *accounts = accountsOf(server);
        if (!argv.is_array() || !accounts)
            return badArgv();
        QList<qint64> ids;
        for (const Json::Value &v : argv.get_array()) {
            qint64 id = 0;
            // One bad element refuses the whole list, as nothing has been removed yet. is_number
            // shuts out decimal text, which idOf alone would take; a fraction passes is_number but
            // fails in idOf.
            if (!v.is_number() || !idOf(v, id))
                return badArgv();
            ids << id;
        }
        const auto gone = std::remove_if(accounts->begin(), accounts->end(), [&](const Json::Value &a) {
            return std::any_of(ids.cbegin(), ids.cend(), [&](qint64 id) { return hasId(a, id); });
        });
        // Counted before the erase, which invalidates gone. It counts accounts, not ids: with
        // accounts 1, 2 and 3, the ids [3, 3, 99] answer 1.
        const qsizetype removed = accounts->end() - gone;
        accounts->erase(gone, accounts->end());
        return SimulatedReply::results(Json::Value(qint64(removed)));
    });

    server.setFunc(QStringLiteral("master_update_user"), [&server](const Json::Value &argv, const RecordedRequest &) {
        Json::Array *accounts = accountsOf(server);
        qint64 id = 0;
        if (!accounts || !argv.is_array() || argv.get_array().size() != 2 || !idOf(argv.get_array()[0], id)
            || !argv.get_array()[1].is_object())
            return badArgv();
        const Json::Object &changes = argv.get_array()[1].get_object();
        const auto account = std::find_if(accounts->begin(), accounts->end(),
                                          [id](const Json::Value &a) { return hasId(a, id); });
        if (account == accounts->end() || !account->is_object())
            return SimulatedReply::error(
                SimulatedReply::errorObject(QStringLiteral("ER_NO_USER"), QStringLiteral("no such user")));
        for (const char *unique : {"login", "email"}) {
            const Json::Value *wanted = changes.if_contains(unique);
            if (!wanted)
                continue;
            // The account being changed is left out by its address, so sending its own login back
            // unchanged is no duplicate.
            for (const Json::Value &other : *accounts)
                if (&other != &*account && Json::findMember(other, unique) && *Json::findMember(other, unique) == *wanted)
                    return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER_DUP_ENTRY"),
                                                                             QStringLiteral("duplicate entry")));
        }
        // Tested ahead of the loop below, since a refusal halfway through would leave part of the
        // changes applied.
        if (const Json::Value *password = changes.if_contains("password"); password && !password->is_string())
            return badArgv();
        Json::Object &own = account->get_object();
        for (const auto &change : changes) {
            if (change.key() == "password") {
                // The value is stored under "password_hash" as it came, with no hashing here, and
                // a "password" member left in the account is dropped.
                own.erase("password");
                own.insert_or_assign("password_hash", change.value());
            } else {
                own.insert_or_assign(change.key(), change.value());
            }
        }
        return SimulatedReply::results(true);
    });
    server.setFunc(QStringLiteral("add_users"), [&server](const Json::Value &argv, const RecordedRequest &) {
        Json::Array *accounts = accountsOf(server);
        if (!accounts || !argv.is_array() || argv.get_array().size() != 1 || !argv.get_array()[0].is_array())
            return badArgv();
        const Json::Array &added = argv.get_array()[0].get_array();
        Json::Array made;
        // This pass only checks and the next one adds, so a malformed account at the end of the
        // list keeps those before it from being added too.
        for (const Json::Value &a : added) {
            const Json::Value *login = Json::findMember(a, "login");
            const Json::Value *password = Json::findMember(a, "password");
            if (!a.is_object() || !login || !login->is_string() || !password || !password->is_string())
                return badArgv();
            for (const char *unique : {"login", "email"}) {
                const Json::Value *wanted = Json::findMember(a, unique);
                for (const Json::Value &other : *accounts)
                    if (wanted && Json::findMember(other, unique) && *Json::findMember(other, unique) == *wanted)
                        return duplicate();
            }
        }
        for (const Json::Value &a : added) {
            Json::Object row;
            // Worked out anew for each row, because the row before is already in the list: with 7
            // as the highest id, two new accounts get 8 and 9.
            const qint64 id = nextId(*accounts, "id_user");
            row.emplace("id_user", id);
            for (const auto &m : a.get_object()) {
                if (m.key() == "password")
                    row.insert_or_assign("password_hash", m.value());
                else if (m.key() != "avatar" || !(m.value().is_string() && m.value().get_string().empty()))
                    row.insert_or_assign(m.key(), m.value());
            }
            accounts->push_back(std::move(row));
            made.push_back(id);
        }
        return SimulatedReply::results(made);
    });

    server.setFunc(QStringLiteral("get_users_avatar_thumbnail"),
                   [&server](const Json::Value &argv, const RecordedRequest &) {
                       Json::Array *accounts = accountsOf(server);
                       qint64 id = 0;
                       if (!accounts || !argv.is_array() || argv.get_array().size() != 1
                           || !idOf(argv.get_array()[0], id))
                           return badArgv();
                       for (const Json::Value &a : *accounts) {
                           if (!hasId(a, id))
                               continue;
                           Json::Object results;
                           // The id is answered as a number even when the request or the account
                           // has it as text.
                           results.emplace("id_user", id);
                           const Json::Value *avatar = Json::findMember(a, "avatar");
                           results.emplace("avatar", avatar ? *avatar : Json::Value(""));
                           return SimulatedReply::results(results);
                       }
                       return SimulatedReply::error(
                           SimulatedReply::errorObject(QStringLiteral("ER_NO_USER"), QStringLiteral("no such user")));
                   });
}
