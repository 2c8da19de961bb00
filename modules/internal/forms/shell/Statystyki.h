#pragma once
// The statistics page of service mode: the server's "get_statistic" answer as
// a grouped list of name and value rows, fetched once or at an interval.

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;
class TEtykietaOdnosnika;
class TListViewEx;

class TFormStatystyki : public QWidget {
    Q_OBJECT
public:
    explicit TFormStatystyki(QWidget *parent = nullptr);
    ~TFormStatystyki() override;

    // Fills the list from the whole text of a statistics answer: one group per
    // member whose value has members, one row per member of that value.
    void WyswietlDane(const QString &Dane);

    // Milliseconds of one second of the interval (tests shorten it).
    int MilisekundNaSekunde = 1000;

    QToolButton *RzToolButton1 = nullptr; // "Odśwież"
    QToolButton *RzToolButton2 = nullptr; // interval switch
    QToolButton *RzToolButton3 = nullptr; // "Skróć interwał"
    QLabel *Label1 = nullptr;             // the interval in seconds
    QToolButton *RzToolButton4 = nullptr; // "Wydłuż interwał"
    QStackedWidget *PanelListy = nullptr;
    TListViewEx *ListViewEx1 = nullptr;
    QWidget *PanelBrak109 = nullptr;
    TEtykietaOdnosnika *Label2 = nullptr;
    QPushButton *ButtonTest = nullptr;
    QTimer *Timer1 = nullptr;

    // The image the interval switch shows: 0 off, 1 on.
    int ObrazPrzelacznika() const { return ObrazPrzelacznika_; }

public slots:
    void RzToolButton1Click();
    void RzToolButton2Click();
    void RzToolButton3Click();
    void RzToolButton4Click();
    void Label2Click();
    void Timer1Timer();
    void ListViewEx1ColumnClick(int Column);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void PobierzStatystyki();
    void UstawInterwal();
    int Sekundy() const;

    bool Dock = false;
    int DockWidth = 0;
    bool CzySortowanieWlaczone = false;
    int ColumnToSort = 0;
    bool SortType = false;
    int ObrazPrzelacznika_ = 0;
};

extern TFormStatystyki *FormStatystyki;
