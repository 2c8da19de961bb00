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
//
// Adding and editing, over two more state members:
// - "probe_devices": devices reachable by address, each {"ip", "port", "type",
//   "hardware", "software", "sn", "display_name", "mac_address",
//   "admin_password"};
// - "waiting_sources": the waiting room, each {"mac_address", "sn",
//   "display_name_device", "hardware", "admin_password"}.
// POST "get_device_info" {"ip", "port", ...} answers the probe device at that
// address (with "source_exists": true when "devices" has its MAC address), or
// false when there is none. POST "get_waiting_sources" answers the waiting room
// as an object keyed by MAC address, without the passwords. POST "add_source" [{...}] adds a device: from the
// waiting room by "id_key" (the MAC address; the entry leaves the room) or from
// the probe devices by "ip" and "port". A wrong "password" is refused with
// "UNAUTORIZED", a MAC address or "display_name_device" that a device already
// has with "ER_DUP_ENTRY", an unknown device with "ER_NOT_FOUND". POST
// "edit_source" {"id_key", "edit_values"} changes the row's members of those
// names; an unknown id gets "ER_NOT_FOUND", another device's display name
// "ER_DUP_ENTRY", an unknown member "ER_BAD_FIELD".
void registerHandlers(SimulatedOstrelServer &server);

// The state's "probe_devices" and "waiting_sources" (created empty when missing).
Json::Array &probeDevices(SimulatedOstrelServer &server);
Json::Array &waitingRoom(SimulatedOstrelServer &server);

// The "devices" list of the server's state (created empty when missing).
Json::Array &devices(SimulatedOstrelServer &server);
// "id_device" of every row of "devices", in order.
QList<int> ids(SimulatedOstrelServer &server);

} // namespace SimulatedDevices
