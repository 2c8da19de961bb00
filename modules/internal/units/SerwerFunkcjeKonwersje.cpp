/*
 * Converts between raw device bytes, bits, colours, dates, number arrays and text, keeping no
 * changing state between calls. Helpers in the unnamed namespace handle the digits, the code pages
 * and the attribute search; the public methods add the range checks and decide how bad input ends.
 * A range outside a buffer is clamped or gives an empty result, while malformed digits, colours
 * and dates throw TConversionError. Some methods mirror each other and have to change together:
 * the MAC text and its bytes, and the stream writer and its reader.
 */
#include "SerwerFunkcjeKonwersje.h"

#include "Log.h"
#include "MessageBoxService.h"
#include "ServiceConfig.h"

#include <QCryptographicHash>
#include <QDate>
#include <QIODevice>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The modulo keeps the shift below 32, since shifting a 32-bit value by 32 or more is undefined.
// Index 33 therefore addresses bit 1.
quint32 bitMask(quint8 Index) { return 1u << (Index % 32); }

// Value of one hexadecimal digit, or -1.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// The byte written by two hexadecimal digits at `at`, or -1.
int hexByte(const QString &s, qsizetype at)
{
    // Both digits must lie inside the text, so a single last digit gives -1 just as a wrong
    // character does.
    if (at + 1 >= s.size())
        return -1;
    const int hi = hexDigit(s.at(at));
    const int lo = hexDigit(s.at(at + 1));
    if (hi < 0 || lo < 0)
        return -1;
    return hi * 16 + lo;
}

// The character of a device byte in the code page of `Jezyk` (1-4).
char16_t deviceChar(quint8 b, quint8 Jezyk)
{
    // The device's own signs, in every language.
    if (b == 148)
        return u'\u0394';
    if (b == 173)
        return u'\u00B3';
    // Only languages 1 and 4 have a table of their own. Bytes 148 and 173 have already returned
    // above, so an entry for them in a table would have no effect.
    if (Jezyk == 1) {
        switch (b) {
        case 140: return u'\u015A'; // Ś
        case 143: return u'\u0179'; // Ź
        case 156: return u'\u015B'; // ś
        case 159: return u'\u017A'; // ź
        case 163: return u'\u0141'; // Ł
        case 165: return u'\u0104'; // Ą
        case 175: return u'\u017B'; // Ż
        case 179: return u'\u0142'; // ł
        case 185: return u'\u0105'; // ą
        case 191: return u'\u017C'; // ż
        case 198: return u'\u0106'; // Ć
        case 202: return u'\u0118'; // Ę
        case 209: return u'\u0143'; // Ń
        case 211: return u'\u00D3'; // Ó
        case 230: return u'\u0107'; // ć
        case 234: return u'\u0119'; // ę
        case 241: return u'\u0144'; // ń
        case 243: return u'\u00F3'; // ó
        default: break;
        }
    } else if (Jezyk == 4) {
        switch (b) {
        case 138: return u'\u0160'; // Š
        case 142: return u'\u017D'; // Ž
        case 154: return u'\u0161'; // š
        case 158: return u'\u017E'; // ž
        case 200: return u'\u010C'; // Č
        case 232: return u'\u010D'; // č
        default: break;
        }
    }
    // A byte without an entry becomes the character with the same number, which is the Latin-1
    // reading. Languages 2 and 3 get this for all but the two device signs.
    return char16_t(b);
}

// The value of attribute `key` in `text`: from just after its "=" and opening
// quote up to the next double quote. Without that quote the value runs to the end
// of the text when `toEnd` is set, else it is empty.
QString attributeValue(const QString &text, const QString &key, bool toEnd)
{
    if (key.isEmpty())
        return {};
    const qsizetype p = text.indexOf(key);
    if (p < 0)
        return {};
    // The 2 skips "=" and the opening quote, which are assumed and not compared. In id="42" with
    // the key id, p is 0, start is 4 and the closing quote is at 6, so the value is "42".
    const qsizetype start = p + key.size() + 2;
    if (start >= text.size())
        return {};
    const qsizetype end = text.indexOf(u'"', start);
    if (end < 0)
        return toEnd ? text.mid(start) : QString();
    return text.mid(start, end - start);
}

