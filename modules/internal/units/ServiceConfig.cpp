/*
 * Serves configuration values from memory, reading the JSON file on the first request. The values
 * and the loaded flag live in one static State shared by the functions; reload() replaces them. A
 * file that is absent is created with an empty text for each key, and one that cannot be read or
 * parsed leaves no values.
 */
#include "ServiceConfig.h"

#include "Json.h"
#include "Log.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

namespace ServiceConfig {

namespace {

struct State {
    bool loaded = false;
    QMap<Key, QString> values;
};

State &state()
{
    static State s;
    return s;
}

// Both createEmpty and load walk this list, so a new Key missing here would be neither written to
// a new file nor read from one.
constexpr Key kAll[] = {Key::PasswordSuffix, Key::ServiceModeCode, Key::ServicePassword,
                        Key::DefaultAdminPassword, Key::ServiceDiskKey, Key::ServiceDiskIv,
                        Key::CaFile, Key::PublisherPublicKey, Key::GeocodingUrl, Key::UpdateUrl,
                        Key::WebsiteUrl, Key::ContactEmail};

void createEmpty(const QString &file)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    Json::Object o;
    for (Key k : kAll)
        o.emplace(name(k), "");
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(Json::writeUtf8(o));
    // Set before commit(), which moves the temporary file into place, so the file gets its final
    // name with owner-only access already on it.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.commit();
}

void load()
{
    State &s = state();
    s.values.clear();
    // Set before anything can fail, so a bad file is read and logged once and not on each value()
    // call; reload() tries again.
    s.loaded = true;
    const QString file = ProgramFolder::path(QStringLiteral("dat/cfg/service.cfg"));
    QFile f(file);
    if (!f.exists()) {
        createEmpty(file);
        return;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się odczytać pliku service.cfg!"));
        return;
    }
    Json::Value v;
    if (!Json::parse(f.readAll(), v) || !v.is_object()) {
        DodajBladDoLogu(QStringLiteral("Plik service.cfg nie zawiera poprawnego obiektu JSON!"));
        return;
    }
    for (Key k : kAll) {
        const Json::Value *m = Json::findMember(v, name(k));
        // Members that are not strings are skipped: a suffix written as the number 1234 counts as
        // missing, while "1234" is taken.
        if (m && m->is_string())
            s.values.insert(k, Json::fromJsonString(m->get_string()));
    }
}

} // namespace

const char *name(Key key)
{
    switch (key) {
    case Key::PasswordSuffix: return "password_suffix";
    case Key::ServiceModeCode: return "service_mode_code";
    case Key::ServicePassword: return "service_password";
    case Key::DefaultAdminPassword: return "default_admin_password";
    case Key::ServiceDiskKey: return "service_disk_key";
    case Key::ServiceDiskIv: return "service_disk_iv";
    case Key::CaFile: return "ca_file";
    case Key::PublisherPublicKey: return "publisher_public_key";
    case Key::GeocodingUrl: return "geocoding_url";
    case Key::UpdateUrl: return "update_url";
    case Key::WebsiteUrl: return "website_url";
    case Key::ContactEmail: return "contact_email";
    }
    return "";
}

std::optional<QString> value(Key key)
{
    if (!state().loaded)
        load();
    const QString v = state().values.value(key);
    if (v.isEmpty())
        return std::nullopt;
    return v;
}

std::optional<QString> require(Key key)
{
    auto v = value(key);
    if (!v)
        DodajBladDoLogu(QStringLiteral("Brak wartości \"%1\" w pliku dat/cfg/service.cfg!").arg(QLatin1String(name(key))));
    return v;
}

void reload() { load(); }

void setForTest(Key key, const QString &v)
{
    // Without this, the first value() call would run load(), which clears the map and loses the
    // value set here.
    if (!state().loaded)
        load();
    state().values.insert(key, v);
}

} // namespace ServiceConfig
