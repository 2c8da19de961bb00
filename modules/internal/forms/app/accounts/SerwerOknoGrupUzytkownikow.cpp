#include "SerwerOknoGrupUzytkownikow.h"

#include "BlokadaRysowania.h"
#include "Communication.h"
#include "KartyOknaGlownego.h"
#include "KodyZapytan.h"
#include "KursorOczekiwania.h"
#include "ListViewEx.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "OtwieraczKarty.h"
#include "PomocnikiStron.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerKonfiguratorKont.h"
#include "SerwerNowyUzytkownik.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "SerwerOknoGrupUzytkownikowNowaGrupa.h"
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
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFormSerwerOknoGrupUzytkownikow *FormSerwerOknoGrupUzytkownikow = nullptr;

namespace {

// Columns of ListViewEx1 and ListViewEx2.
enum KolumnaGrup { KolNr, KolIdGroup, KolNazwa, KolOpis, KolPoziom, KolUzytkownicy, KolObiekty };
enum KolumnaUzytkownikow { KolUNr, KolIdUser, KolUNazwa, KolUOpis };

// The account dialog over the main window, after the accounts tab opened.
void pokazOknoKonta(const QString &Tryb, int IndeksKonta, int IndeksGrupy)
{
    PokazKarteUzytkownicy();
    if (FormSerwerNowyUzytkownik)
        FormSerwerNowyUzytkownik->PokazOknoNowyUzytkownik(FormSerwerOknoGlowne, Tryb, IndeksKonta, IndeksGrupy);
}

} // namespace

TFormSerwerOknoGrupUzytkownikow::TFormSerwerOknoGrupUzytkownikow(QWidget *parent)
    : TStronaKont(parent,
                  QStringLiteral("Brak grup użytkowników w systemie. Kliknij tutaj aby dodać pierwszą grupę"))
{
    setObjectName(QStringLiteral("FormSerwerOknoGrupUzytkownikow"));
    FormSerwerOknoGrupUzytkownikow = this;

    auto *podzial = new QSplitter(Qt::Horizontal, this);
    podzial->setObjectName(QStringLiteral("Splitter1"));
    Uklad->addWidget(podzial, 1);
    podzial->addWidget(PanelListy);
    ListViewEx1->AddColumn(QStringLiteral("Nr"), 50);
    ListViewEx1->AddColumn(QStringLiteral("IdGroup"), 0, Qt::AlignLeft, true);
    ListViewEx1->AddColumn(QStringLiteral("Nazwa grupy"), 170);
    ListViewEx1->AddColumn(QStringLiteral("Opis"), TListViewEx::AutoWidth);
    ListViewEx1->AddColumn(QStringLiteral("Poziom dostępu"), 100, Qt::AlignCenter);
    ListViewEx1->AddColumn(QStringLiteral("Ilość użytkowników"), 130, Qt::AlignCenter);
    ListViewEx1->AddColumn(QStringLiteral("Ilość obiektów"), 110, Qt::AlignCenter);
    ListViewEx1->SetIdColumn(KolIdGroup);

    PanelPrawy = new QStackedWidget(podzial);
    PanelPrawy->setObjectName(QStringLiteral("PanelPrawy"));
    auto *panel9 = new QStackedWidget(PanelPrawy);
    Panel9 = panel9;
    Panel9->setObjectName(QStringLiteral("Panel9"));
    LabelWybierzGrupe = EtykietaBraku(Panel9, "LabelWybierzGrupe",
                                      QStringLiteral("Wybierz grupę, aby zobaczyć jej zawartość"));
    panel9->addWidget(LabelWybierzGrupe);
    ListViewEx2 = new TListViewEx(Panel9);
    ListViewEx2->setObjectName(QStringLiteral("ListViewEx2"));
    ListViewEx2->AddColumn(QStringLiteral("Nr"), 50);
    ListViewEx2->AddColumn(QStringLiteral("IdUser"), 0, Qt::AlignLeft, true);
    ListViewEx2->AddColumn(QStringLiteral("Nazwa użytkownika"), 180);
    ListViewEx2->AddColumn(QStringLiteral("Opis"), TListViewEx::AutoWidth);
    ListViewEx2->SetIdColumn(KolIdUser);
    ListViewEx2->OnColumnClick = [this](int Column) { PoKliknieciuNaglowka(ListViewEx2, Column); };
    ListViewEx2->viewport()->installEventFilter(this);
    panel9->addWidget(ListViewEx2);
    PanelPrawy->addWidget(Panel9);
    PanelBrakUzytkownikow =
        PanelBraku(PanelPrawy, "PanelBrakUzytkownikow", "LabelBrakUzytkownikow",
                   QStringLiteral("Brak użytkowników w tej grupie. Kliknij aby dodać pierwszego użytkownika"),
                   LabelBrakUzytkownikow);
    LabelBrakUzytkownikow->installEventFilter(this);
    PanelPrawy->addWidget(PanelBrakUzytkownikow);
    PanelPrawy->setCurrentWidget(Panel9);
    PokazListeUzytkownikow(false);
    podzial->setStretchFactor(0, 3);
    podzial->setStretchFactor(1, 2);

    PopupMenuGrupy = MenuListy("PopupMenuGrupy");
    Dodajgrupe1 = StronaListy::Pozycja(PopupMenuGrupy, "Dodajgrupe1", QStringLiteral("Dodaj grupę"));
    Edytujgrupe1 = StronaListy::Pozycja(PopupMenuGrupy, "Edytujgrupe1", QStringLiteral("Edytuj grupę"));
    Usungrupe1 = StronaListy::Pozycja(PopupMenuGrupy, "Usungrupe1", QStringLiteral("Usuń grupę"));
    Dodajuzytkownika1 = StronaListy::Pozycja(PopupMenuGrupy, "Dodajuzytkownika1", QStringLiteral("Dodaj użytkownika do tej grupy"));

    connect(Dodajgrupe1, &QAction::triggered, this, &TFormSerwerOknoGrupUzytkownikow::RzToolButton2Click);
    connect(Edytujgrupe1, &QAction::triggered, this, &TFormSerwerOknoGrupUzytkownikow::RzToolButton3Click);
    connect(Usungrupe1, &QAction::triggered, this, &TFormSerwerOknoGrupUzytkownikow::RzToolButton4Click);
    connect(Dodajuzytkownika1, &QAction::triggered, this, &TFormSerwerOknoGrupUzytkownikow::Dodajuzytkownika1Click);
    connect(PopupMenuGrupy, &QMenu::aboutToShow, this, &TFormSerwerOknoGrupUzytkownikow::PopupMenuGrupyPopup);

    CeleZakonczenia.FormSerwerOknoGrupUzytkownikow = TCelSerwerOknoGrupUzytkownikow{
        .WyswietlGrupyNaLiscie = [this] { WyswietlGrupyNaLiscie(); },
    };
}

