#pragma once
// Changes of user groups on the simulated server, applied to its state member
// "groups" so that the next "getUsersGroup" sees them:
//   func "add_user_group"     argv: [[{"display_name_user_group", "description",
//                             "access_objects_level", "avatar"}]]; the group gets the
//                             next "id_user_group" and no objects; a name that a group
//                             has already is refused with {"code": "ER_DUP_ENTRY"}
//   func "update_user_group"  argv: ["<id_user_group>", {changes}]; each member replaces
//                             the group's own (an empty "avatar" keeps the stored one);
//                             another group's name is refused with "ER_DUP_ENTRY"
//   func "delete_user_groups" argv: a list of "id_user_group" numbers; those groups go
//   func "get_users_group_avatar_thumbnail"  argv: [id_user_group]; {"id_user_group",
//                             "avatar"}, the group's "avatar" or "" when it has none
// An access level other than a number from 1 to 5 is refused with "ER_BAD_ARGV".

#include "Json.h"

class SimulatedOstrelServer;

namespace SimulatedGroups {

void registerHandlers(SimulatedOstrelServer &server);

// The "groups" list of the server's state (created empty when missing).
Json::Array &groups(SimulatedOstrelServer &server);
// The group row with that id, or nullptr.
Json::Object *group(SimulatedOstrelServer &server, qint64 id);

} // namespace SimulatedGroups
