#pragma once
// The group dialog of the object groups editor: adds a group of the web
// interface, or gives one a new name or colour. It exists from its opening to
// its closing; the completion step closes it after an accepted request.

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class TWyborKoloru;

class TFormDefaultSubGroupsEditGroup : public QWidget {
    Q_OBJECT
public:
    explicit TFormDefaultSubGroupsEditGroup(QWidget *Wlasciciel);
    ~TFormDefaultSubGroupsEditGroup() override;

    QString CoRobie;
    QPointer<QWidget> FormaZKtorejPokazalem;
    int IndexGrupy = -1;
    int KartaEdytowana = -1;
    // -1 while a request is under way, 100 when accepted, 0 after the completion step.
    int WynikOperacji = 0;

    // "Dodaj" or "Edytuj"; IndexGrupy is the editor's tab index of the group.
    virtual void Pokaz(const QString &CoRobie, QWidget *FormaZKtorejPokazalem, int IndexGrupy);

    QLabel *Label2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    TWyborKoloru *RzColorEdit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

public slots:
    void Button1Click();
    void Edit1Change();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_idGrupy = -1;
};

extern TFormDefaultSubGroupsEditGroup *FormDefaultSubGroupsEditGroup;
