#pragma once
// The GIS layers of the simulated server, over its state member "layers" (rows
// as "get_all_layers_list" answers them, with their "styles"):
//   func "add_alocation_layer" [object]   keeps the object as a pending layer and
//                                          answers its new id
//   PUT  "gis_add_layer"                   the zip of a pending layer (header
//                                          "x-header-id_layer"): it must hold the one
//                                          entry "file.shp"; the layer then joins "layers"
//   POST "gis_delete_layer" {"id_layer"}   removes the row; an unknown id is refused
//   POST "gis_edit_layer" {"id_layer", "styles"}   replaces the row's styles
//   POST "gis_get_layer" {...}             a PNG picture of the asked size

#include <QByteArray>
#include <QList>
#include <QStringList>

class SimulatedOstrelServer;

namespace SimulatedLayers {

void registerHandlers(SimulatedOstrelServer &server);

// "id_layer" of every row of "layers", in order.
QList<int> ids(SimulatedOstrelServer &server);
// The entry names of the last zip received by "gis_add_layer".
QStringList lastZipEntries();

} // namespace SimulatedLayers
