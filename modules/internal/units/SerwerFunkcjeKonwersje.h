#pragma once
// TServerFunctions: conversions of bytes, bits, colours and texts, device data and the password hash.

#include "Json.h"
#include "SerwerDB.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <stdexcept>

class QIODevice;

// Raised for malformed input the caller has to report (hexadecimal digits,
// colours, ids, dates).
class TConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TServerConversions {
public:
    // Bits; the index is taken modulo 32.
    static void ClearBit(qint32 &Value, quint8 Index);
    static void SetBit(qint32 &Value, quint8 Index);
    static void PutBit(qint32 &Value, quint8 Index, bool State);
    static bool GetBit(quint32 Value, quint8 Index);
    // 32 characters "0"/"1", most significant bit first.
    static QString IntToBinString(quint32 Liczba);
    static qint32 BoolToInt(bool Bool);
    static bool IntToBool(qint32 Int);
    // A black square for 1 / true, else a space.
    static QChar ZwrocYes(quint8 Value);
    static QChar ZwrocYes(bool Value);

    // Byte buffers as read from devices.
    static quint16 bytesToWord(quint8 Byte1, quint8 Byte2);
    static QString bytesToSerialNumber(quint8 Rok, quint16 Numer, quint8 Tydzien);
    static QString getMACAddressInStringFromTIdBytes(const QByteArray &MACAddress);
    // Start and Finish both 0: the whole buffer; otherwise the inclusive range, clamped to the buffer.
    static QByteArray getPartOfTIdbytesBuffer(const QByteArray &Buffer, qint32 Start, qint32 Finish);
    // Length without the trailing filler (0x00/0xFF), or up to the first run of four fillers.
    static quint32 GetLengthOfTIdBytes(const QByteArray &Data);
    // Device text in the national code page `Jezyk` (1-4).
    static QString TIdBytesToString(const QByteArray &Dane, quint16 Poczatek, quint8 Jezyk, quint16 Koniec);
    // Bytes of `Ile` hexadecimal fields, last field first. Throws TConversionError for a
    // field that does not start with two hexadecimal digits.
    static QByteArray WycisgnijBajtyZTekstuZDwukropkami(const QString &Tekst, const QString &Pole, quint8 Ile,
                                                         QChar Rozdzielacz);

    // Device data texts.
    static QString getDeviceType(quint8 Hardware);
    static QString getIsConfigString(qint32 IdConfig);

    // Colours and hexadecimal digits; both throw TConversionError for malformed text.
    static TColor HtmlToColor(const QString &Color, TColor aDefault);
    static QString ColorToHtml(TColor Color);
    static quint8 HexToDec(const QString &Znak);

    // Text helpers.
    static void Split(QChar Delimiter, const QString &Str, QStringList &ListOfStrings);
    static qint32 GetLineOfStringFromTStrings(const QStringList &ATStrings, const QString &Text);
    static qint32 getCountOfCharInString(QChar Chr, const QString &Str);
    static qint32 IleZnakowWStringu(const QString &s, QChar Znak);
    static QString getStringIfExists(const QString &IfExistsString, const QString &ElseString);
    static QString XMLValueOfKey(const QString &Data, const QString &Key);
    static QString GetValueOfKeyInStr(const QString &Key, const QString &Str);
    static QByteArray StripNonAsciiExceptCRLF(const QByteArray &Value);
    static bool IsOtherASCIIChars(const QString &Text);
    // "yyyy-mm-dd" shown as "dd.mm.yyyy"; throws TConversionError for another form.
    static QString FormatSQLDate(const QString &Date);

    // Small JSON arrays and streams.
    static QString getStringInJSONStringArray(const QString &Data);
    static QString getTIdBytesInJSONStringArray(const QByteArray &Data);
    // Throws Json::JsonError for an element that is not an integer.
    static QByteArray getTIdBytesFromJSONString(const Json::Array &DaneJSON);
    static void writeStrToStream(const QString &Str, QIODevice &Stream);
    static QString writeStreamToStr(QIODevice &Stream);
    static QString writeStreamToASCIIStr(QIODevice &Stream);

    // MD5 of the UTF-8 text as 32 upper-case hexadecimal digits.
    static QString MD5StringToString(const QString &TekstDoKodowania);
    // What the server receives for a password: the lower-case MD5 of the password
    // followed by the configured suffix. Empty (and logged) when no suffix is configured.
    static QString PasswordHash(const QString &Password);
};
