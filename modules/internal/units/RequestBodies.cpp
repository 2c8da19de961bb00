#include "RequestBodies.h"

#include "Log.h"

#include <array>
#include <exception>
#include <utility>

namespace RequestBodies {

namespace {

using B = BodyForm;
using A = ArgvForm;

constexpr RequestCode call(int code, std::string_view func, ArgvForm argv)
{
    return {code, B::Call, func, -1, argv};
}
constexpr RequestCode callNumber(int code, int func, ArgvForm argv)
{
    return {code, B::Call, {}, func, argv};
}
constexpr RequestCode passed(int code)
{
    return {code, B::Passed, {}, -1, A::Parameter};
}

constexpr std::array<RequestCode, 59> kCodes = {{
    passed(0),
    call(1, "getUsersGroup", A::EmptyList),
    call(2, "getUsers", A::EmptyList),
    call(3, "add_user_group", A::ListOfParameter),
    call(4, "add_users", A::ListOfParameter),
    call(5, "master_update_user", A::Parameter),
    call(6, "deleteUsers", A::Parameter),
    call(7, "masterUserAuthentication", A::Parameter),
    call(8, "getSettingsServer", A::EmptyList),
    call(9, "update_user_group", A::Parameter),
    call(10, "delete_user_groups", A::Parameter),
    call(11, "get_all_sources", A::Parameter),
    callNumber(12, 126, A::Parameter),
    callNumber(13, 111, A::Parameter),
    callNumber(14, 116, A::Parameter),
    passed(15), // "add_source"
    passed(16), // "delete_source"
    passed(17), // "edit_source"
    call(18, "get_all_objects", A::Parameter),
    call(19, "get_all_sources", A::Parameter),
    call(20, "getUserDevicesObjects", A::Parameter),
    call(21, "getUserDevicesGroups", A::Parameter),
    call(22, "editUserDeviceObjects", A::Parameter),
    call(23, "editUserDeviceGroups", A::Parameter),
    call(24, "changeServerName", A::Parameter),
    call(25, "changeServerAvatar", A::Parameter),
    call(26, "getAllVariables", A::Parameter),
    call(27, "getVirtualObjectsVariables", A::Parameter),
    call(28, "updateVirtualObject", A::Parameter),
    call(29, "editVirtualObjects", A::Parameter),
    passed(30), // "update_server_config"
    call(31, "editVirtualVariable", A::Parameter),
    call(32, "get_files_alocation", A::Parameter),
    call(33, "saveSynopsisGraph", A::Parameter),
    call(34, "delete_static_file", A::Parameter),
    call(35, "get_static_file", A::Parameter),
    call(36, "edit_static_file", A::Parameter),
    {37, B::None, {}, -1, A::EmptyList},
    {38, B::EmptyObject, {}, -1, A::EmptyList}, // "get_waiting_sources"
    call(39, "add_source", A::Parameter),
    passed(40), // "get_device_info"
    call(41, "get_objects_default_locations", A::Parameter),
    call(42, "set_objects_default_locations", A::ListOfParameter),
    call(43, "get_all_layers_list", A::Parameter),
    passed(44), // "authorization"
    call(45, "get_default_manage_groups", A::Parameter),
    call(46, "get_default_manage_groups_and_objects", A::Parameter),
    call(47, "add_default_manage_group", A::Parameter),
    call(48, "update_default_manage_group", A::Parameter),
    call(49, "delete_default_manage_group", A::Parameter),
    call(50, "edit_default_manage_objects__T", A::Parameter),
    call(51, "assign_objects_to_user_group__T", A::Parameter),
    call(52, "get_assign_objects_to_user_group", A::Parameter),
    call(53, "get_users_avatar_thumbnail", A::Parameter),
    call(54, "get_users_group_avatar_thumbnail", A::Parameter),
    passed(55),
    call(56, "get_layer_adds", A::ListOfParameter),
    passed(57), // "gis_edit_layer"
    call(58, "add_alocation_layer", A::ListOfParameter),
}};

constexpr bool indexedByCode()
{
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (kCodes[i].code != static_cast<int>(i))
            return false;
    return true;
}
static_assert(indexedByCode());

void logNoBody()
{
    DodajBladDoLogu(QStringLiteral("ERROR! Nie wygenerowałem zapytania! Brak odpowiadającej wartośći."));
}

Json::Value argvOf(ArgvForm form, Json::Value &&parameter)
{
    switch (form) {
    case A::EmptyList:
        return Json::Array();
    case A::Parameter:
        return std::move(parameter);
    case A::ListOfParameter: {
        Json::Array list;
        list.push_back(std::move(parameter));
        return list;
    }
    }
    return Json::Array();
}

} // namespace

Json::Value RequestCode::funcValue() const
{
    if (funcNumber >= 0)
        return Json::Value(funcNumber);
    return Json::Value(boost::json::string_view(func.data(), func.size()));
}

std::span<const RequestCode> requestCodes()
{
    return kCodes;
}

const RequestCode *findRequestCode(int code)
{
    if (code < 0 || code >= static_cast<int>(kCodes.size()))
        return nullptr;
    return &kCodes[static_cast<std::size_t>(code)];
}

std::optional<Json::Value> WygenerujZapytanie(int Zapytanie, Json::Value Parametry)
{
    const RequestCode *entry = findRequestCode(Zapytanie);
    if (!entry || entry->body == B::None) {
        logNoBody();
        return std::nullopt;
    }
    try {
        switch (entry->body) {
        case B::Passed:
            return Parametry; // implicitly moved
        case B::EmptyObject:
            return Json::Value(Json::Object());
        case B::Call: {
            Json::Object body;
            body.emplace("func", entry->funcValue());
            body.emplace("argv", argvOf(entry->argv, std::move(Parametry)));
            return Json::Value(std::move(body));
        }
        case B::None:
            break;
        }
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Błąd w generowaniu zapytania (JSONbase)"));
    }
    return std::nullopt;
}

QString WygenerujZapytanie(int Zapytanie, const QString &Parametry)
{
    if (Zapytanie != 0) {
        logNoBody();
        return QString();
    }
    return Parametry; // a shared copy; nothing here can fail
}

} // namespace RequestBodies
