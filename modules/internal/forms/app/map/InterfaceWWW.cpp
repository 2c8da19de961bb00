/*
 * Shows the page with the number of object groups and the button that opens their editor.
 * WyswietlDane only copies the count already held in DB; fetching is left to PobierzDaneGIS,
 * started by the tool button or when the page is opened through PokazKarteInterfejsWWW. The page
 * registers WyswietlDane in CeleZakonczenia, so the count can be refreshed from outside while the
 * page exists.
 */
#include "app/map/InterfaceWWW.h"

#include "app/map/DefaultSubGroupsEditor.h"
#include "app/map/OknoMapy.h"

#include "KartyOknaGlownego.h"
#include "Log.h"
#include "OtwieraczKarty.h"
#include "PomocnikiStron.h"
#include "SerwerDB.h"
#include "ZakonczenieZadania.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TFormInterfaceWWW *FormInterfaceWWW = nullptr;

TFormInterfaceWWW::TFormInterfaceWWW(QWidget *parent)
    : TStronaPodsumowania(QStringLiteral("FormInterfaceWWW"), QStringLiteral("Interfejs WWW"), parent)
{
    FormInterfaceWWW = this;

    Naglowek(QStringLiteral("Domyślne grupy obiektów"), 0, 3);
    Etykieta(QStringLiteral("Ilość grup obiektów:"), 1);
    Edit25 = Licznik("Edit25", 1);
    // Its count box keeps the usual background.
    Edit25->setPalette(QPalette());
    Button1 = Przycisk(QStringLiteral("Edytuj grupy"), "Button1", 1, 2);
    ZakonczSiatke(3, 2);

    connect(RzToolButton1, &QToolButton::clicked, this, &TFormInterfaceWWW::RzToolButton1Click);
    connect(Button1, &QPushButton::clicked, this, &TFormInterfaceWWW::Button1Click);

    // The callback captures this, so the destructor has to reset it before the page is gone.
    CeleZakonczenia.FormInterfaceWWW = TCelInterfaceWWW{.WyswietlDane = [this] { WyswietlDane(); }};
}

TFormInterfaceWWW::~TFormInterfaceWWW()
{
    CeleZakonczenia.FormInterfaceWWW.reset();
    // The global is cleared only if it still points to this page, so a newer page that has taken
    // it over stays reachable.
    if (FormInterfaceWWW == this)
        FormInterfaceWWW = nullptr;
}

void TFormInterfaceWWW::WyswietlDane()
{
    // Without DB the box keeps its previous text.
    if (DB)
        Edit25->setText(QString::number(DB->SerwerStatystyki.IloscSubGrup));
}

void TFormInterfaceWWW::RzToolButton1Click()
{
    PobierzDaneGIS();
}

void TFormInterfaceWWW::Button1Click()
{
    // One editor at a time: an open one comes to the front.
    if (FormDefaultSubGroupsEditor) {
        FormDefaultSubGroupsEditor->raise();
        FormDefaultSubGroupsEditor->activateWindow();
        return;
    }
    // Created without a parent, so it is not destroyed together with this page.
    auto *edytor = new TFormDefaultSubGroupsEditor;
    edytor->Pokaz(OknoGlowne(this), QStringLiteral("Edytuj"), -1);
}

void PokazKarteInterfejsWWW()
{
    OtworzKarteStrony<TFormInterfaceWWW>(
        FormInterfaceWWW, {QStringLiteral("Interfejs WWW"), QStringLiteral("Nie udało mi się dodać karty Interfejs WWW!")},
        [](auto &) { PobierzDaneGIS(); }, [](auto &f) { f.WyswietlDane(); });
}
