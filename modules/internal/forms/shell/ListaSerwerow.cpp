/*
 * Shows the saved server list as a table and edits it in memory while the window is open. Opening
 * loads the file into Wpisy_ and keeps a second copy in Wczytane_; adding, changing and deleting
 * alter Wpisy_ and rebuild the table through Wyswietl. A row's number in the table must equal its
 * index in Wpisy_, since the entry dialog and the delete button address entries by row.
 */
#include "ListaSerwerow.h"

#include "BelkaListy.h"
#include "ListViewEx.h"
#include "ListaSerwerowAdd.h"
#include "Log.h"
#include "OknoDialogowe.h"
#include "SerwerOknoLogowanie.h"
#include "MessageBoxService.h"
#include "SerwerFunkcje.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

TFormListaSerwerow *FormListaSerwerow = nullptr;

TFormListaSerwerow::TFormListaSerwerow()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("FormListaSerwerow"));
    setWindowTitle(QStringLiteral("FormListaSerwerow"));
    // Closing this window does not count towards ending the program when its last window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(620, 360);
    FormListaSerwerow = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(OknoDialogowe::Naglowek(this, QStringLiteral("Lista serwerów"), QStringLiteral("Label1"), &Label1));

    // This call fills in the button and panel pointers, so it has to run before the connects that
    // use the buttons.
    uklad->addWidget(ZbudujBelkeListy(this, QStringLiteral("PanelNarzedzi"),
                                      {nullptr, &RzToolButton2, &RzToolButton3, &RzToolButton4, &Panel7, &Panel8}));

    ListViewEx1 = new TListViewEx(this);
    ListViewEx1->setObjectName(QStringLiteral("ListViewEx1"));
    ListViewEx1->AddColumn(QStringLiteral("Nr"), 40);
    ListViewEx1->AddColumn(QStringLiteral("Nazwa"), TListViewEx::AutoWidth);
    ListViewEx1->AddColumn(QStringLiteral("URL"), TListViewEx::AutoWidth, Qt::AlignCenter);
    ListViewEx1->AddColumn(QStringLiteral("Login"), TListViewEx::AutoWidth, Qt::AlignRight);
    ListViewEx1->AddColumn(QStringLiteral("Hasło"), TListViewEx::AutoWidth);
    ListViewEx1->SetMultiSelect(true);
    // The rows stay in file order: the file is written in row order.
    ListViewEx1->OnColumnClick = [](int) {};
    uklad->addWidget(ListViewEx1, 1);

    connect(ListViewEx1, &QAbstractItemView::clicked, this, &TFormListaSerwerow::ListViewEx1Click);
    // Selection by keyboard or from code produces no click, so the selection signal is needed as
    // well.
    connect(ListViewEx1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormListaSerwerow::ListViewEx1Click);
    connect(RzToolButton2, &QToolButton::clicked, this, &TFormListaSerwerow::RzToolButton2Click);
    connect(RzToolButton3, &QToolButton::clicked, this, &TFormListaSerwerow::RzToolButton3Click);
    connect(RzToolButton4, &QToolButton::clicked, this, &TFormListaSerwerow::RzToolButton4Click);
}

TFormListaSerwerow::~TFormListaSerwerow()
{
    // The global is cleared only if it still points here, so a newer instance keeps its
    // registration.
    if (FormListaSerwerow == this)
        FormListaSerwerow = nullptr;
}

void TFormListaSerwerow::PokazOkno(QWidget *OknoZKtoregoPokazuje, const QString &, int)
{
    KursorOczekiwania kursor;
    try {
        // Not PokazNaWierzchu: while its entry dialog is up, it stays disabled.
        show();
        OknoZKtoregoPokazywalem.Przejmij(this, OknoZKtoregoPokazuje);
        raise();
        activateWindow();
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Bład w pokazywaniu okna ListySerwerów!"));
    }
}

void TFormListaSerwerow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show, such as restoring a minimised window, must not reload the file: that
    // would discard edits not yet saved.
    if (!event->spontaneous())
        FormShow();
}

void TFormListaSerwerow::FormShow() { WczytajPlikZListaSerwerow(); }

void TFormListaSerwerow::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TFormListaSerwerow::FormClose()
{
    // The entry dialog goes first, so that it releases this window before this window releases its
    // own opener. Values typed there but not accepted are dropped.
    if (FormListaSerwerowAdd && FormListaSerwerowAdd->isVisible())
        FormListaSerwerowAdd->close();
    ZapiszPlikZListaSerwerow();
    OknoZKtoregoPokazywalem.Oddaj();
    // This follows the save, so the login window reads the list just written.
    if (FormSerwerOknoLogowanie)
        FormSerwerOknoLogowanie->WczytajPlikZListaSerwerow();
}

void TFormListaSerwerow::WczytajPlikZListaSerwerow()
{
    Wpisy_ = PlikListySerwerow::Wczytaj(&PlikCaly_);
    // ZapiszPlikZListaSerwerow compares against this copy to tell whether the user changed
    // anything. The two lists share their data until one of them is modified.
    Wczytane_ = Wpisy_;
    Wyswietl();
}

