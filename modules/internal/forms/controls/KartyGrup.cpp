/*
 * Serves the group tabs of the editors: it builds and adjusts their context menu, names new tabs,
 * and queues the requests that delete a group or save which objects belong to which group. Both
 * requests are built by WygenerujZapytanie and handed to the query queue, and they read the group
 * and object tables of the global model.
 */
#include "KartyGrup.h"

#include "Communication.h"
#include "Json.h"
#include "KodyZapytan.h"
#include "ListViewEx.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

void TMenuKartGrup::UtworzMenuKart(QWidget *Okno, const std::function<void()> &PrzyPokazaniu,
                                   const std::function<void()> &Dodaj, const std::function<void()> &Edytuj,
                                   const std::function<void()> &Usun)
{
    PopupMenuTabs = new QMenu(Okno);
    PopupMenuTabs->setObjectName(QStringLiteral("PopupMenuTabs"));
    // Okno is the receiver of each connection, so the callbacks, which may use the form, are
    // disconnected when Okno is destroyed.
    auto pozycja = [this, Okno](const char *Nazwa, const QString &Tekst, const std::function<void()> &Akcja) {
        QAction *a = PopupMenuTabs->addAction(Tekst);
        a->setObjectName(QString::fromLatin1(Nazwa));
        QObject::connect(a, &QAction::triggered, Okno, Akcja);
        return a;
    };
    Dodajgrupe1 = pozycja("Dodajgrupe1", QStringLiteral("Dodaj nową grupę"), Dodaj);
    EdytujGrupe1 = pozycja("EdytujGrupe1", QStringLiteral("Edytuj grupę"), Edytuj);
    UsunGrupe1 = pozycja("UsunGrupe1", QStringLiteral("Usuń grupę"), Usun);
    QObject::connect(PopupMenuTabs, &QMenu::aboutToShow, Okno, PrzyPokazaniu);
}

// Must run after UtworzMenuKart, as the three actions are used without a null check.
void TMenuKartGrup::PrzygotujMenuKart(int KliknietaKarta) const
{
    Dodajgrupe1->setText(QStringLiteral("Dodaj nową grupę"));
    EdytujGrupe1->setText(QStringLiteral("Edytuj grupę"));
    UsunGrupe1->setText(QStringLiteral("Usuń grupę"));
    const bool grupa = KliknietaKarta >= 0;
    Dodajgrupe1->setVisible(true);
    EdytujGrupe1->setVisible(grupa);
    UsunGrupe1->setVisible(grupa);
}

namespace KartyGrup {

// With tabs "TabSheetGroup_1" and "TabSheetGroup_2" N starts at 2, the second name moves it to 3,
// and the result is "TabSheetGroup_3".
QString NazwaNowejKarty(const QStringList &NazwyKart)
{
    const QString przedrostek = QStringLiteral("TabSheetGroup_");
    qsizetype n = NazwyKart.size();
    for (const QString &nazwa : NazwyKart)
        if (nazwa == przedrostek + QString::number(n))
            ++n;
    return przedrostek + QString::number(n);
}

QString PytanieOUsuniecie(const QString &PodpisKarty)
{
    return QStringLiteral("Czy na pewno chcesz usunąć tę grupę?\r\n\r\n") + PodpisKarty;
}

// Both refusals come first, so a false result leaves the wait window and AktualneZadanie as they
// were. The task is set before the request is queued, so it is already in place when the request
// runs.
bool UsunGrupe(QWidget *Okno, int IdGrupy, int Zadanie)
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka || TServerFunctions::getIndexInArrayOfIdSubGroup(IdGrupy) < 0)
        return false;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(Okno);
    AktualneZadanie = Zadanie;
    kolejka->DodajDoKolejki(QStringLiteral("Usuwanie grupy"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                            QStringLiteral("DBForwarding"),
                            kolejka->WygenerujZapytanie(TKodZapytania::UsunGrupeDomyslna,
                                                        Json::Value(Json::Array{IdGrupy})));
    return true;
}

void WyslijPrzypisanie(TSerwerWatekKolejkaZapytan &Kolejka, const TListViewEx &Lista, int KolumnaGrupy)
{
    // These records come from the whole object table, not just from the objects shown in the pane;
    // an object with a negative assignment id has no record to send.
    Json::Array przypisania;
    if (Lista.RowCount() > 0)
        for (const TTObject &o : DB->SerwerTablicaObiektow)
            if (o.IdPrzypisaniaSubGrupy >= 0)
                przypisania.emplace_back(o.IdPrzypisaniaSubGrupy);
    Json::Object grupy;
    // The pane holds a group's position, the request its ID: for a group at position 1 with ID 7,
    // the rows whose cell reads "1" go under the key "7". A group without rows is sent with an
    // empty array.
    for (int g = 0; g < DB->SerwerTablicaSubGrup.size(); ++g) {
        Json::Array obiekty;
        const QString pozycja = QString::number(g);
        for (int r = 0; r < Lista.RowCount(); ++r)
            if (Lista.Text(r, KolumnaGrupy) == pozycja)
                obiekty.emplace_back(Lista.RecordId(r));
        grupy.emplace(std::to_string(DB->SerwerTablicaSubGrup.at(g).ID), std::move(obiekty));
    }
    Json::Array argv;
    argv.emplace_back(std::move(przypisania));
    argv.emplace_back(std::move(grupy));
    argv.emplace_back(Json::Array());
    Kolejka.DodajDoKolejki(QStringLiteral("Edycja przypisania obiektów do grup"),
                           TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("DBForwarding"),
                           Kolejka.WygenerujZapytanie(TKodZapytania::EdytujObiektyDomyslne, Json::Value(std::move(argv))));
}

} // namespace KartyGrup
