#include "SerwerKonfiguratorKont.h"

#include "Communication.h"
#include "KodyZapytan.h"
#include "ListViewEx.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "OtwieraczKarty.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerNowyUzytkownik.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TFormSerwerKonfiguratorKont *FormSerwerKonfiguratorKont = nullptr;

namespace {


// Columns of ListViewEx1.
enum Kolumna { KolNr, KolIdUser, KolGrupa, KolNazwa, KolStanowisko, KolOpis, KolBiuro, KolTelefon, KolEmail };

// The request code of "deleteUsers".

// Only a lock of its own is undone: a window that locks drawing around this one
// leaves it drawing again when it unlocks.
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

// The main window, over which this page shows its wait window and dialogs.
QWidget *oknoGlowne(QWidget *zapasowe)
{
    if (FormSerwerOknoGlowne)
        return FormSerwerOknoGlowne;
    return zapasowe ? zapasowe->window() : nullptr;
}

void pokazOknoCzekania(QWidget *nad)
{
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(nad);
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

// A panel that holds one tool button, so the button shows and hides with it.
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

} // namespace

TFormSerwerKonfiguratorKont::TFormSerwerKonfiguratorKont(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormSerwerKonfiguratorKont"));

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

    PanelListy = new QStackedWidget(this);
    PanelListy->setObjectName(QStringLiteral("PanelListy"));
    uklad->addWidget(PanelListy, 1);

    ListViewEx1 = new TListViewEx(PanelListy);
    ListViewEx1->setObjectName(QStringLiteral("ListViewEx1"));
    ListViewEx1->SetMultiSelect(true);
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
    ListViewEx1->OnColumnClick = [this](int Column) { PoKliknieciuNaglowka(Column); };
    ListViewEx1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListViewEx1->viewport()->installEventFilter(this);
    PanelListy->addWidget(ListViewEx1);

    PanelBrak = new QWidget(PanelListy);
    PanelBrak->setObjectName(QStringLiteral("PanelBrak"));
    auto *ukladBrak = new QVBoxLayout(PanelBrak);
    LabelBrak = new QLabel(QStringLiteral("Brak kont w systemie. Kliknij tutaj aby dodać pierwszego użytkownika"),
                           PanelBrak);
    LabelBrak->setObjectName(QStringLiteral("LabelBrak"));
    LabelBrak->setTextFormat(Qt::PlainText);
    LabelBrak->setAlignment(Qt::AlignCenter);
    LabelBrak->setWordWrap(true);
    LabelBrak->setCursor(Qt::PointingHandCursor);
    LabelBrak->installEventFilter(this);
    PanelBrak->installEventFilter(this);
    ukladBrak->addWidget(LabelBrak);
    PanelListy->addWidget(PanelBrak);
    PanelListy->setCurrentWidget(ListViewEx1);

    PopupMenuListaUzytkownikow = new QMenu(this);
    PopupMenuListaUzytkownikow->setObjectName(QStringLiteral("PopupMenuListaUzytkownikow"));
    auto pozycja = [this](const char *nazwa, const QString &tekst) {
        QAction *a = PopupMenuListaUzytkownikow->addAction(tekst);
        a->setObjectName(QString::fromLatin1(nazwa));
        return a;
    };
    Dodajkonto1 = pozycja("Dodajkonto1", QStringLiteral("Dodaj konto"));
    Edytujkonto1 = pozycja("Edytujkonto1", QStringLiteral("Edytuj konto"));
    Usunkonto1 = pozycja("Usunkonto1", QStringLiteral("Usuń konto"));
    Usunwybranekonta1 = pozycja("Usunwybranekonta1", QStringLiteral("Usuń wybrane konta"));

    connect(RzToolButton1, &QToolButton::clicked, this, &TFormSerwerKonfiguratorKont::RzToolButton1Click);
    connect(RzToolButton2, &QToolButton::clicked, this, &TFormSerwerKonfiguratorKont::RzToolButton2Click);
    connect(RzToolButton3, &QToolButton::clicked, this, &TFormSerwerKonfiguratorKont::RzToolButton3Click);
    connect(RzToolButton4, &QToolButton::clicked, this, &TFormSerwerKonfiguratorKont::RzToolButton4Click);
    connect(Dodajkonto1, &QAction::triggered, this, &TFormSerwerKonfiguratorKont::RzToolButton2Click);
    connect(Edytujkonto1, &QAction::triggered, this, &TFormSerwerKonfiguratorKont::RzToolButton3Click);
    connect(Usunkonto1, &QAction::triggered, this, &TFormSerwerKonfiguratorKont::Usunkonto1Click);
    connect(Usunwybranekonta1, &QAction::triggered, this, &TFormSerwerKonfiguratorKont::Usunwybranekonta1Click);
    connect(PopupMenuListaUzytkownikow, &QMenu::aboutToShow, this,
            &TFormSerwerKonfiguratorKont::PopupMenuListaUzytkownikowPopup);
    connect(ListViewEx1, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        PopupMenuListaUzytkownikow->popup(ListViewEx1->viewport()->mapToGlobal(p));
    });
    connect(ListViewEx1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormSerwerKonfiguratorKont::ListViewEx1Click);

