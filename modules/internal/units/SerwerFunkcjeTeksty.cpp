/*
 * Builds the texts that variables show on the synoptic view and picks apart the small notations
 * packed into their names, units and element ids. getStringToShowAtSynopsis chooses by mode; the
 * value modes go to realValueText and simulatedValueText, and both ask getRealUnit for the unit.
 * In stored texts "@" ends the visible part, "%" parts a key from its label, and "|" separates
 * labels. The functions work on the record or text they are given and change no shared data.
 */
#include "SerwerFunkcjeTeksty.h"

#include "Json.h"
#include "Log.h"
#include "SerwerDB.h"
#include "SerwerFunkcjeKonwersje.h"
#include "SerwerFunkcjeWyszukiwanie.h"

#include <QStringList>

namespace {

// The space is added even for an empty unit, so realValueText tests for that case before calling.
QString withUnit(const QString &text, const QString &unit) { return text + u' ' + unit; }

// Mode 0: the value as the device shows it.
QString realValueText(const TVariable &v)
{
    if (v.IsActive != 1)
        return {};
    // Such values are shown bare, without a unit or a label lookup.
    if (v.Noumber <= 3 || v.Typ <= 3)
        return v.Value;
    // Here UnitName is a list of labels, not a unit. With "0%Off|1%On" and the value "01", the
    // value becomes "1", passes over "0" and shows "On". Without a matching key the plain value is
    // shown.
    if (v.Attribute == 3) {
        const QString labels = v.UnitName.trimmed();
        if (!labels.contains(u'|'))
            return v.Value;
        QString normalised;
        bool converted = false;
        for (const QString &part : labels.split(u'|')) {
            if (!part.contains(u'%'))
                continue;
            // The value is converted once, at the first part that has a "%". Keys are compared as
            // text, so the value has to lose leading zeros first.
            if (!converted) {
                bool ok = false;
                const int n = v.Value.toInt(&ok, 10);
                if (!ok) {
                    DodajBladDoLogu(QStringLiteral("Nie udało mi się zwrócić teksut na synoptyke!"));
                    return v.Value;
                }
                normalised = QString::number(n);
                converted = true;
            }
            const QStringList pair = part.split(u'%');
            // The "%" test above guarantees that the split gives at least two pieces, so at(1)
            // exists.
            if (pair.at(0) == normalised)
                return pair.at(1);
        }
        return v.Value;
    }
    const QString unit = TServerDisplayTexts::getRealUnit(v.UnitName);
    return unit.isEmpty() ? v.Value : withUnit(v.Value, unit);
}

// Mode 1: a sample text of the variable's kind, for laying out the view.
QString simulatedValueText(const TVariable &v)
{
    const QString unit = TServerDisplayTexts::getRealUnit(v.UnitName);
    switch (v.Typ) {
    case 0: case 1: case 2: case 3:
        // These kinds show the unit text itself, with "1" standing in when there is none.
        return unit.isEmpty() ? QStringLiteral("1") : unit;
    case 4:
        if (v.Noumber == 1)
            return QStringLiteral("2017 ") + unit;
        if (v.Noumber == 2)
            return QStringLiteral("11.08 ") + unit;
        if (v.Noumber == 3)
            return QStringLiteral("23.59 ") + unit;
        // The sample is the first label: "0%Off|1%On" gives "Off", and "Off|On" gives "Off" too.
        // Without a "|" there is no list and the text stays empty.
        if (v.Attribute == 3) {
            const qsizetype bar = v.UnitName.indexOf(u'|');
            if (bar < 0)
                return {};
            const QString first = v.UnitName.left(bar);
            const qsizetype percent = first.indexOf(u'%');
            return percent < 0 ? first : first.mid(percent + 1);
        }
        return QStringLiteral("123.456 ") + unit;
    case 5:
        return QStringLiteral("123.45 ") + unit;
    case 6: case 13: case 14:
        return withUnit(QStringLiteral("123"), unit);
    case 7:
        return QStringLiteral("(A) 100 %");
    default:
        return {};
    }
}

} // namespace

QString TServerDisplayTexts::getStringToShowAtSynopsis(qint32 Mode, qint32 IdRecord)
{
    return getStringToShowAtSynopsis(Mode, TServerLookups::getVariableInfo(IdRecord));
}

QString TServerDisplayTexts::getStringToShowAtSynopsis(qint32 Mode, const TVariable &v)
{
    switch (Mode) {
    case 0: return realValueText(v);
    case 1: return simulatedValueText(v);
    case 2:
        return u'(' + Json::formatNumberText(v.SynopsisX) + u';' + Json::formatNumberText(v.SynopsisY) + u')';
    case 3: return QString::number(v.Noumber);
    case 4: return getRealVariableName(v.DisplayName);
    // The unit text up to its first "@", by the name rule.
    case 5: return getRealVariableName(v.UnitName);
    default: return {};
    }
}

