#pragma once
// The layer style dialog of the "Warstwy" page: a new line colour and width for
// one GIS layer, sent with one "gis_edit_layer" request, beside a preview of the
// layer as the server renders it. A top-level window created once; while it is
// open the window it was opened over is disabled.

#include "Json.h"
#include "OknoDialogowe.h"
#include "SerwerDB.h"
#include "StylWarstwy.h"
#include "ZapytanieWarstwy.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class TActivityIndicator;
class TSerwerWatekKolejkaZapytan;

// The body of "gis_edit_layer": {"id_layer", "styles": {"color", "width"}}.
Json::Value TrescEdycjiWarstwy(int IdWarstwy, TColor Kolor, int Grubosc);

// The queue for the save of a style dialog, with IndeksElementu moved to where
// the layer shown (IdWarstwy) stands now. Null when nothing can be sent; when
// the layer is gone, or none is shown (IndeksElementu below 0), the dialog closes.
TSerwerWatekKolejkaZapytan *KolejkaZapisuStylu(QWidget *Dialog, int &IndeksElementu, int IdWarstwy);
// Queues "gis_edit_layer" with the colour and width typed in Styl for the
// layer at position Indeks.
void WyslijStylWarstwy(TSerwerWatekKolejkaZapytan &Kolejka, int Indeks, const TKontrolkiStyluWarstwy &Styl);

// The map editor has a fetch of the same name (WarstwyMapy.h); this one lives
// in its module's namespace.
namespace EditLayer {

// One rendered picture of a layer for the preview ("gis_get_layer").
// Zakonczone follows in every case (at once when nothing may be sent); the
// object frees itself after it.
class TPobierzWarstweZSerwera : public TZapytanieWarstwy {
    Q_OBJECT
public:
    TPobierzWarstweZSerwera(const QString &Dane, int Id_layer, const QString &Format, int Width, int Height,
                            QObject *parent = nullptr);

    // Kept with the request as the dialog gave them; the body carries them.
    int Id_layer = 0;
    QString Format;
    int Width = 0;
    int Height = 0;

    void Execute() { Uruchom(); }

signals:
    // The answer's bytes, empty on any failure.
    void Zakonczone(const QByteArray &ImageStream);

protected:
    void Gotowe(const QByteArray &Odpowiedz) override { emit Zakonczone(Odpowiedz); }
};

} // namespace EditLayer

class TFormEditLayer : public QWidget, public TKontrolkiStyluWarstwy {
    Q_OBJECT
public:
    TFormEditLayer();
    ~TFormEditLayer() override;

    int IndeksElementu = -1;
    // ID of that layer when the dialog opened; the save looks it up again.
    int IdWarstwy = -1;
    int WynikOperacji = 0;
    TOtwierajacy FormaZKtorejPokazalem;

    virtual void PokazOkno(QWidget *FormaZKtorejPokazuje, const QString &Tryb, int IndeksElementu);
    virtual void PobierzWarstwe(int Index);
    virtual void ZapiszZmiany();

    // The preview running now, or null.
    QPointer<EditLayer::TPobierzWarstweZSerwera> Podglad;

    QLabel *Image1 = nullptr;
    TPanelStyluWarstwy *Panel = nullptr; // the settings, whose boxes this dialog shares
    TActivityIndicator *ActivityIndicator1 = nullptr;
    QLabel *LabelTytul = nullptr;

public slots:
    void Button1Click();
    // "Zapisz" is enabled exactly while a width is typed.
    void Edit6Change();
    void Button2Click();
    void UpDown1Click(bool Gora);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void PokazPodglad(const QByteArray &Obraz);
};

extern TFormEditLayer *FormEditLayer;
