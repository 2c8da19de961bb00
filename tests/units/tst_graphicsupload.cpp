/*
 * Checks how an SVG graphic is packed, described and rewritten: the gzip member and its round
 * trip, the JSON object for an upload, a missing viewBox, a PNG wrapped in an SVG, and the removal
 * of outside references. Outside the gzip check the complete result is compared, so key order,
 * spaces and line breaks are fixed by these tests too. A slot ending in _data fills a table, and
 * QtTest runs the slot of the same name once per row. No state passes from one test to another.
 */
#include "FormatGrafiki.h"
#include "Gzip.h"
#include "Json.h"

#include <QTest>

class TestGraphicsUpload : public QObject {
    Q_OBJECT
private slots:
    void gzipMemberHasFixedHeader_data();
    void gzipMemberHasFixedHeader();
    void uploadObject_data();
    void uploadObject();
    void viewBox_data();
    void viewBox();
    void pngWrapper();
    void externalReferencesAreDropped_data();
    void externalReferencesAreDropped();
    void sizeTexts();
};

void TestGraphicsUpload::gzipMemberHasFixedHeader_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("svg text") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"5\"/>");
    // The length is given because the data holds a zero byte, where a plain literal would end.
    QTest::newRow("bytes above 127") << QByteArray("\xc5\x82\xff\x00\x01", 5);
    QTest::newRow("large, repeated") << QByteArray(300000, 'a');
}

// Header 31 139 8, flags, time, extra flags and system all 0; CRC and size of the input.
void TestGraphicsUpload::gzipMemberHasFixedHeader()
{
    QFETCH(QByteArray, data);
    const QByteArray gz = Gzip::deflate(data);
    // The smallest member is 10 bytes of header and 8 of trailer, so the fixed offsets read below
    // exist even for empty input.
    QVERIFY(gz.size() >= 18);
    QCOMPARE(gz.left(10), QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x00", 10));
    QByteArray back;
    QVERIFY(Gzip::inflate(gz, Gzip::MaxUnpacked, back));
    QCOMPARE(back, data);
    // Gzip stores its trailer little-endian, so the loop starts at the highest offset. 300000 is
    // 0x000493E0: the bytes e0 93 04 00 are read from the last one back.
    const auto le32 = [&gz](qsizetype at) {
        quint32 v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | quint8(gz.at(at + i));
        return v;
    };
    // The last four bytes hold the input size modulo 2^32.
    QCOMPARE(le32(gz.size() - 4), quint32(data.size()));
}

void TestGraphicsUpload::uploadObject_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("expected");
    // With id -1 the object has no id_file key; the next row, with id 31, begins with it.
    QTest::newRow("new file (ZapiszGrafikeSynoptyki)") << -1 << true
                                        << QStringLiteral("{\"name\":\"Schemat ł\",\"description\":\"Opis\",\"ext\":"
                                                          "\"svg.gz\",\"decompress_size\":42,\"file\":[31,139,0,255]}");
    QTest::newRow("change with a new file (EdytujPlikStatyczny)")
        << 31 << true
        << QStringLiteral("{\"id_file\":31,\"name\":\"Schemat ł\",\"description\":\"Opis\",\"ext\":\"svg.gz\","
                          "\"decompress_size\":42,\"file\":[31,139,0,255]}");
    // Without a file the keys ext, decompress_size and file are all left out, although the test
    // still passes 42 and the bytes.
    QTest::newRow("change of the texts only") << 31 << false
                                              << QStringLiteral("{\"id_file\":31,\"name\":\"Schemat ł\","
                                                                "\"description\":\"Opis\"}");
}

void TestGraphicsUpload::uploadObject()
{
    QFETCH(int, id);
    QFETCH(bool, withFile);
    QFETCH(QString, expected);
    // The bytes become a list of unsigned numbers: \xff gives 255 and not -1, and the zero byte
    // stays in the list.
    const Json::Object u = FormatGrafiki::ObiektGrafiki(id, QStringLiteral("Schemat ł"), QStringLiteral("Opis"),
                                                        withFile, 42, QByteArray("\x1f\x8b\x00\xff", 4));
    QCOMPARE(Json::writeText(u), expected);
}

void TestGraphicsUpload::viewBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("inserted");
    const QString vb = QStringLiteral("\r\nviewBox=\"0 0 200 100\"");
    QTest::newRow("width and height, no viewBox")
        << QStringLiteral("<svg width=\"200\" height=\"100\"><rect/></svg>") << vb;
    // The sizes are found by name, not by position, so width still comes first in the viewBox.
    QTest::newRow("height before width")
        << QStringLiteral("<svg height=\"100\" width=\"200\"/>") << vb;
    QTest::newRow("viewBox present") << QStringLiteral("<svg width=\"200\" height=\"100\" viewBox=\"0 0 2 1\"/>")
                                     << QString();
    // From here on one of the two sizes can't be read, and the text has to come back unchanged
    // with nothing reported as inserted.
    QTest::newRow("no height") << QStringLiteral("<svg width=\"200\"/>") << QString();
    QTest::newRow("empty width") << QStringLiteral("<svg width=\"\" height=\"100\"/>") << QString();
    QTest::newRow("height never closed") << QStringLiteral("<svg width=\"2\" height=\"100") << QString();
}

