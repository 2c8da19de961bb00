#pragma once
// The floating save icon of the settings pages: an 80 x 80 floppy disk in the
// bottom-right corner of its panel, hint "Zapisz zmiany", hand cursor. A click
// emits Klik. The pages create it at the first unsaved change and free it when
// the change has been saved.

#include <QByteArray>
#include <QSvgWidget>

#include <functional>

class TDyskietkaZapisu : public QSvgWidget {
    Q_OBJECT
public:
    static constexpr int Rozmiar = 80;

    // Placed in Panel (bottom-right, in front), showing Rysunek.
    TDyskietkaZapisu(QWidget *Panel, const QByteArray &Rysunek);

    // The drawing of the floppy disk.
    static QByteArray RysunekDyskietki();

    // A page's icon SVG: made in Panel at the first change (then Klik runs on
    // its clicks), nothing while it is shown; Ukryj frees it.
    static void Pokaz(TDyskietkaZapisu *&SVG, QWidget *Panel, const std::function<void()> &Klik);
    static void Ukryj(TDyskietkaZapisu *&SVG);

signals:
    void Klik();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Umiesc();
};
