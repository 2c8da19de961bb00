/*
 * Fits a layer measured in its own units into a drawing measured in pixels and checks the way back
 * from pixel to unit. ObliczSkalowanie has to run first: it stores a factor and an offset for
 * either the wide or the tall case, and NaJednostki and ProstokatWarstwy then work from those
 * stored values. The fit tests compare factors, offsets and converted points; the others cover the
 * font size, refused layer sizes and the format of a printed coordinate.
 */
#include "SkalowanieSynoptyki.h"

#include <QtTest>

class tst_SynopticScaling : public QObject {
    Q_OBJECT

private slots:
    void fitsAndConverts_data();
    void fitsAndConverts();
    void baseFontSize_data();
    void baseFontSize();
    void withoutLayerSizeNothingConverts();
    void readout();
};

void tst_SynopticScaling::fitsAndConverts_data()
{
    QTest::addColumn<QSizeF>("layer");
    QTest::addColumn<QSizeF>("drawing");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("offset");
    QTest::addColumn<QPointF>("pixel");
    QTest::addColumn<QPointF>("units");
    // Equal proportions count as wide, so this row is checked through the Y fields.
    QTest::newRow("square in square") << QSizeF(100, 100) << QSizeF(500, 500) << true << 5.0 << 0.0
                                      << QPointF(250, 100) << QPointF(50, 20);
    // The width limits the fit: 800 / 1000 = 0.8. The drawing is then 600 / 0.8 = 750 units high,
    // which leaves (750 - 500) / 2 = 125 above the layer. Offsets are in layer units, not pixels:
    // pixel y 300 gives 300 / 0.8 - 125 = 250.
    QTest::newRow("wide layer") << QSizeF(1000, 500) << QSizeF(800, 600) << true << 0.8 << 125.0
                                << QPointF(400, 300) << QPointF(500, 250);
    QTest::newRow("tall layer") << QSizeF(500, 1000) << QSizeF(800, 600) << false << 0.6 << (800 / 0.6 - 500) / 2
                                << QPointF(400, 300) << QPointF(400 / 0.6 - (800 / 0.6 - 500) / 2, 500);
}

void tst_SynopticScaling::fitsAndConverts()
{
    QFETCH(QSizeF, layer);
    QFETCH(QSizeF, drawing);
    QFETCH(bool, wide);
    QFETCH(double, factor);
    QFETCH(double, offset);
    QFETCH(QPointF, pixel);
    QFETCH(QPointF, units);
    const double W = drawing.width(), H = drawing.height(), MX = layer.width(), MY = layer.height();
    TSkalowanieSynoptyki s;
    QVERIFY(s.ObliczSkalowanie(W, H, MX, MY));
    QCOMPARE(TSkalowanieSynoptyki::Szeroki(W, H, MX, MY), wide);
    QCOMPARE(wide ? s.PowiekszenieY : s.PowiekszenieX, factor);
    QCOMPARE(wide ? s.OffsetY : s.OffsetX, offset);
    double x = -1, y = -1;
    QVERIFY(s.NaJednostki(W, H, MX, MY, pixel.x(), pixel.y(), x, y));
    QCOMPARE(x, units.x());
    QCOMPARE(y, units.y());

    // The layer's rectangle is the fitted, centred one, and its corners map back to the layer's.
    const QRectF r = s.ProstokatWarstwy(W, H, MX, MY);
    QVERIFY(qFuzzyCompare(r.width() / r.height(), MX / MY));
    QVERIFY(r.width() <= W + 1e-9 && r.height() <= H + 1e-9);
    QVERIFY(qAbs((W - r.right()) - r.left()) < 1e-9 && qAbs((H - r.bottom()) - r.top()) < 1e-9);
    // For the wide layer the rectangle is 800 x 400 with its top at 100, so its bottom edge at 500
    // converts to 500 / 0.8 - 125 = 500, the layer's height.
    QVERIFY(s.NaJednostki(W, H, MX, MY, r.right(), r.bottom(), x, y));
    QVERIFY(qAbs(x - MX) < 1e-9 && qAbs(y - MY) < 1e-9);
}

void tst_SynopticScaling::baseFontSize_data()
{
    QTest::addColumn<double>("side");
    QTest::addColumn<double>("size");
    QTest::newRow("100") << 100.0 << 2.26;
    QTest::newRow("1000") << 1000.0 << 22.63;
}

void tst_SynopticScaling::baseFontSize()
{
    QFETCH(double, side);
    QFETCH(double, size);
    TSkalowanieSynoptyki s;
    QVERIFY(s.ObliczSkalowanie(640, 480, side, side));
    QCOMPARE(qRound(s.PowiekszenieCzcionki * 100) / 100.0, size);
}

void tst_SynopticScaling::withoutLayerSizeNothingConverts()
{
    TSkalowanieSynoptyki s;
    QVERIFY(!s.ObliczSkalowanie(800, 600, 0, 500));
    QVERIFY(!s.ObliczSkalowanie(800, 600, 500, -1));
    QCOMPARE(s.PowiekszenieCzcionki, 0.0);
    // The 7 is a marker: a refused conversion must leave it in place.
    double x = 7, y = 7;
    QVERIFY(!s.NaJednostki(800, 600, 0, 500, 10, 10, x, y));
    // A size but no fit computed yet: the case's factor is 0.
    QVERIFY(!s.NaJednostki(800, 600, 1000, 500, 10, 10, x, y));
    QCOMPARE(x, 7.0);

    // The other case keeps its factor after a resize into the first case.
    QVERIFY(s.ObliczSkalowanie(800, 600, 500, 1000));
    // The two cases are stored apart: this tall fit puts 600 / 1000 = 0.6 here, and the wide fit
    // that follows must not overwrite it.
    const double tall = s.PowiekszenieX;
    QVERIFY(s.ObliczSkalowanie(800, 600, 1000, 500));
    QCOMPARE(s.PowiekszenieX, tall);
    // A drawing of zero size gives factor 0: nothing converts.
    QVERIFY(s.ObliczSkalowanie(0, 0, 1000, 500));
    QVERIFY(!s.NaJednostki(0, 0, 1000, 500, 1, 1, x, y));
}

void tst_SynopticScaling::readout()
{
    // Seven significant digits, without trailing zeros.
    QCOMPARE(TSkalowanieSynoptyki::Odczyt(1234.56789), QString("1234.568"));
    QCOMPARE(TSkalowanieSynoptyki::Odczyt(20), QString("20"));
    QCOMPARE(TSkalowanieSynoptyki::Odczyt(1.0 / 3), QString("0.3333333"));
}

QTEST_GUILESS_MAIN(tst_SynopticScaling)
#include "tst_synopticscaling.moc"
