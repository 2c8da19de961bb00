/*
 * Runs TMapAPI against a local FakeGeocoder, which gives prepared answers and records the targets,
 * user agents and arrival times of the requests. The tests compare the query addresses, what is
 * taken from an answer, the time limit, the need for a trusted certificate and the pacing of the
 * public service. Each test gets a new server, and init enters its address and CA file in
 * ServiceConfig. The waiting time and the default address are static members of TMapAPI, so
 * cleanup puts them back for the next test.
 */
#include "FakeGeocoder.h"
#include "LogRecorder.h"
#include "MapAPI.h"
#include "ProgramFolder.h"
#include "ServiceConfig.h"
#include "SerwerZaufanie.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

class TestGeocoding : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addresses_data();
    void addresses();
    void answers_data();
    void answers();
    void slowAnswerIsBounded();
    void untrustedServerGivesNothing();
    void publicServiceIsPacedAndNamed();

private:
    QTemporaryDir home;
    // Made anew by init for each test and data row, so the recorded requests start empty and can
    // be counted exactly.
    FakeGeocoder *fake = nullptr;
};

void TestGeocoding::init()
{
    ProgramFolder::setRoot(home.path());
    // The reload comes before the setForTest calls, so that the test's values are laid over a
    // fresh configuration and not the other way round.
    ServiceConfig::reload();
    SerwerZaufanie::WyczyscPamiec();
    fake = new FakeGeocoder(this);
    QVERIFY(fake->start());
    ServiceConfig::setForTest(ServiceConfig::Key::CaFile, fake->caPath());
    ServiceConfig::setForTest(ServiceConfig::Key::GeocodingUrl, fake->baseUrl());
    TMapAPI::CzasOczekiwania = 3000;
}

void TestGeocoding::cleanup()
{
    // Deleted here although it has a parent; otherwise the servers would stay until the test
    // object itself is destroyed.
    delete fake;
    fake = nullptr;
    TMapAPI::CzasOczekiwania = 10000;
    TMapAPI::DomyslnyAdresUslugi = QStringLiteral("https://nominatim.openstreetmap.org/");
    ProgramFolder::setRoot(QString());
}

void TestGeocoding::addresses_data()
{
    QTest::addColumn<bool>("structured");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QString>("expected");
    // The inputs are street, city and country. An empty one is left out together with its
    // parameter name.
    QTest::newRow("city and country") << true << QStringList{"", "Brzeg", "Polska"}
                                      << "search?format=json&city=Brzeg&country=Polska";
    // With no values the "&" after the format remains at the end, and the comparison expects it.
    QTest::newRow("all empty") << true << QStringList{"", "", ""} << "search?format=json&";
    QTest::newRow("street with blanks and letters") << true << QStringList{"Studnia S-1", "Łódź", ""}
                                                    << "search?format=json&street=Studnia%20S-1&city=%C5%81%C3%B3d%C5%BA";
    // "&" and "=" inside a value become %26 and %3D, so the whole input stays the street and no
    // second country appears.
    QTest::newRow("a value cannot add a parameter") << true << QStringList{"a&country=X", "", ""}
                                                    << "search?format=json&street=a%26country%3DX";
    // The free-text form differs from the structured one: no "search" path, the format given
    // twice, and blanks sent as "+" instead of %20. Letters are percent-encoded UTF-8 in both, so
    // "ó" is %C3%B3.
    QTest::newRow("three words") << false << QStringList{"Rynek Główny Kraków"}
                                 << "?format=json&addressdetails=1&q=Rynek+G%C5%82%C3%B3wny+Krak%C3%B3w&format=json";
}

void TestGeocoding::addresses()
{
    QFETCH(bool, structured);
    QFETCH(QStringList, input);
    QFETCH(QString, expected);
    // Free-text rows hold a single input; the further elements are read only in the structured
    // case.
    const QUrl u = structured ? TMapAPI::AdresZapytaniaStrukturalnego(input[0], input[1], input[2])
                              : TMapAPI::AdresZapytaniaTekstowego(input[0]);
    QCOMPARE(u.toString(QUrl::FullyEncoded), fake->baseUrl() + expected);
    // And it goes out exactly so.
    if (structured)
        TMapAPI().getGeoCodeFromText(input[0], input[1], input[2]);
    else
        TMapAPI().getGeoCodeFromKeyWord(input[0]);
    // Exactly one request may arrive, so a repeated or additional query would fail here.
    QCOMPARE(fake->targets.size(), 1);
    QCOMPARE(QString::fromLatin1(fake->targets.first()), QLatin1Char('/') + expected);
    QCOMPARE(fake->userAgents.value(0), QByteArray(TMapAPI::AgentUzytkownika));
}

void TestGeocoding::answers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("logged");
    // The result is the text of the first hit with its keys in the order received; the second hit
    // is ignored.
    QTest::newRow("first hit") << QByteArray(R"([{"lat":"50.86","lon":"17.46","boundingbox":["1","2","3","4"]},{"lat":"1"}])")
                               << 200 << R"({"lat":"50.86","lon":"17.46","boundingbox":["1","2","3","4"]})" << QString();
    QTest::newRow("empty list") << QByteArray("[]") << 200 << QString() << QString();
    QTest::newRow("empty hit") << QByteArray("[{}]") << 200 << QString() << QString();
    QTest::newRow("not a list") << QByteArray(R"({"lat":"1"})") << 200 << QString() << QString();
    QTest::newRow("malformed") << QByteArray("[{\"lat\":") << 200 << QString() << "getGeoCodeFromText - json";
    // The body is a valid empty list, so the logged error can come only from the status 503.
    QTest::newRow("error status") << QByteArray("[]") << 503 << QString() << "getGeoCodeFromText - http";
}

