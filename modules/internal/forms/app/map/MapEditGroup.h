#pragma once
// The map editor's group dialog: adds an object group of the web interface or
// changes its name and colour.

#include "SerwerDB.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class TWyborKoloru;

class TFormMapEditGroup : public QWidget {
    Q_OBJECT
public:
    TFormMapEditGroup();
    ~TFormMapEditGroup() override;

    QString CoRobie;
    QPointer<QWidget> FormaZKtorejPokazalem;
    int IndexGrupy = -1;
    int KartaEdytowana = 0;
    int WynikOperacji = 0;

    QLabel *Label2;
    QLineEdit *Edit1;
    TWyborKoloru *RzColorEdit1;
    QPushButton *Button1;
    QPushButton *Button2;

    void Pokaz(const QString &CoRobie, QWidget *FormaZKtorejPokazalem, int IndexGrupy);
    void Button1Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
};

extern TFormMapEditGroup *FormMapEditGroup;
