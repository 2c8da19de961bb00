/*
 * Checks how the user's key is kept and how data is protected with it, with a secret store and
 * without one. TOchronaDanychUzytkownika gets a store and a key file path; Chron seals data,
 * Odchron opens it again. The first four bytes of sealed data tell where the key lives: KVS1 for
 * the store, KVP1 for the file. The bus address is replaced before the first test, so the desktop
 * store finds no session even on a machine that has one.
 */
#include "FakeSecretStore.h"
#include "LogRecorder.h"
#include "OchronaDanych.h"
#include "SchowekSekretow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The user's key: the desktop's secret store when one runs, the key file where
// none does (a machine without a desktop session), never asking anyone.
class TestSecretStore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // No session bus here, as on a build machine.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kestrova-test-bus");
    }

    void desktopStoreWithoutSessionAnswersAtOnce()
    {
        TSchowekSekretowPulpitu store(QStringLiteral("Kestrova-test"));
        QElapsedTimer t;
        t.start();
        QByteArray value;
        QCOMPARE(store.Odczytaj(QStringLiteral("user-key"), value), ISchowekSekretow::TWynik::Niedostepny);
        QVERIFY(!store.Zapisz(QStringLiteral("user-key"), "x"));
        // The clock covers the read and the write together. Half the waiting time proves that
        // neither sat through the timeout.
        QVERIFY2(t.elapsed() < store.CzasOczekiwania / 2, qPrintable(QString::number(t.elapsed())));
    }

    void withoutStoreTheKeyFileProtects()
    {
        QTemporaryDir dir;
        // The cfg directory does not exist yet, so sealing has to create it along with the key.
        const QString keyFile = dir.filePath(QStringLiteral("cfg/user.key"));
        TSchowekSekretowPulpitu store(QStringLiteral("Kestrova-test"));
        TOchronaDanychUzytkownika user(&store, keyFile);
        LogRecorder log;
        const auto sealed = user.Chron("hasło");
        QVERIFY(sealed);
        QVERIFY(OchronaDanych::WygladaNaChronione(*sealed));
        QVERIFY(QFile::exists(keyFile));
        // Neither the group nor others may read the key; both bits have to be clear.
        QCOMPARE(QFile::permissions(keyFile) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        QCOMPARE(user.Odchron(*sealed), std::optional<QByteArray>("hasło"));
        QVERIFY(log.allOfKind(QStringLiteral("INFO")));
        // One line for sealing and opening together: the use of the key file is reported once, not
        // per call.
        QCOMPARE(log.messages().size(), 1);
    }

    void protectedFormsAreTold_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("looksProtected");
        QTest::newRow("clear text") << QByteArray("tajne1") << false;
        // The marker alone is 4 bytes and does not count; with 28 more, 32 in all, it does. The
        // filler is plain x, so the form is judged without opening the data.
        QTest::newRow("marker alone") << QByteArray("KVP1") << false;
        QTest::newRow("key file form") << QByteArray("KVP1").append(28, 'x') << true;
        QTest::newRow("store form") << QByteArray("KVS1").append(40, 'x') << true;
    }
    void protectedFormsAreTold()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, looksProtected);
        QCOMPARE(OchronaDanych::WygladaNaChronione(data), looksProtected);
    }

    // The key the store keeps, made once; a store that refuses it leaves the
    // protection to the key file.
    void keyInTheStore()
    {
        QTemporaryDir dir;
        FakeSecretStore store;
        TOchronaDanychUzytkownika user(&store, dir.filePath(QStringLiteral("user.key")));
        const auto a = user.Chron("a");
        const auto b = user.Chron("b");
        QVERIFY(a && b);
        QVERIFY(a->startsWith("KVS1"));
        // Two calls to Chron leave one entry, so the second reused the 32-byte key made by the
        // first.
        QCOMPARE(store.values.size(), 1);
        QCOMPARE(store.values.value(QLatin1String(TOchronaDanychUzytkownika::NazwaKlucza)).size(), 32);
        // While the store works, no copy of the key may reach the disk. This also means the
        // fallback below starts without a key file.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("user.key"))));

        FakeSecretStore refusing;
        refusing.refusesWrites = true;
        TOchronaDanychUzytkownika fallback(&refusing, dir.filePath(QStringLiteral("user.key")));
        const auto c = fallback.Chron("c");
        QVERIFY(c && c->startsWith("KVP1"));
        // Opening works as well, although the refusing store holds no key: KVP1 data is opened
        // with the key file.
        QCOMPARE(fallback.Odchron(*c), std::optional<QByteArray>("c"));
    }
};

QTEST_GUILESS_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
