#pragma once
// Objects of the simulated server: their assignment to user groups and the
// deletion of virtual objects, over the state's "groups" (each with a list of
// object ids in "objects") and "objects" rows.
//   "assign_objects_to_user_group__T" argv [removals, additions, []], each of the
//       first two an object {"<id_object>": [id_user_group, ...]}.
//   "editVirtualObjects" argv [{"objects": [ids]}, [], []]: deletes those virtual
//       objects and their assignments.
// An unknown group or object, or a real object given for deletion, is refused
// with an err object and changes nothing.

#include "Json.h"

#include <QList>

class SimulatedOstrelServer;

namespace SimulatedObjects {

void registerHandlers(SimulatedOstrelServer &server);

// The object ids assigned to group `idGroup`, in order.
QList<int> objectsOfGroup(SimulatedOstrelServer &server, int idGroup);
// "id_object" of every row of "objects", in order.
QList<int> objectIds(SimulatedOstrelServer &server);

} // namespace SimulatedObjects
