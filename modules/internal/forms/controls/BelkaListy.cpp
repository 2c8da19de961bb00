/*
 * Builds the tool bar in one call and hands the buttons and panels it makes back through the
 * addresses in TPrzyciskiListy, so the calling form keeps them in its own fields.
 */
#include "BelkaListy.h"

#include "PomocnikiStron.h"
#include "StronaListy.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

QWidget *ZbudujBelkeListy(QWidget *Rodzic, const QString &NazwaBelki, const TPrzyciskiListy &Przyciski)
{
    QHBoxLayout *u = nullptr;
    QWidget *belka = StronaListy::PasekPrzyciskow(Rodzic, &u);
    belka->setObjectName(NazwaBelki);
    *Przyciski.RzToolButton2 =
        PrzyciskNarzedzia(belka, "RzToolButton2", QStringLiteral("Dodaj"), QStyle::SP_FileDialogNewFolder);
    u->addWidget(*Przyciski.RzToolButton2);
    // A null address leaves the refresh button out. The addresses of RzToolButton2, Panel7 and
    // Panel8 are written to without such a check, so the caller has to give them.
    if (Przyciski.RzToolButton1) {
        *Przyciski.RzToolButton1 =
            PrzyciskNarzedzia(belka, "RzToolButton1", QStringLiteral("Odśwież"), QStyle::SP_BrowserReload);
        u->addWidget(*Przyciski.RzToolButton1);
    }
    *Przyciski.Panel7 = StronaListy::PanelPrzycisku(belka, "Panel7", Przyciski.RzToolButton3, "RzToolButton3",
                                                    QStringLiteral("Edytuj"), QStyle::SP_FileDialogDetailedView);
    *Przyciski.Panel8 = StronaListy::PanelPrzycisku(belka, "Panel8", Przyciski.RzToolButton4, "RzToolButton4",
                                                    QStringLiteral("Usuń"), QStyle::SP_TrashIcon);
    // The panel is hidden, not its button; showing the panel later brings the button with it.
    for (QWidget *panel : {*Przyciski.Panel7, *Przyciski.Panel8}) {
        panel->hide();
        u->addWidget(panel);
    }
    u->addStretch(1);
    return belka;
}
