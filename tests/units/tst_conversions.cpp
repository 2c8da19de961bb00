/*
 * Tests the static conversion helpers of TServerFunctions: bits, byte buffers, device text,
 * colours, hexadecimal digits, dates, JSON arrays, streams and hashes. Most tests are tables,
 * where a function ending in _data supplies inputs with expected results and its namesake runs
 * once for each row. Most helpers depend on their arguments alone. Where one shows a box, writes
 * to the log or reads a setting, the test puts in a recorder or a test value before the call.
 * Malformed input is expected to raise TConversionError in several helpers, while others answer
 * with an empty or default value, and the rows fix which does which.
 */
#include "LogRecorder.h"
#include "MessageBoxService.h"
#include "ProgramFolder.h"
#include "ServiceConfig.h"
#include "SerwerFunkcje.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

using F = TServerFunctions;

namespace {

// QByteArray::fromHex() skips characters that are not hexadecimal digits, so a typing slip in a
// row gives shorter data and no error.
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// Records every box and answers OK.
class RecordingBoxes : public IMessageBoxService {
public:
    struct Box {
        QString title, text;
        int style;
    };
    QList<Box> shown;
    // The last parameter is left unnamed and is not recorded, so no test can check it.
    MessageBoxAnswer show(const QString &title, const QString &text, int style, bool) override
    {
        shown.append({title, text, style});
        return MessageBoxAnswer::Ok;
    }
};

} // namespace

