/*
 * Pins down what WygenerujZapytanie makes of a request code and a parameter, both in its JSON
 * form, which returns an optional value, and in its text form, which returns a QString. The data
 * functions feed rows of codes, inputs and expected output to the test function of the same name.
 * Success is read from two places: the returned body and the log, which must stay empty when a
 * body comes back and hold a single ERROR_APP line when none does. The log recorder is one member
 * shared by the tests, so it is cleared between rows.
 */
#include "LogRecorder.h"
#include "RequestBodies.h"

#include <QtTest>

#include <climits>

using RequestBodies::WygenerujZapytanie;

namespace {
// Compared in full, so a change to the wording or the Polish letters in the builder has to be made
// here too.
const QString kNoBodyLine = QStringLiteral("ERROR! Nie wygenerowałem zapytania! Brak odpowiadającej wartośći.");

Json::Value parsed(const QByteArray &text)
{
    Json::Value v;
    // qFatal ends the whole run, because a typo in a fixture would otherwise pass for a result of
    // the code under test.
    if (!Json::parse(text, v))
        qFatal("fixture is not JSON: %s", text.constData());
    return v;
}
} // namespace

class tst_RequestBodies : public QObject {
    Q_OBJECT

    LogRecorder log_;

    // A failing QCOMPARE returns from this helper but not from the calling test, which goes on to
    // its next statement. The size is checked first because first() must not be called on an empty
    // list.
    void expectOnlyTheNoBodyLine()
    {
        QCOMPARE(log_.entries.size(), 1);
        QCOMPARE(log_.entries.first().Kind, QStringLiteral("ERROR_APP"));
        QCOMPARE(log_.entries.first().Message, kNoBodyLine);
    }

private slots:
    // Qt Test calls init before each data row as well, so an error line logged by one row can't be
    // counted in the next.
    void init() { log_.clear(); }

    // An empty golden text means no body.
    void buildsTheBodyOfEveryCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("parameter");
        QTest::addColumn<QString>("golden");

