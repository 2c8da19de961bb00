/*
 * Lists the accounts of DB->SerwerTablicaKont and starts adding, editing and deleting them. Rows
 * carry the user id, and every action turns that id back into a table index just before use, since
 * the table can change while the list is on screen. The toolbar handlers, the popup menu and the
 * double click lead to the same few methods. Deleting sends ids to the server after a question and
 * does not touch the table here; the list is rebuilt by WyswietlKontaNaLiscie, also through the
 * callback in CeleZakonczenia. The account at index 0, shown as number 1, is kept out of deletion
 * throughout.
 */
#include "SerwerKonfiguratorKont.h"

#include "BlokadaRysowania.h"
#include "Communication.h"
#include "KodyZapytan.h"
#include "ListViewEx.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "OtwieraczKarty.h"
#include "PomocnikiStron.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerNowyUzytkownik.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"
#include "StronaKont.h"
#include "StronaListy.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFormSerwerKonfiguratorKont *FormSerwerKonfiguratorKont = nullptr;

namespace {

// Columns of ListViewEx1.
enum Kolumna { KolNr, KolIdUser, KolGrupa, KolNazwa, KolStanowisko, KolOpis, KolBiuro, KolTelefon, KolEmail };

} // namespace

TFormSerwerKonfiguratorKont::TFormSerwerKonfiguratorKont(QWidget *parent)
    : TStronaKont(parent, QStringLiteral("Brak kont w systemie. Kliknij tutaj aby dodać pierwszego użytkownika"))
{
    setObjectName(QStringLiteral("FormSerwerKonfiguratorKont"));
    Uklad->addWidget(PanelListy, 1);

    ListViewEx1->SetMultiSelect(true);
    // The AddColumn order must match the Kolumna values and the order of the cells in AddRow.
    // KolIdUser is 1, so IdUser has to stay the second column.
    ListViewEx1->AddColumn(QStringLiteral("Nr"));
    ListViewEx1->AddColumn(QStringLiteral("IdUser"), 1, Qt::AlignLeft, true);
    ListViewEx1->AddColumn(QStringLiteral("Grupa"), 110, Qt::AlignLeft, true);
    ListViewEx1->AddColumn(QStringLiteral("Nazwa wyświetlana"), 150);
    ListViewEx1->AddColumn(QStringLiteral("Stanowisko"), TListViewEx::AutoWidth);
    ListViewEx1->AddColumn(QStringLiteral("Opis"), TListViewEx::AutoWidth);
    ListViewEx1->AddColumn(QStringLiteral("Biuro"), TListViewEx::AutoWidth);
    ListViewEx1->AddColumn(QStringLiteral("Telefon"), TListViewEx::AutoWidth);
    ListViewEx1->AddColumn(QStringLiteral("Adres E-Mail"), 140);
    ListViewEx1->SetIdColumn(KolIdUser);

    PopupMenuListaUzytkownikow = MenuListy("PopupMenuListaUzytkownikow");
    Dodajkonto1 = StronaListy::Pozycja(PopupMenuListaUzytkownikow, "Dodajkonto1", QStringLiteral("Dodaj konto"));
    Edytujkonto1 = StronaListy::Pozycja(PopupMenuListaUzytkownikow, "Edytujkonto1", QStringLiteral("Edytuj konto"));
    Usunkonto1 = StronaListy::Pozycja(PopupMenuListaUzytkownikow, "Usunkonto1", QStringLiteral("Usuń konto"));
    Usunwybranekonta1 = StronaListy::Pozycja(PopupMenuListaUzytkownikow, "Usunwybranekonta1", QStringLiteral("Usuń wybrane konta"));

    connect(Dodajkonto1, &QAction::triggered, this, &TFormSerwerKonfiguratorKont::RzToolButton2Click);
    connect(Edytujkonto1, &QAction::triggered, this, &TFormSerwerKonfiguratorKont::RzToolButton3Click);
    connect(Usunkonto1, &QAction::triggered, this, &TFormSerwerKonfiguratorKont::Usunkonto1Click);
    connect(Usunwybranekonta1, &QAction::triggered, this, &TFormSerwerKonfiguratorKont::Usunwybranekonta1Click);
    // aboutToShow fires before the menu appears, so the entries can be adapted to the current
    // selection.
    connect(PopupMenuListaUzytkownikow, &QMenu::aboutToShow, this,
            &TFormSerwerKonfiguratorKont::PopupMenuListaUzytkownikowPopup);

    // The lambda captures this; the destructor resets the registration so that it cannot be called
    // on a destroyed page.
    CeleZakonczenia.FormSerwerKonfiguratorKont = TCelSerwerKonfiguratorKont{
        .WyswietlKontaNaLiscie = [this] { WyswietlKontaNaLiscie(); },
    };
}