// "kW" and "kW@x" both give "kW", while "kW@1%bar" gives "bar". The "@" is tested first so that a
// plain "%" unit comes back whole.
QString TServerDisplayTexts::getRealUnit(const QString &UnitName)
{
    const QString t = UnitName.trimmed();
    const qsizetype at = t.indexOf(u'@');
    if (at < 0)
        return t;
    const qsizetype percent = t.indexOf(u'%');
    return percent < 0 ? t.left(at) : t.mid(percent + 1);
}

// Only the outer spaces are trimmed: " Temp @P1" gives "Temp ", with the space before "@" kept.
QString TServerDisplayTexts::getRealVariableName(const QString &VariableName)
{
    const QString t = VariableName.trimmed();
    const qsizetype at = t.indexOf(u'@');
    return at < 0 ? t : t.left(at);
}

QString TServerDisplayTexts::getPrefixOfVariableName(const QString &VariableName)
{
    const QString t = VariableName.trimmed();
    const qsizetype at = t.indexOf(u'@');
    if (at < 0)
        return {};
    // With "Temp@P1  " the trimmed name has 7 characters and the prefix is "P1". The loop looks at
    // indexes 6 to 8 and finds two spaces, giving "P1  ". The start index cannot be negative,
    // because a name with "@" is not empty.
    QString prefix = t.mid(at + 1);
    // One space for each space at positions L..N (counted from 1) of the untrimmed name.
    for (qsizetype i = t.size() - 1; i < VariableName.size(); ++i)
        if (VariableName.at(i) == u' ')
            prefix.append(u' ');
    return prefix;
}

// Positions count away from the decimal point. In "123.45", Mode 0 gives "3", "2", "1" for CharNo
// 0, 1, 2, and Mode 1 gives "4", "5"; further positions give "0". Without a point, counting starts
// at the last character.
QString TServerDisplayTexts::getCharOfValue(quint8 Mode, const QString &Value, qint32 CharNo)
{
    const QString none = QStringLiteral("0");
    if (Value.isEmpty() || CharNo < 0)
        return none;
    const qsizetype dot = Value.indexOf(u'.');
    // Stays -1 for another Mode when there is a point, which the range check below turns into "0".
    qsizetype i = -1;
    if (dot < 0)
        i = Value.size() - 1 - CharNo;
    else if (Mode == 0)
        i = dot - 1 - CharNo;
    else if (Mode == 1)
        i = dot + 1 + CharNo;
    return i >= 0 && i < Value.size() ? QString(Value.at(i)) : none;
}

qint32 TServerDisplayTexts::getVariableIDAtSynopsis(const QString &ID)
{
    const qsizetype us = ID.indexOf(u'_');
    if (us < 0)
        return -1;
    const qsizetype next = ID.indexOf(u'_', us + 1);
    // The id ends at a second "_" if there is one: in "var_12_x" the marks are at 3 and 6, so two
    // characters from index 4 give "12". "var_" leaves an empty part, which throws instead of
    // giving -1.
    const QString part = next < 0 ? ID.mid(us + 1) : ID.mid(us + 1, next - us - 1);
    bool ok = false;
    const qint32 id = part.toInt(&ok, 10);
    if (!ok)
        throw TConversionError("not a variable id: " + ID.toStdString());
    return id;
}

// The words are compared exactly, so "Bold" is false. The size, kind 4, has no yes-or-no answer
// and is false here.
bool TServerDisplayTexts::ZwrocInformacjeOCzcionceBool(qint32 TypInformacji, const QString &json)
{
    switch (TypInformacji) {
    case 1: return json == QLatin1String("bold");
    case 2: return json == QLatin1String("italic");
    case 3: return json == QLatin1String("underline");
    default: return false;
    }
}

qint32 TServerDisplayTexts::ZwrocInformacjeOCzcionceInt(qint32 TypInformacji, const QString &json)
{
    // 0 means that the kind is not the size; a size that cannot be read gives 23 instead.
    if (TypInformacji != 4)
        return 0;
    // A longer text carries a unit such as "px" at its end.
    const QString number = json.size() < 3 ? json : json.left(json.size() - 2);
    // "14px" loses its last two characters and gives 14; "14" is short enough to be read whole.
    // Empty text fails to convert and gives 23.
    bool ok = false;
    const qint32 size = number.toInt(&ok, 10);
    return ok ? size : 23;
}
