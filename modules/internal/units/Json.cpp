/*
 * Wraps Boost.JSON with a writer of its own, strict conversions to Qt and integer types, and
 * masking of secret values. Text is parsed into a Value, members are fetched by name and then
 * converted; a missing member or an unsuitable kind throws JsonError, while parsing and the
 * comparisons report by return value. A per-thread flag, raised for the lifetime of a RelaxedNulls
 * object, makes the conversions accept null.
 */
#include "Json.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Json {

namespace {

// Per thread, so relaxing nulls in one thread leaves conversions running in another strict.
thread_local bool g_relaxedNulls = false;

// Compared exactly, including case. The list serves both the masking of parsed values and the
// pattern in maskedText(), where the names are inserted unescaped, so they must hold no pattern
// characters.
const std::array<std::string_view, 4> kSecretKeys = {"password", "ticket", "access_master", "psk"};
constexpr const char *kMask = "********";

bool isSecretKey(std::string_view k)
{
    for (auto s : kSecretKeys)
        if (k == s)
            return true;
    return false;
}

void writeString(std::string &out, std::string_view s)
{
    static const char hex[] = "0123456789abcdef";
    out.push_back('"');
    // Unsigned matters: where char is signed, the bytes of a UTF-8 letter would be negative, fall
    // below 0x20 and index "hex" out of range. As it is, they are copied unchanged.
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out.push_back(hex[c >> 4]);
                out.push_back(hex[c & 0xF]);
            } else {
                out.push_back(static_cast<char>(c));
            }
        }
    }
    out.push_back('"');
}

// Writes compact JSON without white space, recursing into arrays and objects and keeping the
// members in the order the object holds them.
void writeValue(std::string &out, const Value &v)
{
    switch (v.kind()) {
    case boost::json::kind::null: out += "null"; break;
    case boost::json::kind::bool_: out += v.get_bool() ? "true" : "false"; break;
    case boost::json::kind::int64: out += std::to_string(v.get_int64()); break;
    case boost::json::kind::uint64: out += std::to_string(v.get_uint64()); break;
    case boost::json::kind::double_: out += formatNumber(v.get_double()); break;
    case boost::json::kind::string: writeString(out, v.get_string()); break;
    case boost::json::kind::array: {
        out.push_back('[');
        bool first = true;
        for (const auto &e : v.get_array()) {
            if (!first)
                out.push_back(',');
            first = false;
            writeValue(out, e);
        }
        out.push_back(']');
        break;
    }
    case boost::json::kind::object: {
        out.push_back('{');
        bool first = true;
        for (const auto &m : v.get_object()) {
            if (!first)
                out.push_back(',');
            first = false;
            writeString(out, m.key());
            out.push_back(':');
            writeValue(out, m.value());
        }
        out.push_back('}');
        break;
    }
    }
}

// Marked noreturn so that converters can end in a call to it without returning a value.
[[noreturn]] void fail(const char *what) { throw JsonError(what); }

bool nullAllowed(const Value &v) { return v.is_null() && g_relaxedNulls; }

// A whole text read as a number: an optional leading "+", nothing after the digits.
template <typename N>
bool wholeText(const boost::json::string &s, N &out)
{
    const char *b = s.data();
    const char *e = b + s.size();
    // std::from_chars does not accept a leading plus, so it is stepped over here.
    if (b != e && *b == '+')
        ++b;
    const auto r = std::from_chars(b, e, out);
    // The whole text must be used up: read as an integer, "12.0" stops at the dot and fails. A
    // lone "+" leaves nothing to read and an overflow sets r.ec, so both fail too.
    return b != e && r.ec == std::errc() && r.ptr == e;
}

// An integral number held by `v` (a number or a text), as 64 bits.
bool integralOf(const Value &v, qint64 &out)
{
    if (v.is_int64()) {
        out = v.get_int64();
        return true;
    }
    if (v.is_uint64()) {
        // Values above 9223372036854775807 would turn negative in the cast.
        if (v.get_uint64() > static_cast<quint64>(std::numeric_limits<qint64>::max()))
            return false;
        out = static_cast<qint64>(v.get_uint64());
        return true;
    }
    if (v.is_double()) {
        const double d = v.get_double();
        // 5.0 passes and 5.5 does not. The bound lies just below 2^53, up to which a double holds
        // every integer exactly.
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9.0e15)
            return false;
        out = static_cast<qint64>(d);
        return true;
    }
    return v.is_string() && wholeText(v.get_string(), out);
}

