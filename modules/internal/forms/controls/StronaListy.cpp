/*
 * Builds the common parts of the list pages, sorts out their mouse events and sends their
 * requests. The building functions return widgets already parented to the page or strip, and hand
 * inner parts back through pointer arguments. Except for the refresh strip, which goes into the
 * given layout, the page places the strips, stack and status bar itself.
 */
#include "StronaListy.h"

#include "Communication.h"
#include "ListViewEx.h"
#include "MessageBoxService.h"
#include "PomocnikiStron.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>

namespace StronaListy {

QWidget *PasekPrzyciskow(QWidget *Strona, QHBoxLayout **Uklad)
{
    auto *pasek = new QWidget(Strona);
    pasek->setObjectName(QStringLiteral("PanelPrzyciskow"));
    auto *u = new QHBoxLayout(pasek);
    u->setContentsMargins(4, 2, 4, 2);
    u->setSpacing(2);
    // A caller that needs no access to the row may pass null.
    if (Uklad)
        *Uklad = u;
    return pasek;
}

QToolButton *PasekOdswiezania(QWidget *Strona, QBoxLayout *Uklad)
{
    QHBoxLayout *u = nullptr;
    QWidget *pasek = PasekPrzyciskow(Strona, &u);
    QToolButton *b = PrzyciskNarzedzia(pasek, "RzToolButton1", QStringLiteral("Odśwież"), QStyle::SP_BrowserReload);
    u->addWidget(b);
    // The stretch after the button keeps it at the left edge.
    u->addStretch(1);
    Uklad->addWidget(pasek);
    return b;
}

QWidget *PanelPrzycisku(QWidget *Pasek, const char *Nazwa, QToolButton **Przycisk, const char *NazwaPrzycisku,
                        const QString &Podpowiedz, int Ikona)
{
    auto *p = new QWidget(Pasek);
    p->setObjectName(QString::fromLatin1(Nazwa));
    auto *u = new QHBoxLayout(p);
    u->setContentsMargins(0, 0, 0, 0);
    *Przycisk = PrzyciskNarzedzia(p, NazwaPrzycisku, Podpowiedz, QStyle::StandardPixmap(Ikona));
    u->addWidget(*Przycisk);
    return p;
}

QStackedWidget *StosListy(QWidget *Strona, TListViewEx **Lista)
{
    auto *stos = new QStackedWidget(Strona);
    stos->setObjectName(QStringLiteral("PanelListy"));
    auto *l = new TListViewEx(stos);
    l->setObjectName(QStringLiteral("ListViewEx1"));
    // With this policy the list shows no menu of its own but emits customContextMenuRequested,
    // which the page has to connect.
    l->setContextMenuPolicy(Qt::CustomContextMenu);
    // The first widget added to a QStackedWidget becomes the current one, so the list stays in
    // front when other panels are added later.
    stos->addWidget(l);
    *Lista = l;
    return stos;
}

QStatusBar *PasekStanu(QWidget *Strona, QPushButton **Test)
{
    auto *pasek = new QStatusBar(Strona);
    pasek->setObjectName(QStringLiteral("StatusBar1"));
    pasek->setSizeGripEnabled(false);
    auto *b = new QPushButton(QStringLiteral("Test"), pasek);
    b->setObjectName(QStringLiteral("ButtonTest"));
    pasek->addPermanentWidget(b);
    b->setVisible(false);
    *Test = b;
    return pasek;
}

QAction *Pozycja(QMenu *Menu, const char *Nazwa, const QString &Tekst)
{
    QAction *a = Menu->addAction(Tekst);
    a->setObjectName(QString::fromLatin1(Nazwa));
    return a;
}

Klik LewyKlik(const QEvent *Zdarzenie)
{
    const QEvent::Type t = Zdarzenie->type();
    // The type is tested before the cast below, which is valid only for mouse events.
    if (t != QEvent::MouseButtonRelease && t != QEvent::MouseButtonDblClick)
        return Klik::Brak;
    if (static_cast<const QMouseEvent *>(Zdarzenie)->button() != Qt::LeftButton)
        return Klik::Brak;
    // Qt reports a double click as press, release, double click, release, so one double click
    // gives Pojedynczy, Podwojny and Pojedynczy in turn.
    return t == QEvent::MouseButtonRelease ? Klik::Pojedynczy : Klik::Podwojny;
}

bool Potwierdz(const QString &Pytanie)
{
    return TServerFunctions::Komunikat(QStringLiteral("Pytanie"), Pytanie,
                                       MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST);
}

void WyslijZCzekaniem(TSerwerWatekKolejkaZapytan &Kolejka, QWidget *Strona, int Zadanie, const QString &Opis,
                      const QString &URL, std::shared_ptr<const Json::Value> Tresc)
{
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(OknoGlowne(Strona));
    // The task code is a shared global, set before the request is queued so that it is in place
    // when the work starts.
    AktualneZadanie = Zadanie;
    Kolejka.DodajDoKolejki(Opis, TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, URL, std::move(Tresc));
}

} // namespace StronaListy
