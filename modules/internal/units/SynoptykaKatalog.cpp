// Which element each variable gets, the "Atrybut:" lists, and the routines that
// redraw the layer from the editor's variable table.

#include "SynoptykaZmiennych.h"

#include "SerwerFunkcjeTeksty.h"
#include "SerwerFunkcjeWyszukiwanie.h"

#include <QHash>

#include <algorithm>
#include <iterator>

namespace {

using R = TRodzajElementu;

// Each row ties a variable's stored attribute byte to the element drawn for it. The row's place in
// its table is also its position in the list, so inserting or moving a row shifts what
// ListaAtrybutow, AtrybutNaPozycji and Pozycja report, all three together. Attributes must be
// unique within a table, because the lookup stops at the first match.
struct Choice {
    // The byte has meaning only together with Typ: 12 is an animated pump for Typ 0 but a
    // horizontal valve for Typ 1. It does not follow the list order either, as position 3 of
    // kPompa holds 19.
    quint8 attribute;
    R kind;
    // Used for pumps, valves with mixers, and fans; the other builders get a fixed value. The zero
    // direction differs by kind: "W lewo" is 270 for a pump but 180 for a fan.
    double rotate;
    double size; // lamp size; others take their size from the variable
    // Read as Latin-1, while text is read as UTF-8 because it holds Polish letters. Only lamps
    // pass the mode on to their builder.
    const char *mode;
    const char *text;
    bool font;
};

// The choices of a Typ in the order of its "Atrybut:" list (position 1 onwards;
// position 0 is "Brak", a label with font options).
const Choice kPompa[] = {
    {10, R::Pump, 270, 1, "", "Pompa - W lewo", false},
    {11, R::Pump, 90, 1, "", "Pompa - W prawo", false},
    {19, R::Pump, 0, 1, "", "Pompa - W górę", false},
    {20, R::Pump, 180, 1, "", "Pompa - W dół", false},
    {21, R::Wentylator, 180, 1, "", "Wentylator - W lewo", false},
    {22, R::Wentylator, 0, 1, "", "Wentylator - W prawo", false},
    {12, R::Pump, 270, 1, "", "Animowana pompa - W lewo", false},
    {13, R::Pump, 90, 1, "", "Animowana pompa - W prawo", false},
    {14, R::Pump, 0, 1, "", "Animowana pompa - W górę", false},
    {15, R::Pump, 180, 1, "", "Animowana pompa - W dół", false},
};

// A valve and a mixer of the same orientation have equal kind and rotation here, so the builder is
// also given V.Attribute to tell 12 from 26.
const Choice kZawor[] = {
    {12, R::MieszaczZawor, 0, 1, "", "Zawór - Poziomy", false},
    {21, R::MieszaczZawor, 90, 1, "", "Zawór - Pionowy", false},
    {26, R::MieszaczZawor, 0, 1, "", "Mieszacz - Poziomy", false},
    {27, R::MieszaczZawor, 90, 1, "", "Mieszacz - Pionowy", false},
};

// The frame comes first, so attribute 5 is position 1 and attribute 1 is position 2.
const Choice kCoils[] = {
    {5, R::Frame, 0, 1, "", "Ramka", false},
    {1, R::Lamp, 0, 1, "G", "Sygnalizator zielony - Bardzo Duży", false},
    {2, R::Lamp, 0, 0.8, "G", "Sygnalizator zielony - Duży", false},
    {3, R::Lamp, 0, 0.6, "G", "Sygnalizator zielony - Średni", false},
    {4, R::Lamp, 0, 0.4, "G", "Sygnalizator zielony - Mały", false},
    {6, R::Lamp, 0, 1, "R", "Sygnalizator czerwony - Bardzo Duży", false},
    {7, R::Lamp, 0, 0.8, "R", "Sygnalizator czerwony - Duży", false},
    {8, R::Lamp, 0, 0.6, "R", "Sygnalizator czerwony - Średni", false},
    {9, R::Lamp, 0, 0.4, "R", "Sygnalizator czerwony - Mały", false},
};

// "Lista" resolves to the same kind and font flag as "Brak"; the two differ in Pozycja, 7 against
// 0. The Stacyjka rows are alike except for attribute and text, and the builder separates them by
// V.Attribute.
const Choice kHR[] = {
    {2, R::Stacyjka, 0, 1, "", "Stacyjka S1", false},
    {14, R::Stacyjka, 0, 1, "", "Stacyjka S2 CO", false},
    {13, R::Stacyjka, 0, 1, "", "Stacyjka S2 CWU", false},
    {15, R::Stacyjka, 0, 1, "", "Stacyjka S3", false},
    {16, R::Stacyjka, 0, 1, "", "Stacyjka S4 CO", false},
    {22, R::Stacyjka, 0, 1, "", "Stacyjka S4 CWU", false},
    {3, R::Label, 0, 1, "", "Lista", true},
    {30, R::Gauge, 0, 1, "", "Wskaźnik analogowy - Bardzo duży", false},
    {31, R::Gauge, 0, 1, "", "Wskaźnik analogowy - Duży", false},
    {32, R::Gauge, 0, 1, "", "Wskaźnik analogowy - Średni", false},
    {33, R::Gauge, 0, 1, "", "Wskaźnik analogowy - Mały", false},
    {5, R::Frame, 0, 1, "", "Ramka", true},
};

// Shared by Typ 5 and 14. The size named in a text is not in the row's size field; counters and
// gauges receive it through V.Attribute.
const Choice kSumator[] = {
    {1, R::Counter, 0, 1, "", "Licznik - Bardzo duży", false},
    {2, R::Counter, 0, 1, "", "Licznik - Duży", false},
    {3, R::Counter, 0, 1, "", "Licznik - Średni", false},
    {4, R::Counter, 0, 1, "", "Licznik - Mały", false},
    {5, R::Frame, 0, 1, "", "Ramka", true},
    {30, R::Gauge, 0, 1, "", "Wskaźnik analogowy - Bardzo duży", false},
    {31, R::Gauge, 0, 1, "", "Wskaźnik analogowy - Duży", false},
    {32, R::Gauge, 0, 1, "", "Wskaźnik analogowy - Średni", false},
    {33, R::Gauge, 0, 1, "", "Wskaźnik analogowy - Mały", false},
};

// Like kSumator but without gauges, so attribute 30 on a Typ 6 variable falls back to a label.
const Choice kLicznikowa[] = {
    {1, R::Counter, 0, 1, "", "Licznik - Bardzo duży", false},
    {2, R::Counter, 0, 1, "", "Licznik - Duży", false},
    {3, R::Counter, 0, 1, "", "Licznik - Średni", false},
    {4, R::Counter, 0, 1, "", "Licznik - Mały", false},
    {5, R::Frame, 0, 1, "", "Ramka", true},
};

// A half-open range over one of the static tables. A null begin means that the Typ has no list at
// all, which callers test before walking or indexing it.
struct Choices {
    const Choice *begin = nullptr;
    const Choice *end = nullptr;
};

// N is deduced from the array, so a new row needs no count to be updated. The pointers stay valid
// after the return because the tables have static storage.
template <size_t N>
Choices all(const Choice (&table)[N])
{
    return {std::begin(table), std::end(table)};
}

// The choices of a Typ with an "Atrybut:" list; empty for the others.
Choices choicesOf(quint8 Typ)
{
    switch (Typ) {
    case 0: return all(kPompa);
    case 1: return all(kZawor);
    case 2: return all(kCoils);
    case 4: return all(kHR);
    case 5:
    case 14: return all(kSumator);
    case 6: return all(kLicznikowa);
    default: return {};
    }
}


// The texts a variable's element shows.
struct Texts {
    QString display;
    QString unit;
    QString prefix;
};

// Takes two records of the same variable: the display text comes from the model's record, unit and
// prefix from the editor's entry. Both have the same type, so swapped arguments would compile
// unnoticed.
Texts textsOf(qint32 mode, const TVariable &model, const TVariable &entry)
{
    return {TServerDisplayTexts::getStringToShowAtSynopsis(mode, model),
            TServerDisplayTexts::getRealUnit(entry.UnitName),
            TServerDisplayTexts::getPrefixOfVariableName(entry.DisplayName)};
}

// The model's record of each id in `ids` (first row with that id), found in one
// pass over the model's variable table instead of one search per variable.
QHash<qint32, qsizetype> modelRows(const QVector<TVariable> &ids)
{
    QHash<qint32, qsizetype> rows;
    rows.reserve(ids.size());
    // Ids start at -1, which remains the mark for "not in the model". Repeated ids collapse into
    // one key.
    for (const TVariable &v : ids)
        rows.insert(v.ID, -1);
    // Without a model all rows stay -1, so modelRecord never reaches DB.
    if (!DB)
        return rows;
    const QVector<TVariable> &table = DB->SerwerTablicaZmiennych;
    // Counts distinct ids, not entries: ids 7, 7, 9 give 2, and the scan ends as soon as both are
    // found. Counting entries would make it run through the whole table.
    qsizetype left = rows.size();
    for (qsizetype i = 0; i < table.size() && left > 0; ++i) {
        const auto it = rows.find(table.at(i).ID);
        // The check for a negative value keeps the first row of a duplicated id and stops left
        // from being decreased twice.
        if (it != rows.end() && it.value() < 0) {
            it.value() = i;
            --left;
        }
    }
    return rows;
}

// The rows are plain indices, so they are valid only while the model's table keeps its order and
// size; build them anew for each redraw. An id without a row yields a default record.
TVariable modelRecord(const QHash<qint32, qsizetype> &rows, qint32 id)
{
    const qsizetype i = rows.value(id, -1);
    return i < 0 ? TVariable() : DB->SerwerTablicaZmiennych.at(i);
}

} // namespace