TFormSerwerKonfiguratorKont::~TFormSerwerKonfiguratorKont()
{
    CeleZakonczenia.FormSerwerKonfiguratorKont.reset();
    // A newer page may already have taken the global pointer, and then it stays.
    if (FormSerwerKonfiguratorKont == this)
        FormSerwerKonfiguratorKont = nullptr;
}

void TFormSerwerKonfiguratorKont::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The first show is the form's own; later ones come with its tab.
    if (!m_pokazana) {
        m_pokazana = true;
        WyswietlKontaNaLiscie();
    }
    // Runs on every show, so the panels match the selection even when the list was not refilled.
    ListViewEx1Click();
}

void TFormSerwerKonfiguratorKont::WyswietlKontaNaLiscie()
{
    TBlokadaRysowania blokada(this);
    try {
        // Read before the list is refilled, since filling it again can lose the selection.
        const int zapamietana = JedynyWybrany();

        WypelnijListe(ListViewEx1, [this] {
            const QVector<TUser> &konta = DB->SerwerTablicaKont;
            for (int i = 0; i < konta.size(); ++i) {
                // A negative group id means the account has no group, and the cell stays empty.
                const TUser &k = konta.at(i);
                const QString grupa =
                    k.IdUserGroup < 0 ? QString() : TServerFunctions::getNameGroupForID(k.IdUserGroup);
                // The number is the table index plus one: index 0 shows as 1. The id given last is
                // what RecordId returns for the row later.
                ListViewEx1->AddRow({QString::number(i + 1), QString::number(k.IdUser), grupa, k.NazwaWyswietlana,
                                     k.Tytul, k.Opis, k.Biuro, k.Telefon, k.AdresEmail},
                                    k.IdUser);
            }
        });

        // With no list to show there is no row to select again.
        if (!PokazListe())
            return;
        // The selection returns by row position. If row 4 was selected and the list now has 4
        // rows, 0 to 3, nothing is selected and both panels are hidden.
        if (zapamietana >= 0) {
            if (zapamietana < ListViewEx1->RowCount()) {
                ListViewEx1->SelectRow(zapamietana);
                Panel7->setVisible(true);
                // Number 1 is the account that cannot be deleted, so Panel8 stays hidden for it.
                Panel8->setVisible(ListViewEx1->Nr(zapamietana) != 1);
            } else {
                Panel7->setVisible(false);
                Panel8->setVisible(false);
            }
        }
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić kont na liście!"));
    }
}

int TFormSerwerKonfiguratorKont::IndeksKontaWiersza(int Row) const
{
    // Guards RecordId against a row outside the list, including the -1 of an empty selection.
    if (Row < 0 || Row >= ListViewEx1->RowCount())
        return -1;
    return TServerFunctions::getIndexInArrayOfIdUser(qint32(ListViewEx1->RecordId(Row)));
}

