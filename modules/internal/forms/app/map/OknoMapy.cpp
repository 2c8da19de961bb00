/*
 * Fills the GIS summary page and starts the downloads its counts come from. The refresh button
 * calls PobierzDaneGIS directly, while PokazKarteGIS hands the same fetch, together with
 * WyswietlDane, to OtworzKarteStrony as callbacks. From its constructor to its destructor the page
 * is registered in CeleZakonczenia, through which WyswietlDane can be called without knowing the
 * page. The other three buttons only lead on to the location page, the layer page and the map
 * editor.
 */
#include "app/map/OknoMapy.h"

#include "KodyZapytan.h"
#include "app/map/MapGeolocationObjectsList.h"
#include "app/map/MapLayersList.h"
#include "app/map/OknaEdytoraMapy.h"

#include "Communication.h"
#include "KartyOknaGlownego.h"
#include "Log.h"
#include "KursorOczekiwania.h"
#include "OtwieraczKarty.h"
#include "PomocnikiStron.h"
#include "SerwerDB.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TFormOknoMapy *FormOknoMapy = nullptr;

void PobierzDaneGIS()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    // Checked before the wait window is shown, so that it never opens with no request behind it.
    if (!kolejka)
        return;
    if (FormSerwerOknoCzekania && FormSerwerOknoGlowne)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(FormSerwerOknoGlowne);
    // Set before the first request is queued, so that the code is already in place whenever one of
    // the four ends.
    AktualneZadanie = TKodZadania::PobraneStronyGisIWww;
    kolejka->PobierzListeWarstw();
    kolejka->PobierzSubGrupyObiektow();
    kolejka->PobierzPrzypisaniaSubGrupyObiektow();
    kolejka->PobierzGeolokalizacjeObiektow();
}

TFormOknoMapy::TFormOknoMapy(QWidget *parent)
    : TStronaPodsumowania(QStringLiteral("FormOknoMapy"), QStringLiteral("GIS"), parent)
{
    FormOknoMapy = this;

    Naglowek(QStringLiteral("Mapa"), 0, 2);
    Button3 = Przycisk(QStringLiteral("Podgląd mapy"), "Button3", 0, 2);
    Etykieta(QStringLiteral("Ilość obiektów na mapie:"), 1);
    Edit25 = Licznik("Edit25", 1);
    Button1 = Przycisk(QStringLiteral("Pokaż obiekty"), "Button1", 1, 2);
    Etykieta(QStringLiteral("Ilość dostępnych warstw:"), 2);
    Edit1 = Licznik("Edit1", 2);
    Button2 = Przycisk(QStringLiteral("Pokaż warstwy"), "Button2", 2, 2);
    ZakonczSiatke(3, 3);

    connect(RzToolButton1, &QToolButton::clicked, this, &TFormOknoMapy::RzToolButton1Click);
    connect(Button1, &QPushButton::clicked, this, &TFormOknoMapy::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormOknoMapy::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFormOknoMapy::Button3Click);

    // The lambda holds a bare this, so the entry must not outlive the page; the destructor resets
    // it first.
    CeleZakonczenia.FormOknoMapy = TCelOknoMapy{.WyswietlDane = [this] { WyswietlDane(); }};
}

TFormOknoMapy::~TFormOknoMapy()
{
    CeleZakonczenia.FormOknoMapy.reset();
    // A page created later has already put itself in the global pointer; only the page's own entry
    // is cleared.
    if (FormOknoMapy == this)
        FormOknoMapy = nullptr;
}

void TFormOknoMapy::WyswietlDane()
{
    // Without DB the two fields keep the text they had.
    if (!DB)
        return;
    Edit25->setText(QString::number(DB->SerwerStatystyki.IloscObiektowNaMapie));
    Edit1->setText(QString::number(DB->SerwerStatystyki.IloscWarstw));
}

void TFormOknoMapy::RzToolButton1Click()
{
    PobierzDaneGIS();
}

void TFormOknoMapy::Button1Click()
{
    PokazKarteLokalizacjaObiektow();
}

void TFormOknoMapy::Button2Click()
{
    PokazKarteWarstwy();
}

void TFormOknoMapy::Button3Click()
{
    KursorOczekiwania kursor;
    // The opener is a settable function: while none is set, the button does nothing.
    if (OknaEdytoraMapy.PokazEdytorMapy)
        OknaEdytoraMapy.PokazEdytorMapy(OknoGlowne(this), -1);
}

void PokazKarteGIS()
{
    OtworzKarteStrony<TFormOknoMapy>(FormOknoMapy,
                                     {QStringLiteral("GIS"), QStringLiteral("Nie udało mi się dodać karty GIS!")},
                                     [](auto &) { PobierzDaneGIS(); }, [](auto &f) { f.WyswietlDane(); });
}
