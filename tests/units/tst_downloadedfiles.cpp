/*
 * Feeds downloaded bodies to TServerFunctions::analyzeGetFile and checks what it leaves behind:
 * the text and size in the graphic's record, the log lines in order, and the calls made to the
 * graphics page. The first two test pairs cover storing SVG and PNG files, the last covers passing
 * a file to the page and asking for the next one. The code under test works through the globals
 * DB, AktualneZadanie and InterfejsPobranychPlikow, so these are set before the call and reset
 * around each data row.
 */
#include "Gzip.h"
#include "KodyZapytan.h"
#include "LogRecorder.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "StanProgramu.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

using F = TServerFunctions;

namespace {

// Encodes a picture in memory whose colours follow from the coordinates, so each run gets the same
// pixels. At x = 7, y = 3 red is 259 % 256 = 3, green is 273 % 256 = 17 and blue is (7 ^ 3) * 13 =
// 52.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x ^ y) * 13 % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Start of an expected log line; the tests append the value, so id 12 gives "ID = |12". The text
// must match the traced line character for character.
const QString kTraceId = QStringLiteral("ID = |");
const QString kTraceExtension = QStringLiteral("DB.SerwerTablicaGrafik[ indexInArray ].Extension = |");

// Ids 12 (the file under test) and 13 follow each other in the table.
void addRecords(TDB &db, const QString &extension, qint32 decompressSize)
{
    // This record lands at index 0, where the tests read the result. Its decompressSize selects
    // the handling: 0 for a plain body, above 0 for a gzip body, below 0 for no content at all.
    db.DodajGrafike(12, QStringLiteral("Pompa"), 100, QString(), QStringLiteral("2024-05-01"),
                    QStringLiteral("pompa"), decompressSize, QStringLiteral("1"), extension);
    // The neighbour has size 0 and extension svg whatever the row asks for, so it accepts a plain
    // body and shows whether a call touched the wrong record.
    db.DodajGrafike(13, QStringLiteral("Zawór"), 100, QString(), QStringLiteral("2024-05-01"),
                    QStringLiteral("zawor"), 0, QStringLiteral("1"), QStringLiteral("svg"));
}

} // namespace

class tst_DownloadedFiles : public QObject {
    Q_OBJECT
    TDB db;

private slots:
    void init()
    {
        // Qt Test calls init before each data row, and the db member outlives them all. Without a
        // new table the records would pile up and index 0 would still hold an earlier row's
        // result.
        db = TDB();
        DB = &db;
        AktualneZadanie = 0;
        InterfejsPobranychPlikow = {};
    }
    void cleanup()
    {
        DB = nullptr;
        AktualneZadanie = 0;
        // The callbacks set by chainsToTheNextFile capture its local variables by reference. They
        // must be dropped here, since those variables are gone once the test function has
        // returned, also after a failed comparison.
        InterfejsPobranychPlikow = {};
    }

    // SVG files, the paths and the records that are not handled.
    void storesSvg_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<qint32>("decompressSize");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QStringList>("log");

        // The byte C5 followed by "<" is not valid UTF-8, so this body tells a Latin-1 reading,
        // which gives U+00C5, from a UTF-8 one.
        const QByteArray latin = "<svg><text>\xC5</text></svg>";
        // "Łódź" takes 7 bytes here, which makes the whole text 31 bytes. Read as Latin-1 it
        // becomes 31 characters, so the rows expect each Polish letter as two characters and not
        // the original word.
        const QByteArray utf8 = QStringLiteral("<svg><text>Łódź</text></svg>").toUtf8();
        const QByteArray packed = Gzip::deflate(utf8);
        const QStringList traced{kTraceId + "12", kTraceExtension + "svg"};
        const QString noDecode = QStringLiteral("ERROR_APP|Nie udane dekodowanie URL do ID grafiki");
        const QString noUnpack = QStringLiteral("ERROR_APP|Nie udana dekompresja SVG");