TFormSerwerOknoGrupUzytkownikow::~TFormSerwerOknoGrupUzytkownikow()
{
    CeleZakonczenia.FormSerwerOknoGrupUzytkownikow.reset();
    if (FormSerwerOknoGrupUzytkownikow == this)
        FormSerwerOknoGrupUzytkownikow = nullptr;
}

bool TFormSerwerOknoGrupUzytkownikow::event(QEvent *event)
{
    if (ListViewEx1 && Panel7 && Panel8
        && (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)) {
        const int wiersz = ListViewEx1->SelectedRow();
        const bool pokaz = wiersz >= 0 && ListViewEx1->Nr(wiersz) != 1;
        Panel7->setVisible(pokaz);
        Panel8->setVisible(pokaz);
    }
    return QWidget::event(event);
}

bool TFormSerwerOknoGrupUzytkownikow::eventFilter(QObject *watched, QEvent *event)
{
    // Events may come while the page is still being built.
    if (!ListViewEx1 || !ListViewEx2 || !LabelBrakUzytkownikow)
        return QWidget::eventFilter(watched, event);
    const bool lewyKlik = event->type() == QEvent::MouseButtonRelease
                          && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (watched == LabelBrakUzytkownikow && lewyKlik) {
        Dodajuzytkownika1Click();
        return true;
    }
    if (watched == ListViewEx2->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        ListViewEx2DblClick();
        return true;
    }
    if (watched == ListViewEx1->viewport() && event->type() == QEvent::MouseButtonPress) {
        // A click on empty space clears the selection.
        const auto *mysz = static_cast<QMouseEvent *>(event);
        if (!ListViewEx1->indexAt(mysz->position().toPoint()).isValid()) {
            ListViewEx1->clearSelection();
            ListViewEx1Click();
        }
    }
    return TStronaKont::eventFilter(watched, event);
}

void TFormSerwerOknoGrupUzytkownikow::PokazListeUzytkownikow(bool Pokaz)
{
    static_cast<QStackedWidget *>(Panel9)->setCurrentWidget(Pokaz ? static_cast<QWidget *>(ListViewEx2)
                                                                  : static_cast<QWidget *>(LabelWybierzGrupe));
}

