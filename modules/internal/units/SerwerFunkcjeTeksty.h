#pragma once
// TServerFunctions: display texts of variables on the synoptic view.

#include <QString>

struct TVariable;

class TServerDisplayTexts {
public:
    // The text of the variable with `ID` IdRecord in display mode 0-5
    // (values, simulated values, coordinates, numbers, names, units).
    static QString getStringToShowAtSynopsis(qint32 Mode, qint32 IdRecord);
    // The same for a variable record already looked up.
    static QString getStringToShowAtSynopsis(qint32 Mode, const TVariable &V);
    // The unit hidden in a stored unit text.
    static QString getRealUnit(const QString &UnitName);
    // The trimmed name up to its first "@".
    static QString getRealVariableName(const QString &VariableName);
    // The prefix after the first "@" of the trimmed name, with the name's trailing spaces.
    static QString getPrefixOfVariableName(const QString &VariableName);
    // One digit of a numeric text for the counter element; "0" where there is none.
    static QString getCharOfValue(quint8 Mode, const QString &Value, qint32 CharNo);
    // The variable id in an element id "word_ID"; -1 without "_". Throws
    // TConversionError when that part is not an integer.
    static qint32 getVariableIDAtSynopsis(const QString &ID);
    // Font facts of the synopsis settings: 1 bold, 2 italic, 3 underline; 4 the size.
    static bool ZwrocInformacjeOCzcionceBool(qint32 TypInformacji, const QString &json);
    static qint32 ZwrocInformacjeOCzcionceInt(qint32 TypInformacji, const QString &json);
};