        QTest::newRow("plain: one character per byte")
            << "files/12" << "svg" << 0 << latin << QStringLiteral("<svg><text>\u00C5</text></svg>")
            << (traced + QStringList{"jestem tu 1|"});
        // The blanks around the path and the capitals in the extension must not matter for the
        // result, yet the trace shows the extension as the record holds it.
        QTest::newRow("gzip: unpacked bytes as Latin-1")
            << " files/12 " << "SVG" << qint32(utf8.size()) << packed << QString::fromLatin1(utf8)
            << QStringList{kTraceId + "12", kTraceExtension + "SVG"};
        // A size of 1 is announced for 31 bytes. The announced size is thus a basis for the limit
        // and not an exact length.
        QTest::newRow("announced size too small, within the slack")
            << "files/12" << "svg" << 1 << packed << QString::fromLatin1(utf8) << traced;
        QTest::newRow("negative size: no text") << "files/12" << "svg" << -1 << latin << QString() << traced;
        QTest::newRow("broken gzip") << "files/12" << "svg" << 50 << latin << QString() << (traced + QStringList{noUnpack});
        QTest::newRow("truncated gzip") << "files/12" << "svg" << qint32(utf8.size()) << packed.left(packed.size() / 2)
                                        << QString() << (traced + QStringList{noUnpack});
        // 4 << 20 is 4,194,304 blanks, which pack into a small body. Against an announced size of
        // 100 the unpacking must fail and leave the record's text empty.
        QTest::newRow("bomb over the cap") << "files/12" << "svg" << 100 << Gzip::deflate(QByteArray(4 << 20, ' '))
                                           << QString() << (traced + QStringList{noUnpack});
        QTest::newRow("other extension") << "files/12" << "gif" << 0 << latin << QString()
                                         << QStringList{kTraceId + "12", kTraceExtension + "gif"};
        // The id is traced before the record is looked up, so only the first trace line appears.
        // An id of -12 is a number as well, but it ends before any trace and without an error.
        QTest::newRow("unknown record") << "files/99" << "svg" << 0 << latin << QString() << QStringList{kTraceId + "99"};
        QTest::newRow("negative id") << "files/-12" << "svg" << 0 << latin << QString() << QStringList();
        QTest::newRow("empty body") << "files/12" << "svg" << 0 << QByteArray() << QString() << QStringList();
        QTest::newRow("other first part") << "logo/12" << "svg" << 0 << latin << QString() << QStringList();
        QTest::newRow("three parts") << "files/12/x" << "svg" << 0 << latin << QString() << QStringList();
        QTest::newRow("id not a number") << "files/abc" << "svg" << 0 << latin << QString() << QStringList{noDecode};
        QTest::newRow("id missing") << "files/" << "svg" << 0 << latin << QString() << QStringList{noDecode};
        // 99999999999 is above the qint32 maximum of 2147483647, so it is reported like text that
        // is not a number.
        QTest::newRow("id out of range") << "files/99999999999" << "svg" << 0 << latin << QString()
                                         << QStringList{noDecode};
    }

    void storesSvg()
    {
        QFETCH(QString, url);
        QFETCH(QString, extension);
        QFETCH(qint32, decompressSize);
        QFETCH(QByteArray, body);
        QFETCH(QString, svg);
        QFETCH(QStringList, log);

        addRecords(db, extension, decompressSize);
        LogRecorder recorder;
        // The return value is false for SVG files even when the text was stored, so success shows
        // only in the record and the log.
        QCOMPARE(F::analyzeGetFile(url, body), false);
        QCOMPARE(recorder.lines(), log);
        QCOMPARE(db.SerwerTablicaGrafik.at(0).SVG, svg);
        QVERIFY(db.SerwerTablicaGrafik.at(1).SVG.isEmpty());
        // The stored text gives back the received bytes unchanged.
        if (!svg.isEmpty() && decompressSize == 0)
            QCOMPARE(svg.toLatin1(), body);
    }

    void storesPng_data()
    {
        QTest::addColumn<qint32>("decompressSize");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QByteArray>("picture"); // what the stored Base64 decodes to
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("errors");

        const QByteArray picture = png(40, 25);
        const QString noEncode = QStringLiteral("ERROR_APP|ERROR! Błąd kodowania pliku do base64");
        const QString noRender = QStringLiteral("ERROR_APP|ERROR! Błąd renderowania pliku PNG!");
        const QString noUnpack = QStringLiteral("ERROR_APP|Nie udana dekompresja PNG");

        QTest::newRow("plain") << 0 << picture << true << picture << QSize(40, 25) << QStringList();
        QTest::newRow("gzip") << qint32(picture.size()) << Gzip::deflate(picture) << true << picture << QSize(40, 25)
                              << QStringList();
        // Storing and measuring are separate steps: a body that is no picture is still kept as
        // Base64 and the result stays true. Only the size remains 0 x 0, with one render error.
        QTest::newRow("not a picture: text stored, no size")
            << 0 << QByteArray(300, 'x') << true << QByteArray(300, 'x') << QSize(0, 0) << QStringList{noRender};
        QTest::newRow("truncated picture")
            << 0 << picture.left(picture.size() / 2) << true << picture.left(picture.size() / 2) << QSize(0, 0)
            << QStringList{noRender};
        // A failed unpacking does not end the work. The empty data goes on through encoding and
        // rendering, so three errors follow each other, and the result is false because nothing
        // could be encoded.
        QTest::newRow("broken gzip") << 80 << picture << false << QByteArray() << QSize(0, 0)
                                     << QStringList{noUnpack, noEncode, noRender};
        QTest::newRow("bomb over the cap") << 80 << Gzip::deflate(QByteArray(4 << 20, '\0')) << false << QByteArray()
                                           << QSize(0, 0) << QStringList{noUnpack, noEncode, noRender};
        // No unpacking is tried for a negative size, so its error is absent and just the two later
        // ones remain.
        QTest::newRow("negative size") << -1 << picture << false << QByteArray() << QSize(0, 0)
                                       << QStringList{noEncode, noRender};
    }

    void storesPng()
    {
        QFETCH(qint32, decompressSize);
        QFETCH(QByteArray, body);
        QFETCH(bool, result);
        QFETCH(QByteArray, picture);
        QFETCH(QSize, size);
        QFETCH(QStringList, errors);

        addRecords(db, QStringLiteral("png"), decompressSize);
        LogRecorder recorder;
        QCOMPARE(F::analyzeGetFile(QStringLiteral("files/12"), body), result);
        QCOMPARE(recorder.lines(), (QStringList{kTraceId + "12", kTraceExtension + "png"} + errors));

        const TFileGraphic &f = db.SerwerTablicaGrafik.at(0);
        QCOMPARE(QSize(f.Width, f.Height), size);
        // fromBase64 skips the line breaks by default, so this comparison says nothing about them;
        // the loop below checks the layout.
        QCOMPARE(QByteArray::fromBase64(f.SVG.toLatin1()), picture);
        // MIME lines: 76 characters each but the last, CR LF between them, none after.
        const QStringList lines = f.SVG.split(QStringLiteral("\r\n"));
        // The 300-byte body gives 400 Base64 characters: five lines of 76 and a last one of 20. An
        // empty text splits into one empty line and passes too.
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(i + 1 == lines.size() ? lines.at(i).size() <= 76 : lines.at(i).size() == 76,
                     qPrintable(QStringLiteral("line %1").arg(i)));
            QVERIFY(!lines.at(i).contains(QLatin1Char('\n')) && !lines.at(i).contains(QLatin1Char('\r')));
        }
        if (!picture.isEmpty())
            QVERIFY(lines.size() > 1);
    }

    // While the graphics page waits (TKodZadania::WszystkieObrazy), each file goes to the page and the next one is fetched.
    void chainsToTheNextFile_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("task");
        QTest::addColumn<bool>("pageOpen");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("page");
        QTest::addColumn<QList<qint32>>("fetched");

        const QByteArray svg = "<svg/>";
        const QByteArray packed = Gzip::deflate(svg);
        // A page entry is "index:text", with the index in the table and not the id. File 12 is
        // index 0 and is followed by a request for id 13.
        QTest::newRow("first file: page shown, next fetched")
            << "svg" << int(TKodZadania::WszystkieObrazy) << true << "files/12" << packed << QStringList{"0:<svg/>"} << QList<qint32>{13};
        QTest::newRow("last file: nothing further fetched")
            << "svg" << int(TKodZadania::WszystkieObrazy) << true << "files/13" << svg << QStringList{"1:<svg/>"} << QList<qint32>();
        // The page gets an empty text for the failed file and the next one is still requested, so
        // one bad file does not stop the series.
        QTest::newRow("failed unpacking still chains")
            << "svg" << int(TKodZadania::WszystkieObrazy) << true << "files/12" << QByteArray("not gzip") << QStringList{"0:"} << QList<qint32>{13};
        QTest::newRow("another task") << "svg" << int(TKodZadania::EdycjaGrafiki) << true << "files/12" << packed << QStringList() << QList<qint32>();
        QTest::newRow("page closed") << "svg" << int(TKodZadania::WszystkieObrazy) << false << "files/12" << packed << QStringList() << QList<qint32>();
        QTest::newRow("bad path") << "svg" << int(TKodZadania::WszystkieObrazy) << true << "files/x" << svg << QStringList() << QList<qint32>();
        // "PHN2Zy8+" is the Base64 form of "<svg/>". The bytes are no PNG picture, but that does
        // not break the chain either.
        QTest::newRow("png file chains too")
            << "png" << int(TKodZadania::WszystkieObrazy) << true << "files/12" << packed << QStringList{"0:PHN2Zy8+"} << QList<qint32>{13};
        QTest::newRow("other extension does not chain")
            << "gif" << int(TKodZadania::WszystkieObrazy) << true << "files/12" << packed << QStringList() << QList<qint32>();
        QTest::newRow("unknown record") << "svg" << int(TKodZadania::WszystkieObrazy) << true << "files/77" << svg << QStringList() << QList<qint32>();
    }

    void chainsToTheNextFile()
    {
        QFETCH(QString, extension);
        QFETCH(int, task);
        QFETCH(bool, pageOpen);
        QFETCH(QString, url);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, page);
        QFETCH(QList<qint32>, fetched);

        // File 12 is packed (so "not gzip" fails), file 13 plain.
        addRecords(db, extension, 6);
        QStringList shown;
        QList<qint32> asked;
        // An unset callback stands for a closed page. The fetch callback is set in both cases, so
        // an unwanted request would be seen in asked.
        if (pageOpen)
            InterfejsPobranychPlikow.UstawObrazekWRekordziePlikiGrafiki = [&](int i, const QString &s) {
                shown << QString::number(i) + QLatin1Char(':') + s;
            };
        InterfejsPobranychPlikow.PobierzObrazPlikuGrafiki = [&](qint32 id) { asked << id; };
        AktualneZadanie = task;

        F::analyzeGetFile(url, body);
        QCOMPARE(shown, page);
        QCOMPARE(asked, fetched);
    }
};

QTEST_GUILESS_MAIN(tst_DownloadedFiles)
#include "tst_downloadedfiles.moc"
