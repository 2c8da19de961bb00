/*
 * Checks the unpacking of gzip data: a complete member within the limit gives back its bytes, and
 * refused input gives false with an empty output. The table cuts, alters or extends members made
 * by Gzip::deflate, and a separate test unpacks data that is far larger than its packed form.
 */
#include "Gzip.h"

#include <QtTest>

class tst_Gzip : public QObject {
    Q_OBJECT

private slots:
    void inflate_data()
    {
        QTest::addColumn<QByteArray>("packed");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("unpacked");

        const QByteArray text = QByteArray("<svg>Zażółć gęślą jaźń</svg>").repeated(500);
        const QByteArray packed = Gzip::deflate(text);

        QTest::newRow("round trip") << packed << Gzip::MaxUnpacked << true << text;
        // The text is 37 bytes in UTF-8, repeated 500 times, so a limit of 18500 is still allowed
        // and 18499 is not.
        QTest::newRow("exactly at the limit") << packed << qint64(text.size()) << true << text;
        QTest::newRow("one byte over the limit") << packed << qint64(text.size() - 1) << false << QByteArray();
        QTest::newRow("empty member") << Gzip::deflate({}) << qint64(0) << true << QByteArray();
        QTest::newRow("bytes after the member are ignored") << packed + "trailing" << Gzip::MaxUnpacked << true << text;
        // The 12 bytes cut off are the 8-byte trailer and the last 4 bytes of compressed data.
        QTest::newRow("truncated member") << packed.left(packed.size() - 12) << Gzip::MaxUnpacked << false
                                          << QByteArray();
        QTest::newRow("corrupt data") << QByteArray(packed).replace(40, 20, QByteArray(20, '\xff'))
                                      << Gzip::MaxUnpacked << false << QByteArray();
        // qCompress puts a 4-byte length before its zlib stream; skipping it leaves the bare zlib
        // format.
        QTest::newRow("zlib wrapper is not gzip") << qCompress(text).mid(4) << Gzip::MaxUnpacked << false
                                                  << QByteArray();
        QTest::newRow("plain text") << QByteArray("<svg/>") << Gzip::MaxUnpacked << false << QByteArray();
        QTest::newRow("nothing") << QByteArray() << Gzip::MaxUnpacked << false << QByteArray();
    }

    void inflate()
    {
        QFETCH(QByteArray, packed);
        QFETCH(qint64, limit);
        QFETCH(bool, ok);
        QFETCH(QByteArray, unpacked);

        // Starts filled, so a refusal that left the old content in place would fail the
        // comparison.
        QByteArray out = "stale";
        QCOMPARE(Gzip::inflate(packed, limit, out), ok);
        QCOMPARE(out, unpacked);
    }

    // Many times the limit packs into a few kilobytes; inflating stops at the limit.
    void bombStopsAtTheLimit()
    {
        // The size has to stay above Gzip::MaxUnpacked. Deflate shrinks zeros roughly a
        // thousandfold, to about 65 KB here.
        const QByteArray bomb = Gzip::deflate(QByteArray(64 * 1024 * 1024 + 1, '\0'));
        QVERIFY(bomb.size() < 128 * 1024);
        QByteArray out;
        QVERIFY(!Gzip::inflate(bomb, Gzip::MaxUnpacked, out));
        QVERIFY(out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_Gzip)
#include "tst_gzip.moc"