// --- Catalogue ------------------------------------------------------------------------------

TElementSynoptyki TSynoptykaZmiennych::ElementZmiennej(quint8 Typ, quint8 Attribute)
{
    TElementSynoptyki e;
    const Choices choices = choicesOf(Typ);
    if (choices.begin) {
        for (const Choice *c = choices.begin; c != choices.end; ++c) {
            if (c->attribute != Attribute)
                continue;
            e.Rodzaj = c->kind;
            e.Rotate = c->rotate;
            e.Size = c->size;
            e.Mode = QString::fromLatin1(c->mode);
            // The pointer difference counts from 0 and position 0 belongs to "Brak", hence the 1.
            // For Typ 0 and attribute 19 the row index is 2 and Pozycja becomes 3.
            e.Pozycja = qint32(c - choices.begin) + 1;
            e.Czcionka = c->font;
            return e;
        }
        // An attribute missing from the table, such as 30 for Typ 2, is shown as a plain label
        // instead of being rejected. Rotate, Size and Mode keep their defaults.
        e.Rodzaj = R::Label;
        e.Pozycja = 0;
        e.Czcionka = true;
        return e;
    }
    // These types have no attribute list, so the attribute is ignored. Any other unlisted Typ
    // returns the default element.
    if (Typ == 3 || Typ == 7 || Typ == 13)
        e.Rodzaj = R::Label;
    return e;
}

