#pragma once
// The service functions of the simulated server: the console ("console") over
// the server's state member "console_password" (the console password the
// requests must carry), else "service_password" (the one of the machine
// settings), else "service-test".
//
// POST "console" {"password", "command"}: a wrong password is refused with
// "ER_PASSWORD"; "node -v" answers "v18.19.0"; "fail" answers an error
// {"code":"ER_COMMAND"}; any other command answers "ok: " + the command.
// Every command is kept in "console_log" (a list of texts).

class SimulatedOstrelServer;

namespace SimulatedService {

inline constexpr const char *DefaultConsolePassword = "service-test";

void registerHandlers(SimulatedOstrelServer &server);

} // namespace SimulatedService
