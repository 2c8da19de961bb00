#include "SerwerOknoGrupUzytkownikow.h"

#include "Communication.h"
#include "KartyOknaGlownego.h"
#include "KodyZapytan.h"
#include "KursorOczekiwania.h"
#include "ListViewEx.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "OtwieraczKarty.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerKonfiguratorKont.h"
#include "SerwerNowyUzytkownik.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "SerwerOknoGrupUzytkownikowNowaGrupa.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TFormSerwerOknoGrupUzytkownikow *FormSerwerOknoGrupUzytkownikow = nullptr;

namespace {


// Columns of ListViewEx1 and ListViewEx2.
enum KolumnaGrup { KolNr, KolIdGroup, KolNazwa, KolOpis, KolPoziom, KolUzytkownicy, KolObiekty };
enum KolumnaUzytkownikow { KolUNr, KolIdUser, KolUNazwa, KolUOpis };


struct BlokadaRysowania {
    explicit BlokadaRysowania(QWidget *w) : w_(w), byly_(w->testAttribute(Qt::WA_ForceUpdatesDisabled))
    {
        w_->setUpdatesEnabled(false);
    }
    ~BlokadaRysowania()
    {
        if (!byly_)
            w_->setUpdatesEnabled(true);
    }
    BlokadaRysowania(const BlokadaRysowania &) = delete;
    BlokadaRysowania &operator=(const BlokadaRysowania &) = delete;

private:
    QWidget *w_;
    bool byly_;
};

QWidget *oknoGlowne(QWidget *zapasowe)
{
    if (FormSerwerOknoGlowne)
        return FormSerwerOknoGlowne;
    return zapasowe ? zapasowe->window() : nullptr;
}

QToolButton *przycisk(QWidget *rodzic, const char *nazwa, const QString &podpowiedz, QStyle::StandardPixmap ikona)
{
    auto *b = new QToolButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setToolTip(podpowiedz);
    b->setIcon(rodzic->style()->standardIcon(ikona));
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    return b;
}

QWidget *panelPrzycisku(QWidget *rodzic, const char *nazwa, QToolButton *&b, const char *nazwaPrzycisku,
                        const QString &podpowiedz, QStyle::StandardPixmap ikona)
{
    auto *p = new QWidget(rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    auto *uklad = new QHBoxLayout(p);
    uklad->setContentsMargins(0, 0, 0, 0);
    b = przycisk(p, nazwaPrzycisku, podpowiedz, ikona);
    uklad->addWidget(b);
    return p;
}

QLabel *etykietaBraku(QWidget *rodzic, const char *nazwa, const QString &tekst)
{
    auto *l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

// The account dialog over the main window, after the accounts tab opened.
void pokazOknoKonta(const QString &Tryb, int IndeksKonta, int IndeksGrupy)
{
    PokazKarteUzytkownicy();
    if (FormSerwerNowyUzytkownik)
        FormSerwerNowyUzytkownik->PokazOknoNowyUzytkownik(FormSerwerOknoGlowne, Tryb, IndeksKonta, IndeksGrupy);
}

} // namespace

TFormSerwerOknoGrupUzytkownikow::TFormSerwerOknoGrupUzytkownikow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormSerwerOknoGrupUzytkownikow"));
    FormSerwerOknoGrupUzytkownikow = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    auto *belka = new QWidget(this);
    belka->setObjectName(QStringLiteral("Panel1"));
    auto *ukladBelki = new QHBoxLayout(belka);
    ukladBelki->setContentsMargins(4, 2, 4, 2);
    ukladBelki->setSpacing(2);
    RzToolButton2 = przycisk(belka, "RzToolButton2", QStringLiteral("Dodaj"), QStyle::SP_FileDialogNewFolder);
    RzToolButton1 = przycisk(belka, "RzToolButton1", QStringLiteral("Odśwież"), QStyle::SP_BrowserReload);
    Panel7 = panelPrzycisku(belka, "Panel7", RzToolButton3, "RzToolButton3", QStringLiteral("Edytuj"),
                            QStyle::SP_FileDialogDetailedView);
    Panel8 = panelPrzycisku(belka, "Panel8", RzToolButton4, "RzToolButton4", QStringLiteral("Usuń"),
                            QStyle::SP_TrashIcon);
    ukladBelki->addWidget(RzToolButton2);
    ukladBelki->addWidget(RzToolButton1);
    ukladBelki->addWidget(Panel7);
    ukladBelki->addWidget(Panel8);
    ukladBelki->addStretch(1);
    uklad->addWidget(belka);
    Panel7->setVisible(false);
    Panel8->setVisible(false);

    auto *podzial = new QSplitter(Qt::Horizontal, this);
    podzial->setObjectName(QStringLiteral("Splitter1"));
    uklad->addWidget(podzial, 1);

    PanelListy = new QStackedWidget(podzial);
    PanelListy->setObjectName(QStringLiteral("PanelListy"));
    ListViewEx1 = new TListViewEx(PanelListy);
    ListViewEx1->setObjectName(QStringLiteral("ListViewEx1"));
    ListViewEx1->AddColumn(QStringLiteral("Nr"), 50);
    ListViewEx1->AddColumn(QStringLiteral("IdGroup"), 0, Qt::AlignLeft, true);
    ListViewEx1->AddColumn(QStringLiteral("Nazwa grupy"), 170);
    ListViewEx1->AddColumn(QStringLiteral("Opis"), TListViewEx::AutoWidth);
    ListViewEx1->AddColumn(QStringLiteral("Poziom dostępu"), 100, Qt::AlignCenter);
    ListViewEx1->AddColumn(QStringLiteral("Ilość użytkowników"), 130, Qt::AlignCenter);
    ListViewEx1->AddColumn(QStringLiteral("Ilość obiektów"), 110, Qt::AlignCenter);
    ListViewEx1->SetIdColumn(KolIdGroup);
    ListViewEx1->OnColumnClick = [this](int Column) { PoKliknieciuNaglowka(ListViewEx1, Column); };
    ListViewEx1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListViewEx1->viewport()->installEventFilter(this);
    PanelListy->addWidget(ListViewEx1);

    PanelBrak = new QWidget(PanelListy);
    PanelBrak->setObjectName(QStringLiteral("PanelBrak"));
    auto *ukladBrak = new QVBoxLayout(PanelBrak);
    LabelBrak = etykietaBraku(PanelBrak, "LabelBrak",
                              QStringLiteral("Brak grup użytkowników w systemie. Kliknij tutaj aby dodać pierwszą grupę"));
    LabelBrak->setCursor(Qt::PointingHandCursor);
    LabelBrak->installEventFilter(this);
    PanelBrak->installEventFilter(this);
    ukladBrak->addWidget(LabelBrak);
    PanelListy->addWidget(PanelBrak);
    PanelListy->setCurrentWidget(ListViewEx1);

    PanelPrawy = new QStackedWidget(podzial);
    PanelPrawy->setObjectName(QStringLiteral("PanelPrawy"));
    auto *panel9 = new QStackedWidget(PanelPrawy);
    Panel9 = panel9;
    Panel9->setObjectName(QStringLiteral("Panel9"));
    LabelWybierzGrupe = etykietaBraku(Panel9, "LabelWybierzGrupe",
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
    PanelBrakUzytkownikow = new QWidget(PanelPrawy);
    PanelBrakUzytkownikow->setObjectName(QStringLiteral("PanelBrakUzytkownikow"));
    auto *ukladBrakU = new QVBoxLayout(PanelBrakUzytkownikow);
    LabelBrakUzytkownikow =
        etykietaBraku(PanelBrakUzytkownikow, "LabelBrakUzytkownikow",
                      QStringLiteral("Brak użytkowników w tej grupie. Kliknij aby dodać pierwszego użytkownika"));
    LabelBrakUzytkownikow->setCursor(Qt::PointingHandCursor);
    LabelBrakUzytkownikow->installEventFilter(this);
    ukladBrakU->addWidget(LabelBrakUzytkownikow);
    PanelPrawy->addWidget(PanelBrakUzytkownikow);
    PanelPrawy->setCurrentWidget(Panel9);
    PokazListeUzytkownikow(false);
    podzial->setStretchFactor(0, 3);
    podzial->setStretchFactor(1, 2);

    PopupMenuGrupy = new QMenu(this);
    PopupMenuGrupy->setObjectName(QStringLiteral("PopupMenuGrupy"));
    auto pozycja = [this](const char *nazwa, const QString &tekst) {
        QAction *a = PopupMenuGrupy->addAction(tekst);
        a->setObjectName(QString::fromLatin1(nazwa));
        return a;
    };
    Dodajgrupe1 = pozycja("Dodajgrupe1", QStringLiteral("Dodaj grupę"));
    Edytujgrupe1 = pozycja("Edytujgrupe1", QStringLiteral("Edytuj grupę"));
    Usungrupe1 = pozycja("Usungrupe1", QStringLiteral("Usuń grupę"));
    Dodajuzytkownika1 = pozycja("Dodajuzytkownika1", QStringLiteral("Dodaj użytkownika do tej grupy"));

    connect(RzToolButton1, &QToolButton::clicked, this, &TFormSerwerOknoGrupUzytkownikow::RzToolButton1Click);
    connect(RzToolButton2, &QToolButton::clicked, this, &TFormSerwerOknoGrupUzytkownikow::RzToolButton2Click);
    connect(RzToolButton3, &QToolButton::clicked, this, &TFormSerwerOknoGrupUzytkownikow::RzToolButton3Click);
    connect(RzToolButton4, &QToolButton::clicked, this, &TFormSerwerOknoGrupUzytkownikow::RzToolButton4Click);
    connect(Dodajgrupe1, &QAction::triggered, this, &TFormSerwerOknoGrupUzytkownikow::RzToolButton2Click);
    connect(Edytujgrupe1, &QAction::triggered, this, &TFormSerwerOknoGrupUzytkownikow::RzToolButton3Click);
    connect(Usungrupe1, &QAction::triggered, this, &TFormSerwerOknoGrupUzytkownikow::RzToolButton4Click);
    connect(Dodajuzytkownika1, &QAction::triggered, this, &TFormSerwerOknoGrupUzytkownikow::Dodajuzytkownika1Click);
    connect(PopupMenuGrupy, &QMenu::aboutToShow, this, &TFormSerwerOknoGrupUzytkownikow::PopupMenuGrupyPopup);
    connect(ListViewEx1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenuGrupy->popup(ListViewEx1->viewport()->mapToGlobal(p)); });
    connect(ListViewEx1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormSerwerOknoGrupUzytkownikow::ListViewEx1Click);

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
    if (ListViewEx1 && Panel7 && Panel8 && event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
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
    if (watched == LabelBrak && lewyKlik) {
        RzToolButton2Click();
        return true;
    }
    if (watched == LabelBrakUzytkownikow && lewyKlik) {
        Dodajuzytkownika1Click();
        return true;
    }
    if ((watched == ListViewEx1->viewport() || watched == PanelBrak) && event->type() == QEvent::MouseButtonDblClick) {
        ListViewEx1DblClick();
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
    return QWidget::eventFilter(watched, event);
}

void TFormSerwerOknoGrupUzytkownikow::PokazListeUzytkownikow(bool Pokaz)
{
    static_cast<QStackedWidget *>(Panel9)->setCurrentWidget(Pokaz ? static_cast<QWidget *>(ListViewEx2)
                                                                  : static_cast<QWidget *>(LabelWybierzGrupe));
}

void TFormSerwerOknoGrupUzytkownikow::PoKliknieciuNaglowka(TListViewEx *Lista, int Column)
{
    CzySortowanieWlaczone = true;
    SortType = !SortType;
    ColumnToSort = Column;
    Lista->Sort(Column, SortType ? soUp : soDown);
}

void TFormSerwerOknoGrupUzytkownikow::WyswietlGrupyNaLiscie()
{
    BlokadaRysowania blokada(this);
    try {
        const int zapamietana = ListViewEx1->SelectedCount() == 1 ? ListViewEx1->SelectedRow() : -1;
        ListViewEx1->BeginUpdate();
        try {
            ListViewEx1->Clear();
            if (DB) {
                const QVector<TGroup> &grupy = DB->SerwerTablicaGrupUzytkownikow;
                for (int i = 0; i < grupy.size(); ++i) {
                    const TGroup &g = grupy.at(i);
                    ListViewEx1->AddRow({QString::number(i + 1), QString::number(g.ID), g.Nazwa, g.Descripion,
                                         QString::number(g.AccessLevel), QString::number(g.AmmountUsers),
                                         QString::number(g.AmmountObjects)},
                                        g.ID);
                }
            }
        } catch (...) {
            ListViewEx1->EndUpdate();
            throw;
        }
        ListViewEx1->EndUpdate();

        if (ListViewEx1->RowCount() == 0) {
            PanelListy->setCurrentWidget(PanelBrak);
            PokazListeUzytkownikow(false);
            PanelPrawy->setCurrentWidget(Panel9);
            Panel7->setVisible(false);
            Panel8->setVisible(false);
            return;
        }
        PanelListy->setCurrentWidget(ListViewEx1);
        if (CzySortowanieWlaczone)
            ListViewEx1->Sort(ColumnToSort, SortType ? soUp : soDown);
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
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(oknoGlowne(this));
    AktualneZadanie = TKodZadania::PobraneGrupy;
    kolejka->PobierzListeGrup();
    kolejka->PobierzListeKont();
    kolejka->PobierzPrzypisanieObiektow();
    kolejka->PobierzSubGrupyPrzegladarkoweObiektowUzytkownika();
}

void TFormSerwerOknoGrupUzytkownikow::RzToolButton2Click()
{
    if (FormSerwerOknoGrupUzytkownikowNowaGrupa)
        FormSerwerOknoGrupUzytkownikowNowaGrupa->PokazOknoNowaGrupa(oknoGlowne(this), QStringLiteral("Dodaj"), 0);
}

void TFormSerwerOknoGrupUzytkownikow::RzToolButton3Click()
{
    const int indeks = IndeksWybranejGrupy();
    if (indeks >= 0 && FormSerwerOknoGrupUzytkownikowNowaGrupa)
        FormSerwerOknoGrupUzytkownikowNowaGrupa->PokazOknoNowaGrupa(oknoGlowne(this), QStringLiteral("Edytuj"),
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
        TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
        if (!kolejka)
            return;
        if (FormSerwerOknoCzekania)
            FormSerwerOknoCzekania->PokazSerwerOknoCzekania(oknoGlowne(this));
        AktualneZadanie = TKodZadania::UsunietaGrupa;
        Json::Array ids;
        ids.push_back(ID);
        kolejka->DodajDoKolejki(QStringLiteral("Usuwanie grupy"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                                QStringLiteral("DBForwarding"),
                                kolejka->WygenerujZapytanie(TKodZapytania::UsunGrupyUzytkownikow, Json::Value(std::move(ids))));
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
