/*
 * Checks the texts that stand for a variable on the synopsis, and the small parsers for names,
 * units, counter digits, element IDs and font data. getStringToShowAtSynopsis() finds the variable
 * by its ID through the global DB, so init() points DB at a member of the test and cleanup()
 * empties the table and clears the pointer. The parsers get all they need as arguments. The mode
 * number decides what is shown: the live value, a sample, the coordinates, the number, the name or
 * the unit.
 */
#include "LogRecorder.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"

#include <QtTest>

using F = TServerFunctions;

// Needed so that a whole TVariable can be a column in the test table and be read back by QFETCH.
Q_DECLARE_METATYPE(TVariable)

namespace {

// The defaults describe an active variable whose number, 10, is clear of the special low numbers,
// so a row names only what it is about. The ID is 7 for all of them.
TVariable variable(quint8 typ, const QString &value, const QString &unit, qint32 noumber = 10, quint8 attribute = 0,
                   quint8 active = 1)
{
    TVariable v;
    v.ID = 7;
    v.Typ = typ;
    v.Value = value;
    v.UnitName = unit;
    v.Noumber = noumber;
    v.Attribute = attribute;
    v.IsActive = active;
    return v;
}

} // namespace

class tst_DisplayTexts : public QObject {
    Q_OBJECT
    TDB db;

private slots:
    // DB points at a member here, not at an object of its own, so cleanup() sets it to null and
    // must not delete it.
    void init() { DB = &db; }
    void cleanup()
    {
        db.SerwerTablicaZmiennych.clear();
        DB = nullptr;
    }

    void textOnSynopsis_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<TVariable>("var");
        QTest::addColumn<QString>("text");
        // State labels are kept in the unit text as value%label pairs with bars between them.
        const QString states = QStringLiteral("0%Wył|1%Zał");

        QTest::newRow("0: inactive") << 0 << variable(5, "21.5", "°C", 10, 0, 0) << "";
        QTest::newRow("0: value and unit") << 0 << variable(5, "21.5", "°C") << "21.5 °C";
        // Number 3 hides the unit, although the same variable with number 10 shows it.
        QTest::newRow("0: low number shows the value alone") << 0 << variable(5, "21.5", "°C", 3) << "21.5";
        QTest::newRow("0: kinds 0-3 show the value alone") << 0 << variable(3, "1", "°C") << "1";
        QTest::newRow("0: no unit") << 0 << variable(5, "21.5", "  ") << "21.5";
        // After an "@", the part behind "%" is the unit, so "Energia@x%kWh" leaves "kWh".
        QTest::newRow("0: unit hidden after %") << 0 << variable(5, "3", "Energia@x%kWh") << "3 kWh";
        // Kind 4 with attribute 3 turns the unit into a list of labels, and the value 1 picks
        // "Zał".
        QTest::newRow("0: state label") << 0 << variable(4, "1", states, 10, 3) << "Zał";
        // The value is compared as an integer, so "01" finds the label for 1.
        QTest::newRow("0: state value normalised") << 0 << variable(4, "01", states, 10, 3) << "Zał";
        // A state that has no label is shown as its raw value.
        QTest::newRow("0: state without label") << 0 << variable(4, "2", states, 10, 3) << "2";
        // Without a bar the text is not read as a list, so even a matching pair gives the raw
        // value.
        QTest::newRow("0: state labels without bar") << 0 << variable(4, "1", "1%Zał", 10, 3) << "1";
        QTest::newRow("0: state labels trimmed") << 0 << variable(4, "0", "  0%Wył|1%Zał ", 10, 3) << "Wył";

        // Mode 1 shows a sample instead of the live value: the value 5 appears in none of these
        // rows.
        QTest::newRow("1: kinds 0-3 show the unit") << 1 << variable(2, "5", "V") << "V";
        QTest::newRow("1: kinds 0-3 without unit") << 1 << variable(0, "5", "") << "1";
        // Numbers 1 to 3 have fixed samples that take precedence over the one for kind 4.
        QTest::newRow("1: number 1") << 1 << variable(4, "5", "r", 1) << "2017 r";
        // The space before the unit stays even when the unit is empty.
        QTest::newRow("1: number 2") << 1 << variable(4, "5", "", 2) << "11.08 ";
        QTest::newRow("1: number 3") << 1 << variable(4, "5", "h", 3) << "23.59 h";
        // The sample is the first label in the list, whatever the value: the value is 1, yet "Wył"
        // is shown.
        QTest::newRow("1: first state label") << 1 << variable(4, "1", states, 10, 3) << "Wył";
        QTest::newRow("1: state labels without bar") << 1 << variable(4, "1", "0%Wył", 10, 3) << "";
        QTest::newRow("1: kind 4") << 1 << variable(4, "5", "kWh") << "123.456 kWh";
        QTest::newRow("1: kind 5") << 1 << variable(5, "5", "°C") << "123.45 °C";
        QTest::newRow("1: kind 13") << 1 << variable(13, "5", "m") << "123 m";
        QTest::newRow("1: kind 7 ignores the unit") << 1 << variable(7, "5", "kWh") << "(A) 100 %";
        QTest::newRow("1: other kind") << 1 << variable(8, "5", "kWh") << "";