// An unknown Typ gives an empty string.
QString TSynoptykaZmiennych::NazwaTypu(quint8 Typ)
{
    switch (Typ) {
    case 0: return QStringLiteral("Binarny - Pompa");
    case 1: return QStringLiteral("Binarny - Zawór");
    case 2: return QStringLiteral("Binarny - Coils");
    case 3: return QStringLiteral("16 bitowy - Logiczny");
    case 4: return QStringLiteral("16 bitowy - HR");
    case 5: return QStringLiteral("32 bitowy - Sumator");
    case 6: return QStringLiteral("Grupa licznikowa");
    case 7: return QStringLiteral("Zawór 0-10V");
    case 13: return QStringLiteral("32 bitowy - Obliczeniowy");
    case 14: return QStringLiteral("32 bitowy - Zmiennopozycyjny");
    default: return {};
    }
}

QStringList TSynoptykaZmiennych::ListaAtrybutow(quint8 Typ)
{
    const Choices choices = choicesOf(Typ);
    if (!choices.begin)
        return {};
    // "Brak" takes index 0, so an index in this list equals Pozycja and can be passed directly to
    // AtrybutNaPozycji.
    QStringList list{QStringLiteral("Brak")};
    for (const Choice *c = choices.begin; c != choices.end; ++c)
        list << QString::fromUtf8(c->text);
    return list;
}

