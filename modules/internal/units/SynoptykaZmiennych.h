#pragma once
// The variables layer of the virtual object editor, without widgets: the layer
// document, the element builders and the catalogue that maps a variable to its
// element. The editor window inherits it (as TServerFunctions inherits its
// groups), attaches its layer control as `RysunekZmiennych` and overrides the
// two hooks that need its widgets.

#include "KopiaRoboczaObiektu.h"
#include "SerwerDB.h"
#include "SynoptykaDokument.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The element kinds of the synoptic.
enum class TRodzajElementu {
    Brak,          // nothing is drawn
    Label,
    Frame,
    Counter,
    Lamp,
    Stacyjka,      // switch
    Pump,
    MieszaczZawor, // valve or mixer
    Wentylator,    // fan
    Gauge,
};

// The catalogue entry of a `Typ` and `Attribute` pair.
struct TElementSynoptyki {
    TRodzajElementu Rodzaj = TRodzajElementu::Brak;
    double Rotate = 0;
    double Size = 1;       // builder's size argument (lamp 1..0.4, counter 1..4, gauge 30..33)
    QString Mode;          // lamp colour: "G" or "R"
    qint32 Pozycja = -1;   // position in the "Atrybut:" list; -1 when the Typ has no list
    bool Czcionka = false; // the properties window shows its font options
};

class TSynoptykaZmiennych {
public:
    TSynoptykaZmiennych() = default;
    TSynoptykaZmiennych(const TSynoptykaZmiennych &) = delete;
    TSynoptykaZmiennych &operator=(const TSynoptykaZmiennych &) = delete;
    virtual ~TSynoptykaZmiennych() = default;

    // --- State -----------------------------------------------------------------
    TSVGDoc SVGDoc;
    // The layer control; pushes go nowhere while it is not attached.
    ISynoptykaRysunek *RysunekZmiennych = nullptr;
    QString viewBox;
    double viewBoxMaxX = 0;
    double viewBoxMaxY = 0;
    qint32 TrybWyswietlaniaZmiennych = 0;
    // The object being edited; its variables are what the layer draws.
    TKopiaRoboczaObiektu KopiaRobocza;
    const QVector<TVariable> &TablicaZmiennych = KopiaRobocza.Zmienne();
    // Base font size of the object (set by the scaling).
    double PowiekszenieCzcionki = 0;
    // Measured by PrzeliczObszarZmiennej.
    double LabelSzerokosc = 0;
    double LabelWysokosc = 0;

    // --- Hooks of the editor window -------------------------------------------------
    // The background's SVG text (as downloaded).
    virtual QString SVGPodkladu() const { return {}; }
    // Fit factors, offsets and base font size from the layer size.
    virtual void ObliczSkalowanie() {}

    // --- The layer document ---------------------------------------------------------
    // Clears the layer and writes the header and closing lines with the
    // background's viewBox; computes the scaling. Does not push.
    void GenerujPodstaweSVGZmiennych();
    // Blanks the element line of variable `IdRecord` and pushes; nothing when it has none.
    void UsunZmiennaZSynoptyki(qint32 IdRecord);
    // Index in TablicaZmiennych of the first entry with that `ID`, or -1.
    qint32 getIndexVariable(qint32 IdRecord) const;
    // Stores the display mode (0..5) and redraws every element; the window
    // ticks its menu item.
    void ZmienTrybWyswietlaniaZmiennych(qint32 Tryb);
    // Measures the element `ID` into LabelSzerokosc and LabelWysokosc.
    void PrzeliczObszarZmiennej(const QString &ID);
    void OdczytajViewBoxObrazka() {}
    // Hands the whole layer to the drawing.
    void WyslijSVGDoRysunku(const TSVGDoc &SVG);
    void WyslijSVGDoRysunku() { WyslijSVGDoRysunku(SVGDoc); }

    // The element id of a variable: "var_" + ID.
    static QString IdElementu(qint32 IdZmiennej);

