#pragma once
// The JSON layer: Boost.JSON trees, a compact writer that keeps member order,
// typed readers for answer fields, value comparisons and masking for the log.

#include <boost/json.hpp>

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Json {

using Value = boost::json::value;
using Object = boost::json::object;
using Array = boost::json::array;

// Raised by the readers when a member is missing or has the wrong kind.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses UTF-8 text. Returns false and leaves `out` null on a syntax error.
bool parse(std::string_view text, Value &out, std::string *error = nullptr);
bool parse(const QByteArray &text, Value &out, std::string *error = nullptr);
inline bool parse(const char *text, Value &out, std::string *error = nullptr)
{
    return parse(std::string_view(text), out, error);
}

// Compact text: members in insertion order, no white space, UTF-8.
std::string write(const Value &v);
QByteArray writeUtf8(const Value &v);
QString writeText(const Value &v);

// A number in the general format: up to 15 significant digits, "." as separator.
std::string formatNumber(double v);
QString formatNumberText(double v);

boost::json::string toJsonString(const QString &s);
QString fromJsonString(const boost::json::string &s);

// True for an object or a list with at least one element.
bool hasMembers(const Value &v);

// The member `name` of an object; throws JsonError when `v` is no object or lacks it.
const Value &member(const Value &v, std::string_view name);
// The member or nullptr.
const Value *findMember(const Value &v, std::string_view name);

// While a RelaxedNulls guard lives, the readers turn null into "", 0, false or 0.0
// instead of failing. The previous rule comes back when the guard ends.
class RelaxedNulls {
public:
    RelaxedNulls();
    ~RelaxedNulls();
    RelaxedNulls(const RelaxedNulls &) = delete;
    RelaxedNulls &operator=(const RelaxedNulls &) = delete;
    static bool active();

private:
    bool previous_;
};

// Conversions of a value to the type of its target (see the reader rules).
QString toText(const Value &v);      // string unchanged, number as decimal text
qint32 toInt(const Value &v);        // number or string holding an integer
quint32 toUInt(const Value &v);
quint8 toByte(const Value &v);       // low byte of the integer
bool toBool(const Value &v);         // true/false, number non-zero
double toReal(const Value &v);       // number

// Member readers: `member` + conversion.
QString readText(const Value &obj, std::string_view name);
qint32 readInt(const Value &obj, std::string_view name);
quint32 readUInt(const Value &obj, std::string_view name);
quint8 readByte(const Value &obj, std::string_view name);
bool readBool(const Value &obj, std::string_view name);
double readReal(const Value &obj, std::string_view name);

// Value comparisons with constants: a number compares numerically with a number held as text.
bool equalsText(const Value &v, QStringView constant);
bool equalsNumber(const Value &v, double constant);

// A copy of `v` whose "password", "ticket", "access_master" and "psk" values, at any
// depth, are asterisks.
Value masked(const Value &v);
// The masked compact text of a body given as text; a body that is not JSON has the
// quoted values of those keys replaced.
QString maskedText(const QString &body);

} // namespace Json