// The viewBox goes right after the quote that closes the height value.
void TestGraphicsUpload::viewBox()
{
    QFETCH(QString, text);
    QFETCH(QString, inserted);
    QString got;
    const QString result = FormatGrafiki::DodajViewBox(text, &got);
    QCOMPARE(got, inserted);
    QCOMPARE(result.size(), text.size() + inserted.size());
    if (inserted.isEmpty()) {
        QCOMPARE(result, text);
    } else {
        // In the first row height=" starts at 17. Adding its 8 characters gives 25, the closing
        // quote is found at 28, and the insertion begins at 29.
        const qsizetype h = text.indexOf(QLatin1String("height=\""));
        const qsizetype close = text.indexOf(QLatin1Char('"'), h + 8);
        QCOMPARE(result, text.left(close + 1) + inserted + text.mid(close + 1));
    }
}

void TestGraphicsUpload::pngWrapper()
{
    // The base64 text goes into the data URI as given, and the size appears three times: in the
    // viewBox, on the svg and on the image.
    QCOMPARE(FormatGrafiki::OpakowaniePNG(16, 8, QStringLiteral("QUJD")),
             QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                            "viewBox=\"0 0 16 8\" width=\"16\" height=\"8\"><image width=\"16\" height=\"8\" "
                            "xlink:href=\"data:image/png;base64,QUJD\"/></svg>"));
}

void TestGraphicsUpload::externalReferencesAreDropped_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QByteArray>("drawn");
    // The attribute goes together with the whitespace before it, and one space takes their place.
    // The space before width stays as well, hence the two in the result.
    QTest::newRow("local file") << QByteArray("<svg><image href=\"file:///etc/passwd\" width=\"5\"/></svg>")
                                << QByteArray("<svg><image  width=\"5\"/></svg>");
    QTest::newRow("xlink, single quotes")
        << QByteArray("<svg><image xlink:href='/home/u/a.png'/></svg>") << QByteArray("<svg><image /></svg>");
    // Shows the same rule with a line break before the name and spaces around the equals sign: all
    // of it becomes one space.
    QTest::newRow("network") << QByteArray("<svg><use\nhref = \"https://example.org/x.svg#a\"/></svg>")
                             << QByteArray("<svg><use /></svg>");
    QTest::newRow("relative") << QByteArray("<svg><image href=\"b.png\"/></svg>") << QByteArray("<svg><image /></svg>");
    QTest::newRow("data URI kept") << QByteArray("<svg><image xlink:href=\"data:image/png;base64,QUJD\"/></svg>")
                                   << QByteArray("<svg><image xlink:href=\"data:image/png;base64,QUJD\"/></svg>");
    // References inside the document stay byte for byte, even with a space before the #.
    QTest::newRow("fragment kept") << QByteArray("<svg><use href=\"#a\"/><use xlink:href=\" #b\"/></svg>")
                                   << QByteArray("<svg><use href=\"#a\"/><use xlink:href=\" #b\"/></svg>");
    // Only the full names count: hrefx and data-href merely contain href.
    QTest::newRow("no reference") << QByteArray("<svg><rect hrefx=\"1\" data-href=\"x\"/></svg>")
                                  << QByteArray("<svg><rect hrefx=\"1\" data-href=\"x\"/></svg>");
}

// What a server's graphic draws reads no local file and fetches nothing.
void TestGraphicsUpload::externalReferencesAreDropped()
{
    QFETCH(QByteArray, svg);
    QFETCH(QByteArray, drawn);
    QCOMPARE(FormatGrafiki::BezOdnosnikowZewnetrznych(svg), drawn);
}

void TestGraphicsUpload::sizeTexts()
{
    // The unit stays KB at any size shown here, with two decimals: 1536 / 1024 is 1.50, and 4 MiB
    // is 4096.00 rather than a value in MB.
    QCOMPARE(FormatGrafiki::RozmiarKB(0), QStringLiteral("0.00 KB"));
    QCOMPARE(FormatGrafiki::RozmiarKB(1536), QStringLiteral("1.50 KB"));
    QCOMPARE(FormatGrafiki::RozmiarKB(4 * 1024 * 1024), QStringLiteral("4096.00 KB"));
}

// No application object is made, since these functions are called directly and need no event loop.
// The moc file has to be included after the class because Q_OBJECT stands in a source file.
QTEST_APPLESS_MAIN(TestGraphicsUpload)
#include "tst_graphicsupload.moc"