    // --- Element builders ----------------------------------------------------------
    // Each one inserts the element's line (in front of "</svg>") or replaces it,
    // with the element's whole markup. `ID` is the element id, X and Y the
    // position in layer units. A failure is logged and leaves the layer as it is;
    // the result says whether the line was written.
    bool DodajEdytujZmiennaTypuLabelDoSVG(qint32 IndexInArray, const QString &ID, double X, double Y, double Size,
                                          const QString &Value, bool Bold, bool Italic, bool Underline,
                                          const QString &Kolor, TSVGDoc &SVG, bool CzyMamPoliczycNowyObszar);
    bool DodajEdytujZmiennaTypuLabelFrameDoSVG(qint32 IndexInArray, const QString &ID, double X, double Y,
                                               double Size, const QString &Value, TSVGDoc &SVG,
                                               bool CzyMamPoliczycNowyObszar);
    bool DodajEdytujZmiennaTypuCounterDoSVG(const QString &ID, double X, double Y, double Size, double Rotate,
                                            const QString &Value, const QString &Text, TSVGDoc &SVG);
    bool DodajEdytujZmiennaTypuCircleDoSVG(const QString &ID, double X, double Y, double Size, double Rotate,
                                           const QString &Mode, const QString &Value, const QString &Text,
                                           TSVGDoc &SVG);
    bool DodajEdytujZmiennaTypuStacyjkaDoSVG(const QString &ID, double X, double Y, double Size, double Rotate,
                                             quint8 Atrybut, const QString &Value, const QString &Text,
                                             TSVGDoc &SVG);
    bool DodajEdytujZmiennaTypuPumpDoSVG(const QString &ID, double X, double Y, double Size, double Rotate,
                                         const QString &Value, const QString &Text, TSVGDoc &SVG);
    bool DodajEdytujZmiennaTypuMieszaczZaworDoSVG(const QString &ID, double X, double Y, double Size, double Rotate,
                                                  quint8 Atrybut, const QString &Value, const QString &Text,
                                                  TSVGDoc &SVG);
    bool DodajEdytujZmiennaTypuWentylatorDoSVG(const QString &ID, double X, double Y, double Size, double Rotate,
                                               const QString &Value, const QString &Text, TSVGDoc &SVG);
    bool DodajEdytujZmiennaTypuGaugeDoSVG(const QString &ID, double X, double Y, double Size, double Rotate,
                                          const QString &Value, const QString &Text, double Min, double Max,
                                          TSVGDoc &SVG);

    // --- Catalogue and refresh -------------------------------------------------------
    // Which element a `Typ` and `Attribute` pair gets.
    static TElementSynoptyki ElementZmiennej(quint8 Typ, quint8 Attribute);
    // The "Typ:" name of a variable kind; empty for an unknown one.
    static QString NazwaTypu(quint8 Typ);
    // The "Atrybut:" list of a `Typ` ("Brak" first); empty when it has none.
    static QStringList ListaAtrybutow(quint8 Typ);
    // The `Attribute` of a position in that list; nothing for a position out of it.
    static std::optional<quint8> AtrybutNaPozycji(quint8 Typ, qint32 Pozycja);

    // Draws the element of `Zmienna` at (X, Y) with its three texts (display
    // text, unit text, name prefix); labels and frames store their measured size
    // in entry `IndexInArray`. Does not push; false when nothing was written.
    bool RysujElementZmiennej(const TVariable &Zmienna, qint32 IndexInArray, double X, double Y,
                              const QString &Tekst, const QString &Jednostka, const QString &Prefiks, bool Mierz);
    // Every variable marked for the synoptic, then one push; nothing for an empty table.
    void WyswietlZmienneSVG();
    // One variable again (measured), then a push.
    void OdswiezJednaZmienna(qint32 IdRecord);
    // The labels and frames of the active variables on the synoptic (measured), then a push.
    void OdswiezNiektoreZmienne();
    // Font size 0 -> the base font size (10 without one); no colour -> "#000000".
    void UstawStanPoczatkowyCzcionki();

protected:
    // While it lives, the builders' own pushes are held back; the routine that
    // made it pushes once at the end (a refresh of thousands of elements would
    // otherwise parse the layer once per element).
    class TWstrzymajWysylanie {
    public:
        explicit TWstrzymajWysylanie(TSynoptykaZmiennych &Warstwa) : m_warstwa(Warstwa) { ++m_warstwa.m_wstrzymane; }
        ~TWstrzymajWysylanie() { --m_warstwa.m_wstrzymane; }
        TWstrzymajWysylanie(const TWstrzymajWysylanie &) = delete;
        TWstrzymajWysylanie &operator=(const TWstrzymajWysylanie &) = delete;

    private:
        TSynoptykaZmiennych &m_warstwa;
    };

private:
    int m_wstrzymane = 0;
    bool rysujZmienna(qint32 Indeks, bool Mierz);
    bool rysujTekstowy(bool Ramka, qint32 IndexInArray, const QString &ID, double X, double Y, double Size,
                       const QString &Value, bool Bold, bool Italic, bool Underline, const QString &Kolor,
                       TSVGDoc &SVG, bool CzyMamPoliczycNowyObszar);
};
