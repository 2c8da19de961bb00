/*
 * Reads stored avatar data URIs back through a table of rows, then checks the opposite direction:
 * plain Base64 from bytes, and a prefix from a file extension. The two prefix checks need no
 * stored data.
 */
#include "AvatarText.h"

#include <QTest>

// Reading a stored avatar back: the type after the first "/", the payload
// after the first ",", and nothing for broken Base64.
class TestAvatarText : public QObject {
    Q_OBJECT
private slots:
    void readsADataUri_data();
    void readsADataUri();
    void encodesWithoutBreaks();
};

void TestAvatarText::readsADataUri_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("png") << QByteArray("data:image/png;base64,QUJD") << "PNG" << QByteArray("ABC");
    // The type stops at the plus sign, so xml+svg reads as XML. The payload has a plus too, but
    // there it is a Base64 character and must be kept.
    QTest::newRow("svg is xml") << QByteArray("data:image/xml+svg;base64,PHN2Zy8+") << "XML" << QByteArray("<svg/>");
    QTest::newRow("upper-cased") << QByteArray("data:image/Bmp;base64,QUJD") << "BMP" << QByteArray("ABC");
    // The payload is QU,JD. A comma is outside the Base64 alphabet, so the whole payload is
    // rejected.
    QTest::newRow("second comma belongs to the payload") << QByteArray("data:image/png;base64,QU,JD") << "PNG"
                                                         << QByteArray();
    QTest::newRow("broken base64") << QByteArray("data:image/png;base64,Q@JD") << "PNG" << QByteArray();
    QTest::newRow("no comma") << QByteArray("data:image/png") << "PNG" << QByteArray();
    QTest::newRow("no slash") << QByteArray("empty") << "" << QByteArray();
}

void TestAvatarText::readsADataUri()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, type);
    QFETCH(QByteArray, payload);
    QCOMPARE(AvatarText::typeOf(stored), type);
    QCOMPARE(AvatarText::decodePayload(stored), payload);
}

// More than 57 bytes is where a MIME encoder starts a new line.
void TestAvatarText::encodesWithoutBreaks()
{
    // 200 bytes give 67 groups of four, 268 characters, well past one MIME line of 76.
    const QByteArray bytes(200, '\x7f');
    const QString text = AvatarText::encode(bytes);
    QCOMPARE(text, QString::fromLatin1(bytes.toBase64()));
    QVERIFY(!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')));
    QCOMPARE(AvatarText::prefixForExtension(AvatarText::upperExtension(QStringLiteral("/a/b.Svg"))),
             QStringLiteral("data:image/xml+svg;base64,"));
    // An extension without a prefix gives an empty string.
    QVERIFY(AvatarText::prefixForExtension(QStringLiteral(".GIF")).isEmpty());
}

QTEST_APPLESS_MAIN(TestAvatarText)
#include "tst_avatartext.moc"
