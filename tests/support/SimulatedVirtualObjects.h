#pragma once
// Saving virtual objects on the simulated server: "updateVirtualObject" (a
// DBForwarding func) with argv [O] adds an object (O without "id_object") or
// rewrites one (O with the "id_object" of a virtual object), over the state
// members "objects" and "virtual_variables", so that the fetches that follow
// answer the saved object. It answers {"id_object": id}.
//
// Refusals (nothing changes): "ER_BAD_REQUEST" when O or one of its members is
// missing or of the wrong kind, "ER_NOT_FOUND" for an "id_object" that names no
// virtual object, "ER_NO_REFERENCED_ROW" for a variable id that no variable has.

#include "Json.h"

#include <QList>

class SimulatedOstrelServer;

namespace SimulatedVirtualObjects {

void registerHandlers(SimulatedOstrelServer &server);

// The state's row of an object, or nullptr.
Json::Object *object(SimulatedOstrelServer &server, int idObject);
// The rows of "virtual_variables" of an object, in order.
QList<Json::Object> variablesOf(SimulatedOstrelServer &server, int idObject);

} // namespace SimulatedVirtualObjects
