#pragma once
// The map editor's small layer style dialog: a new line colour and width for
// one GIS layer, opened from the editor's layers pane at the mouse pointer,
// stay-on-top, without preview. While the request runs a busy panel covers the
// settings.

#include "KursorOczekiwania.h"
#include "OknoDialogowe.h"
#include "StylWarstwy.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QStackedWidget;
class TActivityIndicator;

class TFormMapEditorEditLayer : public QWidget, public TKontrolkiStyluWarstwy {
    Q_OBJECT
public:
    TFormMapEditorEditLayer();
    ~TFormMapEditorEditLayer() override;

    int IndeksElementu = -1;
    int IdWarstwy = -1;
    int WynikOperacji = 0;
    TOtwierajacy FormaZKtorejPokazalem;

    // X or Y below 0 centres the dialog over the opener; otherwise its top-left
    // corner goes to (X, Y).
    virtual void PokazOkno(QWidget *FormaZKtorejPokazuje, const QString &Tryb, int IndeksElementu, int X, int Y);
    virtual void ZapiszZmiany();

    QStackedWidget *Panele = nullptr;
    QWidget *Panel3 = nullptr; // settings
    QWidget *Panel4 = nullptr; // busy
    TActivityIndicator *ActivityIndicator1 = nullptr;

public slots:
    void Button1Click();
    void Button2Click();
    void UpDown1Click(bool Gora);
    void Edit6Change();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The hour-glass while the save runs.
    std::optional<KursorOczekiwania> m_kursor;
};

extern TFormMapEditorEditLayer *FormMapEditorEditLayer;
