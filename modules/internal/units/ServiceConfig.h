#pragma once
// Configuration values that are secrets, read once from E/dat/cfg/service.cfg
// (JSON object, mode 0600). Values are never logged.

#include <QString>

#include <optional>

namespace ServiceConfig {

enum class Key {
    PasswordSuffix,        // "password_suffix": four digits appended before hashing a password
    ServiceModeCode,       // "service_mode_code": the access code of service mode
    ServicePassword,       // "service_password": password of console and machine-settings requests
    DefaultAdminPassword,  // "default_admin_password"
    ServiceDiskKey,        // "service_disk_key": AES-128 key of the service disk (32 hex digits)
    ServiceDiskIv,         // "service_disk_iv": its initialisation vector (32 hex digits)
    CaFile,                // "ca_file": an optional extra CA certificate file
    PublisherPublicKey,    // "publisher_public_key": Ed25519 key of downloaded programs (PEM)
    GeocodingUrl,          // "geocoding_url": base address of the geocoding service (not a secret)
    UpdateUrl,             // "update_url": address of the version endpoints (not a secret)
    WebsiteUrl,            // "website_url": the maker's web page of the start menu (not a secret)
    ContactEmail,          // "contact_email": the maker's e-mail address of the start menu (not a secret)
};

// The member name of a key in the file.
const char *name(Key key);

// The value, or nothing when the file lacks it or it is empty.
std::optional<QString> value(Key key);

// As value(), but logs that the value is missing ("ERROR_APP").
std::optional<QString> require(Key key);

// Reads the file again (tests, and after E changed). Creates an empty file with
// mode 0600 when there is none.
void reload();

// Sets a value in memory only (tests).
void setForTest(Key key, const QString &value);

} // namespace ServiceConfig
