#pragma once
// The group dialog the two group editors share (the map editor and the object
// groups editor): adds an object group of the web interface ("Dodaj") or gives
// one a new name or colour ("Edytuj"). The group edited is the one shown when
// the dialog opened, found again by its id when it is saved. While the dialog
// is open the window it was shown over is disabled.

#include "OknoDialogowe.h"
#include "SerwerDB.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class TWyborKoloru;

class TOknoGrupy : public QWidget {
    Q_OBJECT
public:
    QString CoRobie;
    int IndexGrupy = -1;     // the editor's tab index of the group
    int KartaEdytowana = -1; // the tab to activate after an accepted edit
    // -1 while a request is under way, 100 when accepted, 0 after the completion step.
    int WynikOperacji = 0;
    TOtwierajacy FormaZKtorejPokazalem; // the window the dialog was shown over

    // "Dodaj" or "Edytuj"; IndexGrupy is the editor's tab index of the group.
    virtual void Pokaz(const QString &CoRobie, QWidget *FormaZKtorejPokazalem, int IndexGrupy);

    QLabel *Label2 = nullptr; // the title strip
    QLineEdit *Edit1 = nullptr;
    TWyborKoloru *RzColorEdit1 = nullptr;
    QPushButton *Button1 = nullptr; // "Zapisz" / "Dodaj"
    QPushButton *Button2 = nullptr; // "Anuluj"

public slots:
    // Queues the add (ZadanieDodania) or the edit (ZadanieEdycji) of the group.
    void Button1Click();
    // The button is enabled only while the name is not empty.
    void Edit1Change();

protected:
    TOknoGrupy(const QString &Nazwa, Qt::WindowFlags Flagi, int ZadanieDodania, int ZadanieEdycji);

    // The caption and colour of the editor's tab Index; false without an editor.
    virtual bool DaneKarty(int Index, QString &Nazwa, TColor &Kolor) const = 0;
    // The window that gets the focus back when the dialog closes.
    virtual QWidget *OknoPoZamknieciu() const = 0;

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    int ZadanieDodania_;
    int ZadanieEdycji_;
    int IdGrupy_ = -1;
};
