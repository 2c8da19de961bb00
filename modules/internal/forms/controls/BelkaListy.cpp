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

TBelkaListy ZbudujBelkeListy(QWidget *Rodzic, const QString &NazwaBelki, bool ZOdswiezaniem)
{
    TBelkaListy b;
    b.Belka = new QWidget(Rodzic);
    b.Belka->setObjectName(NazwaBelki);
    auto *u = new QHBoxLayout(b.Belka);
    u->setContentsMargins(4, 2, 4, 2);
    u->setSpacing(2);
    b.RzToolButton2 = PrzyciskNarzedzia(b.Belka, "RzToolButton2", QStringLiteral("Dodaj"), QStyle::SP_FileDialogNewFolder);
    u->addWidget(b.RzToolButton2);
    if (ZOdswiezaniem) {
        b.RzToolButton1 = PrzyciskNarzedzia(b.Belka, "RzToolButton1", QStringLiteral("Odśwież"), QStyle::SP_BrowserReload);
        u->addWidget(b.RzToolButton1);
    }
    b.Panel7 = panelPrzycisku(b.Belka, "Panel7", b.RzToolButton3, "RzToolButton3", QStringLiteral("Edytuj"),
                              QStyle::SP_FileDialogDetailedView);
    b.Panel8 = panelPrzycisku(b.Belka, "Panel8", b.RzToolButton4, "RzToolButton4", QStringLiteral("Usuń"),
                              QStyle::SP_TrashIcon);
    u->addWidget(b.Panel7);
    u->addWidget(b.Panel8);
    u->addStretch(1);
    return b;
}
