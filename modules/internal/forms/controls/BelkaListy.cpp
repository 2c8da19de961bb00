#include "BelkaListy.h"

#include "PomocnikiStron.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

namespace {

QWidget *panelPrzycisku(QWidget *Rodzic, const char *Nazwa, QToolButton *&Przycisk, const char *NazwaPrzycisku,
                        const QString &Podpowiedz, QStyle::StandardPixmap Ikona)
{
    auto *p = new QWidget(Rodzic);
    p->setObjectName(QString::fromLatin1(Nazwa));
    auto *u = new QHBoxLayout(p);
    u->setContentsMargins(0, 0, 0, 0);
    Przycisk = PrzyciskNarzedzia(p, NazwaPrzycisku, Podpowiedz, Ikona);
    u->addWidget(Przycisk);
    p->hide();
    return p;
}

} // namespace

QWidget *ZbudujBelkeListy(QWidget *Rodzic, const QString &NazwaBelki, const TPrzyciskiListy &Przyciski)
{
    auto *belka = new QWidget(Rodzic);
    belka->setObjectName(NazwaBelki);
    auto *u = new QHBoxLayout(belka);
    u->setContentsMargins(4, 2, 4, 2);
    u->setSpacing(2);
    *Przyciski.RzToolButton2 =
        PrzyciskNarzedzia(belka, "RzToolButton2", QStringLiteral("Dodaj"), QStyle::SP_FileDialogNewFolder);
    u->addWidget(*Przyciski.RzToolButton2);
    if (Przyciski.RzToolButton1) {
        *Przyciski.RzToolButton1 =
            PrzyciskNarzedzia(belka, "RzToolButton1", QStringLiteral("Odśwież"), QStyle::SP_BrowserReload);
        u->addWidget(*Przyciski.RzToolButton1);
    }
    *Przyciski.Panel7 = panelPrzycisku(belka, "Panel7", *Przyciski.RzToolButton3, "RzToolButton3",
                                       QStringLiteral("Edytuj"), QStyle::SP_FileDialogDetailedView);
    *Przyciski.Panel8 = panelPrzycisku(belka, "Panel8", *Przyciski.RzToolButton4, "RzToolButton4",
                                       QStringLiteral("Usuń"), QStyle::SP_TrashIcon);
    u->addWidget(*Przyciski.Panel7);
    u->addWidget(*Przyciski.Panel8);
    u->addStretch(1);
    return belka;
}