// The inverse of the Pozycja lookup: Typ 1 at position 3 gives 26. Position 0 gives no value,
// since "Brak" has no attribute of its own, and so does position 5, past the four rows.
std::optional<quint8> TSynoptykaZmiennych::AtrybutNaPozycji(quint8 Typ, qint32 Pozycja)
{
    const Choices choices = choicesOf(Typ);
    if (!choices.begin || Pozycja < 1 || Pozycja > choices.end - choices.begin)
        return std::nullopt;
    return choices.begin[Pozycja - 1].attribute;
}

// --- Drawing ---------------------------------------------------------------------------------

bool TSynoptykaZmiennych::RysujElementZmiennej(const TVariable &V, qint32 IndexInArray, double X, double Y,
                                               const QString &Tekst, const QString &Jednostka,
                                               const QString &Prefiks, bool Mierz)
{
    const TElementSynoptyki e = ElementZmiennej(V.Typ, V.Attribute);
    const QString id = IdElementu(V.ID);
    // There is no default branch, so a compiler that checks switches can point out a kind added to
    // the enum but not handled here.
    switch (e.Rodzaj) {
    case R::Label:
        // Only labels and frames get IndexInArray and Mierz, as these builders write a measured
        // size back into the table entry.
        return DodajEdytujZmiennaTypuLabelDoSVG(IndexInArray, id, X, Y, V.FontSize, Tekst, V.FontBold, V.FontItalic,
                                                V.FontUnderline, V.FontColor, SVGDoc, Mierz);
    case R::Frame:
        return DodajEdytujZmiennaTypuLabelFrameDoSVG(IndexInArray, id, X, Y, V.FontSize, Tekst, SVGDoc, Mierz);
    case R::Counter:
        return DodajEdytujZmiennaTypuCounterDoSVG(id, X, Y, V.Attribute, 0, V.Value, Jednostka, SVGDoc);
    case R::Lamp:
        return DodajEdytujZmiennaTypuCircleDoSVG(id, X, Y, e.Size, 0, e.Mode, V.Value, QString(), SVGDoc);
    case R::Stacyjka:
        return DodajEdytujZmiennaTypuStacyjkaDoSVG(id, X, Y, 1, 0, V.Attribute, V.Value, QString(), SVGDoc);
    case R::Pump:
        return DodajEdytujZmiennaTypuPumpDoSVG(id, X, Y, 1, e.Rotate, QString(), Tekst, SVGDoc);
    case R::MieszaczZawor:
        return DodajEdytujZmiennaTypuMieszaczZaworDoSVG(id, X, Y, 1, e.Rotate, V.Attribute, V.Value, Tekst, SVGDoc);
    case R::Wentylator:
        return DodajEdytujZmiennaTypuWentylatorDoSVG(id, X, Y, 1, e.Rotate, V.Value, Tekst, SVGDoc);
    case R::Gauge:
        return DodajEdytujZmiennaTypuGaugeDoSVG(id, X, Y, V.Attribute, 0, V.Value, Prefiks, V.Min, V.Max, SVGDoc);
    case R::Brak:
        break;
    }
    return false;
}