        const QByteArray p = R"({"id":7})";
        // The position in the array is the request code. A literal left out would leave a null
        // pointer at the end, which becomes an empty QString and reads as a code without a body. A
        // new code 59 means raising both this size and the loop bound below. Given {"id":7}, code
        // 5 puts it straight into argv, code 4 wraps it as [{"id":7}], code 1 drops it for [],
        // code 15 returns it as the whole body, and code 12 has a number as func.
        const char *golden[59] = {
            R"({"id":7})",
            R"({"func":"getUsersGroup","argv":[]})",
            R"({"func":"getUsers","argv":[]})",
            R"({"func":"add_user_group","argv":[{"id":7}]})",
            R"({"func":"add_users","argv":[{"id":7}]})",
            R"({"func":"master_update_user","argv":{"id":7}})",
            R"({"func":"deleteUsers","argv":{"id":7}})",
            R"({"func":"masterUserAuthentication","argv":{"id":7}})",
            R"({"func":"getSettingsServer","argv":[]})",
            R"({"func":"update_user_group","argv":{"id":7}})",
            R"({"func":"delete_user_groups","argv":{"id":7}})",
            R"({"func":"get_all_sources","argv":{"id":7}})",
            R"({"func":126,"argv":{"id":7}})",
            R"({"func":111,"argv":{"id":7}})",
            R"({"func":116,"argv":{"id":7}})",
            R"({"id":7})",
            R"({"id":7})",
            R"({"id":7})",
            R"({"func":"get_all_objects","argv":{"id":7}})",
            R"({"func":"get_all_sources","argv":{"id":7}})",
            R"({"func":"getUserDevicesObjects","argv":{"id":7}})",
            R"({"func":"getUserDevicesGroups","argv":{"id":7}})",
            R"({"func":"editUserDeviceObjects","argv":{"id":7}})",
            R"({"func":"editUserDeviceGroups","argv":{"id":7}})",
            R"({"func":"changeServerName","argv":{"id":7}})",
            R"({"func":"changeServerAvatar","argv":{"id":7}})",
            R"({"func":"getAllVariables","argv":{"id":7}})",
            R"({"func":"getVirtualObjectsVariables","argv":{"id":7}})",
            R"({"func":"updateVirtualObject","argv":{"id":7}})",
            R"({"func":"editVirtualObjects","argv":{"id":7}})",
            R"({"id":7})",
            R"({"func":"editVirtualVariable","argv":{"id":7}})",
            R"({"func":"get_files_alocation","argv":{"id":7}})",
            R"({"func":"saveSynopsisGraph","argv":{"id":7}})",
            R"({"func":"delete_static_file","argv":{"id":7}})",
            R"({"func":"get_static_file","argv":{"id":7}})",
            R"({"func":"edit_static_file","argv":{"id":7}})",
            "",
            R"({})",
            R"({"func":"add_source","argv":{"id":7}})",
            R"({"id":7})",
            R"({"func":"get_objects_default_locations","argv":{"id":7}})",
            R"({"func":"set_objects_default_locations","argv":[{"id":7}]})",
            R"({"func":"get_all_layers_list","argv":{"id":7}})",
            R"({"id":7})",
            R"({"func":"get_default_manage_groups","argv":{"id":7}})",
            R"({"func":"get_default_manage_groups_and_objects","argv":{"id":7}})",
            R"({"func":"add_default_manage_group","argv":{"id":7}})",
            R"({"func":"update_default_manage_group","argv":{"id":7}})",
            R"({"func":"delete_default_manage_group","argv":{"id":7}})",
            R"({"func":"edit_default_manage_objects__T","argv":{"id":7}})",
            R"({"func":"assign_objects_to_user_group__T","argv":{"id":7}})",
            R"({"func":"get_assign_objects_to_user_group","argv":{"id":7}})",
            R"({"func":"get_users_avatar_thumbnail","argv":{"id":7}})",
            R"({"func":"get_users_group_avatar_thumbnail","argv":{"id":7}})",
            R"({"id":7})",
            R"({"func":"get_layer_adds","argv":[{"id":7}]})",
            R"({"id":7})",
            R"({"func":"add_alocation_layer","argv":[{"id":7}]})",
        };
        // The row name is the code itself, so a failure in row 42 points at golden[42].
        for (int code = 0; code < 59; ++code)
            QTest::addRow("%d", code) << code << p << QString::fromUtf8(golden[code]);

