#pragma once
// The graphics library of the simulated server: adding, changing and deleting
// files of the state's "graphics" rows.
//   "saveSynopsisGraph"  argv [U]: U with "name", "description", "ext" "svg.gz",
//                        "decompress_size", "file" (bytes of one gzip member);
//                        stores a new "svg" row and answers {"id_file": new id}.
//   "edit_static_file"   argv [U]: U with "id_file", "name", "description" and,
//                        optionally, a new file as above; answers {"id_file"}.
//   "delete_static_file" argv [ids]: marks those rows "DELETE".
// A file that is no gzip member, or an unknown id, is refused with an err object.

#include "Json.h"

class SimulatedOstrelServer;

namespace SimulatedGraphics {

void registerHandlers(SimulatedOstrelServer &server);

// The "graphics" list of the server's state (created empty when missing).
Json::Array &graphics(SimulatedOstrelServer &server);

} // namespace SimulatedGraphics
