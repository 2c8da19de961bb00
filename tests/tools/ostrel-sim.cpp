// Runs the simulated Ostrel server by hand, so the program can be tried against it:
//   build/tests/ostrel-sim --port 8443
#include "SimulatedDevices.h"
#include "SimulatedLayers.h"
#include "SimulatedObjectGroups.h"
#include "SimulatedGraphics.h"
#include "SimulatedObjects.h"
#include "SimulatedService.h"
#include "SimulatedVirtualObjects.h"
#include "SimulatedMap.h"
#include "SimulatedGroups.h"
#include "SimulatedOstrelServer.h"
#include "SimulatedSettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

// Sets the server up in stages and then hands over to the event loop: options, certificate, seed,
// request handlers, start. The seed is loaded before the sample devices are added, since those
// fill gaps that it left. A bad port ends the run with 2, a failed certificate, seed or start with
// 1, and the reason goes to stderr.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ostrel-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated Ostrel server on 127.0.0.1 (HTTPS, TLS 1.2)."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free one)."),
                                        QStringLiteral("port"), QStringLiteral("8443"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("State to start from (JSON)."),
                                        QStringLiteral("file"), SimulatedOstrelServer::defaultSeedPath());
    const QCommandLineOption suffixOption(QStringLiteral("suffix"),
                                          QStringLiteral("Password suffix (default: the seed's)."),
                                          QStringLiteral("digits"));
    const QCommandLineOption certOption(
        QStringLiteral("cert-dir"), QStringLiteral("Folder for the certificates, made anew at each start."),
        QStringLiteral("folder"), QCoreApplication::applicationDirPath() + QStringLiteral("/ostrel-sim-cert"));
    parser.addOptions({portOption, seedOption, suffixOption, certOption});
    parser.process(app);

    // toUInt() gives 0 for text it cannot read, and 0 is also a valid choice (any free port), so
    // portOk tells the two apart. The upper limit keeps the later quint16 cast from wrapping:
    // 70000 would turn into 4464.
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "ostrel-sim: bad port %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }

    QString error;
    auto certificate = TestCertificate::create(parser.value(certOption), &error);
    if (!certificate) {
        std::fprintf(stderr, "ostrel-sim: %s\n", qPrintable(error));
        return 1;
    }
    SimulatedOstrelServer server;
    server.setCertificate(certificate);
    if (!server.loadSeed(parser.value(seedOption), &error)) {
        std::fprintf(stderr, "ostrel-sim: %s\n", qPrintable(error));
        return 1;
    }
    SimulatedDevices::registerHandlers(server);
    SimulatedLayers::registerHandlers(server);
    SimulatedObjectGroups::registerHandlers(server);
    SimulatedSettings::registerHandlers(server);
    // Something to find when adding a device, and the password of the console and the machine settings.
    Json::Object &state = server.state();
    // Added just when the seed has no such key, so a seed can bring its own password. The value is
    // read back from this state for the text printed below.
    if (!state.contains("service_password"))
        state["service_password"] = "serwis";
    if (SimulatedDevices::waitingRoom(server).empty())
        SimulatedDevices::waitingRoom(server).emplace_back(Json::Object{
            {"mac_address", "AA:BB:CC:00:00:01"}, {"sn", "VW2-009001"}, {"display_name_device", "Nowy moduł"},
            {"hardware", 1}, {"admin_password", "admin"}});
    if (SimulatedDevices::probeDevices(server).empty())
        SimulatedDevices::probeDevices(server).emplace_back(Json::Object{
            {"ip", "10.0.0.5"}, {"port", 502}, {"type", "VW-200"}, {"hardware", 1}, {"software", "2.4.1"},
            {"sn", "VW2-009002"}, {"display_name", "Moduł pod adresem"}, {"mac_address", "AA:BB:CC:00:00:02"},
            {"admin_password", "admin"}});
    SimulatedGraphics::registerHandlers(server);
    SimulatedObjects::registerHandlers(server);
    SimulatedService::registerHandlers(server);
    SimulatedVirtualObjects::registerHandlers(server);
    SimulatedMap::registerHandlers(server);
    SimulatedGroups::registerHandlers(server);
    // Without the option the suffix that came with the seed stays; an unset option would read as
    // an empty text and replace it.
    if (parser.isSet(suffixOption))
        server.setPasswordSuffix(parser.value(suffixOption));
    // With port 0 the number is settled by the listening itself, so the lines after this ask the
    // server for its port and address instead of using the option.
    if (!server.start(quint16(port), &error)) {
        std::fprintf(stderr, "ostrel-sim: cannot listen on port %u: %s\n", port, qPrintable(error));
        return 1;
    }

    std::printf("Simulated Ostrel server: %s\n", qPrintable(server.url().toString()));
    std::printf("Server address for the login window: %s\n", qPrintable(server.address()));
    std::printf("CA certificate: %s\n", qPrintable(QDir::toNativeSeparators(server.caPath())));
    std::printf("In the program's dat/cfg/service.cfg set \"ca_file\" to that path and "
                "\"password_suffix\" to \"%s\".\n",
                qPrintable(server.passwordSuffix()));
    std::printf("For the console and the network settings set \"service_password\" to \"%s\".\n",
                qPrintable(Json::toText(state["service_password"])));
    std::printf("Devices to add: one in the waiting room, one at 10.0.0.5:502 (administrator password \"admin\").\n");
    if (server.port() != 443)
        std::printf("A port other than 443 needs the program's service mode.\n");
    std::printf("Accounts (login / password):\n");
    for (const auto &[login, password] : server.credentials())
        std::printf("  %s / %s\n", qPrintable(login), qPrintable(password));
    std::printf("Press Ctrl+C to stop.\n");
    // stdout is block buffered when it goes to a pipe or a file; without the flush a reader would
    // not see the addresses while the server waits in its event loop.
    std::fflush(stdout);

    // Prints one line for each request, with the func after a space when there is one: a POST to
    // DBForwarding asking for getUsers shows as "POST /DBForwarding getUsers". The text made for
    // func is a temporary that lives until printf returns, so its pointer stays valid for the
    // call.
    QObject::connect(&server, &SimulatedOstrelServer::requestReceived, [](const RecordedRequest &request) {
        const QString func = request.func();
        std::printf("%s /%s%s\n", request.method.constData(), qPrintable(request.path),
                    func.isEmpty() ? "" : qPrintable(QStringLiteral(" ") + func));
        std::fflush(stdout);
    });
    return app.exec();
}