int TFormSerwerKonfiguratorKont::IndeksWybranegoKonta()
{
    const int wiersz = ListViewEx1->SelectedRow();
    if (wiersz < 0)
        return -1;
    const int indeks = IndeksKontaWiersza(wiersz);
    // The row's id is no longer in the table, so the list is out of date. It is rebuilt and -1
    // goes back, which makes the callers stop without acting on another account.
    if (indeks < 0)
        WyswietlKontaNaLiscie();
    return indeks;
}

void TFormSerwerKonfiguratorKont::PokazOknoKonta(const QString &Tryb, int IndeksElementu)
{
    // Does nothing while the dialog does not exist.
    if (FormSerwerNowyUzytkownik)
        FormSerwerNowyUzytkownik->PokazOknoNowyUzytkownik(OknoGlowne(this), Tryb, IndeksElementu, -1);
}

void TFormSerwerKonfiguratorKont::RzToolButton1Click()
{
    PobierzGrupyIKonta(this, TKodZadania::PobraneKonta);
}

void TFormSerwerKonfiguratorKont::RzToolButton2Click()
{
    PokazOknoKonta(QStringLiteral("Nowy"), 0);
}

void TFormSerwerKonfiguratorKont::RzToolButton3Click()
{
    // Leaves quietly when nothing is selected.
    if (ListViewEx1->SelectedCount() == 0)
        return;
    const int indeks = IndeksWybranegoKonta();
    if (indeks >= 0)
        PokazOknoKonta(QStringLiteral("Edytuj"), indeks);
}

void TFormSerwerKonfiguratorKont::RzToolButton4Click()
{
    // One selected row gets the question with the account's details, several get the short common
    // question, and none does nothing.
    const int ile = ListViewEx1->SelectedCount();
    if (ile == 1)
        Usunkonto1Click();
    else if (ile > 1)
        UsunKilkaKont(ListViewEx1);
}

void TFormSerwerKonfiguratorKont::Usunkonto1Click()
{
    const int indeks = IndeksWybranegoKonta();
    if (indeks >= 0)
        UsunKonto(indeks);
}

void TFormSerwerKonfiguratorKont::Usunwybranekonta1Click()
{
    UsunKilkaKont(ListViewEx1);
}

void TFormSerwerKonfiguratorKont::ListViewEx1DblClick()
{
    // With a selected row the double click edits it; on an empty list or without a selection it
    // adds an account.
    if (ListViewEx1->RowCount() > 0 && ListViewEx1->SelectedCount() > 0)
        RzToolButton3Click();
    else
        RzToolButton2Click();
}

void TFormSerwerKonfiguratorKont::ListViewEx1Click()
{
    const int ile = ListViewEx1->SelectedCount();
    if (ile == 0) {
        Panel7->setVisible(false);
        Panel8->setVisible(false);
        return;
    }
    // Panel7 needs exactly one selected row. Panel8 is hidden for number 1 alone, but shown when
    // number 1 is one of several, because UsunKilkaKont skips it. Three selected rows therefore
    // hide Panel7 and show Panel8.
    Panel7->setVisible(ile == 1);
    Panel8->setVisible(!(ile == 1 && ListViewEx1->Nr(ListViewEx1->SelectedRow()) == 1));
}

void TFormSerwerKonfiguratorKont::PopupMenuListaUzytkownikowPopup()
{
    // Everything is hidden first, so no entry remains visible from an earlier opening with another
    // selection.
    for (QAction *a : {Dodajkonto1, Edytujkonto1, Usunkonto1, Usunwybranekonta1})
        a->setVisible(false);
    const int ile = ListViewEx1->SelectedCount();
    Dodajkonto1->setVisible(true);
    if (ListViewEx1->RowCount() > 0 && ile == 1) {
        Edytujkonto1->setVisible(true);
        // Numbers start at 1, so this leaves out the first account, as UsunKonto does by index.
        Usunkonto1->setVisible(ListViewEx1->Nr(ListViewEx1->SelectedRow()) >= 2);
    } else if (ListViewEx1->RowCount() > 0 && ile > 1) {
        Usunwybranekonta1->setVisible(true);
    }
}