void TestGeocoding::answers()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, result);
    QFETCH(QString, logged);
    LogRecorder log;
    fake->body = body;
    fake->status = status;
    QCOMPARE(TMapAPI().getGeoCodeFromText(QString(), QStringLiteral("Brzeg"), QStringLiteral("Polska")), result);
    // An empty expectation means that the log is not examined, not that it must be empty.
    if (!logged.isEmpty())
        QVERIFY2(log.messages(QStringLiteral("ERROR_APP")).contains(logged), qPrintable(log.messages().join(QLatin1Char(10))));
    double lat = 0;
    if (!result.isEmpty()) {
        // The coordinates arrive as JSON strings, so "50.86" has to be turned into a number first.
        QVERIFY(LiczbaZWyniku(result, "lat", &lat));
        QCOMPARE(lat, 50.86);
    }
}

void TestGeocoding::slowAnswerIsBounded()
{
    LogRecorder log;
    fake->body = R"([{"lat":"1","lon":"2"}])";
    fake->delayMs = 5000;
    // The limit of 300 ms lies far below the server's delay of 5,000 ms. Returning within 2,000 ms
    // proves that the call gave up, with room left for a slow machine.
    TMapAPI::CzasOczekiwania = 300;
    QElapsedTimer t;
    t.start();
    QCOMPARE(TMapAPI().getGeoCodeFromKeyWord(QStringLiteral("Brzeg")), QString());
    QVERIFY(t.elapsed() < 2000);
    QVERIFY(log.messages(QStringLiteral("ERROR_APP")).contains(QStringLiteral("getGeoCodeFromKeyWord - http")));
}

void TestGeocoding::untrustedServerGivesNothing()
{
    // Without the CA file the server's certificate is unknown. The body holds a usable hit, so an
    // empty result means that the answer was not accepted.
    ServiceConfig::setForTest(ServiceConfig::Key::CaFile, QString());
    fake->body = R"([{"lat":"1","lon":"2"}])";
    QCOMPARE(TMapAPI().getGeoCodeFromText(QString(), QStringLiteral("Brzeg"), QString()), QString());
}

// The public service (here a local one in its place, on the same path form)
// gets one query a second, however they are asked for, and the program's own
// name; another service is asked at once, as before.
void TestGeocoding::publicServiceIsPacedAndNamed()
{
    // An empty setting makes TMapAPI fall back to DomyslnyAdresUslugi, which is what marks the
    // service as the public one.
    ServiceConfig::setForTest(ServiceConfig::Key::GeocodingUrl, QString());
    TMapAPI::DomyslnyAdresUslugi = fake->baseUrl();
    QCOMPARE(TMapAPI::AdresZapytaniaTekstowego(QStringLiteral("Brzeg")).toString(),
             fake->baseUrl() + QStringLiteral("?format=json&addressdetails=1&q=Brzeg&format=json"));
    fake->body = R"([{"lat":"1","lon":"2"}])";

    // Three at once, as a search and a click on "Szukaj" may ask.
    QNetworkAccessManager client;
    int answered = 0;
    for (int i = 0; i < 3; ++i)
        TMapAPI::Wyslij(client, TMapAPI::AdresZapytaniaStrukturalnego(QString::number(i), QString(), QString()),
                        QStringLiteral("test"), [&answered](bool error, const QByteArray &) { answered += !error; });
    // And one more through the waiting call.
    QCOMPARE(TMapAPI().getGeoCodeFromKeyWord(QStringLiteral("Brzeg")), QStringLiteral(R"({"lat":"1","lon":"2"})"));
    // Wyslij returns before the answers are in, and the paced queries take about three seconds in
    // all. The wait also keeps client and answered alive until the three callbacks have run.
    QVERIFY(QTest::qWaitFor([&] { return answered == 3; }, 5000));
    QCOMPARE(fake->arrivals.size(), 4);
    // Four arrivals give three gaps. The bound is 990 ms instead of 1,000 to allow for small timer
    // differences.
    for (int i = 1; i < fake->arrivals.size(); ++i)
        QVERIFY2(fake->arrivals[i] - fake->arrivals[i - 1] >= 990,
                 qPrintable(QStringLiteral("%1 ms").arg(fake->arrivals[i] - fake->arrivals[i - 1])));
    QCOMPARE(fake->targets.first(), QByteArray("/search?format=json&street=0"));
    for (const QByteArray &agent : fake->userAgents)
        QCOMPARE(agent, QByteArray("Kestrova/0.1.0.3"));

    // Another service: at once, with the browser's name.
    FakeGeocoder other;
    QVERIFY(other.start());
    ServiceConfig::setForTest(ServiceConfig::Key::GeocodingUrl, other.baseUrl());
    QElapsedTimer t;
    t.start();
    TMapAPI().getGeoCodeFromKeyWord(QStringLiteral("Brzeg"));
    TMapAPI().getGeoCodeFromKeyWord(QStringLiteral("Brzeg"));
    // Two queries one second apart could not finish within 900 ms, so this shows that no pacing
    // applies to a configured service.
    QVERIFY(t.elapsed() < 900);
    QCOMPARE(other.userAgents, (QList<QByteArray>{TMapAPI::AgentUzytkownika, TMapAPI::AgentUzytkownika}));
}

QTEST_MAIN(TestGeocoding)
#include "tst_geocoding.moc"