void TFormSerwerOknoGrupUzytkownikow::WyswietlGrupyNaLiscie()
{
    TBlokadaRysowania blokada(this);
    try {
        const int zapamietana = JedynyWybrany();
        WypelnijListe(ListViewEx1, [this] {
            const QVector<TGroup> &grupy = DB->SerwerTablicaGrupUzytkownikow;
            for (int i = 0; i < grupy.size(); ++i) {
                const TGroup &g = grupy.at(i);
                ListViewEx1->AddRow({QString::number(i + 1), QString::number(g.ID), g.Nazwa, g.Descripion,
                                     QString::number(g.AccessLevel), QString::number(g.AmmountUsers),
                                     QString::number(g.AmmountObjects)},
                                    g.ID);
            }
        });

        if (!PokazListe()) {
            PokazListeUzytkownikow(false);
            PanelPrawy->setCurrentWidget(Panel9);
            Panel7->setVisible(false);
            Panel8->setVisible(false);
            return;
        }
        if (zapamietana >= 0) {
            if (zapamietana < ListViewEx1->RowCount()) {
                ListViewEx1->SelectRow(zapamietana);
                ListViewEx1->scrollTo(ListViewEx1->IndexOf(zapamietana));
                PanelPrawy->setCurrentWidget(Panel9);
                WyswietlUzytkownikowZTejGrupy(
                    TServerFunctions::getIndexInArrayOfIdGroup(qint32(ListViewEx1->RecordId(zapamietana))));
                Panel7->setVisible(true);
                Panel8->setVisible(ListViewEx1->Nr(zapamietana) != 1);
            } else {
                PokazListeUzytkownikow(false);
                Panel7->setVisible(false);
                Panel8->setVisible(false);
            }
        }
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić grup na liście!"));
    }
}

void TFormSerwerOknoGrupUzytkownikow::WyswietlUzytkownikowZTejGrupy(int IndeksGrupy)
{
    KursorOczekiwania kursor;
    PokazListeUzytkownikow(true);
    ListViewEx2->BeginUpdate();
    ListViewEx2->Clear();
    if (DB && IndeksGrupy >= 0 && IndeksGrupy < DB->SerwerTablicaGrupUzytkownikow.size()) {
        const QVector<TUser> &uzytkownicy = DB->SerwerTablicaGrupUzytkownikow.at(IndeksGrupy).AssignedUsers;
        for (int i = 0; i < uzytkownicy.size(); ++i) {
            const TUser &u = uzytkownicy.at(i);
            // The group's entries carry no description: the account's own is shown.
            const int konto = TServerFunctions::getIndexInArrayOfIdUser(u.IdUser);
            const QString opis = konto >= 0 ? DB->SerwerTablicaKont.at(konto).Opis : QString();
            ListViewEx2->AddRow({QString::number(i + 1), QString::number(u.IdUser), u.NazwaWyswietlana, opis},
                                u.IdUser);
        }
    }
    ListViewEx2->EndUpdate();
    if (ListViewEx2->RowCount() == 0) {
        PanelPrawy->setCurrentWidget(PanelBrakUzytkownikow);
        return;
    }
    PanelPrawy->setCurrentWidget(Panel9);
    if (CzySortowanieWlaczone && ColumnToSort < ListViewEx2->ColumnCount())
        ListViewEx2->Sort(ColumnToSort, SortType ? soUp : soDown);
}

int TFormSerwerOknoGrupUzytkownikow::IndeksWybranejGrupy()
{
    const int wiersz = ListViewEx1->SelectedRow();
    if (wiersz < 0)
        return -1;
    const int indeks = TServerFunctions::getIndexInArrayOfIdGroup(qint32(ListViewEx1->RecordId(wiersz)));
    if (indeks < 0)
        WyswietlGrupyNaLiscie();
    return indeks;
}

void TFormSerwerOknoGrupUzytkownikow::RzToolButton1Click()
{
    PobierzGrupyIKonta(this, TKodZadania::PobraneGrupy);
}

void TFormSerwerOknoGrupUzytkownikow::RzToolButton2Click()
{
    if (FormSerwerOknoGrupUzytkownikowNowaGrupa)
        FormSerwerOknoGrupUzytkownikowNowaGrupa->PokazOknoNowaGrupa(OknoGlowne(this), QStringLiteral("Dodaj"), 0);
}

void TFormSerwerOknoGrupUzytkownikow::RzToolButton3Click()
{
    const int indeks = IndeksWybranejGrupy();
    if (indeks >= 0 && FormSerwerOknoGrupUzytkownikowNowaGrupa)
        FormSerwerOknoGrupUzytkownikowNowaGrupa->PokazOknoNowaGrupa(OknoGlowne(this), QStringLiteral("Edytuj"),
                                                                    indeks);
}

