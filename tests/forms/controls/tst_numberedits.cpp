/*
 * Checks two helpers that change the number in a line edit: one brings it into a range, the other
 * steps it by one within bounds. Each test puts a text into a fresh edit, calls the helper once
 * and compares the text left behind. Text that does not read as a number must stay untouched,
 * while an empty edit gets the lower bound.
 */
#include "NumberEdits.h"

#include <QLineEdit>
#include <QLocale>
#include <QTest>

class tst_NumberEdits : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the tests, so the Polish default, whose decimal mark is a
    // comma, is in force for both.
    void initTestCase()
    {
        // Numbers are read and written with "." whatever the user's locale.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }

    void sprawdzZakresLiczby_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("below") << 30 << 999 << "5" << "30";
        QTest::newRow("above") << 30 << 999 << "1200" << "999";
        QTest::newRow("empty") << 30 << 999 << "" << "30";
        QTest::newRow("not a number") << 30 << 999 << "abc" << "abc";
        QTest::newRow("inside, written back") << 30 << 999 << "0045" << "45";
        QTest::newRow("bounds kept") << 30 << 999 << "999" << "999";
        QTest::newRow("negative") << -10 << 10 << "-50" << "-10";
        QTest::newRow("decimal is not an integer") << 30 << 999 << "45.5" << "45.5";
        // Does not fit an int, so it is left alone like any unreadable text rather than lowered to
        // 999.
        QTest::newRow("past the integer range") << 30 << 999 << "99999999999" << "99999999999";
        // Spaces do not count as empty, so the lower bound is not filled in.
        QTest::newRow("spaces only") << 30 << 999 << "  " << "  ";
    }
    void sprawdzZakresLiczby()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QLineEdit edit(text);
        SprawdzZakresLiczby(min, max, &edit);
        QCOMPARE(edit.text(), expected);
    }

    void zmienLiczbeStrzalka_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("up at the top") << true << 0.0 << 65535.0 << "65535" << "65535";
        QTest::newRow("down at the bottom") << false << 0.0 << 65535.0 << "0" << "0";
        // An empty edit gets the lower bound itself, 30 and not 31, whichever arrow is pressed.
        QTest::newRow("up on empty") << true << 30.0 << 999.0 << "" << "30";
        QTest::newRow("down on empty") << false << 30.0 << 999.0 << "" << "30";
        QTest::newRow("up") << true << 0.0 << 65535.0 << "8079" << "8080";
        QTest::newRow("down") << false << 0.0 << 65535.0 << "8081" << "8080";
        QTest::newRow("fraction up") << true << 0.0 << 10.0 << "1.5" << "2.5";
        // 9.5 + 1 = 10.5 is cut to the bound 10; in the next row 1.2 - 1 = 0.2 is raised to 0.5.
        QTest::newRow("fraction past the top") << true << 0.0 << 10.0 << "9.5" << "10";
        QTest::newRow("fraction past the bottom") << false << 0.5 << 10.0 << "1.2" << "0.5";
        // The step is taken from the value as it stands: 500 becomes 499, not 100, although that
        // is still above the top.
        QTest::newRow("above the top steps down") << false << 0.0 << 100.0 << "500" << "499";
        QTest::newRow("comma is not a separator") << true << 0.0 << 10.0 << "1,5" << "1,5";
        QTest::newRow("not a number") << true << 0.0 << 10.0 << "abc" << "abc";
        QTest::newRow("infinity is no number") << true << 0.0 << 10.0 << "inf" << "inf";
        QTest::newRow("nan is no number") << false << 0.0 << 10.0 << "nan" << "nan";
        QTest::newRow("fractional lower bound") << true << 0.25 << 10.0 << "" << "0.25";
    }
    void zmienLiczbeStrzalka()
    {
        QFETCH(bool, up);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QLineEdit edit(text);
        ZmienLiczbeStrzalka(up ? TPrzyciskStrzalki::Gora : TPrzyciskStrzalki::Dol, &edit, min, max);
        QCOMPARE(edit.text(), expected);
    }
};

QTEST_MAIN(tst_NumberEdits)
#include "tst_numberedits.moc"
