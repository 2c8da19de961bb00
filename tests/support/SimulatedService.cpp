/*
 * Adds a POST "console" route whose handler checks the shape of the body, then the password, then
 * logs the command and picks the answer by its text. The accepted password and the log both live
 * in server.state() and are looked up at each request, so a test can change the password between
 * requests and read the log afterwards.
 */
#include "SimulatedService.h"

#include "SimulatedOstrelServer.h"

namespace SimulatedService {

void registerHandlers(SimulatedOstrelServer &server)
{
    server.setRoute("POST", QStringLiteral("console"), [&server](const RecordedRequest &r) {
        const Json::Value body = r.json();
        const Json::Value *password = Json::findMember(body, "password");
        const Json::Value *command = Json::findMember(body, "command");
        if (!password || !password->is_string() || !command || !command->is_string())
            return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER_BAD_REQUEST"),
                                                                     QStringLiteral("password and command expected")));
        Json::Object &state = server.state();
        // The program sends one service password to the console and the machine settings.
        const Json::Value *kept = state.if_contains("console_password");
        // A member that is not text counts as absent: with "console_password" set to the number 5,
        // "service_password" decides.
        if (!kept || !kept->is_string())
            kept = state.if_contains("service_password");
        const QString expected = kept && kept->is_string() ? Json::toText(*kept)
                                                            : QString::fromLatin1(DefaultConsolePassword);
        if (Json::toText(*password) != expected)
            return SimulatedReply::error(
                SimulatedReply::errorObject(QStringLiteral("ER_PASSWORD"), QStringLiteral("wrong password")));
        const QString cmd = Json::toText(*command);
        // as_array() needs an array, so a missing or differently typed log starts anew.
        if (!state.if_contains("console_log") || !state["console_log"].is_array())
            state["console_log"] = Json::Array();
        // Logged after the password check and before the dispatch, so a wrong password leaves no
        // entry while "fail" does.
        state["console_log"].as_array().emplace_back(Json::toJsonString(cmd));
        if (cmd == QLatin1String("fail"))
            return SimulatedReply::error(
                SimulatedReply::errorObject(QStringLiteral("ER_COMMAND"), QStringLiteral("command failed")));
        if (cmd == QLatin1String("node -v"))
            return SimulatedReply::results(Json::Value("v18.19.0"));
        return SimulatedReply::results(Json::Value(Json::toJsonString(QStringLiteral("ok: ") + cmd)));
    });
}

} // namespace SimulatedService
