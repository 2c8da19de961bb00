#pragma once
// Bodies of the requests to the server, built from a request code and its
// parameters. Pure: no queue state, callable from any thread (it only logs).

#include "Json.h"

#include <QString>

#include <optional>
#include <span>
#include <string_view>

namespace RequestBodies {

// What a code makes of the caller's parameter.
enum class BodyForm {
    Call,        // {"func": ..., "argv": ...}
    Passed,      // the parameter itself is the whole body
    EmptyObject, // {} whatever the parameter
    None,        // no body
};

// The "argv" of a Call.
enum class ArgvForm {
    EmptyList,       // [] ; the parameter is not used
    Parameter,       // the parameter unchanged
    ListOfParameter, // [parameter]
};

struct RequestCode {
    int code;
    BodyForm body;
    std::string_view func; // server function name; empty when funcNumber is used
    int funcNumber;        // -1 unless "func" is a JSON number
    ArgvForm argv;

    // The "func" member as it is sent: a string or a number.
    Json::Value funcValue() const;
};

// Every request code, indexed by its code (0 to 58).
std::span<const RequestCode> requestCodes();
// The entry of `code`, or nullptr for a code outside the table.
const RequestCode *findRequestCode(int code);

// The body for `Zapytanie`, or none (with a log line) for an unknown code,
// code 37 or a failure. Parametry is moved into the body when it is used.
std::optional<Json::Value> WygenerujZapytanie(int Zapytanie, Json::Value Parametry);

// Text bodies: code 0 returns Parametry unchanged; every other code logs and
// returns an empty text.
QString WygenerujZapytanie(int Zapytanie, const QString &Parametry);

} // namespace RequestBodies
