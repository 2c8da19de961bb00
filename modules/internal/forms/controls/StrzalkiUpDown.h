#pragma once
// An up-down pair of arrow buttons beside a number edit. It only reports which
// arrow was clicked; the edit's owner steps the number (ZmienLiczbeStrzalka).

#include "NumberEdits.h"

#include <QWidget>

class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget *parent = nullptr);

    QToolButton *Gora = nullptr;
    QToolButton *Dol = nullptr;

signals:
    void Click(TPrzyciskStrzalki Button);
};
