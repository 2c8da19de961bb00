/*
 * Converts between pixels of a drawing and units of a layer fitted and centred in it.
 * ObliczSkalowanie has to run first; NaJednostki and ProstokatWarstwy choose the wide or tall case
 * again from their arguments and use the factor stored for it, so they need the same sizes.
 */
#include "SkalowanieSynoptyki.h"

#include <cmath>

bool TSkalowanieSynoptyki::Szeroki(double W, double H, double MX, double MY)
{
    // MX / MY >= W / H without dividing by a zero height.
    return MX * H >= W * MY;
}

bool TSkalowanieSynoptyki::ObliczSkalowanie(double W, double H, double MX, double MY)
{
    if (MX <= 0 || MY <= 0)
        return false;
    if (Szeroki(W, H, MX, MY)) {
        // A 400 x 200 layer in an 800 x 600 drawing gets factor 800 / 400 = 2 and offset (600 / 2
        // - 200) / 2 = 50 units.
        PowiekszenieY = W / MX;
        OffsetY = PowiekszenieY > 0 ? (H / PowiekszenieY - MY) / 2 : 0;
    } else {
        PowiekszenieX = H / MY;
        OffsetX = PowiekszenieX > 0 ? (W / PowiekszenieX - MX) / 2 : 0;
    }
    // A 900 x 1200 layer has a diagonal of 1500 and so gets 24.
    PowiekszenieCzcionki = std::sqrt(MX * MX + MY * MY) / 1500.0 * 24.0;
    return true;
}

bool TSkalowanieSynoptyki::NaJednostki(double W, double H, double MX, double MY, double px, double py, double &x,
                                       double &y) const
{
    if (MX <= 0 || MY <= 0)
        return false;
    if (Szeroki(W, H, MX, MY)) {
        if (PowiekszenieY <= 0)
            return false;
        x = px / PowiekszenieY;
        // With factor 2 and offset 50, pixel row 300 is unit 100; rows above the layer come out
        // negative.
        y = py / PowiekszenieY - OffsetY;
    } else {
        if (PowiekszenieX <= 0)
            return false;
        x = px / PowiekszenieX - OffsetX;
        y = py / PowiekszenieX;
    }
    return true;
}

QRectF TSkalowanieSynoptyki::ProstokatWarstwy(double W, double H, double MX, double MY) const
{
    if (MX <= 0 || MY <= 0)
        return {};
    if (Szeroki(W, H, MX, MY))
        return QRectF(0, OffsetY * PowiekszenieY, MX * PowiekszenieY, MY * PowiekszenieY);
    return QRectF(OffsetX * PowiekszenieX, 0, MX * PowiekszenieX, MY * PowiekszenieX);
}

QString TSkalowanieSynoptyki::Odczyt(double v)
{
    return QString::number(v, 'g', 7);
}
