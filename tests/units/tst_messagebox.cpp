/*
 * Checks static helpers of TServerFunctions: turning a message box answer into true or false,
 * formatting a percentage, reading a JSON member, mixing a random colour and probing a TCP port.
 * Message boxes go through a replaceable service, so a fake can give the answer and record what
 * would have been shown. The other helpers are called directly with values, random draws or real
 * local sockets. Apart from the locale, which is set once for the whole run, the tests do not
 * depend on one another.
 */
#include "FakeMessageBoxes.h"
#include "SerwerFunkcje.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QTcpServer>
#include <QtTest>

#include <set>

class tst_MessageBox : public QObject {
    Q_OBJECT
private slots:
    // Polish writes the decimal sign as a comma, so a locale-aware conversion would produce "33,33
    // %" and fail the percentage rows.
    void initTestCase()
    {
        // The percentage text must keep "." whatever the user's locale.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }

    void komunikatAnswers_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<MessageBoxAnswer>("answer");
        QTest::addColumn<bool>("result");
        const int question = MB_ICONQUESTION | MB_OKCANCEL; // 33
        const int yesNo = MB_TOPMOST | MB_ICONQUESTION | MB_YESNO;
        QTest::newRow("33 OK") << question << MessageBoxAnswer::Ok << true;
        QTest::newRow("33 Cancel") << question << MessageBoxAnswer::Cancel << false;
        // Closing the box without choosing counts as a refusal where a Cancel or No button exists.
        // With a lone OK button it counts as true, as the rows for 16 show.
        QTest::newRow("33 closed") << question << MessageBoxAnswer::Closed << false;
        // The casts to int keep the data equal to the declared column type, which Qt Test compares
        // at run time.
        QTest::newRow("16 OK") << int(MB_ICONERROR) << MessageBoxAnswer::Ok << true;
        QTest::newRow("16 closed") << int(MB_ICONERROR) << MessageBoxAnswer::Closed << true;
        QTest::newRow("warning top-most closed") << int(MB_TOPMOST | MB_ICONWARNING)
                                                 << MessageBoxAnswer::Closed << true;
        QTest::newRow("yes/no Yes") << yesNo << MessageBoxAnswer::Yes << true;
        QTest::newRow("yes/no No") << yesNo << MessageBoxAnswer::No << false;
        QTest::newRow("yes/no closed") << yesNo << MessageBoxAnswer::Closed << false;
        // A box that could not be shown is false even with a single OK button, so a caller can
        // tell it from one that was closed.
        QTest::newRow("16 not shown") << int(MB_ICONERROR) << MessageBoxAnswer::NotShown << false;
        QTest::newRow("33 not shown") << question << MessageBoxAnswer::NotShown << false;
    }
    void komunikatAnswers()
    {
        QFETCH(int, style);
        QFETCH(MessageBoxAnswer, answer);
        QFETCH(bool, result);
        FakeMessageBoxes boxes;
        boxes.answer(answer);
        QCOMPARE(TServerFunctions::Komunikat(QStringLiteral("Pytanie"),
                                             QStringLiteral("Czy usunąć <b>grupę</b>?"), style),
                 result);
        const QList<FakeMessageBoxes::Box> shown = boxes.boxes();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, QStringLiteral("Pytanie"));
        // The markup has to arrive unchanged; neither escaping nor stripping is expected on the
        // way to the service.
        QCOMPARE(shown[0].text, QStringLiteral("Czy usunąć <b>grupę</b>?"));
        QCOMPARE(shown[0].style, style);
        QVERIFY(!shown[0].systemPlacement);
    }

    void komunikatWithoutServiceIsFalse()
    {
        // Kept so that the service can be put back for the tests that follow.
        IMessageBoxService *previous = MessageBoxes::service();
        MessageBoxes::setService(nullptr);
        QVERIFY(!TServerFunctions::Komunikat(QStringLiteral("Błąd"), QStringLiteral("x"), MB_ICONERROR));
        MessageBoxes::setService(previous);
    }

    void zwrocProcent_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("third") << 1 << 3 << 0 << "33 %";
        QTest::newRow("third, 2 decimals") << 1 << 3 << 2 << "33.33 %";
        // 5 of 4 would be 125 %, so the result is capped at 100 before it is formatted.
        QTest::newRow("above the maximum") << 5 << 4 << 0 << "100 %";
        QTest::newRow("above the maximum, 2 decimals") << 5 << 4 << 2 << "100.00 %";
        // Ties go to the even neighbour: 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and
        // gives 38. Rounding halves up would give 13 in the first case.
        QTest::newRow("12.5 to even") << 1 << 8 << 0 << "12 %";
        QTest::newRow("37.5 to even") << 3 << 8 << 0 << "38 %";
        QTest::newRow("12.5 kept with a decimal") << 1 << 8 << 1 << "12.5 %";
        QTest::newRow("whole") << 4 << 4 << 0 << "100 %";
        QTest::newRow("nothing yet") << 0 << 1000 << 1 << "0.0 %";
        // Multiplying this value by 100 in a 32-bit int would overflow, so the calculation needs a
        // wider type.
        QTest::newRow("sizes near the int limit") << 1073741824 << 2147483647 << 0 << "50 %";
        // A maximum of 0 must not lead to a division; the result is zero with the requested number
        // of decimals.
        QTest::newRow("maximum 0") << 7 << 0 << 0 << "0 %";
        QTest::newRow("maximum 0, 2 decimals") << 0 << 0 << 2 << "0.00 %";
    }
    void zwrocProcent()
    {
        QFETCH(int, current);
        QFETCH(int, maximum);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(TServerFunctions::ZwrocProcent(current, maximum, quint8(decimals)), text);
    }

    void checkIsExistsOrAdd_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("present") << QByteArray("{\"id\":3,\"access_master\":\"ab12\"}")
                                 << QByteArray("access_master") << QByteArray("\"ab12\"");
        QTest::newRow("object value") << QByteArray("{\"a\":{\"b\":[1,2]}}") << QByteArray("a")
                                      << QByteArray("{\"b\":[1,2]}");
        QTest::newRow("missing") << QByteArray("{\"id\":3}") << QByteArray("access_master")
                                 << QByteArray("null");
        // A missing member and one that holds null give the same result, so a caller cannot tell
        // them apart by the returned value.
        QTest::newRow("held null") << QByteArray("{\"access_master\":null}")
                                   << QByteArray("access_master") << QByteArray("null");
        // The array contains the field's name as an element, which must not be mistaken for a
        // member.
        QTest::newRow("not an object") << QByteArray("[\"access_master\"]")
                                       << QByteArray("access_master") << QByteArray("null");
    }
    void checkIsExistsOrAdd()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, value);
        Json::Value object;
        QVERIFY(Json::parse(json, object));
        // Bound by reference, so the object has to stay alive and unchanged for as long as the
        // result is used.
        const Json::Value &found =
            TServerFunctions::CheckIsExistsOrAdd(object, std::string_view(field.constData()));
        QCOMPARE(QByteArray::fromStdString(Json::write(found)), value);
        // Works as a text comparison because the inputs are already in the compact form the writer
        // produces. Spaces in a new row would make it fail.
        QCOMPARE(QByteArray::fromStdString(Json::write(object)), json); // nothing added
    }

    void generateRandomColor_data()
    {
        // Bounds of red, green and blue: (0 + mix) / 2 and (255 + mix) / 2.
        QTest::addColumn<quint32>("mix");
        QTest::addColumn<QList<int>>("low");
        QTest::addColumn<QList<int>>("high");
        QTest::newRow("white") << quint32(0x00FFFFFF) << QList<int>{127, 127, 127}
                               << QList<int>{255, 255, 255};
        QTest::newRow("black") << quint32(0) << QList<int>{0, 0, 0} << QList<int>{127, 127, 127};
        // Red 200 gives 100 to 227, green 0 gives 0 to 127, and blue 101 gives 50 to 178, with
        // halves cut off by integer division.
        QTest::newRow("red 200, green 0, blue 101") << TColor::fromRgb(200, 0, 101).Value
                                                    << QList<int>{100, 0, 50}
                                                    << QList<int>{227, 127, 178};
    }
    void generateRandomColor()
    {
        QFETCH(quint32, mix);
        QFETCH(QList<int>, low);
        QFETCH(QList<int>, high);
        std::set<quint32> seen;
        // Start at the opposite ends, so the first colour drawn replaces both.
        QList<int> lowest{255, 255, 255}, highest{0, 0, 0};
        for (int i = 0; i < 4000; ++i) {
            const TColor c = TServerFunctions::GenerateRandomColor(TColor(mix));
            // The top byte lies outside the three colour components and must stay 0.
            QCOMPARE(c.Value >> 24, 0u);
            const int parts[3] = {c.red(), c.green(), c.blue()};
            for (int k = 0; k < 3; ++k) {
                lowest[k] = qMin(lowest[k], parts[k]);
                highest[k] = qMax(highest[k], parts[k]);
            }
            seen.insert(c.Value);
        }
        // The observed range must lie within the bounds but need not reach them, so an unlucky
        // series of draws cannot fail the test.
        for (int k = 0; k < 3; ++k) {
            QVERIFY2(lowest[k] >= low[k] && highest[k] <= high[k],
                     qPrintable(QStringLiteral("component %1: %2..%3").arg(k).arg(lowest[k]).arg(highest[k])));
        }
        QVERIFY(seen.size() > 100); // random, not a constant
    }

    void isTCPPortOpen()
    {
        QTcpServer listening;
        // Without a port number the system picks a free one. The probe can connect although the
        // test never accepts, because the system completes connections to a listening socket by
        // itself.
        QVERIFY(listening.listen(QHostAddress::LocalHost));
        const int openPort = listening.serverPort();
        // Taken while the first server is still listening, so the two ports differ. After the
        // close nothing listens on this one.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const int closedPort = closed.serverPort();
        closed.close();

        QVERIFY(TServerFunctions::isTCPPortOpen(openPort, "127.0.0.1"));
        QVERIFY(!TServerFunctions::isTCPPortOpen(closedPort, "127.0.0.1"));
        QVERIFY(!TServerFunctions::isTCPPortOpen(openPort, "localhost")); // no name look-up
        QVERIFY(!TServerFunctions::isTCPPortOpen(openPort, "::1"));       // IPv4 only
        // Cut down to 16 bits, this number would be openPort again and the probe would succeed.
        // The range has to be checked before the conversion.
        QVERIFY(!TServerFunctions::isTCPPortOpen(openPort + 65536, "127.0.0.1"));

        // An address that never answers is given up after the time-out.
        QElapsedTimer clock;
        clock.start();
        // The limit of 200 ms is passed in explicitly. The bound on the clock is much wider, to
        // leave room for a slow machine.
        QVERIFY(!TServerFunctions::isTCPPortOpen(9, "192.0.2.1", 200));
        QVERIFY(clock.elapsed() < 3000);
    }
};

QTEST_GUILESS_MAIN(tst_MessageBox)
#include "tst_messagebox.moc"
