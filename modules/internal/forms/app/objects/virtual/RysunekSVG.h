#pragma once
// A drawing control for the synoptic card: shows an SVG text scaled to fit
// inside the control, centred, keeping its aspect ratio. Used for the
// background (set from bytes) and for the variables layer (set from its line
// list, parsed when it is next painted or asked for an element's box).

#include "SynoptykaDokument.h"

#include <QByteArray>
#include <QPair>
#include <QStringList>
#include <QVector>
#include <QSvgRenderer>
#include <QWidget>

class TRysunekSVG : public QWidget, public ISynoptykaRysunek {
    Q_OBJECT
public:
    explicit TRysunekSVG(QWidget *parent = nullptr);

    // The variables layer.
    void UstawSVG(const QStringList &Linie) override;
    // A whole SVG file; a downloaded graphic is passed as text.toLatin1(), its
    // original bytes.
    void UstawSVGTekst(const QByteArray &Dane);
    void Wyczysc();
    // The SVG text now shown.
    QByteArray TekstSVG() const;
    bool CzyPusty() const;

    std::optional<QRectF> ObszarElementu(const QString &ID) override;
    std::optional<QRectF> ZmierzElement(const QString &Linia, const QString &ID) override;

    // The id of the topmost element line whose id starts with `Przedrostek` and
    // whose bounding box holds `Punkt` (layer units); empty when none. The
    // boxes are measured once per text shown.
    QString ElementW(const QPointF &Punkt, const QString &Przedrostek) const;
    // Where the drawing lands in the control: fitted inside, centred.
    QRectF ProstokatRysunku() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer &renderer() const;

    QStringList m_linie;
    mutable QByteArray m_dane;
    mutable bool m_zLinii = false;
    mutable bool m_nieaktualny = false;
    mutable QSvgRenderer m_renderer;
    mutable QVector<QPair<QString, QRectF>> m_obszary;
    mutable QString m_przedrostekObszarow;
    mutable bool m_obszaryNieaktualne = true;
};
