// Replays the fuzz corpus of the answer analysers: no input may crash them or
// leave the model breaking its rules.

#include "AnalysersFuzz.h"

#include <QDir>
#include <QtTest>

class tst_AnalysersCorpus : public QObject {
    Q_OBJECT
private slots:
    void replay()
    {
        const QDir dir(QStringLiteral(KESTROVA_TEST_DATA "/fuzz/analysers"));
        const QStringList files = dir.entryList(QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString &name : files) {
            QFile f(dir.filePath(name));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(name));
            const QByteArray data = f.readAll();
            AnalysersFuzz::run(reinterpret_cast<const std::uint8_t *>(data.constData()), std::size_t(data.size()));
        }
    }
};

QTEST_GUILESS_MAIN(tst_AnalysersCorpus)
#include "tst_analyserscorpus.moc"