        // A row stores a copy, so the same variable can be changed and used again for the next
        // one.
        TVariable placed = variable(5, "5", "°C");
        placed.SynopsisX = 10.5;
        placed.SynopsisY = 20;
        QTest::newRow("2: coordinates") << 2 << placed << "(10.5;20)";
        placed.SynopsisX = -0.125;
        placed.SynopsisY = 1.0 / 3.0;
        // Coordinates are written with up to 15 significant digits and no padding, so -0.125 stays
        // short and a third is cut.
        QTest::newRow("2: fifteen digits") << 2 << placed << "(-0.125;0.333333333333333)";

        QTest::newRow("3: number") << 3 << variable(5, "5", "", 42) << "42";
        TVariable named = variable(5, "5", " °C@Temperatura ");
        named.DisplayName = QStringLiteral(" Temperatura@T1 ");
        // The name is what stands before "@", with the outer spaces removed.
        QTest::newRow("4: name") << 4 << named << "Temperatura";
        // Mode 5 treats the unit text as a name, so "°C" before the "@" is shown and not what
        // follows it.
        QTest::newRow("5: unit by the name rule") << 5 << named << "°C";
        QTest::newRow("unknown mode") << 6 << named << "";
    }
    void textOnSynopsis()
    {
        QFETCH(int, mode);
        QFETCH(TVariable, var);
        QFETCH(QString, text);
        // A default entry stands first, so the variable must be found by its ID and not by its
        // position.
        db.SerwerTablicaZmiennych = {TVariable(), var};
        QCOMPARE(F::getStringToShowAtSynopsis(mode, var.ID), text);
    }

    void missingVariableIsBlank()
    {
        db.SerwerTablicaZmiennych = {variable(5, "21.5", "°C")};
        QCOMPARE(F::getStringToShowAtSynopsis(0, 99), QString());
        // An unknown ID acts like a default variable: zero coordinates, number 0 and, in mode 1,
        // the sample "1" for kind 0 without a unit.
        QCOMPARE(F::getStringToShowAtSynopsis(2, 99), QStringLiteral("(0;0)"));
        QCOMPARE(F::getStringToShowAtSynopsis(3, 99), QStringLiteral("0"));
        QCOMPARE(F::getStringToShowAtSynopsis(1, 99), QStringLiteral("1"));
        DB = nullptr;
        // With no DB at all the answer is the same as for an unknown ID.
        QCOMPARE(F::getStringToShowAtSynopsis(3, 7), QStringLiteral("0"));
    }

    void stateValueThatIsNoInteger()
    {
        db.SerwerTablicaZmiennych = {variable(4, "1.5", QStringLiteral("0%Wył|1%Zał"), 10, 3)};
        LogRecorder log;
        const QString text = F::getStringToShowAtSynopsis(0, 7);
        // "1.5" can't be matched to a state, so the raw value is shown and the failure is logged
        // once; nothing is thrown to the caller.
        QCOMPARE(text, QStringLiteral("1.5"));
        QCOMPARE(log.entries.size(), 1);
        QCOMPARE(log.entries.at(0).Kind, QStringLiteral("ERROR_APP"));
        QCOMPARE(log.entries.at(0).Message, QStringLiteral("Nie udało mi się zwrócić teksut na synoptyke!"));
    }

    void namesAndUnits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("plain") << "  kWh " << "kWh" << "kWh" << "";
        // All three parts differ here: the unit follows "%", the name precedes "@", and the prefix
        // is everything after "@".
        QTest::newRow("at sign and percent") << "Moc@1%kW" << "kW" << "Moc" << "1%kW";
        QTest::newRow("at sign only") << "°C@T1" << "°C" << "°C" << "T1";
        // A "%" has its special meaning only after an "@"; here it belongs to the text.
        QTest::newRow("percent without at sign") << "50%" << "50%" << "50%" << "";
        QTest::newRow("trailing spaces kept in the prefix") << "Temp@P1  " << "Temp" << "Temp" << "P1  ";
        QTest::newRow("leading spaces shift the count") << "   T@P" << "T" << "T" << "P ";
        QTest::newRow("empty") << "" << "" << "" << "";
    }
    void namesAndUnits()
    {
        QFETCH(QString, text);
        QFETCH(QString, unit);
        QFETCH(QString, name);
        QFETCH(QString, prefix);
        QCOMPARE(F::getRealUnit(text), unit);
        QCOMPARE(F::getRealVariableName(text), name);
        QCOMPARE(F::getPrefixOfVariableName(text), prefix);
    }

    void counterDigits_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("digits");
        // Index 0 is the digit next to the point, so 123 is read from the right as 3, 2, 1, and
        // places beyond it give 0.
        QTest::newRow("integer part") << 0 << "123.456" << "3210";
        // The fraction is read from the left: 4, 5, 6, then 0.
        QTest::newRow("fraction part") << 1 << "123.456" << "4560";
        QTest::newRow("other mode with a point") << 2 << "123.456" << "0000";
        // A value without a point is read from the right in each mode, so "42" gives 2, 4, 0, 0.
        QTest::newRow("no point, any mode") << 1 << "42" << "2400";
        QTest::newRow("empty") << 0 << "" << "0000";
    }
    void counterDigits()
    {
        QFETCH(int, mode);
        QFETCH(QString, value);
        QFETCH(QString, digits);
        QString got;
        // Joins four positions into one string, so a row shows the order of the digits and the
        // zeros beyond them.
        for (int i = 0; i < 4; ++i)
            got += F::getCharOfValue(quint8(mode), value, i);
        QCOMPARE(got, digits);
        QCOMPARE(F::getCharOfValue(quint8(mode), value, -1), QStringLiteral("0"));
    }

    void variableIdOfElement()
    {
        QCOMPARE(F::getVariableIDAtSynopsis(QStringLiteral("var_12")), 12);
        // The ID is the text between the first and the second underscore.
        QCOMPARE(F::getVariableIDAtSynopsis(QStringLiteral("text_7_label")), 7);
        QCOMPARE(F::getVariableIDAtSynopsis(QString()), -1);
        // No underscore means no ID, and the answer is -1. An underscore without a number after it
        // raises an error instead, as checked below.
        QCOMPARE(F::getVariableIDAtSynopsis(QStringLiteral("var12")), -1);
        QVERIFY_THROWS_EXCEPTION(TConversionError, F::getVariableIDAtSynopsis(QStringLiteral("var_x")));
        QVERIFY_THROWS_EXCEPTION(TConversionError, F::getVariableIDAtSynopsis(QStringLiteral("var_")));
    }

    void fontFacts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("size");
        QTest::newRow("bold") << 1 << "bold" << true << 0;
        QTest::newRow("Bold is not bold") << 1 << "Bold" << false << 0;
        QTest::newRow("italic") << 2 << "italic" << true << 0;
        QTest::newRow("underline") << 3 << "underline" << true << 0;
        QTest::newRow("bold is no underline") << 3 << "bold" << false << 0;
        // The last two characters are cut off as the unit, which leaves 12.
        QTest::newRow("size with unit") << 4 << "12px" << false << 12;
        QTest::newRow("size of one digit") << 4 << "9" << false << 9;
        // The cut doesn't look at what it removes: "120" becomes "1".
        QTest::newRow("three digits lose two") << 4 << "120" << false << 1;
        // 23 is the size used when no number can be read, for empty text as well.
        QTest::newRow("not a number") << 4 << "abc" << false << 23;
        QTest::newRow("empty") << 4 << "" << false << 23;
        QTest::newRow("other kind") << 5 << "bold" << false << 0;
    }
    void fontFacts()
    {
        QFETCH(int, kind);
        QFETCH(QString, json);
        QFETCH(bool, flag);
        QFETCH(int, size);
        // Both functions run for every row: kinds 1 to 3 are answered by the bool one and kind 4
        // by the int one, while the other returns false or 0.
        QCOMPARE(F::ZwrocInformacjeOCzcionceBool(kind, json), flag);
        QCOMPARE(F::ZwrocInformacjeOCzcionceInt(kind, json), size);
    }
};

QTEST_GUILESS_MAIN(tst_DisplayTexts)
#include "tst_displaytexts.moc"
