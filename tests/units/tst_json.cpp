/*
 * Checks the JSON layer the requests and answers pass through: writing, parsing, reading members
 * by target type, masking secrets, and handing over the rows of a long list one at a time. Writing
 * is compared as text, so key order and number format count. Reading either converts a value or
 * throws JsonError, with RelaxedNulls as the one exception, for null. The last tests compare the
 * streaming parser with the plain one, which serves as the reference.
 */
#include "Json.h"
#include "JsonRows.h"

#include <QtTest>

#include <clocale>
#include <cmath>

class tst_Json : public QObject {
    Q_OBJECT
private slots:
    void writesCompactBody()
    {
        Json::Object o;
        o.emplace("func", "getUsers");
        o.emplace("argv", Json::Array());
        QCOMPARE(Json::write(o), std::string(R"({"func":"getUsers","argv":[]})"));
    }

    // Numbers keep at most 15 significant digits, without trailing zeros. One third ends after
    // fifteen threes, and the 18-digit value is rounded to 1.23456789012346e+17. An exponent
    // appears when the number is too large for 15 digits or smaller than 0.0001.
    void writesNumbersInGeneralFormat_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("tenth") << 0.1 << "0.1";
        QTest::newRow("1e20") << 1e20 << "1e+20";
        QTest::newRow("third") << 1.0 / 3.0 << "0.333333333333333";
        QTest::newRow("negative zero") << -0.0 << "-0";
        QTest::newRow("18 digits") << 123456789012345678.0 << "1.23456789012346e+17";
        QTest::newRow("integral") << 52.0 << "52";
        QTest::newRow("small") << 0.00001 << "1e-05";
        QTest::newRow("coordinate") << 18.6466384 << "18.6466384";
    }
    void writesNumbersInGeneralFormat()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(Json::write(Json::Value(value))), text);
    }

    void numbersIgnoreTheLocale()
    {
        bool comma = false;
        for (const char *name : {"pl_PL.UTF-8", "pl_PL.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
            // setlocale gives null for a locale that is not installed, so the list is tried until
            // one with a decimal comma is found.
            if (setlocale(LC_ALL, name) && std::string(localeconv()->decimal_point) == ",") {
                comma = true;
                break;
            }
        }
        const std::string text = Json::formatNumber(2.5);
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the comma locale set for the tests that follow.
        setlocale(LC_ALL, "C");
        QCOMPARE(text, std::string("2.5"));
        if (!comma)
            QSKIP("no locale with a decimal comma is installed: checked in the C locale only");
    }

    // The keys z, a, m are not in alphabetical order, so an object that sorted its keys would
    // write a different text.
    void keepsKeyOrderAndUtf8ThroughParseAndWrite()
    {
        // moc misreads escapes inside raw strings, so these use plain literals.
        const std::string text = "{\"z\":1,\"a\":{\"y\":[true,null,\"Zażółć gęślą jaźń\"],\"b\":-7},\"m\":\"\\\"\\\\\\n\"}";
        Json::Value v;
        QVERIFY(Json::parse(text, v));
        QCOMPARE(Json::write(v), text);
        QCOMPARE(Json::toText(v.at("a").at("y").at(2)), QStringLiteral("Zażółć gęślą jaźń"));
    }

    void refusesBrokenText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << QByteArray(R"({"err":null,"results":[)");
        QTest::newRow("trailing") << QByteArray("{} x");
        // 0x5B is the opening bracket. The text is refused as unclosed in any case; the row shows
        // that 10000 levels end in a false and not in an exhausted stack.
        QTest::newRow("deep") << QByteArray(10000, char(0x5B));
    }
    void refusesBrokenText()
    {
        QFETCH(QByteArray, text);
        Json::Value v;
        QVERIFY(!Json::parse(text, v));
        QVERIFY(v.is_null());
    }

    void escapesControlCharacters()
    {
        QCOMPARE(Json::write(Json::Value("a\x01" "b\t")), std::string(R"("a\u0001b\t")"));
    }

    void readsMembersByTargetType()
    {
        Json::Value v;
        QVERIFY(Json::parse(R"({"t":"x","n":12,"s":"34","d":2.5,"big":300,"b":true,"z":0,"nul":null})", v));
        QCOMPARE(Json::readText(v, "t"), QStringLiteral("x"));
        QCOMPARE(Json::readText(v, "n"), QStringLiteral("12"));
        QCOMPARE(Json::readText(v, "d"), QStringLiteral("2.5"));
        QCOMPARE(Json::readInt(v, "n"), 12);
        QCOMPARE(Json::readInt(v, "s"), 34);
        // Only the low eight bits are kept: 300 - 256 is 44.
        QCOMPARE(Json::readByte(v, "big"), quint8(44));
        QCOMPARE(Json::readBool(v, "b"), true);
        QCOMPARE(Json::readBool(v, "n"), true);
        QCOMPARE(Json::readBool(v, "z"), false);
        QCOMPARE(Json::readReal(v, "d"), 2.5);
        QVERIFY_THROWS_EXCEPTION(Json::JsonError, Json::readText(v, "absent"));
        QVERIFY_THROWS_EXCEPTION(Json::JsonError, Json::readInt(v, "t"));
        // A fraction is refused rather than rounded, although the same member reads well as text
        // and as a real number.
        QVERIFY_THROWS_EXCEPTION(Json::JsonError, Json::readInt(v, "d"));
        QVERIFY_THROWS_EXCEPTION(Json::JsonError, Json::readInt(v, "nul"));
        QVERIFY_THROWS_EXCEPTION(Json::JsonError, Json::member(Json::Value(3), "t"));

        // A card mask keeps the bits of a negative Int32; texts may carry a "+".
        QCOMPARE(Json::toUInt(Json::Value(-1)), 0xFFFFFFFFu);
        QCOMPARE(Json::toUInt(Json::Value("+4294967295")), 0xFFFFFFFFu);
        // Written as a subtraction because 2147483648 alone doesn't fit a 32-bit int.
        QCOMPARE(Json::toInt(Json::Value("-2147483648")), qint32(-2147483647 - 1));
        QCOMPARE(Json::toReal(Json::Value("+2.5")), 2.5);
        // These two lines mark the accepted range from outside: -2147483648 up to 4294967295.
        QVERIFY_THROWS_EXCEPTION(Json::JsonError, Json::toUInt(Json::Value(4294967296LL)));
        QVERIFY_THROWS_EXCEPTION(Json::JsonError, Json::toUInt(Json::Value(-2147483649LL)));
        // The text has to be a number to its last character: a trailing space, a sign alone and an
        // empty text are all refused.
        QVERIFY_THROWS_EXCEPTION(Json::JsonError, Json::toInt(Json::Value("12 ")));
        QVERIFY_THROWS_EXCEPTION(Json::JsonError, Json::toInt(Json::Value("+")));
        QVERIFY_THROWS_EXCEPTION(Json::JsonError, Json::toReal(Json::Value("")));
    }

    // While a RelaxedNulls object exists, null reads as the empty value of the target type. A
    // member that is absent still throws, so the guard covers null only. The inner block ends its
    // life before the last two checks.
    void relaxedNullsHoldOnlyWhileTheGuardLives()
    {
        Json::Value v;
        QVERIFY(Json::parse(R"({"nul":null})", v));
        {
            Json::RelaxedNulls relaxed;
            QCOMPARE(Json::readText(v, "nul"), QString());
            QCOMPARE(Json::readInt(v, "nul"), 0);
            QCOMPARE(Json::readBool(v, "nul"), false);
            QCOMPARE(Json::readReal(v, "nul"), 0.0);
            QVERIFY_THROWS_EXCEPTION(Json::JsonError, Json::readInt(v, "absent"));
        }
        QVERIFY(!Json::RelaxedNulls::active());
        QVERIFY_THROWS_EXCEPTION(Json::JsonError, Json::readText(v, "nul"));
    }

    // Unlike the reading functions, these don't throw on a value of another type; a text that is
    // no number or a null just compares as unequal. Letter case counts.
    void comparesValuesWithConstants()
    {
        QVERIFY(Json::equalsNumber(Json::Value("1"), 1));
        QVERIFY(Json::equalsNumber(Json::Value(1), 1));
        QVERIFY(!Json::equalsNumber(Json::Value("x"), 1));
        QVERIFY(Json::equalsText(Json::Value("DELETE"), u"DELETE"));
        QVERIFY(Json::equalsText(Json::Value(-1), u"-1"));
        QVERIFY(!Json::equalsText(Json::Value("delete"), u"DELETE"));
        QVERIFY(!Json::equalsText(Json::Value(nullptr), u"DELETE"));
    }

    // True only for an object or list with content; a text is not counted as having members,
    // whatever its length.
    void hasMembers()
    {
        Json::Value v;
        QVERIFY(Json::parse(R"([{},[],{"a":1},[0],"s",null])", v));
        const auto &a = v.get_array();
        QVERIFY(!Json::hasMembers(a[0]));
        QVERIFY(!Json::hasMembers(a[1]));
        QVERIFY(Json::hasMembers(a[2]));
        QVERIFY(Json::hasMembers(a[3]));
        QVERIFY(!Json::hasMembers(a[4]));
        QVERIFY(!Json::hasMembers(a[5]));
    }

    // The value under a secret key is replaced as a whole, also when it is an object, as with psk
    // here. The eight stars tell nothing of its length or type, and the other keys and their order
    // stay.
    void masksSecretsAtAnyDepth()
    {
        Json::Value v;
        QVERIFY(Json::parse(
            R"({"username":"jan","password":"abc","results":{"ticket":"t0k","list":[{"access_master":"md5","psk":{"x":1},"name":"ok"}]}})",
            v));
        QCOMPARE(Json::writeText(Json::masked(v)),
                 QStringLiteral(R"({"username":"jan","password":"********","results":{"ticket":"********","list":[{"access_master":"********","psk":"********","name":"ok"}]}})"));
    }

    // The text ends inside a list, so it can't be parsed and the masking has to work on the
    // characters. One value holds an escaped quote, and the spaces around the colons vary. What
    // follows the secrets has to survive.
    void masksSecretsInBrokenText()
    {
        const QString t = QStringLiteral("{\"password\":\"tajne\\\"x\",\"ticket\": \"abc\", \"access_master\":\"md5\","
                                         "\"psk\" :\"klucz\",\"a\":[");
        const QString m = Json::maskedText(t);
        QVERIFY(!m.contains(QStringLiteral("tajne")));
        QVERIFY(!m.contains(QStringLiteral("abc")));
        QVERIFY(!m.contains(QStringLiteral("md5")));
        QVERIFY(!m.contains(QStringLiteral("klucz")));
        QVERIFY(m.contains(QStringLiteral("\"a\":[")));
    }

    // Streaming the rows and putting them back gives the tree a plain parse gives.
    void streamsTheRowsOfTheResultsList_data()
    {
        // Only a list directly under the top-level key is streamed. A results key deeper down, or
        // one inside a row, is ordinary content, which is why "results before err" counts 1 row.
        // In the other cases the rows stay in the envelope and the callback is not called.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("streamed");
        QTest::addColumn<int>("rows");
        QTest::newRow("objects") << QByteArray(R"({"err":null,"results":[{"a":1,"b":{"c":[1,2]}},{"a":"ł"}],"z":3})")
                                 << true << 2;
        QTest::newRow("scalars and lists")
            << QByteArray(R"({"results":[1,"x",null,true,2.5,-3,18446744073709551615,[],[[1]],{}]})") << true << 10;
        QTest::newRow("results before err") << QByteArray(R"({"results":[{"r":[{"results":[9]}]}],"err":{"code":"E"}})")
                                            << true << 1;
        QTest::newRow("empty list") << QByteArray(R"({"err":null,"results":[]})") << true << 0;
        QTest::newRow("results null") << QByteArray(R"({"err":null,"results":null})") << false << 0;
        QTest::newRow("results an object") << QByteArray(R"({"results":{"results":[1]}})") << false << 0;
        QTest::newRow("nested results only") << QByteArray(R"({"x":{"results":[1,2]}})") << false << 0;
        QTest::newRow("top-level list") << QByteArray(R"([{"results":[1]}])") << false << 0;
        // Strings this long can reach a parser in pieces, which then have to be joined both in a
        // row and in the envelope.
        QTest::newRow("long strings") << QByteArray("{\"results\":[\"" + QByteArray(20000, 'q') + "\"],\"k\":\"" +
                                                    QByteArray(5000, 'w') + "\"}")
                                      << true << 1;
    }
    void streamsTheRowsOfTheResultsList()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, streamed);
        QFETCH(int, rows);
        Json::Array got;
        Json::Value envelope;
        bool wasStreamed = false;
        QVERIFY(Json::parseStreamingRows(text.toStdString(), "results", [&](const Json::Value &r) { got.push_back(r); },
                                         envelope, wasStreamed));
        QCOMPARE(wasStreamed, streamed);
        QCOMPARE(int(got.size()), rows);
        Json::Value whole;
        QVERIFY(Json::parse(text, whole));
        if (streamed) {
            // The envelope keeps an empty list under the key. It holds the place, so putting the
            // rows back doesn't move the key and the two texts can be compared.
            QVERIFY(envelope.at("results").as_array().empty());
            envelope.as_object()["results"] = got;
        }
        QCOMPARE(Json::write(envelope), Json::write(whole));
    }

    void streamingRefusesBrokenText_data()
    {
        QTest::addColumn<QByteArray>("text");
        // The first row is complete before the text breaks off, so a caller may already have
        // received rows when false comes back.
        QTest::newRow("cut inside a row") << QByteArray(R"({"results":[{"a":1},{"a":)");
        QTest::newRow("trailing garbage") << QByteArray(R"({"results":[1]} x)");
        QTest::newRow("empty") << QByteArray();
        // The brackets are all closed, so only a limit on depth can refuse this text.
        QTest::newRow("too deep") << QByteArray("{\"results\":[" + QByteArray("[").repeated(300) + QByteArray("]").repeated(300) + "]}");
    }
    void streamingRefusesBrokenText()
    {
        QFETCH(QByteArray, text);
        // Starts as a number, so the null found afterwards has to come from the failed parse.
        Json::Value envelope = 1;
        bool streamed = false;
        std::string error;
        QVERIFY(!Json::parseStreamingRows(text.toStdString(), "results", [](const Json::Value &) {}, envelope, streamed,
                                          &error));
        QVERIFY(envelope.is_null());
        QVERIFY(!error.empty());
    }
};

// Needs no GUI, so only a core application object is made.
QTEST_GUILESS_MAIN(tst_Json)
#include "tst_json.moc"
