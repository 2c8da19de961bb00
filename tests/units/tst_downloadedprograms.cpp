/*
 * Checks the steps between a version answer from the server and an unpacked program: reading the
 * answer, turning a version into a number, taking the archive name from the link, verifying the
 * publisher's signature and unpacking the zip. Most tests call one static function with a table of
 * inputs and need no setup. Those that touch files work in a temporary folder of their own. Only
 * the test of the configured key changes the program folder and ServiceConfig, and it sets both
 * back at its end.
 */
#include "Archiwum.h"
#include "PodpisWydawcy.h"
#include "ProgramFolder.h"
#include "ServiceConfig.h"
#include "SprawdzanieWersji.h"
#include "TestArchive.h"
#include "TestSigning.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>


namespace {

// Creates the parent folders first, because QFile does not. An existing file is replaced, and a
// failed open or a short write gives false.
bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A file that cannot be opened reads as empty, so a comparison with expected content also fails
// when the file is missing.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestDownloadedPrograms : public QObject {
    Q_OBJECT
private slots:
    void versionValue_data();
    void versionValue();
    void archiveName_data();
    void archiveName();
    void versionAnswer_data();
    void versionAnswer();
    void signature_data();
    void signature();
    void signatureNeedsTheConfiguredKey();
    void unpack();
    void unpackRefuses_data();
    void unpackRefuses();
};

void TestDownloadedPrograms::versionValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // -1: not a version
    QTest::newRow("own") << "0.1.0.3" << 103;
    QTest::newRow("newer") << "0.2.0.0" << 200;
    QTest::newRow("max") << "9.9.9.9" << 9999;
    // The length must be exactly seven characters, so a part with two digits is no version rather
    // than a wrong number.
    QTest::newRow("8 chars") << "0.1.0.10" << -1;
    QTest::newRow("5 chars") << "0.1.1" << -1;
    QTest::newRow("letter") << "0.1.a.4" << -1;
    QTest::newRow("empty") << "" << -1;
    // Only the digit places are read.
    QTest::newRow("other separators") << "1-2-3-4" << 1234;
}

void TestDownloadedPrograms::versionValue()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // Valid values run from 0 to 9999, so -1 can stand for the empty result without being mistaken
    // for one.
    QCOMPARE(SprawdzanieWersji::WartoscWersji(text).value_or(-1), value);
}

void TestDownloadedPrograms::archiveName_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("name");
    QTest::newRow("version zip") << "https://h.example/app/0.1.0.4.zip" << "0.1.0.4.zip";
    // The expected name is the last eleven characters of the link, the length of "0.1.0.4.zip";
    // "update-" in front is cut off.
    QTest::newRow("longer name") << "https://h.example/update-0.1.0.4.zip" << "0.1.0.4.zip";
    // The last eleven characters would be "mple/v9.zip". They contain a slash, so no name is
    // given; a name with a separator could lead out of the download folder.
    QTest::newRow("short link") << "https://h.example/v9.zip" << "";
    QTest::newRow("separator inside") << "https://h.example/a/b/../x.zip" << "";
    QTest::newRow("backslash") << "https://h.example/ab\\cdefghij" << "";
}

void TestDownloadedPrograms::archiveName()
{
    QFETCH(QString, link);
    QFETCH(QString, name);
    QCOMPARE(SprawdzanieWersji::NazwaArchiwum(link), name);
}

void TestDownloadedPrograms::versionAnswer_data()
{
    using O = SprawdzanieWersji::TOcenaOdpowiedzi;
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("version");
    // Only the first entry of results counts: the second has a higher version and must not be
    // chosen.
    QTest::newRow("good") << QByteArray(R"({"err":null,"results":[{"version":"0.1.0.4","link_app":"https://h/0.1.0.4.zip"},{"version":"9.9.9.9","link_app":"x"}]})")
                          << int(O::Poprawna) << "0.1.0.4";
    QTest::newRow("empty") << QByteArray() << int(O::PustaLubBlad) << "";
    QTest::newRow("err") << QByteArray(R"({"err":{"code":"X"},"results":[]})") << int(O::PustaLubBlad) << "";
    QTest::newRow("not json") << QByteArray("<html>") << int(O::Nieczytelna) << "";
    QTest::newRow("no results") << QByteArray(R"({"err":null})") << int(O::Nieczytelna) << "";
    QTest::newRow("empty results") << QByteArray(R"({"err":null,"results":[]})") << int(O::Nieczytelna) << "";
    // The version must be a JSON string. The number 104 is not converted, and the answer counts as
    // unreadable.
    QTest::newRow("number version") << QByteArray(R"({"err":null,"results":[{"version":104,"link_app":"x"}]})")
                                    << int(O::Nieczytelna) << "";
}

void TestDownloadedPrograms::versionAnswer()
{
    QFETCH(QByteArray, body);
    QFETCH(int, verdict);
    QFETCH(QString, version);
    SprawdzanieWersji::TOdpowiedz o;
    QCOMPARE(int(SprawdzanieWersji::Ocen(body, o)), verdict);
    // The structure starts out empty, so for a refused answer this shows that no version was
    // filled in.
    QCOMPARE(o.Wersja, version);
}

void TestDownloadedPrograms::signature_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("signed") << "";
    QTest::newRow("no signature") << "nosig";
    QTest::newRow("file changed after signing") << "changed";
    QTest::newRow("signed by another key") << "otherkey";
    QTest::newRow("signature as base64 text") << "base64";
    QTest::newRow("garbage signature") << "garbage";
}

