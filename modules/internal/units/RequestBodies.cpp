/*
 * Turns a numeric request code into the JSON body sent to the server. One constant table, kCodes,
 * holds a row per code at the position equal to that code, and findRequestCode reads it by index.
 * The JSON WygenerujZapytanie picks the row, then passes the parameter through, gives an empty
 * object, or wraps the parameter as "func" and "argv". No state is kept between calls, and
 * failures end as a log line and an empty result.
 */
#include "RequestBodies.h"

#include "KodyZapytan.h"
#include "Log.h"

#include <array>
#include <exception>
#include <utility>

namespace RequestBodies {

namespace {

using B = BodyForm;
using A = ArgvForm;
namespace K = TKodZapytania;

// The -1 marks the number as unused, which makes funcValue send the name.
constexpr RequestCode call(int code, std::string_view func, ArgvForm argv)
{
    return {code, B::Call, func, -1, argv};
}
// The name may stay empty because funcValue prefers a number of zero or more: 126 is sent as the
// JSON number 126, not as text.
constexpr RequestCode callNumber(int code, int func, ArgvForm argv)
{
    return {code, B::Call, {}, func, argv};
}
// The function and argv fields are fillers here; a Passed body is returned before either is read.
constexpr RequestCode passed(int code)
{
    return {code, B::Passed, {}, -1, A::Parameter};
}

// The size comes from the last code, so a code added after DodajWarstwe needs a new bound. A row
// left out at the end becomes a zeroed entry with code 0, which indexedByCode rejects.
constexpr std::array<RequestCode, K::DodajWarstwe + 1> kCodes = {{
    passed(K::TrescWprost),
    call(K::PobierzGrupyUzytkownikow, "getUsersGroup", A::EmptyList),
    call(K::PobierzUzytkownikow, "getUsers", A::EmptyList),
    call(K::DodajGrupeUzytkownikow, "add_user_group", A::ListOfParameter),
    call(K::DodajUzytkownikow, "add_users", A::ListOfParameter),
    call(K::EdytujUzytkownika, "master_update_user", A::Parameter),
    call(K::UsunUzytkownikow, "deleteUsers", A::Parameter),
    call(K::UwierzytelnijUzytkownika, "masterUserAuthentication", A::Parameter),
    call(K::PobierzOgolne, "getSettingsServer", A::EmptyList),
    call(K::EdytujGrupeUzytkownikow, "update_user_group", A::Parameter),
    call(K::UsunGrupyUzytkownikow, "delete_user_groups", A::Parameter),
    call(K::PobierzUrzadzenia, "get_all_sources", A::Parameter),
    callNumber(K::Funkcja126, 126, A::Parameter),
    callNumber(K::Funkcja111, 111, A::Parameter),
    callNumber(K::Funkcja116, 116, A::Parameter),
    passed(K::DodajUrzadzenie), // "add_source"
    passed(K::UsunUrzadzenie), // "delete_source"
    passed(K::EdytujUrzadzenie), // "edit_source"
    call(K::PobierzObiekty, "get_all_objects", A::Parameter),
    call(K::PobierzKonfiguracjeUrzadzen, "get_all_sources", A::Parameter),
    call(K::PobierzObiektyUrzadzenUzytkownika, "getUserDevicesObjects", A::Parameter),
    call(K::PobierzGrupyUrzadzenUzytkownika, "getUserDevicesGroups", A::Parameter),
    call(K::EdytujObiektyUrzadzenUzytkownika, "editUserDeviceObjects", A::Parameter),
    call(K::EdytujGrupyUrzadzenUzytkownika, "editUserDeviceGroups", A::Parameter),
    call(K::ZmienNazweSerwera, "changeServerName", A::Parameter),
    call(K::ZmienAvatarSerwera, "changeServerAvatar", A::Parameter),
    call(K::PobierzWszystkieZmienne, "getAllVariables", A::Parameter),
    call(K::PobierzZmienneWirtualnychObiektow, "getVirtualObjectsVariables", A::Parameter),
    call(K::ZapiszWirtualnyObiekt, "updateVirtualObject", A::Parameter),
    call(K::EdytujWirtualneObiekty, "editVirtualObjects", A::Parameter),
    passed(K::ZapiszKonfiguracjeSerwera), // "update_server_config"
    call(K::EdytujZmiennaWirtualna, "editVirtualVariable", A::Parameter),
    call(K::PobierzAlokacjePlikow, "get_files_alocation", A::Parameter),
    call(K::ZapiszGrafikeSynoptyki, "saveSynopsisGraph", A::Parameter),
    call(K::UsunPlikStatyczny, "delete_static_file", A::Parameter),
    call(K::PobierzPlikStatyczny, "get_static_file", A::Parameter),
    call(K::EdytujPlikStatyczny, "edit_static_file", A::Parameter),
    {K::BezTresci, B::None, {}, -1, A::EmptyList},
    {K::PobierzPoczekalnie, B::EmptyObject, {}, -1, A::EmptyList}, // "get_waiting_sources"
    call(K::DodajUrzadzenieZPoczekalni, "add_source", A::Parameter),
    passed(K::PobierzOpisUrzadzenia), // "get_device_info"
    call(K::PobierzLokalizacjeObiektow, "get_objects_default_locations", A::Parameter),
    call(K::ZapiszLokalizacjeObiektow, "set_objects_default_locations", A::ListOfParameter),
    call(K::PobierzListeWarstw, "get_all_layers_list", A::Parameter),
    passed(K::Autoryzacja), // "authorization"
    call(K::PobierzGrupyDomyslne, "get_default_manage_groups", A::Parameter),
    call(K::PobierzGrupyDomyslneIObiekty, "get_default_manage_groups_and_objects", A::Parameter),
    call(K::DodajGrupeDomyslna, "add_default_manage_group", A::Parameter),
    call(K::EdytujGrupeDomyslna, "update_default_manage_group", A::Parameter),
    call(K::UsunGrupeDomyslna, "delete_default_manage_group", A::Parameter),
    call(K::EdytujObiektyDomyslne, "edit_default_manage_objects__T", A::Parameter),
    call(K::PrzypiszObiektyDoGrupyUzytkownikow, "assign_objects_to_user_group__T", A::Parameter),
    call(K::PobierzPrzypisaneObiekty, "get_assign_objects_to_user_group", A::Parameter),
    call(K::PobierzAvatarUzytkownika, "get_users_avatar_thumbnail", A::Parameter),
    call(K::PobierzAvatarGrupyUzytkownikow, "get_users_group_avatar_thumbnail", A::Parameter),
    passed(K::TrescWprost55),
    call(K::PobierzDodatkiWarstw, "get_layer_adds", A::ListOfParameter),
    passed(K::EdytujWarstwe), // "gis_edit_layer"
    call(K::DodajWarstwe, "add_alocation_layer", A::ListOfParameter),
}};

constexpr bool indexedByCode()
{
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (kCodes[i].code != static_cast<int>(i))
            return false;
    return true;
}
// findRequestCode indexes without comparing codes, so a row out of place would send the body of
// another request. This stops the build instead.
static_assert(indexedByCode());

void logNoBody()
{
    DodajBladDoLogu(QStringLiteral("ERROR! Nie wygenerowałem zapytania! Brak odpowiadającej wartośći."));
}

// The parameter is moved only in the forms that use it. With a parameter of 5 the results are [],
// 5 and [5].
Json::Value argvOf(ArgvForm form, Json::Value &&parameter)
{
    switch (form) {
    case A::EmptyList:
        return Json::Array();
    case A::Parameter:
        return std::move(parameter);
    case A::ListOfParameter: {
        // push_back keeps the parameter as one element even when it is itself an array: [1,2]
        // becomes [[1,2]].
        Json::Array list;
        list.push_back(std::move(parameter));
        return list;
    }
    }
    // Reached only with a value outside the enumeration; it keeps the return defined.
    return Json::Array();
}

} // namespace

Json::Value RequestCode::funcValue() const
{
    if (funcNumber >= 0)
        return Json::Value(funcNumber);
    // The view is rebuilt from pointer and length because Boost.JSON's string_view need not be the
    // standard one; the JSON value makes its own copy of the text.
    return Json::Value(boost::json::string_view(func.data(), func.size()));
}

std::span<const RequestCode> requestCodes()
{
    return kCodes;
}

const RequestCode *findRequestCode(int code)
{
    // Both bounds are tested while the code is still an int, since -1 cast to std::size_t would
    // become a huge index.
    if (code < 0 || code >= static_cast<int>(kCodes.size()))
        return nullptr;
    // The table has static storage, so the pointer stays valid for the whole run and the caller
    // must not free it.
    return &kCodes[static_cast<std::size_t>(code)];
}

std::optional<Json::Value> WygenerujZapytanie(int Zapytanie, Json::Value Parametry)
{
    const RequestCode *entry = findRequestCode(Zapytanie);
    if (!entry || entry->body == B::None) {
        logNoBody();
        return std::nullopt;
    }
    // Building the objects allocates memory and can throw; a standard exception is logged and
    // falls through to the empty result at the end.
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
        // Already turned away before the switch; the case only keeps the switch complete.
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
    // An empty result alone does not prove a failure, because TrescWprost with an empty parameter
    // returns an empty text too, but without a log line.
    if (Zapytanie != TKodZapytania::TrescWprost) {
        logNoBody();
        return QString();
    }
    return Parametry; // a shared copy; nothing here can fail
}

} // namespace RequestBodies
