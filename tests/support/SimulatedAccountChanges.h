#pragma once
// Changes of accounts on the simulated server, applied to its state so that the
// next "getUsers" and the next login see them:
//   func "deleteUsers"         argv: a list of "id_user" numbers; those accounts go
//   func "master_update_user"  argv: ["<id_user>", {changes}]; each member replaces the
//                              account's own, "password" (the hash the program sends)
//                              becomes the password of the next login; a "login" or
//                              "email" that another account has is refused with
//                              {"code": "ER_DUP_ENTRY"}
//   func "add_users"           argv: [[{account}, ...]]; each gets the next "id_user",
//                              "password" becomes the hash of its logins, an empty
//                              "avatar" is none; a "login" or "email" that an account
//                              has already refuses them all with {"code": "ER_DUP_ENTRY"}
//   func "get_users_avatar_thumbnail"  argv: [id_user]; {"id_user", "avatar"}, the
//                              account's "avatar" or "" when it has none

class SimulatedOstrelServer;

void installAccountChanges(SimulatedOstrelServer &server);