void TFormSerwerKonfiguratorKont::UsunKonto(int IndeksElementu)
{
    try {
        // The first account is the server's own administrator.
        if (!DB || IndeksElementu <= 0 || IndeksElementu >= DB->SerwerTablicaKont.size())
            return;
        // A copy, not a reference: the details in the question and the id sent come from the same
        // record even if the table changes while the question is open.
        const TUser konto = DB->SerwerTablicaKont.at(IndeksElementu);
        const QString grupa =
            konto.IdUserGroup < 0 ? QString() : TServerFunctions::getNameGroupForID(konto.IdUserGroup);
        const QString nl = QStringLiteral("\r\n");
        const QString pytanie = QStringLiteral("Czy na pewno chcesz usunąć to konto?") + nl + nl
                                + QStringLiteral("Nazwa: ") + konto.NazwaWyswietlana
                                + nl + QStringLiteral("Grupa: ") + grupa
                                + nl + QStringLiteral("Stanowisko: ") + konto.Tytul
                                + nl + QStringLiteral("Opis: ") + konto.Opis
                                + nl + QStringLiteral("Telefon: ") + konto.Telefon
                                + nl + QStringLiteral("Adres E-mail: ") + konto.AdresEmail;
        // Nothing is sent unless the question is confirmed.
        if (!TServerFunctions::Komunikat(QStringLiteral("Pytanie"), pytanie,
                                         MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST))
            return;
        Json::Array ids;
        // The server gets the user id; the index has a meaning only in the local table.
        ids.push_back(konto.IdUser);
        WyslijDoBazyZCzekaniem(OknoGlowne(this), TKodZadania::UsunieteKonta, QStringLiteral("Usuwanie użytkownika"),
                               TKodZapytania::UsunUzytkownikow, Json::Value(std::move(ids)));
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się usunąć konta!"));
    }
}

void TFormSerwerKonfiguratorKont::UsunKilkaKont(TListViewEx *SortListView)
{
    try {
        if (!SortListView || SortListView->RowCount() == 0 || !DB)
            return;
        Json::Array ids;
        // All ids are gathered before the question. One id missing from the table cancels the
        // whole deletion, even if the others are valid.
        for (const int wiersz : SortListView->SelectedRows()) {
            const qint32 id = qint32(SortListView->RecordId(wiersz));
            const int indeks = TServerFunctions::getIndexInArrayOfIdUser(id);
            if (indeks < 0) {
                // The table changed under the list: the user sees it again first.
                WyswietlKontaNaLiscie();
                return;
            }
            // The first account is left out without a message: selected indexes 0, 2 and 5 send
            // the ids of 2 and 5.
            if (indeks >= 1)
                ids.push_back(id);
        }
        // Happens when the first account was the only one selected, or no row was; no question is
        // asked then.
        if (ids.empty())
            return;
        if (!TServerFunctions::Komunikat(QStringLiteral("Pytanie"),
                                         QStringLiteral("Czy na pewno chcesz usunąć zaznaczone konta?"),
                                         MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST))
            return;
        // Same request as for a single account, with all ids in one array.
        WyslijDoBazyZCzekaniem(OknoGlowne(this), TKodZadania::UsunieteKonta, QStringLiteral("Usuwanie użytkowników"),
                               TKodZapytania::UsunUzytkownikow, Json::Value(std::move(ids)));
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się usunąć kont!"));
    }
}

void PokazKarteUzytkownicy()
{
    // The last lambda fills the list of the page it is given from the accounts already held in DB.
    OtworzKarteStrony<TFormSerwerKonfiguratorKont>(FormSerwerKonfiguratorKont,
                                  {QStringLiteral("Użytkownicy"), {},
                                   QStringLiteral("Nie udało mi się dodać karty Użytkownicy - brak okna głównego!")},
                                  OdswiezPrzyciskiem<TFormSerwerKonfiguratorKont>, [](auto &f) { f.WyswietlKontaNaLiscie(); });
}
