#pragma once
// Counting pixels of a colour in a grab or a capture.

#include <QColor>
#include <QImage>

// Pixels clearly red: the colour test pictures draw with.
inline int redPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 60 && c.blue() < 60)
                ++n;
        }
    return n;
}
