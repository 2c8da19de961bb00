/*
 * Looks up texts by language and id through ZwrocTekst, which writes its result into the string
 * the caller passes. The rows use languages 1, 2 and 3 for Polish, English and German, and a
 * language or id without an entry must leave that string alone.
 */
#include "Jezyki.h"

#include <QTest>

class TestUiTexts : public QObject {
    Q_OBJECT
private slots:
    void lookup_data();
    void lookup();
};

void TestUiTexts::lookup_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");
    // Has to equal the text that lookup sets before the call, since an untouched string is
    // recognised by it.
    const QString unchanged = QStringLiteral("(przed)");
    QTest::newRow("pl 810") << 1 << 810 << QStringLiteral("Nie udało mi połączyć się z serwerem!");
    QTest::newRow("en 810") << 2 << 810 << QStringLiteral("Server connection failed!");
    QTest::newRow("de 660") << 3 << 660 << QStringLiteral("Kestrova - Überprüfen der Aktualisierung");
    QTest::newRow("pl 774") << 1 << 774
                            << QStringLiteral("Zainstalowałem nową wersję! Czy chcesz ją teraz uruchomić? Obecnie "
                                              "działająca aplikacja zostanie zamknięta");
    QTest::newRow("pl 662") << 1 << 662 << QStringLiteral("Sprawdzam dostępność aktualizacji..");
    QTest::newRow("en 776") << 2 << 776 << QStringLiteral("Cancelled");
    QTest::newRow("absent id 276") << 1 << 276 << unchanged;
    QTest::newRow("absent id 0") << 1 << 0 << unchanged;
    QTest::newRow("language 4") << 4 << 127 << unchanged;
    QTest::newRow("language 0") << 0 << 127 << unchanged;
}

// A text the table does not hold leaves the caller's text as it was.
void TestUiTexts::lookup()
{
    QFETCH(int, language);
    QFETCH(int, id);
    QFETCH(QString, expected);
    QString text = QStringLiteral("(przed)");
    // The columns are plain ints and are narrowed here, so an id above 65535 would wrap to another
    // one.
    ZwrocTekst(quint8(language), quint16(id), text);
    QCOMPARE(text, expected);
}

QTEST_GUILESS_MAIN(TestUiTexts)
#include "tst_uitexts.moc"