        // Other parameters where the form matters: ignored, wrapped, or a list as argv.
        QTest::newRow("1 ignores a list") << 1 << QByteArray("[1,2]") << R"({"func":"getUsersGroup","argv":[]})";
        QTest::newRow("8 ignores null") << 8 << QByteArray("null") << R"({"func":"getSettingsServer","argv":[]})";
        QTest::newRow("38 ignores a list") << 38 << QByteArray("[1]") << "{}";
        // The list counts as one argument, so [] becomes [[]]; appending its items instead would
        // give a plain [].
        QTest::newRow("4 wraps a list") << 4 << QByteArray("[]") << R"({"func":"add_users","argv":[[]]})";
        // Unlike code 4, the list becomes argv itself, with no extra level.
        QTest::newRow("11 device list") << 11 << QByteArray("[]") << R"({"func":"get_all_sources","argv":[]})";
        QTest::newRow("26 all variables") << 26 << QByteArray("[]") << R"({"func":"getAllVariables","argv":[]})";
        QTest::newRow("32 synopsis files") << 32 << QByteArray(R"(["synopsis"])")
                                           << R"({"func":"get_files_alocation","argv":["synopsis"]})";
        // Both ids stay together in one inner list: [3,5] goes out as [[3,5]].
        QTest::newRow("56 layer ids") << 56 << QByteArray("[3,5]") << R"({"func":"get_layer_adds","argv":[[3,5]]})";
        QTest::newRow("37 with a list") << 37 << QByteArray("[]") << "";
    }
    void buildsTheBodyOfEveryCode()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, parameter);
        QFETCH(QString, golden);

        const std::optional<Json::Value> body = WygenerujZapytanie(code, parsed(parameter));
        // An empty golden can't be mistaken for a real body, since the shortest JSON expected here
        // is {}.
        if (golden.isEmpty()) {
            QVERIFY(!body);
            expectOnlyTheNoBodyLine();
        } else {
            // Returns on an empty optional, so the dereference below is reached with a value in
            // it.
            QVERIFY(body);
            // Comparing text rather than values also fixes the member order, func before argv, and
            // the compact form.
            QCOMPARE(Json::writeText(*body), golden);
            QVERIFY(log_.entries.isEmpty());
        }
    }

    // Ready bodies go out as the caller built them: order, nesting, text and numbers kept.
    void passesReadyBodiesUnchanged_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("0 list") << 0 << QByteArray("[]");
        QTest::newRow("15 device") << 15
                                   << QByteArray(R"({"ip":"10.0.0.5","port":502,"name":"Pompownia Łąka","alt":null})");
        // Having z before a shows that keys are not sorted. 2.5 and -0.125 have exact binary
        // forms, so their text does not depend on rounding.
        QTest::newRow("30 settings") << 30 << QByteArray(R"({"z":1,"a":{"y":[2.5,true],"b":-0.125},"m":"ż"})");
        QTest::newRow("44 login") << 44
                                  << QByteArray(R"({"username":"jan","password":"0cc175b9c0f1b6a831c399e269772661","send_data":true})");
        // JSON null is still a body: the optional has to hold a value here, unlike for code 37.
        QTest::newRow("57 null") << 57 << QByteArray("null");
    }
    void passesReadyBodiesUnchanged()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, body);

        const Json::Value given = parsed(body);
        const std::optional<Json::Value> out = WygenerujZapytanie(code, given);
        QVERIFY(out);
        QVERIFY(*out == given);
        // Compared with the input bytes, so a new row must be written the way the writer prints
        // it, without spaces between tokens.
        QCOMPARE(Json::writeUtf8(*out), body);
        QVERIFY(log_.entries.isEmpty());
    }

    void givesNoBodyOutsideTheTable_data()
    {
        QTest::addColumn<int>("code");
        // The golden table covers 0 to 58, so 59 and -1 are its nearest neighbours outside; the
        // int limits would expose arithmetic on the code that overflows.
        QTest::newRow("59") << 59;
        QTest::newRow("-1") << -1;
        QTest::newRow("INT_MIN") << INT_MIN;
        QTest::newRow("INT_MAX") << INT_MAX;
    }
    void givesNoBodyOutsideTheTable()
    {
        QFETCH(int, code);
        QVERIFY(!WygenerujZapytanie(code, parsed(R"({"id":7})")));
        expectOnlyTheNoBodyLine();
        // The lookup has to agree with the builder about which codes exist.
        QVERIFY(!RequestBodies::findRequestCode(code));
    }

    // Only code 0 has a text body; the file GET uses it with an empty text.
    void textBodies_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0 empty") << 0 << QString() << QString();
        // The trailing x makes this invalid JSON, so the row passes only if the text is handed
        // through without parsing.
        QTest::newRow("0 text") << 0 << QStringLiteral("{\"a\":\"ż\"} x") << QStringLiteral("{\"a\":\"ż\"} x");
        QTest::newRow("1") << 1 << QStringLiteral("{}") << QString();
        // The same code yields a body through the JSON overload, as the rows above show, but none
        // through the text overload.
        QTest::newRow("15 passed in JSON form") << 15 << QStringLiteral("{}") << QString();
        QTest::newRow("37") << 37 << QString() << QString();
        QTest::newRow("-1") << -1 << QStringLiteral("x") << QString();
    }
    void textBodies()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, expected);

        const QString out = WygenerujZapytanie(code, text);
        QCOMPARE(out, expected);
        // An empty result is ambiguous: row "0 empty" succeeds with the same empty string that a
        // refused code returns. The log is what tells them apart.
        if (code == 0)
            QVERIFY(log_.entries.isEmpty());
        else
            expectOnlyTheNoBodyLine();
    }
};

// A core application is enough here, as nothing opens a window.
QTEST_GUILESS_MAIN(tst_RequestBodies)
#include "tst_requestbodies.moc"