void TestDownloadedPrograms::signature()
{
    QFETCH(QString, damage);
    QTemporaryDir dir;
    TestSigningKey publisher, other;
    QVERIFY(publisher.isValid() && other.isValid());
    const QString exe = dir.filePath(QStringLiteral("Kestrova"));
    // The literal is split because "\x7fE" would be read as one longer hex escape. The length is 1
    // + 17 = 18 bytes, and repeating it gives a file of 18,000 bytes.
    const QByteArray program = QByteArray("\x7f" "ELF program bytes", 18).repeated(1000);
    QVERIFY(writeFile(exe, program));
    (damage == QLatin1String("otherkey") ? other : publisher).signFile(exe);
    const QString sig = PodpisWydawcy::PlikPodpisu(exe);
    if (damage == QLatin1String("nosig"))
        QFile::remove(sig);
    // The signature file stays as it was, so it belongs to the content without the added byte.
    if (damage == QLatin1String("changed"))
        QVERIFY(writeFile(exe, program + "!"));
    if (damage == QLatin1String("base64"))
        QVERIFY(writeFile(sig, readFile(sig).toBase64() + "\n"));
    // An Ed25519 signature has 64 bytes, so this file has the right length and only its content is
    // wrong.
    if (damage == QLatin1String("garbage"))
        QVERIFY(writeFile(sig, QByteArray(64, 'x')));

    QString why;
    // The raw signature and its Base64 text with a line end are both accepted; the other kinds of
    // damage must be refused.
    const bool good = damage.isEmpty() || damage == QLatin1String("base64");
    QCOMPARE(PodpisWydawcy::Sprawdz(exe, publisher.publicKeyPem(), &why), good);
    // The reason is filled in exactly when the check fails.
    QCOMPARE(why.isEmpty(), good);
}

// The key comes from service.cfg; without it nothing is accepted, and a key
// that is not Ed25519 accepts nothing either.
void TestDownloadedPrograms::signatureNeedsTheConfiguredKey()
{
    QTemporaryDir dir;
    // The root must point to the empty folder before the reload, so that no service.cfg and hence
    // no key is found by the first check.
    ProgramFolder::setRoot(dir.path());
    ServiceConfig::reload();
    TestSigningKey publisher;
    const QString exe = dir.filePath(QStringLiteral("Tovask"));
    QVERIFY(writeFile(exe, "program"));
    QVERIFY(publisher.signFile(exe));
    QVERIFY(!PodpisWydawcy::SprawdzKluczemWydawcy(exe));
    ServiceConfig::setForTest(ServiceConfig::Key::PublisherPublicKey, publisher.publicKeyPem());
    QVERIFY(PodpisWydawcy::SprawdzKluczemWydawcy(exe));
    // The text has the frame of a PEM key but no usable key inside. It must lead to a refusal,
    // although the file has a good signature.
    QVERIFY(!PodpisWydawcy::Sprawdz(exe, QStringLiteral("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n")));
    ProgramFolder::setRoot(QString());
    ServiceConfig::reload();
}

void TestDownloadedPrograms::unpack()
{
    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("0.1.0.4.zip"));
    QVERIFY(makeTestZip(zip, {{"0.1.0.4/", {}}, {"0.1.0.4/Kestrova.exe", "new program"}, {"Tovask.exe", "tool"}}));
    const QString out = dir.filePath(QStringLiteral("out"));
    // An older file of the same name lies in the target folder, so the test also shows that
    // unpacking replaces it.
    QVERIFY(writeFile(out + QStringLiteral("/Tovask.exe"), "old"));
    QString why;
    QVERIFY2(Archiwum::Rozpakuj(zip, out, &why), qPrintable(why));
    QCOMPARE(readFile(out + QStringLiteral("/0.1.0.4/Kestrova.exe")), QByteArray("new program"));
    QCOMPARE(readFile(out + QStringLiteral("/Tovask.exe")), QByteArray("tool"));
}

void TestDownloadedPrograms::unpackRefuses_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<qint64>("limit");
    QTest::newRow("parent folder") << "../evil" << Archiwum::MaksymalnyRozmiarRozpakowany;
    QTest::newRow("nested parent") << "a/../../evil" << Archiwum::MaksymalnyRozmiarRozpakowany;
    QTest::newRow("absolute") << "/tmp/evil" << Archiwum::MaksymalnyRozmiarRozpakowany;
    QTest::newRow("backslash parent") << "..\\evil" << Archiwum::MaksymalnyRozmiarRozpakowany;
    QTest::newRow("symlink") << "link@" << Archiwum::MaksymalnyRozmiarRozpakowany;
    // The member has 4,000 bytes against a limit of 1,000. The other rows keep the normal limit,
    // so their size cannot be the cause of the refusal.
    QTest::newRow("too big") << "big" << qint64(1000);
}

// A refused archive writes nothing at all.
void TestDownloadedPrograms::unpackRefuses()
{
    QFETCH(QString, member);
    QFETCH(qint64, limit);
    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("a.zip"));
    // The harmless member comes first. An unpacker that checked each name just before writing
    // would already have left first.txt behind.
    QVERIFY(makeTestZip(zip, {{"first.txt", "x"}, {member, QByteArray(4000, 'z')}}));
    // With the target two levels down, "../evil" and "a/../../evil" would both end up as sub/evil
    // inside the temporary folder, where the test can look for them.
    const QString out = dir.filePath(QStringLiteral("sub/out"));
    QVERIFY(!Archiwum::Rozpakuj(zip, out, nullptr, limit));
    QVERIFY(!QFile::exists(out + QStringLiteral("/first.txt")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("sub/evil"))));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/evil")));
}

QTEST_GUILESS_MAIN(TestDownloadedPrograms)
#include "tst_downloadedprograms.moc"
