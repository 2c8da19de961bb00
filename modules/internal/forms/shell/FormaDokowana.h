#pragma once
// What the system tree and the help pane have in common: a form that the main
// window puts into a QDockWidget. While docked, its header strip PanelDokowania
// (title, "Ukryj okno", "Oddokuj") is the dock's title bar; while floating, the
// dock's own title bar carries the form's caption. The form follows the dock's
// docked and floating state by itself.

#include <QPointer>
#include <QWidget>

class QDockWidget;
class QLabel;
class QPushButton;
class QStatusBar;
class QToolButton;
class QVBoxLayout;

class TFormaDokowana : public QWidget {
    Q_OBJECT
public:
    // True while the form is docked.
    bool Dock = false;
    // The width after the last resize.
    int DockWidth = 0;

    // Adapts the form to being docked or floating.
    Q_INVOKABLE virtual void Docked();
    Q_INVOKABLE virtual void UnDocked();

    // The dock the form sits in, or null.
    QDockWidget *OknoDokowania() const;

    QWidget *PanelDokowania = nullptr;
    QLabel *LabelTytul = nullptr;
    QToolButton *RzToolButton1 = nullptr; // "Ukryj okno"
    QToolButton *RzToolButton2 = nullptr; // "Oddokuj"
    QStatusBar *StatusBar1 = nullptr;
    QPushButton *ButtonTest = nullptr;    // "TEST"

protected:
    // Tytul: the header strip's title; TytulOkna: the caption while floating.
    TFormaDokowana(const QString &Nazwa, const QString &Tytul, const QString &TytulOkna);

    // The form's own controls go between the header strip and the status bar.
    void UstawZawartosc(QWidget *Zawartosc);

    // Runs on every show that the program makes.
    virtual void FormShow();

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void RzToolButton1Click();
    void RzToolButton2Click();
    void FormEndDock();
    void FormUnDock();
    void PrzypnijDoOkna();

    [[maybe_unused]] bool UnDockFlag = false; // not used
    QString m_tytul;
    QString m_tytulOkna;
    QVBoxLayout *m_uklad = nullptr;
    QPointer<QDockWidget> m_okno;
};
