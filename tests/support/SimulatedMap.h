#pragma once
// The map editor's writes on the simulated server: object positions, the
// object groups of the web interface and their members, and the GIS layer
// image and click. They change the state members the reads answer from
// ("object_locations", "object_groups", "object_group_members").

#include <QByteArray>

class SimulatedOstrelServer;

namespace SimulatedMap {

// func "set_objects_default_locations"   argv [[{"id_object","geo_x","geo_y"}...]]
// func "add_default_manage_group"        argv [{"display_name_group","color_group"}]
// func "update_default_manage_group"     argv [id, {"display_name_group","color_group"}]
// func "delete_default_manage_group"     argv [id] (its members go too)
// func "edit_default_manage_objects__T"  argv [[assignment ids], {"<group id>": [object ids]}, []]:
//                                        the members become exactly the given map
// POST "gis_get_layer"                   SimulatedLayers::layerPicture() of the body, "image/png"
// POST "gis_get_feature"                 {"err":null,"results":{"features":[]}}
// A body of the wrong shape is refused with "ER_BAD_REQUEST"; an unknown group with "ER_NOT_FOUND".
void registerHandlers(SimulatedOstrelServer &server);

} // namespace SimulatedMap
