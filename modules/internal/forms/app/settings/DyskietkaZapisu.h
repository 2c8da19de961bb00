#pragma once
// The floating save icon of the settings pages: an 80 x 80 floppy disk in the
// bottom-right corner of its panel, hint "Zapisz zmiany", hand cursor. A click
// emits Klik. The pages create it at the first unsaved change and free it when
// the change has been saved.

#include <QByteArray>
#include <QSvgWidget>

class TDyskietkaZapisu : public QSvgWidget {
    Q_OBJECT
public:
    static constexpr int Rozmiar = 80;

    // Placed in Panel (bottom-right, in front), showing Rysunek.
    TDyskietkaZapisu(QWidget *Panel, const QByteArray &Rysunek);

    // The drawing of the floppy disk.
    static QByteArray RysunekDyskietki();

signals:
    void Klik();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Umiesc();
};