QString ordinalOfField(int index)
{
    static const char *const names[] = {"Pierwsza", "Druga", "Trzecia", "Czwarta", "Piąta", "Szósta"};
    // Indexes 0 to 5 have a word; from 6 on the field is named by its number counted from 1, so
    // index 6 gives "7".
    if (index < 6)
        return QString::fromUtf8(names[index]);
    return QString::number(index + 1);
}

} // namespace

// --- Bits -------------------------------------------------------------------

void TServerConversions::ClearBit(qint32 &Value, quint8 Index)
{
    // The work is done on the unsigned form so that bit 31, the sign bit, is treated like the
    // other bits.
    Value = qint32(quint32(Value) & ~bitMask(Index));
}

void TServerConversions::SetBit(qint32 &Value, quint8 Index)
{
    Value = qint32(quint32(Value) | bitMask(Index));
}

void TServerConversions::PutBit(qint32 &Value, quint8 Index, bool State)
{
    if (State)
        SetBit(Value, Index);
    else
        ClearBit(Value, Index);
}

bool TServerConversions::GetBit(quint32 Value, quint8 Index)
{
    return (Value & bitMask(Index)) != 0;
}

QString TServerConversions::IntToBinString(quint32 Liczba)
{
    QString s(32, u'0');
    // Position 0 of the text shows bit 31 and position 31 shows bit 0. The value 5 gives 29 zeros
    // followed by "101".
    for (int i = 0; i < 32; ++i)
        if (Liczba & (1u << (31 - i)))
            s[i] = u'1';
    return s;
}

qint32 TServerConversions::BoolToInt(bool Bool) { return Bool ? 1 : 0; }

// Only 1 counts as true; 2 or -1 gives false.
bool TServerConversions::IntToBool(qint32 Int) { return Int == 1; }

QChar TServerConversions::ZwrocYes(quint8 Value) { return Value == 1 ? QChar(u'\u25A0') : QChar(u' '); }

QChar TServerConversions::ZwrocYes(bool Value) { return Value ? QChar(u'\u25A0') : QChar(u' '); }

// --- Byte buffers -----------------------------------------------------------

quint16 TServerConversions::bytesToWord(quint8 Byte1, quint8 Byte2)
{
    // Byte1 is the high byte: 0x12 and 0x34 give 18 * 256 + 52 = 4660.
    return quint16(Byte1 * 256 + Byte2);
}

QString TServerConversions::bytesToSerialNumber(quint8 Rok, quint16 Numer, quint8 Tydzien)
{
    const QChar zero(u'0');
    // The widths 2, 5 and 2 are minimums, so year 21, number 345 and week 7 give "210034507". A
    // year or week of 100 or more makes the text longer than nine characters, and the result is
    // "---".
    const QString s = QStringLiteral("%1%2%3").arg(Rok, 2, 10, zero).arg(Numer, 5, 10, zero).arg(Tydzien, 2, 10, zero);
    return s.size() == 9 ? s : QStringLiteral("---");
}

QString TServerConversions::getMACAddressInStringFromTIdBytes(const QByteArray &MACAddress)
{
    if (MACAddress.size() != 6)
        return {};
    QStringList parts;
    // The last byte is written first, so bytes 01 02 03 04 05 06 read "06:05:04:03:02:01". The
    // cast to quint8 stops bytes from 0x80 up being widened as negative numbers.
    for (qsizetype i = MACAddress.size() - 1; i >= 0; --i)
        parts << QStringLiteral("%1").arg(quint8(MACAddress.at(i)), 2, 16, QChar(u'0')).toUpper();
    return parts.join(u':');
}

