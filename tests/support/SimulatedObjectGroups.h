#pragma once
// The object groups of the web interface on the simulated server, over its
// state members "object_groups" and "object_group_members":
//   func "add_default_manage_group" [{"display_name_group", "color_group"}]
//   func "update_default_manage_group" [id_group, {"display_name_group", "color_group"}]
//   func "delete_default_manage_group" [id_group]     the group and its members go
//   func "edit_default_manage_objects__T" [[assignment ids], {"<id_group>": [id_object, ...]}, []]
//        the members become exactly the map's (an unknown group is refused)

class SimulatedOstrelServer;

namespace SimulatedObjectGroups {

void registerHandlers(SimulatedOstrelServer &server);

} // namespace SimulatedObjectGroups
