/*
 * Checks how a table of variables becomes a drawn synoptic: first the catalogue that maps a Typ
 * and Attribute pair to a kind, rotation, size and list position, then the refreshes that write
 * one SVG line per shown variable. A test gives its variables to a Layer, calls a refresh, and
 * reads back the lines together with the pushes and measured ids recorded by the fake drawing.
 * Positions and font sizes come from the layer's own table, displayed texts from the records
 * behind the global DB pointer, which is set and reset around each test.
 */
#include "FakeSynoptykaRysunek.h"
#include "LogRecorder.h"
#include "SerwerDB.h"
#include "SynoptykaZmiennych.h"

#include <QtTest>

using R = TRodzajElementu;
using L = TSynoptykaZmiennych;

// QTest::addColumn and QFETCH carry values through QVariant, so the enum needs a metatype before
// it can be a data column.
Q_DECLARE_METATYPE(TRodzajElementu)

namespace {

// Position is derived from the id so that expected coordinates can be worked out by hand: id 3
// sits at x 3, y 6. The part of the name after "@" is the short text a gauge shows, the part
// before it is what the names mode shows.
TVariable variable(qint32 id, quint8 typ, quint8 attribute, bool onSynoptic = true)
{
    TVariable v;
    v.ID = id;
    v.Typ = typ;
    v.Attribute = attribute;
    v.SynopsisVisibility = onSynoptic;
    v.SynopsisX = id;
    v.SynopsisY = 2 * id;
    v.IsActive = 1;
    v.Value = QStringLiteral("1");
    v.FontSize = 10;
    v.FontColor = QStringLiteral("#000000");
    v.DisplayName = QStringLiteral("Zmienna ") + QString::number(id) + QStringLiteral("@Pref");
    v.UnitName = QStringLiteral("kWh");
    v.Max = 100;
    return v;
}

// A layer with a fixed 800 x 600 background and a recording drawing, ready for use once
// constructed.
class Layer : public TSynoptykaZmiennych {
public:
    FakeSynoptykaRysunek drawing;
    Layer()
    {
        // The drawing is attached before the header is generated. Generating it in this
        // constructor body, where the object is already a Layer, lets the virtual SVGPodkladu()
        // below supply the background.
        RysunekZmiennych = &drawing;
        GenerujPodstaweSVGZmiennych();
    }
    QString SVGPodkladu() const override { return QStringLiteral("<svg viewBox=\"0 0 800 600\"/>"); }

    QString line(qint32 id) const
    {
        // Znajdz gives -1 for an element that is not there, and index 0 belongs to the header, so
        // a null string here means "not drawn".
        const qint32 i = SVGDoc.Znajdz(IdElementu(id));
        return i > 0 ? SVGDoc.Linia(i) : QString();
    }
};

} // namespace

class tst_SynopticCatalogue : public QObject {
    Q_OBJECT
    TDB db;

    // The editor's table, also held by the model (the display texts come from there).
    void assign(Layer &layer, const QVector<TVariable> &vars)
    {
        // The two tables are separate from here on: a test may change one afterwards to show which
        // of them a result is taken from.
        layer.KopiaRobocza.UstawZmienne(vars);
        db.SerwerTablicaZmiennych = vars;
    }

private slots:
    // Qt Test calls init() and cleanup() around each test function and each data row, so no row
    // sees the records of the one before.
    void init() { DB = &db; }
    void cleanup()
    {
        // The member is cleared directly, not through DB, because a test may already have set DB
        // to null.
        db.SerwerTablicaZmiennych.clear();
        DB = nullptr;
    }