QByteArray TServerConversions::getPartOfTIdbytesBuffer(const QByteArray &Buffer, qint32 Start, qint32 Finish)
{
    // Because 0 and 0 mean the whole buffer, a range holding byte 0 alone cannot be asked for
    // here.
    if (Start == 0 && Finish == 0)
        return Buffer;
    // Device buffers are not trusted to match the range: clamp it.
    const qsizetype from = std::max<qsizetype>(Start, 0);
    // Finish is inclusive, so its upper limit is the last index. For 10 bytes, Start 8 and Finish
    // 20 become 8 to 9, and two bytes are returned.
    const qsizetype to = std::min<qsizetype>(Finish, Buffer.size() - 1);
    if (to < from)
        return {};
    return Buffer.mid(from, to - from + 1);
}

quint32 TServerConversions::GetLengthOfTIdBytes(const QByteArray &Data)
{
    // runStart is the start of the current run of filler bytes, or -1 outside a run; 0x00 and 0xFF
    // may mix in one run. For 41 42 00 FF 00 00 43 the fourth filler is met at index 5 and the
    // length is 2. For 41 00 42 the run is broken again and the length is 3.
    qsizetype runStart = -1;
    for (qsizetype i = 0; i < Data.size(); ++i) {
        const quint8 b = quint8(Data.at(i));
        if (b == 0x00 || b == 0xFF) {
            if (runStart < 0)
                runStart = i;
            if (i - runStart + 1 >= 4)
                return quint32(runStart);
        } else {
            runStart = -1;
        }
    }
    // A run still open at the end is trailing filler and is cut off even when it is shorter than
    // four bytes.
    return quint32(runStart < 0 ? Data.size() : runStart);
}

QString TServerConversions::TIdBytesToString(const QByteArray &Dane, quint16 Poczatek, quint8 Jezyk, quint16 Koniec)
{
    if (Jezyk < 1 || Jezyk > 4)
        return {};
    qsizetype from = Poczatek;
    qsizetype to = Koniec;
    // The end is inclusive, hence the -1. The length is widened to a signed type first: for empty
    // data the unsigned 0 - 1 would wrap to a huge end, while -1 gives an empty text below.
    if (Poczatek == 0 && Koniec == 0)
        to = qsizetype(GetLengthOfTIdBytes(Dane)) - 1;
    to = std::min<qsizetype>(to, Dane.size() - 1);
    if (to < from)
        return {};
    QString s;
    s.reserve(to - from + 1);
    for (qsizetype i = from; i <= to; ++i)
        s.append(QChar(deviceChar(quint8(Dane.at(i)), Jezyk)));
    return s;
}

QByteArray TServerConversions::WycisgnijBajtyZTekstuZDwukropkami(const QString &Tekst, const QString &Pole, quint8 Ile,
                                                                 QChar Rozdzielacz)
{
    QByteArray read;
    qsizetype pos = 0;
    // Reads the fields from left to right and turns the order round at the end, so "0A:1B:2C" with
    // Ile 3 gives 2C 1B 0A. For six fields this is the order that
    // getMACAddressInStringFromTIdBytes turns back into the same text.
    for (int i = 0; i < Ile; ++i) {
        const qsizetype end = Tekst.indexOf(Rozdzielacz, pos);
        const QString field = end < 0 ? Tekst.mid(pos) : Tekst.mid(pos, end - pos);
        // After the last field pos stands at the end of the text, so a text with too few fields
        // reads as an empty field next.
        pos = end < 0 ? Tekst.size() : end + 1;
        if (field.isEmpty()) {
            if (IMessageBoxService *box = MessageBoxes::service())
                box->show(QStringLiteral("Uwaga!"),
                          ordinalOfField(i) + QStringLiteral(" z liczb w polu \"") + Pole + QStringLiteral("\" jest pusta."),
                          MB_ICONWARNING);
            // An empty field ends the reading without an exception. The bytes before it are still
            // returned, so the caller sees fewer than Ile bytes.
            break;
        }
        // HexToDec runs whatever the separator is, so a malformed field throws in each case; bytes
        // are collected only when the separator is ":".
        const quint8 b = HexToDec(field);
        if (Rozdzielacz == u':')
            read.append(char(b));
    }
    std::reverse(read.begin(), read.end());
    return read;
}