bool numberOf(const Value &v, double &out)
{
    if (v.is_number()) {
        out = v.to_number<double>();
        return true;
    }
    return v.is_string() && wholeText(v.get_string(), out);
}

// The integer held by `v` when it lies in [lowest, highest]; null while RelaxedNulls holds is 0.
qint64 integralIn(const Value &v, qint64 lowest, qint64 highest, const char *what)
{
    // Comes before the range check, so null gives 0 whatever the range; the ranges used below all
    // include 0.
    if (nullAllowed(v))
        return 0;
    qint64 i = 0;
    // A number outside the range is refused, not clamped.
    if (!integralOf(v, i) || i < lowest || i > highest)
        fail(what);
    return i;
}

Value maskedCopy(const Value &v)
{
    if (v.is_object()) {
        Object o;
        o.reserve(v.get_object().size());
        for (const auto &m : v.get_object()) {
            // The whole value is replaced by the mask text, whatever its kind, so a nested object
            // under a secret key disappears as well.
            if (isSecretKey(m.key()))
                o.emplace(m.key(), kMask);
            else
                o.emplace(m.key(), maskedCopy(m.value()));
        }
        return o;
    }
    if (v.is_array()) {
        Array a;
        a.reserve(v.get_array().size());
        for (const auto &e : v.get_array())
            a.emplace_back(maskedCopy(e));
        return a;
    }
    return v;
}

} // namespace

// On failure "out" becomes null and *error gets the message; on success *error is left as it was.
bool parse(std::string_view text, Value &out, std::string *error)
{
    boost::system::error_code ec;
    boost::json::parse_options opt;
    // Raises Boost's default nesting limit of 32 but still bounds the depth, and with it the
    // recursion of the writer and of the masking over parsed values.
    opt.max_depth = 256;
    Value v = boost::json::parse(text, ec, {}, opt);
    if (ec) {
        out = nullptr;
        if (error)
            *error = ec.message();
        return false;
    }
    out = std::move(v);
    return true;
}

bool parse(const QByteArray &text, Value &out, std::string *error)
{
    return parse(std::string_view(text.constData(), static_cast<size_t>(text.size())), out, error);
}

std::string write(const Value &v)
{
    std::string out;
    writeValue(out, v);
    return out;
}