void TFormListaSerwerow::ZapiszPlikZListaSerwerow()
{
    // Entries past a damaged one would be lost: such a file is not written over.
    if (!PlikCaly_) {
        // The message below appears only when the rows differ from those loaded; a damaged list
        // that was opened and closed unchanged does not trigger it.
        PlikListySerwerow::ZachowajNieczytelny();
        if (Wpisy_ != Wczytane_)
            TServerFunctions::Komunikat(QStringLiteral("Błąd!"),
                                        QStringLiteral("Plik listy serwerów jest uszkodzony i nie został zmieniony. "
                                                       "Zmiany listy nie zostały zapisane."),
                                        MB_ICONERROR | MB_TOPMOST);
        return;
    }
    // A failure to write is silent: the rows stay for the next closing.
    const PlikListySerwerow::TWynikZapisu wynik = PlikListySerwerow::Zapisz(Wpisy_);
    // After a failed write the copy still holds the rows as last loaded or saved.
    if (wynik.Zapisany)
        Wczytane_ = Wpisy_;
    // This is checked whether or not the file was written. Two affected servers A and B appear as
    // "A, B".
    if (!wynik.NiezabezpieczoneHasla.isEmpty())
        TServerFunctions::Komunikat(QStringLiteral("Błąd!"),
                                    QStringLiteral("Nie udało się zabezpieczyć hasła serwerów: %1. W liście zostały "
                                                   "ich poprzednio zapisane hasła.")
                                        .arg(wynik.NiezabezpieczoneHasla.join(QStringLiteral(", "))),
                                    MB_ICONWARNING | MB_TOPMOST);
}

void TFormListaSerwerow::Wyswietl()
{
    // The table is rebuilt whole in list order, so Wpisy_[0] becomes row 0 with the number 1.
    ListViewEx1->BeginUpdate();
    ListViewEx1->Clear();
    int nr = 0;
    // The const view keeps the loop from detaching the list from the data it may share with
    // Wczytane_. The password column is a fixed text, which shows neither the password nor its
    // length.
    for (const TWpisListySerwerow &w : std::as_const(Wpisy_))
        ListViewEx1->AddRow({QString::number(++nr), w.name, w.url, w.login, QStringLiteral("********")});
    ListViewEx1->EndUpdate();
    // The rebuild may drop the selection without a signal, so the panels are updated directly.
    ListViewEx1Click();
}

void TFormListaSerwerow::DodajWpis(const TWpisListySerwerow &Wpis)
{
    Wpisy_.append(Wpis);
    Wyswietl();
}

void TFormListaSerwerow::ZmienWpis(int Indeks, const TWpisListySerwerow &Wpis)
{
    if (Indeks < 0 || Indeks >= Wpisy_.size())
        return;
    // The typed password replaces the stored one, whose form stays as the
    // fallback should the new one not be protected.
    const QString zapisane = Wpisy_[Indeks].ZapisaneHaslo;
    // The whole entry is overwritten, which is why ZapisaneHaslo was copied out beforehand. An
    // entry that brings its own stored form keeps it.
    Wpisy_[Indeks] = Wpis;
    if (Wpisy_[Indeks].ZapisaneHaslo.isEmpty())
        Wpisy_[Indeks].ZapisaneHaslo = zapisane;
    Wyswietl();
    // The rebuild replaced the rows, so the edited one is selected again.
    ListViewEx1->SelectRow(Indeks);
}

void TFormListaSerwerow::ListViewEx1Click()
{
    // With two or more rows selected neither branch applies and the panels keep their state: going
    // from one row to three leaves both visible.
    const int zaznaczone = ListViewEx1->SelectedCount();
    if (zaznaczone == 0) {
        Panel7->hide();
        Panel8->hide();
    } else if (zaznaczone == 1) {
        Panel7->show();
        Panel8->show();
    }
}

void TFormListaSerwerow::RzToolButton2Click()
{
    if (FormListaSerwerowAdd)
        FormListaSerwerowAdd->PokazOkno(this, QStringLiteral("Dodaj"), -1);
}

void TFormListaSerwerow::RzToolButton3Click()
{
    // The dialog remembers this index until it is accepted, so the rows must not be reordered or
    // removed while it is open.
    const int wiersz = ListViewEx1->SelectedRow();
    if (wiersz >= 0 && FormListaSerwerowAdd)
        FormListaSerwerowAdd->PokazOkno(this, QStringLiteral("Edytuj"), wiersz);
}

void TFormListaSerwerow::RzToolButton4Click()
{
    const int wiersz = ListViewEx1->SelectedRow();
    if (wiersz < 0 || wiersz >= Wpisy_.size())
        return;
    // Only the list in memory changes here; the file follows on closing. Deleting the second of
    // three rows leaves the others numbered 1 and 2.
    Wpisy_.removeAt(wiersz);
    Wyswietl();
}