// --- Device data texts ------------------------------------------------------

QString TServerConversions::getDeviceType(quint8 Hardware)
{
    switch (Hardware) {
    case 20: case 50: case 51: case 52: case 53: case 54: case 55:
        return QStringLiteral("ZQ-%1").arg(Hardware);
    default:
        return QStringLiteral("-");
    }
}

QString TServerConversions::getIsConfigString(qint32 IdConfig)
{
    return IdConfig != 0 ? QStringLiteral("Pobrana") : QStringLiteral("Brak");
}

// --- Colours and hexadecimal digits -----------------------------------------

TColor TServerConversions::HtmlToColor(const QString &Color, TColor aDefault)
{
    if (Color.isEmpty())
        return aDefault;
    // The leading "#" is not examined; the rest must be exactly RRGGBB.
    const int r = Color.size() == 7 ? hexByte(Color, 1) : -1;
    // Each component is read only if the one before it was good, so a single test of b covers all
    // three and the length. "#FF8000" gives 255, 128 and 0.
    const int g = r < 0 ? -1 : hexByte(Color, 3);
    const int b = g < 0 ? -1 : hexByte(Color, 5);
    if (b < 0)
        throw TConversionError("not an HTML colour: " + Color.toStdString());
    return TColor::fromRgb(quint8(r), quint8(g), quint8(b));
}

QString TServerConversions::ColorToHtml(TColor Color)
{
    const QChar zero(u'0');
    return QStringLiteral("#%1%2%3")
        .arg(Color.red(), 2, 16, zero)
        .arg(Color.green(), 2, 16, zero)
        .arg(Color.blue(), 2, 16, zero)
        .toUpper();
}

quint8 TServerConversions::HexToDec(const QString &Znak)
{
    // Only the first two characters are read: "1Fxyz" gives 31, while "F" alone throws.
    const int b = hexByte(Znak, 0);
    if (b < 0)
        throw TConversionError("not a hexadecimal byte: " + Znak.toStdString());
    return quint8(b);
}

// --- Text helpers -----------------------------------------------------------

void TServerConversions::Split(QChar Delimiter, const QString &Str, QStringList &ListOfStrings)
{
    // Clearing first gives an empty text no parts at all, where QString::split would give one
    // empty part.
    ListOfStrings.clear();
    if (Str.isEmpty())
        return;
    // Empty parts are kept, so "a,,b" gives three; callers that check the number of parts depend
    // on this.
    ListOfStrings = Str.split(Delimiter, Qt::KeepEmptyParts);
}

qint32 TServerConversions::GetLineOfStringFromTStrings(const QStringList &ATStrings, const QString &Text)
{
    // contains() is true for an empty text, so without this test an empty search would match the
    // first line.
    if (Text.isEmpty())
        return -1;
    for (qsizetype i = 0; i < ATStrings.size(); ++i)
        if (ATStrings.at(i).contains(Text))
            return qint32(i);
    return -1;
}

qint32 TServerConversions::getCountOfCharInString(QChar Chr, const QString &Str)
{
    return qint32(Str.count(Chr));
}

qint32 TServerConversions::IleZnakowWStringu(const QString &s, QChar Znak)
{
    return getCountOfCharInString(Znak, s);
}

QString TServerConversions::getStringIfExists(const QString &IfExistsString, const QString &ElseString)
{
    return IfExistsString.isEmpty() ? ElseString : IfExistsString;
}

QString TServerConversions::XMLValueOfKey(const QString &Data, const QString &Key)
{
    return attributeValue(Data, Key, true);
}

QString TServerConversions::GetValueOfKeyInStr(const QString &Key, const QString &Str)
{
    return attributeValue(Str, Key, false);
}

