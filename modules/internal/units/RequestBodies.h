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

// Every request code (TKodZapytania in KodyZapytan.h), indexed by its code.
std::span<const RequestCode> requestCodes();
// The entry of `code`, or nullptr for a code outside the table.
const RequestCode *findRequestCode(int code);

// The body for `Zapytanie`, or none (with a log line) for an unknown code,
// TKodZapytania::BezTresci or a failure. Parametry is moved into the body when it is used.
std::optional<Json::Value> WygenerujZapytanie(int Zapytanie, Json::Value Parametry);

// Text bodies: TKodZapytania::TrescWprost returns Parametry unchanged; every other code logs and
// returns an empty text.
QString WygenerujZapytanie(int Zapytanie, const QString &Parametry);

} // namespace RequestBodies