class tst_Conversions : public QObject {
    Q_OBJECT
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        // Set once for the whole class; the folder lives as long as the test object.
        ProgramFolder::setRoot(home.path());
    }

    // --- bits -----------------------------------------------------------

    void bitOperations_data()
    {
        QTest::addColumn<qint32>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("state");
        QTest::addColumn<qint32>("result");
        QTest::newRow("set bit 0") << 0 << 0 << true << 1;
        QTest::newRow("clear bit 3") << 0xF << 3 << false << 0x7;
        // Bit 31 is the sign of a qint32, so the expected value is the lowest negative number.
        QTest::newRow("set the sign bit") << 0 << 31 << true << qint32(0x80000000u);
        QTest::newRow("clear the sign bit") << -1 << 31 << false << 0x7FFFFFFF;
        // 33 modulo 32 is 1, so bit 1 is set and the value becomes 2.
        QTest::newRow("index modulo 32") << 0 << 33 << true << 2;
        QTest::newRow("set an already set bit") << 4 << 2 << true << 4;
    }
    void bitOperations()
    {
        QFETCH(qint32, value);
        QFETCH(int, index);
        QFETCH(bool, state);
        QFETCH(qint32, result);
        // The bit functions change their argument in place, so each way of setting the bit starts
        // from its own copy.
        qint32 put = value;
        F::PutBit(put, quint8(index), state);
        QCOMPARE(put, result);
        qint32 direct = value;
        state ? F::SetBit(direct, quint8(index)) : F::ClearBit(direct, quint8(index));
        QCOMPARE(direct, result);
        // Reads the bit back from the expected result. In the row with index 33 this shows that
        // GetBit() wraps the index as well.
        QCOMPARE(F::GetBit(quint32(result), quint8(index)), state);
    }

    void binaryTextAndFlags()
    {
        // The text has 32 digits whatever the value: 5 is 29 zeros and "101".
        QCOMPARE(F::IntToBinString(5), QString(29, u'0') + QStringLiteral("101"));
        QCOMPARE(F::IntToBinString(0x80000000u), QStringLiteral("1") + QString(31, u'0'));
        QCOMPARE(F::IntToBool(1), true);
        // Only 1 counts as true here, unlike in a C++ conversion, where 2 and -1 would be true
        // too.
        QCOMPARE(F::IntToBool(2), false);
        QCOMPARE(F::IntToBool(-1), false);
        QCOMPARE(F::BoolToInt(true), 1);
        // The casts pick the overload for numbers, which follows the same rule: 1 gives the filled
        // square and 2 a space. The overload for bool is checked below.
        QCOMPARE(F::ZwrocYes(quint8(1)), QChar(u'\u25A0'));
        QCOMPARE(F::ZwrocYes(quint8(2)), QChar(u' '));
        QCOMPARE(F::ZwrocYes(true), QChar(u'\u25A0'));
        QCOMPARE(F::ZwrocYes(false), QChar(u' '));
    }

    // --- byte buffers ---------------------------------------------------

    void serialNumber_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("week");
        QTest::addColumn<QString>("text");
        // Year, number and week are padded to 2, 5 and 2 digits: 19, 00123 and 07 join to
        // "190012307".
        QTest::newRow("padded") << 19 << 123 << 7 << "190012307";
        QTest::newRow("largest") << 99 << 65535 << 99 << "996553599";
        // A part that outgrows its width would shift the others, so the whole text becomes "---".
        QTest::newRow("week of three digits") << 19 << 123 << 100 << "---";
        QTest::newRow("year of three digits") << 255 << 1 << 1 << "---";
    }
    void serialNumber()
    {
        QFETCH(int, year);
        QFETCH(int, number);
        QFETCH(int, week);
        QFETCH(QString, text);
        QCOMPARE(F::bytesToSerialNumber(quint8(year), quint16(number), quint8(week)), text);
    }

    void wordAndMacAddress()
    {
        // The first argument is the high byte: 0x12 and 0x34 give 0x1234.
        QCOMPARE(F::bytesToWord(0x12, 0x34), quint16(0x1234));
        // The buffer holds the address back to front, so byte 0 is printed last.
        QCOMPARE(F::getMACAddressInStringFromTIdBytes(hex("010203040506")), QStringLiteral("06:05:04:03:02:01"));
        QCOMPARE(F::getMACAddressInStringFromTIdBytes(hex("0a0b0c0d0eff")), QStringLiteral("FF:0E:0D:0C:0B:0A"));
        // A buffer one byte short or one byte long gives empty text, not a partial address.
        QCOMPARE(F::getMACAddressInStringFromTIdBytes(hex("0102030405")), QString());
        QCOMPARE(F::getMACAddressInStringFromTIdBytes(hex("01020304050607")), QString());
    }

    void partOfBuffer_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("finish");
        QTest::addColumn<QByteArray>("part");
        // Start 0 with finish 0 is a special case that means everything, so this pair can't be
        // used to ask for the first byte alone.
        QTest::newRow("both 0: whole buffer") << 0 << 0 << hex("1011121314");
        // Both ends count: positions 1 to 3 of 10 11 12 13 14 are 11 12 13.
        QTest::newRow("inner range inclusive") << 1 << 3 << hex("111213");
        QTest::newRow("single byte") << 4 << 4 << hex("14");
        QTest::newRow("finish past the end is clamped") << 3 << 99 << hex("1314");
        // Start -5 becomes 0 while finish stays 1, which leaves the bytes 10 and 11.
        QTest::newRow("negative start is clamped") << -5 << 1 << hex("1011");
        QTest::newRow("range after the end") << 7 << 9 << QByteArray();
        QTest::newRow("finish before start") << 3 << 2 << QByteArray();
    }
    void partOfBuffer()
    {
        QFETCH(int, start);
        QFETCH(int, finish);
        QFETCH(QByteArray, part);
        QCOMPARE(F::getPartOfTIdbytesBuffer(hex("1011121314"), start, finish), part);
    }

    void meaningfulLength_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<quint32>("length");
        // The fillers are 00 and FF. A run of four ends the data even when more bytes follow, so
        // the 43 at the end is not counted.
        QTest::newRow("run of four fillers ends the data") << hex("41420000000043") << 2u;
        QTest::newRow("single filler inside") << hex("410042") << 3u;
        QTest::newRow("trailing FF") << hex("4142ff") << 2u;
        // A run of three with data after it is still part of the data, so all 5 bytes count.
        QTest::newRow("three fillers inside count as data") << hex("4100000042") << 5u;
        // 00 and FF count towards the same run: 00 FF 00 FF makes four, and the length stops at 1.
        QTest::newRow("mixed fillers form one run") << hex("4100ff00ff43") << 1u;
        // At the end of the buffer a shorter run is cut too, so three zeros after 41 leave a
        // length of 1.
        QTest::newRow("three trailing fillers") << hex("41000000") << 1u;
        QTest::newRow("no fillers") << hex("414243") << 3u;
        QTest::newRow("only fillers") << hex("ff00") << 0u;
        QTest::newRow("empty") << QByteArray() << 0u;
    }
    void meaningfulLength()
    {
        QFETCH(QByteArray, data);
        QFETCH(quint32, length);
        QCOMPARE(F::GetLengthOfTIdBytes(data), length);
    }

    void deviceText_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("finish");
        QTest::addColumn<QString>("text");
        // With language 1, B3 is a Polish letter, while 94 and AD are device signs outside the
        // usual code page: Δ and ³.
        QTest::newRow("Polish letters and device signs") << hex("b3948cad41") << 0 << 1 << 0 << QStringLiteral("łΔŚ³A");
        // Byte B3 is 179. The letter table depends on the language, but the sign at 94 is the same
        // here as in the Polish row.
        QTest::newRow("179 stays itself outside Polish") << hex("b394") << 0 << 2 << 0 << QStringLiteral("\u00B3Δ");
        QTest::newRow("Czech letters") << hex("8ac8e89e") << 0 << 4 << 0 << QStringLiteral("ŠČčž");
        QTest::newRow("Polish table not used for Czech") << hex("b3") << 0 << 4 << 0 << QStringLiteral("\u00B3");
        // Start 0 with finish 0 again means the whole buffer, and here the text also ends at a run
        // of four fillers.
        QTest::newRow("whole range stops at filler") << hex("414200000000ff43") << 0 << 3 << 0 << QStringLiteral("AB");
        // An explicit range is taken as it is: positions 1 and 2 are 00 and 42. The expected text
        // is built from a QChar because a plain literal would end at the null character.
        QTest::newRow("explicit range keeps fillers") << hex("41004243") << 1 << 1 << 2 << (QString(QChar(u'\0')) + u'B');
        // 60000 still fits the quint16 parameter and is cut back to the last byte.
        QTest::newRow("range past the end is clamped") << hex("414243") << 1 << 1 << 60000 << QStringLiteral("BC");
        QTest::newRow("range after the end") << hex("414243") << 5 << 1 << 9 << QString();
        QTest::newRow("finish before start") << hex("414243") << 2 << 1 << 1 << QString();
        // The rows use languages 1 to 4. The values just outside, 0 and 5, give empty text even
        // for a plain letter.
        QTest::newRow("language 0") << hex("41") << 0 << 0 << 0 << QString();
        QTest::newRow("language 5") << hex("41") << 0 << 5 << 0 << QString();
    }
    void deviceText()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, start);
        QFETCH(int, language);
        QFETCH(int, finish);
        QFETCH(QString, text);
        QCOMPARE(F::TIdBytesToString(data, quint16(start), quint8(language), quint16(finish)), text);
    }

    void bytesFromHexFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("box");
        // The bytes come out in reverse order, last field first, which is the order that
        // getMACAddressInStringFromTIdBytes() turns back into the same text.
        QTest::newRow("reversed") << "01:02:0A" << 3 << ":" << hex("0a0201") << QString();
        // Characters after the second in a field are ignored: "01x" is read as 01 and "02yy" as
        // 02.
        QTest::newRow("only the first two characters") << "01x:02yy" << 2 << ":" << hex("0201") << QString();
        QTest::newRow("lower case digits") << "aa:bb" << 2 << ":" << hex("bbaa") << QString();
        QTest::newRow("fewer fields read than present") << "01:02:03" << 2 << ":" << hex("0201") << QString();
        QTest::newRow("other separator collects nothing") << "01-02" << 2 << "-" << QByteArray() << QString();
        // The first empty field stops the reading. The byte already read is returned, the 03 after
        // the gap is not, and one box names the position.
        QTest::newRow("empty second field") << "01::03" << 3 << ":" << hex("01")
                                            << QStringLiteral("Druga z liczb w polu \"MAC\" jest pusta.");
        // A missing field is treated like an empty one: five fields are present, six were asked
        // for, so the sixth is reported.
        QTest::newRow("too few fields") << "01:02:03:04:05" << 6 << ":" << hex("0504030201")
                                        << QStringLiteral("Szósta z liczb w polu \"MAC\" jest pusta.");
        // The sixth position is still named by a word, the seventh by its number.
        QTest::newRow("seventh field is numbered") << "01:02:03:04:05:06" << 7 << ":" << hex("060504030201")
                                                   << QStringLiteral("7 z liczb w polu \"MAC\" jest pusta.");
        QTest::newRow("empty text") << "" << 1 << ":" << QByteArray()
                                    << QStringLiteral("Pierwsza z liczb w polu \"MAC\" jest pusta.");
    }
    void bytesFromHexFields()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, separator);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, box);
        RecordingBoxes boxes;
        // The service is used through a plain pointer to this local object, so it may stay set
        // only while the object lives.
        MessageBoxes::setService(&boxes);
        const QByteArray got = F::WycisgnijBajtyZTekstuZDwukropkami(text, QStringLiteral("MAC"), quint8(count), separator.at(0));
        // Taken back before the checks, because a failing QCOMPARE leaves the function at once and
        // would leave the pointer aimed at a destroyed object.
        MessageBoxes::setService(nullptr);
        QCOMPARE(got, bytes);
        QCOMPARE(boxes.shown.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(boxes.shown.at(0).text, box);
            QCOMPARE(boxes.shown.at(0).style, int(MB_ICONWARNING));
        }
    }

    void bytesFromHexFieldsFailures()
    {
        // A malformed field is the caller's to report.
        QVERIFY_THROWS_EXCEPTION(TConversionError, F::WycisgnijBajtyZTekstuZDwukropkami(QStringLiteral("01:G2"), QStringLiteral("MAC"), 2, u':'));
        // A field of one digit is refused as well; it is not read as 02.
        QVERIFY_THROWS_EXCEPTION(TConversionError, F::WycisgnijBajtyZTekstuZDwukropkami(QStringLiteral("01:2"), QStringLiteral("MAC"), 2, u':'));
        // Without a box service an empty field still ends the reading.
        QCOMPARE(F::WycisgnijBajtyZTekstuZDwukropkami(QStringLiteral("01::03"), QStringLiteral("MAC"), 3, u':'), hex("01"));
    }

    // --- device texts, colours, hexadecimal digits ----------------------

    void deviceTexts()
    {
        QCOMPARE(F::getDeviceType(20), QStringLiteral("ZQ-20"));
        QCOMPARE(F::getDeviceType(55), QStringLiteral("ZQ-55"));
        // 21 and 56 sit right beside known types, which shows that the numbers are matched one by
        // one and not as a range.
        QCOMPARE(F::getDeviceType(21), QStringLiteral("-"));
        QCOMPARE(F::getDeviceType(56), QStringLiteral("-"));
        // A negative number counts as present too, so the rule is not "greater than zero".
        QCOMPARE(F::getIsConfigString(-3), QStringLiteral("Pobrana"));
        QCOMPARE(F::getIsConfigString(0), QStringLiteral("Brak"));
    }

    void htmlToColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("colour");
        // The number holds red in the lowest byte and blue in the third, the reverse of the text:
        // "#FF0000" is 0x0000FF, or 255.
        QTest::newRow("pure red") << "#FF0000" << 255u;
        QTest::newRow("blue in the third byte") << "#0000FF" << 0xFF0000u;
        // 00, 93 and 7F are red, green and blue, which gives 0x7F9300.
        QTest::newRow("lower case digits") << "#00937f" << 0x7F9300u;
        QTest::newRow("first character not examined") << "x123456" << 0x563412u;
        // The default passed by the test is (0, 147, 255). 147 is 0x93, so its value is 0xFF9300.
        QTest::newRow("empty gives the default") << "" << 0xFF9300u;
    }
    void htmlToColor()
    {
        QFETCH(QString, text);
        QFETCH(quint32, colour);
        QCOMPARE(F::HtmlToColor(text, TColor::fromRgb(0, 147, 255)).Value, colour);
    }

    void htmlToColorRefuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short form") << "#F00";
        QTest::newRow("name") << "red";
        QTest::newRow("not hexadecimal") << "#GG0000";
        QTest::newRow("too long") << "#FF00000";
        // An ordinary number parser would accept "-1" as a pair, and " 0" in the next row, so
        // these rows require every character to be a hexadecimal digit.
        QTest::newRow("sign inside") << "#-10000";
        QTest::newRow("space inside") << "#FF 000";
    }
    void htmlToColorRefuses()
    {
        QFETCH(QString, text);
        // The default colour stands in only for empty text; wrong text raises an error instead of
        // falling back to it.
        QVERIFY_THROWS_EXCEPTION(TConversionError, F::HtmlToColor(text, TColor()));
    }

    void colorToHtml()
    {
        QCOMPARE(F::ColorToHtml(TColor::fromRgb(0, 0, 255)), QStringLiteral("#0000FF"));
        // Each part is padded to two digits, so 0x0A gives "0A", and the letters are upper case.
        QCOMPARE(F::ColorToHtml(TColor::fromRgb(0x0A, 0xB0, 0x0C)), QStringLiteral("#0AB00C"));
        // 0x123456 becomes "#563412" and is read back to the same number, so the two functions
        // agree on the byte order.
        QCOMPARE(F::HtmlToColor(F::ColorToHtml(TColor(0x123456)), TColor()).Value, 0x123456u);
    }

    void hexToDec()
    {
        QCOMPARE(F::HexToDec(QStringLiteral("0A")), quint8(10));
        QCOMPARE(F::HexToDec(QStringLiteral("FF")), quint8(255));
        // Only the first two characters are read: "a0" is 160, and the rest is not checked.
        QCOMPARE(F::HexToDec(QStringLiteral("a0xyz")), quint8(160));
        QVERIFY_THROWS_EXCEPTION(TConversionError, F::HexToDec(QStringLiteral("7")));
        // Empty text is an error here, while HtmlToColor() answers it with its default.
        QVERIFY_THROWS_EXCEPTION(TConversionError, F::HexToDec(QString()));
        QVERIFY_THROWS_EXCEPTION(TConversionError, F::HexToDec(QStringLiteral("1G")));
    }

    // --- text helpers ---------------------------------------------------

    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("empty middle part") << "a,,b" << QStringList{"a", "", "b"};
        QTest::newRow("spaces stay") << " a , b" << QStringList{" a ", " b"};
        // A delimiter at the end opens one more part, which is empty.
        QTest::newRow("trailing delimiter") << "a," << QStringList{"a", ""};
        QTest::newRow("no delimiter") << "abc" << QStringList{"abc"};
        // Empty text is the exception: the list has no parts, not one empty part.
        QTest::newRow("empty text gives no parts") << "" << QStringList();
    }
    void split()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, parts);
        // The list starts with an entry in it to show that Split() replaces the content and does
        // not append.
        QStringList list{QStringLiteral("left over")};
        F::Split(u',', text, list);
        QCOMPARE(list, parts);
    }

    void searchesInTexts()
    {
        const QStringList svg{QStringLiteral("<svg>"), QStringLiteral("<text id=\"var_12\"/>"), QStringLiteral("<text id=\"var_1\"/>")};
        // The result is the index of the first line that contains the text. The quotes keep
        // "var_1" from matching inside "var_12".
        QCOMPARE(F::GetLineOfStringFromTStrings(svg, QStringLiteral("id=\"var_1\"")), 2);
        QCOMPARE(F::GetLineOfStringFromTStrings(svg, QStringLiteral("var_1")), 1);
        QCOMPARE(F::GetLineOfStringFromTStrings(svg, QStringLiteral("var_3")), -1);
        QCOMPARE(F::GetLineOfStringFromTStrings(QStringList(), QStringLiteral("x")), -1);
        QCOMPARE(F::getCountOfCharInString(u';', QStringLiteral("a;b;;c")), 3);
        // Counts like the function above, but takes the text first and the character second.
        QCOMPARE(F::IleZnakowWStringu(QStringLiteral("a;b;;c"), u';'), 3);
        QCOMPARE(F::getStringIfExists(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a"));
        QCOMPARE(F::getStringIfExists(QString(), QStringLiteral("b")), QStringLiteral("b"));
    }

    void attributeValues_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("xmlValue");
        QTest::addColumn<QString>("strValue");
        QTest::newRow("viewBox") << "<svg viewBox=\"0 0 640 480\" width=\"640\">" << "viewBox" << "0 0 640 480" << "0 0 640 480";
        QTest::newRow("no viewBox") << "<svg width=\"640\">" << "viewBox" << "" << "";
        // The two readers differ when the closing quote is missing: XMLValueOfKey() returns the
        // rest of the text, GetValueOfKeyInStr() returns nothing.
        QTest::newRow("no closing quote") << "<svg height=\"480" << "height" << "480" << "";
        QTest::newRow("key at the end") << "<svg height" << "height" << "" << "";
        QTest::newRow("empty data") << "" << "width" << "" << "";
    }
    void attributeValues()
    {
        QFETCH(QString, data);
        QFETCH(QString, key);
        QFETCH(QString, xmlValue);
        QFETCH(QString, strValue);
        // The order of the arguments differs too: data then key here, key then data in the next
        // call.
        QCOMPARE(F::XMLValueOfKey(data, key), xmlValue);
        QCOMPARE(F::GetValueOfKeyInStr(key, data), strValue);
    }

    void asciiFilter()
    {
        // CR, LF, tab and the bytes from 0x80 up are removed; the space, "~" and 0x7F stay.
        QCOMPARE(F::StripNonAsciiExceptCRLF(QByteArray("a\r\nb\t\x7f\x80\xb3 ~")), QByteArray("ab\x7f ~"));
        QCOMPARE(F::StripNonAsciiExceptCRLF(QByteArray()), QByteArray());
    }

    void otherAsciiChars_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("other");
        QTest::newRow("Polish letter") << QStringLiteral("Zał") << true;
        QTest::newRow("plain ASCII") << QStringLiteral("Hello ~!") << false;
        QTest::newRow("empty") << QString() << false;
        // Line breaks count as other characters, so only text on a single line can pass as plain.
        QTest::newRow("line break") << QStringLiteral("a\r\nb") << true;
        QTest::newRow("outside every code page") << QStringLiteral("\u20AC") << true;
        // 127 is the upper edge of what still counts as plain.
        QTest::newRow("character 127") << QStringLiteral("\u007F") << false;
    }
    void otherAsciiChars()
    {
        QFETCH(QString, text);
        QFETCH(bool, other);
        QCOMPARE(F::IsOtherASCIIChars(text), other);
    }

    void sqlDate()
    {
        QCOMPARE(F::FormatSQLDate(QStringLiteral("2024-03-05")), QStringLiteral("05.03.2024"));
        // A time zone after the ten characters of the date is ignored.
        QCOMPARE(F::FormatSQLDate(QStringLiteral("2024-03-05+01:00")), QStringLiteral("05.03.2024"));
        QVERIFY_THROWS_EXCEPTION(TConversionError, F::FormatSQLDate(QStringLiteral("2024-13-01")));
        // The output format is not accepted as input, so a date can't be converted twice.
        QVERIFY_THROWS_EXCEPTION(TConversionError, F::FormatSQLDate(QStringLiteral("05.03.2024")));
        QVERIFY_THROWS_EXCEPTION(TConversionError, F::FormatSQLDate(QString()));
    }

    // --- JSON arrays and streams ----------------------------------------

    void jsonArrays()
    {
        // Each character becomes its UTF-16 number: "ł" is U+0142, which is 322.
        QCOMPARE(F::getStringInJSONStringArray(QStringLiteral("Ał")), QStringLiteral("[65,322]"));
        // Empty text gives an empty string, not "[]". The byte version below does the same.
        QCOMPARE(F::getStringInJSONStringArray(QString()), QString());
        QCOMPARE(F::getTIdBytesInJSONStringArray(hex("00ff41")), QStringLiteral("[0,255,65]"));
        QCOMPARE(F::getTIdBytesInJSONStringArray(QByteArray()), QString());

        Json::Value v;
        QVERIFY(Json::parse("[1,256,65,-1]", v));
        // Each number is cut to its low byte: 256 becomes 00 and -1 becomes FF.
        QCOMPARE(F::getTIdBytesFromJSONString(v.as_array()), hex("010041ff"));
        QCOMPARE(F::getTIdBytesFromJSONString(Json::Array()), QByteArray());
        QVERIFY(Json::parse("[1,true]", v));
        // A bool is not taken as a number, so the whole call fails.
        QVERIFY_THROWS_EXCEPTION(Json::JsonError, F::getTIdBytesFromJSONString(v.as_array()));
    }

    void streams()
    {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        buffer.write("xy");
        F::writeStrToStream(QStringLiteral("Ał"), buffer);
        // Two bytes per character, low byte first, written at the current position: "A" is 41 00
        // and "ł" is 42 01. No length or end mark is added.
        QCOMPARE(buffer.data(), QByteArray("xy") + hex("41004201"));
        // Reading starts at the current position too, so the buffer is moved back to just behind
        // "xy".
        buffer.seek(2);
        QCOMPARE(F::writeStreamToStr(buffer), QStringLiteral("Ał"));

        // An odd last byte is no character.
        QBuffer odd;
        odd.setData(hex("410042"));
        odd.open(QIODevice::ReadOnly);
        QCOMPARE(F::writeStreamToStr(odd), QStringLiteral("A"));

        QBuffer ascii;
        ascii.setData(hex("4142b300"));
        ascii.open(QIODevice::ReadOnly);
        ascii.seek(1);
        // One byte per character, from position 1 to the end. The zero byte is kept as a
        // character.
        QCOMPARE(F::writeStreamToASCIIStr(ascii), QStringLiteral("B\u00B3") + QChar(u'\0'));
        // The first call read everything, so a second one finds nothing and gives empty text.
        QCOMPARE(F::writeStreamToASCIIStr(ascii), QString());
    }

    // --- MD5 and the password hash --------------------------------------

    void md5_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digest");
        QTest::newRow("empty") << QString() << "D41D8CD98F00B204E9800998ECF8427E";
        QTest::newRow("abc") << "abc" << "900150983CD24FB0D6963F7D28E17F72";
        // The digest is taken over the UTF-8 bytes, so letters outside ASCII count as two bytes
        // each here.
        QTest::newRow("UTF-8 bytes") << QStringLiteral("Zażółć") << "F1607CD9ABC293D131AF748F41DC9556";
    }
    void md5()
    {
        QFETCH(QString, text);
        QFETCH(QString, digest);
        QCOMPARE(F::MD5StringToString(text), digest);
    }

    void passwordHash()
    {
        // The result depends on this setting, so the digests below hold only for this suffix.
        ServiceConfig::setForTest(ServiceConfig::Key::PasswordSuffix, QStringLiteral("4821"));
        QCOMPARE(F::PasswordHash(QStringLiteral("Tajne!1")), QStringLiteral("8db54c8efed00cfa8735c95b1882edf3"));
        // A change of case in one letter gives another hash. Unlike MD5StringToString(), this
        // function writes its digits in lower case.
        QCOMPARE(F::PasswordHash(QStringLiteral("tajne!1")), QStringLiteral("7c2c9c71c297ce46762defb52608b404"));
        // The same password gives the same hash each time, so nothing random goes into it.
        QCOMPARE(F::PasswordHash(QStringLiteral("Tajne!1")), F::PasswordHash(QStringLiteral("Tajne!1")));
    }

    void passwordHashWithoutSuffix()
    {
        LogRecorder log;
        // An empty suffix stays set after this test; passwordHash() sets its own value and so
        // doesn't depend on the order.
        ServiceConfig::setForTest(ServiceConfig::Key::PasswordSuffix, QString());
        const QString hash = F::PasswordHash(QStringLiteral("Tajne!1"));
        // Without the suffix no hash is made at all, so an empty result has to be treated as a
        // failure.
        QCOMPARE(hash, QString());
        QCOMPARE(log.entries.size(), 1);
        QCOMPARE(log.entries.at(0).Kind, QStringLiteral("ERROR_APP"));
        // The log entry names the setting that is needed but must not contain the password.
        QVERIFY(log.entries.at(0).Message.contains(QStringLiteral("password_suffix")));
        QVERIFY(!log.entries.at(0).Message.contains(QStringLiteral("Tajne")));
    }
};

QTEST_GUILESS_MAIN(tst_Conversions)
#include "tst_conversions.moc"
