#pragma once
// The floating save button of the object groups editor: an 81 x 77 floppy
// disk over the bottom-right corner of the tile area.

#include <QWidget>

class TFormDefaultSubGroupsEditorSave : public QWidget {
    Q_OBJECT
public:
    static constexpr int Szerokosc = 81, Wysokosc = 77;
    explicit TFormDefaultSubGroupsEditorSave(QWidget *parent);

signals:
    void Klik();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