// Indeks must be a valid row of TablicaZmiennych. One variable is looked up directly, which is
// cheaper than building the row map used by the full redraws.
bool TSynoptykaZmiennych::rysujZmienna(qint32 Indeks, bool Mierz)
{
    // A copy: the label and frame builders write the measured size into the entry.
    const TVariable v = TablicaZmiennych.at(Indeks);
    const Texts t = textsOf(TrybWyswietlaniaZmiennych, TServerLookups::getVariableInfo(v.ID), v);
    return RysujElementZmiennej(v, Indeks, v.SynopsisX, v.SynopsisY, t.display, t.unit, t.prefix, Mierz);
}

void TSynoptykaZmiennych::WyswietlZmienneSVG()
{
    if (TablicaZmiennych.isEmpty())
        return;
    {
        // The inner block ends the life of this object before the final WyslijSVGDoRysunku, which
        // sends nothing while m_wstrzymane is not 0. The whole batch thus reaches the drawing as
        // one update.
        TWstrzymajWysylanie wstrzymaj(*this);
        const QHash<qint32, qsizetype> rows = modelRows(TablicaZmiennych);
        for (qsizetype i = 0; i < TablicaZmiennych.size(); ++i) {
            const TVariable v = TablicaZmiennych.at(i);
            // A hidden variable is skipped, not erased; taking an element out is the job of
            // UsunZmiennaZSynoptyki.
            if (!v.SynopsisVisibility)
                continue;
            const Texts t = textsOf(TrybWyswietlaniaZmiennych, modelRecord(rows, v.ID), v);
            RysujElementZmiennej(v, qint32(i), v.SynopsisX, v.SynopsisY, t.display, t.unit, t.prefix, false);
        }
    }
    WyslijSVGDoRysunku();
}

void TSynoptykaZmiennych::OdswiezJednaZmienna(qint32 IdRecord)
{
    const qint32 i = getIndexVariable(IdRecord);
    if (i < 0)
        return;
    rysujZmienna(i, true);
    WyslijSVGDoRysunku();
}

// A lighter redraw for active labels and frames, this time with measuring on. Other kinds keep
// what was last drawn.
void TSynoptykaZmiennych::OdswiezNiektoreZmienne()
{
    {
        TWstrzymajWysylanie wstrzymaj(*this);
        const QHash<qint32, qsizetype> rows = modelRows(TablicaZmiennych);
        for (qsizetype i = 0; i < TablicaZmiennych.size(); ++i) {
            const TVariable v = TablicaZmiennych.at(i);
            if (!v.SynopsisVisibility || v.IsActive != 1)
                continue;
            // The kind is settled before the texts are built, so skipped variables cost no text
            // formatting.
            const R kind = ElementZmiennej(v.Typ, v.Attribute).Rodzaj;
            if (kind != R::Label && kind != R::Frame)
                continue;
            const Texts t = textsOf(TrybWyswietlaniaZmiennych, modelRecord(rows, v.ID), v);
            RysujElementZmiennej(v, qint32(i), v.SynopsisX, v.SynopsisY, t.display, t.unit, t.prefix, true);
        }
    }
    WyslijSVGDoRysunku();
}

void TSynoptykaZmiennych::UstawStanPoczatkowyCzcionki()
{
    // A zero or negative setting falls back to 10.
    KopiaRobocza.UstawCzcionkiPoczatkowe(PowiekszenieCzcionki > 0 ? PowiekszenieCzcionki : 10);
}

void TSynoptykaZmiennych::ZmienTrybWyswietlaniaZmiennych(qint32 Tryb)
{
    // Must be stored before the redraw, which reads it for each text. With an empty table the mode
    // is kept but nothing is drawn.
    TrybWyswietlaniaZmiennych = Tryb;
    WyswietlZmienneSVG();
}
