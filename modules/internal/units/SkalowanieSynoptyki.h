#pragma once
// How the editor's synoptic panel relates pointer pixels to layer units. The
// layer is drawn like its background: fitted inside the drawing and centred,
// so one factor serves both axes and the slack goes to one offset.

#include <QRectF>
#include <QString>

struct TSkalowanieSynoptyki {
    // Pixels per layer unit and empty layer units above the layer when the
    // layer is relatively wider than the drawing (fit to width)...
    double PowiekszenieY = 0;
    double OffsetY = 0;
    // ...and pixels per unit and empty units left of it when it is taller.
    double PowiekszenieX = 0;
    double OffsetX = 0;
    // Base font size of the object, from the diagonal of the layer.
    double PowiekszenieCzcionki = 0;

    // Fits a layer of MX x MY units into a drawing of W x H pixels. Nothing
    // changes (false) without a layer size. The factor of the other case keeps
    // its last value.
    bool ObliczSkalowanie(double W, double H, double MX, double MY);

    // The wide case: MX / MY >= W / H (equal ratios count as wide).
    static bool Szeroki(double W, double H, double MX, double MY);

    // Pointer pixels (relative to the drawing's top left corner) to layer
    // units; false without a layer size or when the case's factor is not above 0.
    bool NaJednostki(double W, double H, double MX, double MY, double px, double py, double &x, double &y) const;

    // Where the whole layer lands in the drawing, in pixels.
    QRectF ProstokatWarstwy(double W, double H, double MX, double MY) const;

    // The pointer readout: a general number with 7 significant digits.
    static QString Odczyt(double v);
};
