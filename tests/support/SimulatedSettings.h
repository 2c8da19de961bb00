#pragma once
// The general and network settings of the simulated server.
//
// POST "update_server_config" takes either a list [{"name", "value"}] (one of
// "website_name", "language", "location", "url_geoserver", with a text value;
// anything else is refused with "ER_BAD_FIELD") and sets that row of
// "settings", or {"func": "changeServerAvatar", "argv": [{"file", "ext"}]}:
// "file" a list of bytes for "png" or of UTF-16 code units for "svg"; the logo
// becomes "static_files"."logo.<ext>" and the "logo" setting points at it.
//
// POST "machine_settings" answers "network_get" from "network", takes
// "network_edit" {"argv": {"LAN": {"dhcp", "ip", "netmask", "gateway"}}} into
// "network"."LAN" and counts "reboot" in the state member "reboots". Each needs
// "password" equal to the state member "service_password"; a missing password
// is let through for "network_get" only (the fetch after a login sends none).
// A wrong one gets "UNAUTORIZED".

#include <QString>

class SimulatedOstrelServer;

namespace SimulatedSettings {

void registerHandlers(SimulatedOstrelServer &server);

// The value of a "settings" row, or an empty text.
QString setting(const SimulatedOstrelServer &server, const QString &name);
// "reboots" of the state.
int reboots(const SimulatedOstrelServer &server);

} // namespace SimulatedSettings
