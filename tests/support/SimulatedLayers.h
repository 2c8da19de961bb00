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
//   POST "gis_get_layer" {...}             layerPicture() of the body

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "Json.h"

class SimulatedOstrelServer;

namespace SimulatedLayers {

void registerHandlers(SimulatedOstrelServer &server);

// "id_layer" of every row of "layers", in order.
QList<int> ids(SimulatedOstrelServer &server);
// The entry names of the last zip received by "gis_add_layer".
QStringList lastZipEntries();
// What "gis_get_layer" draws for a body: a PNG of the asked "width" and
// "height" with thin lines in "styles" "color" and "width" over a transparent
// background, as a layer is drawn over the map.
QByteArray layerPicture(const Json::Value &body);

} // namespace SimulatedLayers