void TFormSerwerOknoGrupUzytkownikow::RzToolButton4Click()
{
    if (ListViewEx1->SelectedCount() != 1)
        return;
    const int indeks = IndeksWybranejGrupy();
    if (indeks >= 1)
        UsunGrupe(DB->SerwerTablicaGrupUzytkownikow.at(indeks).ID);
}

void TFormSerwerOknoGrupUzytkownikow::Dodajuzytkownika1Click()
{
    const int indeks = IndeksWybranejGrupy();
    if (indeks >= 0)
        pokazOknoKonta(QStringLiteral("Nowy"), 0, indeks);
}

void TFormSerwerOknoGrupUzytkownikow::ListViewEx1Click()
{
    if (ListViewEx1->SelectedCount() == 0) {
        Panel7->setVisible(false);
        Panel8->setVisible(false);
        PokazListeUzytkownikow(false);
        PanelPrawy->setCurrentWidget(Panel9);
        return;
    }
    const int wiersz = ListViewEx1->SelectedRow();
    PokazListeUzytkownikow(true);
    PanelPrawy->setCurrentWidget(Panel9);
    WyswietlUzytkownikowZTejGrupy(TServerFunctions::getIndexInArrayOfIdGroup(qint32(ListViewEx1->RecordId(wiersz))));
    const bool pierwsza = ListViewEx1->Nr(wiersz) == 1;
    Panel7->setVisible(!pierwsza);
    Panel8->setVisible(!pierwsza);
}

void TFormSerwerOknoGrupUzytkownikow::ListViewEx1DblClick()
{
    if (ListViewEx1->RowCount() > 0 && ListViewEx1->SelectedCount() > 0)
        RzToolButton3Click();
    else
        RzToolButton2Click();
}

void TFormSerwerOknoGrupUzytkownikow::ListViewEx2DblClick()
{
    if (ListViewEx2->SelectedCount() == 1) {
        const qint32 id = qint32(ListViewEx2->RecordId(ListViewEx2->SelectedRow()));
        const int konto = TServerFunctions::getIndexInArrayOfIdUser(id);
        if (konto < 0 || !DB)
            return;
        pokazOknoKonta(QStringLiteral("Edytuj"), konto,
                       TServerFunctions::getIndexInArrayOfIdGroup(DB->SerwerTablicaKont.at(konto).IdUserGroup));
        return;
    }
    if (ListViewEx2->SelectedCount() == 0)
        Dodajuzytkownika1Click();
}

void TFormSerwerOknoGrupUzytkownikow::PopupMenuGrupyPopup()
{
    for (QAction *a : {Dodajgrupe1, Edytujgrupe1, Usungrupe1, Dodajuzytkownika1})
        a->setVisible(false);
    Dodajgrupe1->setVisible(true);
    if (ListViewEx1->RowCount() > 0 && ListViewEx1->SelectedCount() == 1) {
        Edytujgrupe1->setVisible(true);
        Dodajuzytkownika1->setVisible(true);
        Usungrupe1->setVisible(ListViewEx1->Nr(ListViewEx1->SelectedRow()) >= 2);
    }
}

void TFormSerwerOknoGrupUzytkownikow::UsunGrupe(qint32 ID)
{
    try {
        // The first group is the administrators' own.
        if (TServerFunctions::getIndexInArrayOfIdGroup(ID) < 1)
            return;
        if (!TServerFunctions::Komunikat(QStringLiteral("Pytanie"), QStringLiteral("Czy na pewno chcesz usunąć tę grupę?"),
                                         MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST))
            return;
        Json::Array ids;
        ids.push_back(ID);
        WyslijDoBazyZCzekaniem(OknoGlowne(this), TKodZadania::UsunietaGrupa, QStringLiteral("Usuwanie grupy"),
                               TKodZapytania::UsunGrupyUzytkownikow, Json::Value(std::move(ids)));
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się usunąć grupy!"));
    }
}

void PokazKarteGrupy()
{
    OtworzKarteStrony<TFormSerwerOknoGrupUzytkownikow>(
        FormSerwerOknoGrupUzytkownikow,
        {QStringLiteral("Grupy"), QStringLiteral("Nie udało mi się dodać Grup do karty!"),
         QStringLiteral("Nie udało mi się dodać karty Grupy - brak okna głównego!")},
        OdswiezPrzyciskiem<TFormSerwerOknoGrupUzytkownikow>, [](auto &f) { f.WyswietlGrupyNaLiscie(); });
}
