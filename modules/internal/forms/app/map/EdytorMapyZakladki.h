#pragma once

#include <QColor>
#include <QTabBar>

class TFormOknoEdycjaMapy;

// The tab row: each tab in its group's colour with white text; a right press
// marks the next tab click as a menu request.
class TZakladkiMapy : public QTabBar {
    Q_OBJECT
public:
    explicit TZakladkiMapy(TFormOknoEdycjaMapy *Edytor, QWidget *parent);
    QColor KolorTlaIkon = QColor(0, 147, 255);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    TFormOknoEdycjaMapy *Edytor_;
};