    // A position above 0 is the index of the attribute in the list for its Typ. Position 0 means
    // the Typ has a list but this attribute is not in it; -1 means the Typ has no list at all.
    void catalogue_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("attribute");
        QTest::addColumn<TRodzajElementu>("kind");
        QTest::addColumn<double>("rotate");
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("font");
        // Rotation is in degrees clockwise from the symbol's basic direction. A pump points up at
        // 0, so down is 180 and left is 270; a fan points right at 0, so left is 180.
        QTest::newRow("pump left") << 0 << 10 << R::Pump << 270.0 << 1.0 << "" << 1 << false;
        QTest::newRow("pump down") << 0 << 20 << R::Pump << 180.0 << 1.0 << "" << 4 << false;
        QTest::newRow("fan left") << 0 << 21 << R::Wentylator << 180.0 << 1.0 << "" << 5 << false;
        QTest::newRow("fan right") << 0 << 22 << R::Wentylator << 0.0 << 1.0 << "" << 6 << false;
        QTest::newRow("animated pump up") << 0 << 14 << R::Pump << 0.0 << 1.0 << "" << 9 << false;
        // An attribute without a symbol of its own falls back to a label, which is why the font
        // applies here.
        QTest::newRow("pump other") << 0 << 3 << R::Label << 0.0 << 1.0 << "" << 0 << true;
        QTest::newRow("valve horizontal") << 1 << 12 << R::MieszaczZawor << 0.0 << 1.0 << "" << 1 << false;
        QTest::newRow("mixer vertical") << 1 << 27 << R::MieszaczZawor << 90.0 << 1.0 << "" << 4 << false;
        QTest::newRow("coils frame") << 2 << 5 << R::Frame << 0.0 << 1.0 << "" << 1 << false;
        // For lamps the attribute fixes colour and size together: Mode holds the colour letter and
        // Size the scale, 0.8 for this one and 0.4 for the small red one.
        QTest::newRow("green large") << 2 << 2 << R::Lamp << 0.0 << 0.8 << "G" << 3 << false;
        QTest::newRow("red small") << 2 << 9 << R::Lamp << 0.0 << 0.4 << "R" << 9 << false;
        QTest::newRow("switch S2 CWU") << 4 << 13 << R::Stacyjka << 0.0 << 1.0 << "" << 3 << false;
        QTest::newRow("list") << 4 << 3 << R::Label << 0.0 << 1.0 << "" << 7 << true;
        QTest::newRow("HR gauge small") << 4 << 33 << R::Gauge << 0.0 << 1.0 << "" << 11 << false;
        // The font flag depends on the Typ as well as the kind: this frame uses the font, while
        // the coils frame above, also attribute 5, does not.
        QTest::newRow("HR frame") << 4 << 5 << R::Frame << 0.0 << 1.0 << "" << 12 << true;
        QTest::newRow("sum counter") << 5 << 2 << R::Counter << 0.0 << 1.0 << "" << 2 << false;
        QTest::newRow("float gauge") << 14 << 31 << R::Gauge << 0.0 << 1.0 << "" << 7 << false;
        QTest::newRow("float counter") << 14 << 2 << R::Counter << 0.0 << 1.0 << "" << 2 << false;
        QTest::newRow("float frame") << 14 << 5 << R::Frame << 0.0 << 1.0 << "" << 5 << true;
        QTest::newRow("meter group counter") << 6 << 4 << R::Counter << 0.0 << 1.0 << "" << 4 << false;
        // The same attribute can mean different things: 30 is no gauge for this Typ, so it ends as
        // a label at position 0.
        QTest::newRow("meter group gauge") << 6 << 30 << R::Label << 0.0 << 1.0 << "" << 0 << true;
        QTest::newRow("logical") << 3 << 30 << R::Label << 0.0 << 1.0 << "" << -1 << false;
        QTest::newRow("0-10V") << 7 << 0 << R::Label << 0.0 << 1.0 << "" << -1 << false;
        QTest::newRow("computed") << 13 << 1 << R::Label << 0.0 << 1.0 << "" << -1 << false;
        // An unknown Typ gives the kind Brak, which the refresh leaves undrawn, unlike the label
        // used for a known Typ without a list.
        QTest::newRow("unknown Typ") << 9 << 1 << R::Brak << 0.0 << 1.0 << "" << -1 << false;
    }

    void catalogue()
    {
        QFETCH(int, typ);
        QFETCH(int, attribute);
        QFETCH(TRodzajElementu, kind);
        QFETCH(double, rotate);
        QFETCH(double, size);
        QFETCH(QString, mode);
        QFETCH(int, position);
        QFETCH(bool, font);
        // The columns are int because the table is written with plain numbers; the catalogue takes
        // quint8.
        const TElementSynoptyki e = L::ElementZmiennej(quint8(typ), quint8(attribute));
        QCOMPARE(e.Rodzaj, kind);
        QCOMPARE(e.Rotate, rotate);
        QCOMPARE(e.Size, size);
        QCOMPARE(e.Mode, mode);
        QCOMPARE(e.Pozycja, position);
        QCOMPARE(e.Czcionka, font);
        // The way back is checked just for real list positions, since 0 and -1 stand for no
        // particular attribute.
        if (position > 0)
            QCOMPARE(L::AtrybutNaPozycji(quint8(typ), position), std::optional<quint8>(quint8(attribute)));
    }

    void attributeLists()
    {
        // The order is part of the contract, because the index is the position the catalogue
        // returns: "Stacyjka S2 CWU" is item 3, matching Typ 4 with attribute 13, and "Ramka" is
        // item 12, matching attribute 5.
        QCOMPARE(L::ListaAtrybutow(4),
                 (QStringList{"Brak", "Stacyjka S1", "Stacyjka S2 CO", "Stacyjka S2 CWU", "Stacyjka S3",
                              "Stacyjka S4 CO", "Stacyjka S4 CWU", "Lista", "Wskaźnik analogowy - Bardzo duży",
                              "Wskaźnik analogowy - Duży", "Wskaźnik analogowy - Średni", "Wskaźnik analogowy - Mały",
                              "Ramka"}));
        QCOMPARE(L::ListaAtrybutow(2).at(2), QStringLiteral("Sygnalizator zielony - Bardzo Duży"));
        QCOMPARE(L::ListaAtrybutow(0).constLast(), QStringLiteral("Animowana pompa - W dół"));
        // Typ 5 and Typ 14 share one list, so a position chosen for one names the same entry for
        // the other.
        QCOMPARE(L::ListaAtrybutow(5), L::ListaAtrybutow(14));
        QCOMPARE(L::ListaAtrybutow(6).size(), 6);
        for (quint8 typ : {3, 7, 9, 13})
            QVERIFY(L::ListaAtrybutow(typ).isEmpty());
        // Every position of every list leads back to itself; "Brak" and positions
        // past the end have no attribute.
        for (quint8 typ : {0, 1, 2, 4, 5, 6, 14}) {
            const QStringList list = L::ListaAtrybutow(typ);
            // Starts at 1 because item 0 is "Brak". For Typ 6, with six items, the positions tried
            // are 1 to 5.
            for (qint32 p = 1; p < list.size(); ++p)
                QCOMPARE(L::ElementZmiennej(typ, *L::AtrybutNaPozycji(typ, p)).Pozycja, p);
            QVERIFY(!L::AtrybutNaPozycji(typ, 0));
            // The size is the first position past the end, 6 for the list of Typ 6, so this pins
            // the upper bound exactly.
            QVERIFY(!L::AtrybutNaPozycji(typ, qint32(list.size())));
        }
        QCOMPARE(L::NazwaTypu(14), QStringLiteral("32 bitowy - Zmiennopozycyjny"));
        QCOMPARE(L::NazwaTypu(9), QString());
    }

    // What the full refresh draws for each variable, with one push at the end
    // (new labels and frames are measured on the way).
    void fullRefresh()
    {
        Layer layer;
        // One variable for each way through the refresh. Ids 6 (unknown Typ) and 7 (not marked for
        // the synoptic) must leave no line; the other seven must.
        QVector<TVariable> vars = {variable(1, 14, 31), variable(2, 14, 2), variable(3, 2, 5), variable(4, 1, 27),
                                   variable(5, 3, 0), variable(6, 9, 1), variable(7, 4, 30, false),
                                   variable(8, 0, 21), variable(9, 2, 1)};
        // Index 8 is the variable with id 9, the green lamp; its empty value decides the fill
        // colour checked below.
        vars[8].Value.clear();
        assign(layer, vars);
        layer.WyswietlZmienneSVG();
        // Gauges and counters are drawn at 0.8 although the catalogue gives them Size 1.0, so the
        // drawn scale is not simply the catalogue value.
        QVERIFY(layer.line(1).contains(QStringLiteral("rotate(0) scale(0.8)")));
        // "Pref" comes from the name "Zmienna 1@Pref": a gauge is captioned with the part after
        // the "@", while the counter below is captioned with its unit.
        QVERIFY(layer.line(1).contains(QStringLiteral("font-size=\"12\">Pref</text>")));
        QVERIFY(layer.line(2).contains(QStringLiteral("rotate(0) scale(0.8)")));
        QVERIFY(layer.line(2).contains(QStringLiteral("font-size=\"18\">kWh</text>")));
        QVERIFY(layer.line(3).startsWith(QStringLiteral("<g id=\"var_3\" x=\"3\" y=\"6\"")));
        QVERIFY(layer.line(3).contains(QStringLiteral("stroke-width=\"1\"")));
        QVERIFY(layer.line(4).contains(QStringLiteral("rotate(90) scale(1)")));
        // FontSize 10 becomes "10pt". The text ends in a blank and has no unit for this Typ,
        // although UnitName is filled.
        QVERIFY(layer.line(5).contains(QStringLiteral("<text fill=\"#000000\" text-anchor=\"start\" font-size=\"10pt\">1 </text>")));
        QCOMPARE(layer.line(6), QString());
        QCOMPARE(layer.line(7), QString());
        QVERIFY(layer.line(8).contains(QStringLiteral("rotate(180) scale(1)")));
        QVERIFY(layer.line(9).contains(QStringLiteral("fill:#669966;")));
        // Elements follow the table order; the new frame and label are measured;
        // the layer is pushed once.
        QCOMPARE(layer.SVGDoc.Znajdz(QStringLiteral("var_1")) + 1, layer.SVGDoc.Znajdz(QStringLiteral("var_2")));
        QCOMPARE(layer.drawing.measured, (QStringList{"var_3", "var_5"}));
        QCOMPARE(layer.drawing.pushes, 1);
        QCOMPARE(layer.drawing.lines, layer.SVGDoc.Linie());

        // A second refresh replaces lines in place, measures nothing and pushes once.
        const qsizetype lines = layer.SVGDoc.Count();
        // Index 3 is the variable with id 4. X becomes 300 and Y is passed back unchanged, so it
        // stays at 2 * 4 = 8.
        layer.KopiaRobocza.UstawPolozenie(layer.TablicaZmiennych.at(3).ID, 300, layer.TablicaZmiennych.at(3).SynopsisY);
        layer.WyswietlZmienneSVG();
        QCOMPARE(layer.SVGDoc.Count(), lines);
        QCOMPARE(layer.drawing.pushes, 2);
        // The list was not cleared, so a size still at 2 means the second refresh measured
        // nothing.
        QCOMPARE(layer.drawing.measured.size(), 2);
        QVERIFY(layer.line(4).startsWith(QStringLiteral("<g id=\"var_4\" x=\"300\" y=\"8\"")));
    }

    void oneElementAndMovingKeepRotation()
    {
        Layer layer;
        // Not marked for the synoptic, so the full refresh skips it and the later calls alone can
        // make its line appear.
        assign(layer, {variable(4, 1, 27, false)});
        layer.WyswietlZmienneSVG();
        QCOMPARE(layer.line(4), QString());
        // The one-element refresh draws also a variable not marked for the synoptic.
        layer.OdswiezJednaZmienna(4);
        QVERIFY(layer.line(4).contains(QStringLiteral("rotate(90) scale(1)")));
        // Kept so that the move and the unknown id can be shown to add no push.
        const int pushes = layer.drawing.pushes;
        // Moving: drawn at the pointer from a copy of the variable, not pushed.
        QVERIFY(layer.RysujElementZmiennej(layer.TablicaZmiennych.at(0), 0, 70, 80, QString(), QString(), QString(),
                                           false));
        // The pointer position 70, 80 replaces the variable's own 4, 8, while the rotation still
        // comes from the catalogue.
        QVERIFY(layer.line(4).startsWith(QStringLiteral("<g id=\"var_4\" x=\"70\" y=\"80\"")));
        QVERIFY(layer.line(4).contains(QStringLiteral("rotate(90) scale(1)")));
        QCOMPARE(layer.drawing.pushes, pushes);
        // An id that is not in the table draws nothing.
        layer.OdswiezJednaZmienna(99);
        QCOMPARE(layer.drawing.pushes, pushes);
        QCOMPARE(layer.line(99), QString());
    }

    // The text refresh redraws active labels that are on the synoptic and leaves other lines
    // alone. The four variables are an active label, an inactive label, a counter and a hidden
    // frame.
    void textRefresh()
    {
        Layer layer;
        QVector<TVariable> vars = {variable(1, 3, 0), variable(2, 3, 0), variable(3, 14, 2), variable(4, 2, 5, false)};
        vars[1].IsActive = 0;
        assign(layer, vars);
        layer.WyswietlZmienneSVG();
        const QString inactive = layer.line(2);
        const QString counter = layer.line(3);
        // Drops the ids measured by the full refresh, so the next check sees the text refresh by
        // itself.
        layer.drawing.measured.clear();
        QVector<TVariable> larger = layer.TablicaZmiennych;
        // All four get the larger font, so a line that stays the same was left out by the refresh
        // and not by the data.
        for (TVariable &v : larger)
            v.FontSize = 20;
        // The model's records keep size 10. The label still turns to 20pt, which shows that the
        // font size is read from the layer's table.
        layer.KopiaRobocza.UstawZmienne(larger);
        layer.OdswiezNiektoreZmienne();
        // The label already existed and is measured again, because a larger font changes its box.
        QCOMPARE(layer.drawing.measured, QStringList{"var_1"});
        QVERIFY(layer.line(1).contains(QStringLiteral("font-size=\"20pt\"")));
        // An inactive label keeps its old size until the next full refresh.
        QCOMPARE(layer.line(2), inactive);
        QCOMPARE(layer.line(3), counter);
        QCOMPARE(layer.line(4), QString());
        layer.WyswietlZmienneSVG();
        QVERIFY(layer.line(2).contains(QStringLiteral("font-size=\"20pt\"")));
    }

    // With no variables the full refresh returns without a push, while the text refresh still
    // pushes the bare header once.
    void emptyTable()
    {
        Layer layer;
        layer.WyswietlZmienneSVG();
        QCOMPARE(layer.drawing.pushes, 0);
        layer.OdswiezNiektoreZmienne();
        QCOMPARE(layer.drawing.pushes, 1);
        QCOMPARE(layer.drawing.lines, layer.SVGDoc.Linie());
        // Nothing is compared after this call: it just has to cope with an empty table.
        layer.UstawStanPoczatkowyCzcionki();
    }

    // Each expected text begins at the ">" of its tag and ends at "</text>", so it must match the
    // whole label, closing blank included. The coordinates follow from id 5: x 5, y 2 * 5 = 10.
    void displayModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::newRow("values") << 0 << ">21.5 kWh </text>";
        QTest::newRow("coordinates") << 2 << ">(5;10) </text>";
        QTest::newRow("names") << 4 << ">Zmienna 5 </text>";
        QTest::newRow("units") << 5 << ">kWh </text>";
    }

    // Labels show the text of the current display mode, taken from the model.
    void displayModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        Layer layer;
        TVariable v = variable(5, 5, 0);
        v.Noumber = 10;
        assign(layer, {v});
        // The model's record is the one shown (here it holds a newer value),
        // found among many others.
        db.SerwerTablicaZmiennych.clear();
        // Puts 5000 other records, ids 100 to 5099, in front of the one being looked for.
        for (qint32 id = 100; id < 5100; ++id)
            db.SerwerTablicaZmiennych << variable(id, 5, 0);
        // Changed after assign(), so the layer's copy still holds "1"; seeing 21.5 proves the text
        // comes from the model.
        v.Value = QStringLiteral("21.5");
        // A second record with id 5 follows. The first match has to win, otherwise the values row
        // would show "1".
        db.SerwerTablicaZmiennych << v << variable(5, 3, 0);
        // No refresh is called afterwards: changing the mode redraws the layer by itself.
        layer.ZmienTrybWyswietlaniaZmiennych(mode);
        QCOMPARE(layer.TrybWyswietlaniaZmiennych, mode);
        QVERIFY2(layer.line(5).contains(text), qPrintable(layer.line(5)));
    }

    // A variable the model does not know is drawn with a blank record's text.
    void variableMissingFromModel()
    {
        Layer layer;
        // The label keeps its place and font size from the layer's table; the model supplies the
        // text alone, here a single blank.
        assign(layer, {variable(5, 4, 3)});
        db.SerwerTablicaZmiennych.clear();
        layer.WyswietlZmienneSVG();
        QVERIFY(layer.line(5).contains(QStringLiteral("font-size=\"10pt\"> </text>")));
        DB = nullptr;
        // A fresh header drops the line drawn before, so the last check cannot pass on the old
        // element. The refresh must also work with no model at all.
        layer.GenerujPodstaweSVGZmiennych();
        layer.WyswietlZmienneSVG();
        QVERIFY(layer.line(5).contains(QStringLiteral("font-size=\"10pt\"> </text>")));
    }

    void defaultFonts_data()
    {
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("size");
        QTest::newRow("base size") << 22.6 << 22.6;
        QTest::newRow("no base size") << 0.0 << 10.0;
    }

    // A size of 0 and an empty colour count as unset and are filled in; values already chosen stay
    // as they are.
    void defaultFonts()
    {
        QFETCH(double, base);
        QFETCH(double, size);
        Layer layer;
        TVariable unset = variable(1, 3, 0);
        unset.FontSize = 0;
        unset.FontColor.clear();
        TVariable set = variable(2, 3, 0);
        set.FontSize = 14;
        set.FontColor = QStringLiteral("#ff0000");
        layer.KopiaRobocza.UstawZmienne({unset, set});
        // Must be set before the call below, which reads it as the default size; 0 makes it fall
        // back to 10.
        layer.PowiekszenieCzcionki = base;
        layer.UstawStanPoczatkowyCzcionki();
        QCOMPARE(layer.TablicaZmiennych.at(0).FontSize, size);
        QCOMPARE(layer.TablicaZmiennych.at(0).FontColor, QStringLiteral("#000000"));
        QCOMPARE(layer.TablicaZmiennych.at(1).FontSize, 14.0);
        QCOMPARE(layer.TablicaZmiennych.at(1).FontColor, QStringLiteral("#ff0000"));
    }

    // A large object: one line per element, one push, every element found again.
    void largeObject()
    {
        Layer layer;
        QVector<TVariable> vars;
        const qint32 n = 20000;
        vars.reserve(n);
        // Counters, labels (measured) and gauges.
        for (qint32 id = 1; id <= n; ++id)
            vars << variable(id, 14, quint8(id % 3 == 0 ? 1 : id % 3 == 1 ? 0 : 30));
        // Attributes repeat by id modulo 3: a remainder of 1 gives a label, 2 a gauge and 0 a
        // counter.
        assign(layer, vars);
        // This count includes the closing "</svg>" line, so the first element goes to index header
        // - 1.
        const qsizetype header = layer.SVGDoc.Count();
        layer.WyswietlZmienneSVG();
        QCOMPARE(layer.SVGDoc.Count(), header + n);
        QCOMPARE(layer.drawing.pushes, 1);
        // Labels are the ids 1, 4, 7 and so on up to 19999, which is (20000 + 2) / 3 = 6667 in
        // whole numbers.
        QCOMPARE(layer.drawing.measured.size(), qsizetype((n + 2) / 3));
        layer.OdswiezNiektoreZmienne();
        QCOMPARE(layer.drawing.pushes, 2);
        QCOMPARE(layer.SVGDoc.Count(), header + n);
        for (qint32 id : {1, 2, 12, 1999, n})
            QCOMPARE(layer.SVGDoc.Znajdz(L::IdElementu(id)), qint32(header - 2 + id));
        // Removal blanks the line and does not close the gap, so var_120 keeps its index. The ids
        // 1, 12 and 120 begin alike, which would expose a lookup by prefix.
        layer.UsunZmiennaZSynoptyki(12);
        QCOMPARE(layer.SVGDoc.Znajdz(QStringLiteral("var_12")), -1);
        QCOMPARE(layer.SVGDoc.Znajdz(QStringLiteral("var_1")), qint32(header - 1));
        QCOMPARE(layer.SVGDoc.Znajdz(QStringLiteral("var_120")), qint32(header - 2 + 120));
    }
};

// Runs with a QCoreApplication and no GUI, so tests must not need a window. The moc include below
// is required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_SynopticCatalogue)
#include "tst_synopticcatalogue.moc"
