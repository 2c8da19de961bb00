#pragma once
// The floating save button of the map editor: a floppy disk in the lower right
// corner of the map while there are unsaved changes.

#include <QWidget>

class QSvgWidget;

class TFormMapSave : public QWidget {
    Q_OBJECT
public:
    // Lies over the map area `Mapa`.
    explicit TFormMapSave(QWidget *Mapa);
    ~TFormMapSave() override;

    QSvgWidget *Image1;

    // 10 pixels in from the bottom and right edges of the map area, in front.
    void Pokaz();

protected:
    void mousePressEvent(QMouseEvent *e) override;
};

extern TFormMapSave *FormMapSave;
