// Replays the fuzz corpus of the answer parser: no input may crash it or leave
// the model breaking its rules.

#include "AnswerParserFuzz.h"

#include <QDir>
#include <QtTest>

class tst_AnswerParserCorpus : public QObject {
    Q_OBJECT
private slots:
    void replay()
    {
        const QDir dir(QStringLiteral(KESTROVA_TEST_DATA "/fuzz/answerparser"));
        const QStringList files = dir.entryList(QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString &name : files) {
            QFile f(dir.filePath(name));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(name));
            const QByteArray data = f.readAll();
            AnswerParserFuzz::run(reinterpret_cast<const std::uint8_t *>(data.constData()), std::size_t(data.size()));
        }
    }
};

QTEST_GUILESS_MAIN(tst_AnswerParserCorpus)
#include "tst_answerparsercorpus.moc"
