#pragma once
// The devices of the simulated server: a fixture of device rows and the
// handlers of the device list and of deleting devices, over the server's state
// member "devices" (a list of rows as "get_all_sources" answers them).

#include "Json.h"

#include <QList>
#include <QString>

class SimulatedOstrelServer;

namespace SimulatedDevices {

// tests/data/ostrel_devices.json
QString fixturePath();
// The fixture's rows.
Json::Array fixture();
// Replaces the server's "devices" with the fixture's rows.
bool loadFixture(SimulatedOstrelServer &server);

// "get_all_sources" (a DBForwarding func) answers the rows of "devices"; a POST
// of {"to_delete": [ids]} to "delete_source" removes those rows. A deletion
// naming an id that does not exist is refused with "ER_NOT_FOUND" and removes
// nothing; a body without a list of integers gets "ER_BAD_REQUEST".
void registerHandlers(SimulatedOstrelServer &server);

// The "devices" list of the server's state (created empty when missing).
Json::Array &devices(SimulatedOstrelServer &server);
// "id_device" of every row of "devices", in order.
QList<int> ids(SimulatedOstrelServer &server);

} // namespace SimulatedDevices
