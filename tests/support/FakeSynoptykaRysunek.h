#pragma once
// A layer drawing for tests: records every push and measures an element from
// its own line, so a test can tell which text was measured.

#include "SynoptykaDokument.h"

#include <QHash>
#include <QRectF>
#include <QStringList>

class FakeSynoptykaRysunek : public ISynoptykaRysunek {
public:
    int pushes = 0;
    QStringList lines;       // the list last pushed
    QStringList measured;    // ids asked for, in order
    // Fixed boxes by element id; other elements drawn in the last push get a box
    // 6 units wide per character of their line's text and 12 high.
    QHash<QString, QRectF> boxes;
    bool drawsNothing = false;

    void UstawSVG(const QStringList &Linie) override
    {
        ++pushes;
        lines = Linie;
    }

    std::optional<QRectF> ObszarElementu(const QString &ID) override
    {
        measured << ID;
        if (drawsNothing)
            return std::nullopt;
        if (boxes.contains(ID))
            return boxes.value(ID);
        for (const QString &l : lines) {
            if (IdElementuLinii(l) != ID)
                continue;
            const qsizetype open = l.indexOf(QLatin1String("pt\"  >"));
            if (open < 0)
                return QRectF(0, 0, 10, 10);
            const qsizetype start = open + 6;
            const qsizetype end = l.indexOf(QLatin1String(" </text>"), start);
            return QRectF(0, -12, 6.0 * double(end - start), 12);
        }
        return std::nullopt;
    }
};
