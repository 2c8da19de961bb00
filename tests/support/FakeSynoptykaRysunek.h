#pragma once
// A layer drawing for tests: records every push and measures an element from
// its own line (6 units per character of a probe's text, 12 high), so a test
// can tell which text was measured.

#include "SynoptykaDokument.h"

#include <QHash>
#include <QRectF>
#include <QStringList>

class FakeSynoptykaRysunek : public ISynoptykaRysunek {
public:
    int pushes = 0;
    QStringList lines;       // the list last pushed
    QStringList measured;    // ids asked for, in order
    // Fixed boxes by element id.
    QHash<QString, QRectF> boxes;
    bool drawsNothing = false;

    void UstawSVG(const QStringList &Linie) override
    {
        ++pushes;
        lines = Linie;
    }

    std::optional<QRectF> ObszarElementu(const QString &ID) override
    {
        for (const QString &l : lines)
            if (IdElementuLinii(l) == ID)
                return box(l, ID);
        return std::nullopt;
    }

    std::optional<QRectF> ZmierzElement(const QString &Linia, const QString &ID) override
    {
        measured << ID;
        if (IdElementuLinii(Linia) != ID)
            return std::nullopt;
        return box(Linia, ID);
    }

private:
    std::optional<QRectF> box(const QString &line, const QString &ID) const
    {
        if (drawsNothing)
            return std::nullopt;
        if (boxes.contains(ID))
            return boxes.value(ID);
        // Only the probe's text is measured; other elements get a fixed box.
        const qsizetype open = line.indexOf(QLatin1String("pt\"  >"));
        if (open < 0)
            return QRectF(0, 0, 10, 10);
        const qsizetype start = open + 6;
        const qsizetype end = line.indexOf(QLatin1String(" </text>"), start);
        return QRectF(0, -12, 6.0 * double(end - start), 12);
    }
};