QByteArray writeUtf8(const Value &v)
{
    const std::string s = write(v);
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

QString writeText(const Value &v)
{
    const std::string s = write(v);
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string formatNumber(double v)
{
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(v))
        return "null";
    char buf[64];
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3. A whole double
    // loses its fraction, so 5.0 becomes "5" and is read back as an integer. The longest result
    // has 22 characters, well within the buffer.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

QString formatNumberText(double v)
{
    return QString::fromStdString(formatNumber(v));
}

boost::json::string toJsonString(const QString &s)
{
    // The length passed on counts UTF-8 bytes, not characters, and keeps embedded zero characters.
    const QByteArray u = s.toUtf8();
    return boost::json::string(u.constData(), static_cast<size_t>(u.size()));
}

QString fromJsonString(const boost::json::string &s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Scalars count as having no members, even a non-empty string.
bool hasMembers(const Value &v)
{
    if (v.is_object())
        return !v.get_object().empty();
    if (v.is_array())
        return !v.get_array().empty();
    return false;
}

// Returns nullptr both for a missing name and for a value that is no object. A member that is
// present but null gives a valid pointer to a null value.
const Value *findMember(const Value &v, std::string_view name)
{
    if (!v.is_object())
        return nullptr;
    return v.get_object().if_contains(name);
}

// The reference points into "v", so it must not be kept beyond the life of "v" or a change to its
// object.
const Value &member(const Value &v, std::string_view name)
{
    if (!v.is_object())
        fail("not an object");
    const Value *m = v.get_object().if_contains(name);
    if (!m)
        throw JsonError("missing member " + std::string(name));
    return *m;
}

// Saving the previous state lets these objects nest: the end of an inner one does not switch off
// the outer one. They must be destroyed in reverse order of creation, in the thread that made
// them.
RelaxedNulls::RelaxedNulls() : previous_(g_relaxedNulls) { g_relaxedNulls = true; }
RelaxedNulls::~RelaxedNulls() { g_relaxedNulls = previous_; }
bool RelaxedNulls::active() { return g_relaxedNulls; }

QString toText(const Value &v)
{
    switch (v.kind()) {
    case boost::json::kind::string: return fromJsonString(v.get_string());
    case boost::json::kind::int64: return QString::number(v.get_int64());
    case boost::json::kind::uint64: return QString::number(v.get_uint64());
    case boost::json::kind::double_: return formatNumberText(v.get_double());
    case boost::json::kind::bool_: return v.get_bool() ? QStringLiteral("true") : QStringLiteral("false");
    case boost::json::kind::null:
        // Relaxed nulls read as an empty text; otherwise null throws, just as arrays and objects
        // do.
        if (g_relaxedNulls)
            return QString();
        fail("null is not a text");
    default: fail("not a text");
    }
}

// 7, 7.0 and "7" all give 7; the range check makes the narrowing cast lossless.
qint32 toInt(const Value &v)
{
    return static_cast<qint32>(
        integralIn(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), "not an integer"));
}

quint32 toUInt(const Value &v)
{
    // A negative Int32 keeps its bits: -1 is a mask with every bit set.
    return static_cast<quint32>(integralIn(v, std::numeric_limits<qint32>::min(),
                                           std::numeric_limits<quint32>::max(), "not an unsigned integer"));
}

// Unlike toInt(), this does not refuse large or negative integers but keeps their low 8 bits: 300
// gives 44 and -1 gives 255.
quint8 toByte(const Value &v)
{
    const qint64 i = integralIn(v, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
                                "not an integer");
    return static_cast<quint8>(static_cast<quint64>(i) & 0xFF);
}

bool toBool(const Value &v)
{
    if (nullAllowed(v))
        return false;
    if (v.is_bool())
        return v.get_bool();
    // Every number but zero is true. Texts are refused, even "true" or "1", although the numeric
    // converters read numbers from texts.
    if (v.is_number())
        return v.to_number<double>() != 0.0;
    fail("not a Boolean");
}

double toReal(const Value &v)
{
    if (nullAllowed(v))
        return 0.0;
    double d = 0;
    if (!numberOf(v, d))
        fail("not a number");
    return d;
}

// These readers throw when the member is missing, even while nulls are relaxed; the relaxation
// covers only a member that is present and null.
QString readText(const Value &obj, std::string_view name) { return toText(member(obj, name)); }
qint32 readInt(const Value &obj, std::string_view name) { return toInt(member(obj, name)); }
quint32 readUInt(const Value &obj, std::string_view name) { return toUInt(member(obj, name)); }
quint8 readByte(const Value &obj, std::string_view name) { return toByte(member(obj, name)); }
bool readBool(const Value &obj, std::string_view name) { return toBool(member(obj, name)); }
double readReal(const Value &obj, std::string_view name) { return toReal(member(obj, name)); }

bool equalsText(const Value &v, QStringView constant)
{
    // A string must match character by character, while a number is compared by value: 1 equals
    // the constant "1.0", but the string "1" does not.
    if (v.is_string())
        return fromJsonString(v.get_string()) == constant;
    if (v.is_number()) {
        bool ok = false;
        const double c = constant.toDouble(&ok);
        return ok && v.to_number<double>() == c;
    }
    return false;
}

// Accepts numeric texts, so "5" equals 5. Null matches nothing, not even 0 while nulls are
// relaxed.
bool equalsNumber(const Value &v, double constant)
{
    double d = 0;
    return numberOf(v, d) && d == constant;
}

Value masked(const Value &v) { return maskedCopy(v); }

QString maskedText(const QString &body)
{
    Value v;
    // A body that parses comes back in the compact form of the writer, so its spacing and number
    // notation may differ from the input.
    if (parse(body.toUtf8(), v))
        return writeText(masked(v));
    // Used for a body that does not parse, such as one followed by stray text. An escaped quote
    // does not end the value, so "a\"b" is replaced as a whole.
    static const QRegularExpression re = [] {
        QStringList keys;
        for (std::string_view k : kSecretKeys)
            keys << QString::fromLatin1(k.data(), qsizetype(k.size()));
        return QRegularExpression(QStringLiteral(R"re(("(?:%1)"\s*:\s*)"(?:[^"\\]|\\.)*")re").arg(keys.join(u'|')));
    }();
    QString out = body;
    // Group 1 puts back the key, the colon and the spacing; only the quoted value changes.
    out.replace(re, QStringLiteral("\\1\"") + QLatin1String(kMask) + QStringLiteral("\""));
    return out;
}

} // namespace Json