QByteArray TServerConversions::StripNonAsciiExceptCRLF(const QByteArray &Value)
{
    QByteArray out;
    out.reserve(Value.size());
    for (char c : Value) {
        const quint8 b = quint8(c);
        // Keeps the codes 32 to 127. CR and LF lie below 32 and are dropped with the other control
        // bytes.
        if (b >= 32 && b <= 127)
            out.append(c);
    }
    return out;
}

bool TServerConversions::IsOtherASCIIChars(const QString &Text)
{
    // Tested on the characters themselves: a code-page round trip would turn
    // characters it cannot hold into "?" and miss them.
    return std::any_of(Text.cbegin(), Text.cend(), [](QChar c) { return c.unicode() < 32 || c.unicode() > 127; });
}

QString TServerConversions::FormatSQLDate(const QString &Date)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(Z|[+-]\\d{2}:\\d{2})?$"));
    const QRegularExpressionMatch m = form.match(Date);
    // The pattern checks the form and QDate checks the calendar: "2024-02-30" fits the pattern but
    // still throws. A zone suffix is accepted and ignored, so "2024-03-05+01:00" gives
    // "05.03.2024".
    const QDate d = m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QDate();
    if (!d.isValid())
        throw TConversionError("not a date: " + Date.toStdString());
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// --- Small JSON arrays and streams ------------------------------------------

QString TServerConversions::getStringInJSONStringArray(const QString &Data)
{
    if (Data.isEmpty())
        return {};
    Json::Array a;
    a.reserve(size_t(Data.size()));
    // Each UTF-16 unit becomes one number, so "AB" gives [65,66] and a character outside the basic
    // plane gives two numbers.
    for (QChar c : Data)
        a.emplace_back(std::int64_t(c.unicode()));
    return Json::writeText(a);
}

QString TServerConversions::getTIdBytesInJSONStringArray(const QByteArray &Data)
{
    if (Data.isEmpty())
        return {};
    Json::Array a;
    a.reserve(size_t(Data.size()));
    // Without the cast to quint8, bytes from 0x80 up could come out negative; 0xFF has to be
    // written as 255.
    for (char c : Data)
        a.emplace_back(std::int64_t(quint8(c)));
    return Json::writeText(a);
}

QByteArray TServerConversions::getTIdBytesFromJSONString(const Json::Array &DaneJSON)
{
    QByteArray out;
    out.reserve(qsizetype(DaneJSON.size()));
    for (const Json::Value &e : DaneJSON)
        out.append(char(Json::toByte(e)));
    return out;
}

void TServerConversions::writeStrToStream(const QString &Str, QIODevice &Stream)
{
    QByteArray bytes;
    bytes.reserve(Str.size() * 2);
    for (QChar c : Str) {
        // The low byte goes first: U+0141 is written as 41 01. writeStreamToStr relies on this
        // order.
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    Stream.write(bytes);
}

QString TServerConversions::writeStreamToStr(QIODevice &Stream)
{
    // Two bytes a character; an odd last byte is left unread.
    const QByteArray bytes = Stream.read(Stream.bytesAvailable() / 2 * 2);
    QString s;
    s.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        s.append(QChar(char16_t(quint8(bytes.at(i)) | (quint8(bytes.at(i + 1)) << 8))));
    return s;
}

QString TServerConversions::writeStreamToASCIIStr(QIODevice &Stream)
{
    // Latin-1 gives one character for each byte, so no byte sequence can fail to decode.
    return QString::fromLatin1(Stream.readAll());
}

// --- MD5 and the password hash ----------------------------------------------

QString TServerConversions::MD5StringToString(const QString &TekstDoKodowania)
{
    return QString::fromLatin1(QCryptographicHash::hash(TekstDoKodowania.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

QString TServerConversions::PasswordHash(const QString &Password)
{
    const auto suffix = ServiceConfig::require(ServiceConfig::Key::PasswordSuffix);
    if (!suffix)
        return {};
    // The suffix goes after the password and the digits are lower case; changing either gives
    // another hash for the same password.
    return MD5StringToString(Password + *suffix).toLower();
}