    CeleZakonczenia.FormSerwerKonfiguratorKont = TCelSerwerKonfiguratorKont{
        .WyswietlKontaNaLiscie = [this] { WyswietlKontaNaLiscie(); },
    };
}

TFormSerwerKonfiguratorKont::~TFormSerwerKonfiguratorKont()
{
    CeleZakonczenia.FormSerwerKonfiguratorKont.reset();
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
    ListViewEx1Click();
}

bool TFormSerwerKonfiguratorKont::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == LabelBrak && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        RzToolButton2Click();
        return true;
    }
    if ((watched == ListViewEx1->viewport() || watched == PanelBrak)
        && event->type() == QEvent::MouseButtonDblClick) {
        ListViewEx1DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFormSerwerKonfiguratorKont::WyswietlKontaNaLiscie()
{
    BlokadaRysowania blokada(this);
    try {
        const int zapamietana = ListViewEx1->SelectedCount() == 1 ? ListViewEx1->SelectedRow() : -1;

        ListViewEx1->BeginUpdate();
        try {
            ListViewEx1->Clear();
            if (DB) {
                const QVector<TUser> &konta = DB->SerwerTablicaKont;
                for (int i = 0; i < konta.size(); ++i) {
                    const TUser &k = konta.at(i);
                    const QString grupa =
                        k.IdUserGroup < 0 ? QString() : TServerFunctions::getNameGroupForID(k.IdUserGroup);
                    ListViewEx1->AddRow({QString::number(i + 1), QString::number(k.IdUser), grupa,
                                         k.NazwaWyswietlana, k.Tytul, k.Opis, k.Biuro, k.Telefon, k.AdresEmail},
                                        k.IdUser);
                }
            }
        } catch (...) {
            ListViewEx1->EndUpdate();
            throw;
        }
        ListViewEx1->EndUpdate();

        if (ListViewEx1->RowCount() == 0) {
            PanelListy->setCurrentWidget(PanelBrak);
            return;
        }
        PanelListy->setCurrentWidget(ListViewEx1);
        if (CzySortowanieWlaczone)
            ListViewEx1->Sort(ColumnToSort, SortType ? soUp : soDown);
        if (zapamietana >= 0) {
            if (zapamietana < ListViewEx1->RowCount()) {
                ListViewEx1->SelectRow(zapamietana);
                Panel7->setVisible(true);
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

void TFormSerwerKonfiguratorKont::PoKliknieciuNaglowka(int Column)
{
    CzySortowanieWlaczone = true;
    SortType = !SortType;
    ColumnToSort = Column;
    ListViewEx1->Sort(Column, SortType ? soUp : soDown);
}

int TFormSerwerKonfiguratorKont::IndeksKontaWiersza(int Row) const
{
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
    if (indeks < 0)
        WyswietlKontaNaLiscie();
    return indeks;
}

void TFormSerwerKonfiguratorKont::PokazOknoKonta(const QString &Tryb, int IndeksElementu)
{
    if (FormSerwerNowyUzytkownik)
        FormSerwerNowyUzytkownik->PokazOknoNowyUzytkownik(oknoGlowne(this), Tryb, IndeksElementu, -1);
}

void TFormSerwerKonfiguratorKont::RzToolButton1Click()
{
    QWidget *nad = oknoGlowne(this);
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    pokazOknoCzekania(nad);
    AktualneZadanie = TKodZadania::PobraneKonta;
    kolejka->PobierzListeGrup();
    kolejka->PobierzListeKont();
    kolejka->PobierzPrzypisanieObiektow();
    kolejka->PobierzSubGrupyPrzegladarkoweObiektowUzytkownika();
}

void TFormSerwerKonfiguratorKont::RzToolButton2Click()
{
    PokazOknoKonta(QStringLiteral("Nowy"), 0);
}

void TFormSerwerKonfiguratorKont::RzToolButton3Click()
{
    if (ListViewEx1->SelectedCount() == 0)
        return;
    const int indeks = IndeksWybranegoKonta();
    if (indeks >= 0)
        PokazOknoKonta(QStringLiteral("Edytuj"), indeks);
}

void TFormSerwerKonfiguratorKont::RzToolButton4Click()
{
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
    Panel7->setVisible(ile == 1);
    Panel8->setVisible(!(ile == 1 && ListViewEx1->Nr(ListViewEx1->SelectedRow()) == 1));
}

void TFormSerwerKonfiguratorKont::PopupMenuListaUzytkownikowPopup()
{
    for (QAction *a : {Dodajkonto1, Edytujkonto1, Usunkonto1, Usunwybranekonta1})
        a->setVisible(false);
    const int ile = ListViewEx1->SelectedCount();
    Dodajkonto1->setVisible(true);
    if (ListViewEx1->RowCount() > 0 && ile == 1) {
        Edytujkonto1->setVisible(true);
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
        if (!TServerFunctions::Komunikat(QStringLiteral("Pytanie"), pytanie,
                                         MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST))
            return;
        TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
        if (!kolejka)
            return;
        pokazOknoCzekania(oknoGlowne(this));
        AktualneZadanie = TKodZadania::UsunieteKonta;
        Json::Array ids;
        ids.push_back(konto.IdUser);
        kolejka->DodajDoKolejki(QStringLiteral("Usuwanie użytkownika"),
                                TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("DBForwarding"),
                                kolejka->WygenerujZapytanie(TKodZapytania::UsunUzytkownikow, Json::Value(std::move(ids))));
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
        for (const int wiersz : SortListView->SelectedRows()) {
            const qint32 id = qint32(SortListView->RecordId(wiersz));
            const int indeks = TServerFunctions::getIndexInArrayOfIdUser(id);
            if (indeks < 0) {
                // The table changed under the list: the user sees it again first.
                WyswietlKontaNaLiscie();
                return;
            }
            if (indeks >= 1)
                ids.push_back(id);
        }
        if (ids.empty())
            return;
        if (!TServerFunctions::Komunikat(QStringLiteral("Pytanie"),
                                         QStringLiteral("Czy na pewno chcesz usunąć zaznaczone konta?"),
                                         MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST))
            return;
        TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
        if (!kolejka)
            return;
        pokazOknoCzekania(oknoGlowne(this));
        AktualneZadanie = TKodZadania::UsunieteKonta;
        kolejka->DodajDoKolejki(QStringLiteral("Usuwanie użytkowników"),
                                TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("DBForwarding"),
                                kolejka->WygenerujZapytanie(TKodZapytania::UsunUzytkownikow, Json::Value(std::move(ids))));
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się usunąć kont!"));
    }
}

void PokazKarteUzytkownicy()
{
    OtworzKarteStrony<TFormSerwerKonfiguratorKont>(FormSerwerKonfiguratorKont,
                                  {QStringLiteral("Użytkownicy"), {},
                                   QStringLiteral("Nie udało mi się dodać karty Użytkownicy - brak okna głównego!")},
                                  OdswiezPrzyciskiem<TFormSerwerKonfiguratorKont>, [](auto &f) { f.WyswietlKontaNaLiscie(); });
}
