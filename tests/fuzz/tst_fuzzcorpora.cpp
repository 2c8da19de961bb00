// Replays the fuzz corpora of the answer parser and the analysers: no input may
// crash them or leave the model breaking its rules.

#include "AnalysersFuzz.h"
#include "AnswerParserFuzz.h"

#include <QDir>
#include <QtTest>

using FuzzRun = void (*)(const std::uint8_t *, std::size_t);
// Lets a test data column carry the function pointer; it must stand before the first addColumn or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(FuzzRun)

class tst_FuzzCorpora : public QObject {
    Q_OBJECT
private slots:
    void replay_data()
    {
        QTest::addColumn<QString>("corpus");
        QTest::addColumn<FuzzRun>("run");
        QTest::newRow("answer parser") << QStringLiteral("answerparser") << FuzzRun(&AnswerParserFuzz::run);
        QTest::newRow("analysers") << QStringLiteral("analysers") << FuzzRun(&AnalysersFuzz::run);
    }
    void replay()
    {
        QFETCH(QString, corpus);
        QFETCH(FuzzRun, run);
        const QDir dir(QStringLiteral(KESTROVA_TEST_DATA "/fuzz/") + corpus);
        const QStringList files = dir.entryList(QDir::Files);
        // A missing folder also lists as empty; without this check the loop would replay nothing
        // and the row would pass.
        QVERIFY(!files.isEmpty());
        for (const QString &name : files) {
            QFile f(dir.filePath(name));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(name));
            const QByteArray data = f.readAll();
            // A broken rule aborts the whole process instead of failing one row, so the remaining
            // files and rows do not run.
            run(reinterpret_cast<const std::uint8_t *>(data.constData()), std::size_t(data.size()));
        }
    }
};

QTEST_GUILESS_MAIN(tst_FuzzCorpora)
#include "tst_fuzzcorpora.moc"
