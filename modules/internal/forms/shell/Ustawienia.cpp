/*
 * Builds and runs the preferences window, in which a click in the tree picks one of two stacked
 * pages and closing the window saves. The constructor makes the widgets once; each showing then
 * hands false to the docking helper, sets the version text and rebuilds the tree, and closing
 * hands it true and writes the settings. The one setting edited here is the path held in Memo1,
 * copied out by PobierzUstawienia and in by ZastosujUstawienia. PokazOknoPreferencji opens the
 * window on behalf of another one, which gets its turn back on close. The global FormUstawienia
 * points at the instance constructed last and is cleared when that instance dies.
 */
#include "Ustawienia.h"

#include "FileChooser.h"

#include "BlokadaRysowania.h"
#include "Docking.h"
#include "MessageBoxService.h"
#include "OknoDialogowe.h"
#include "ProgramFolder.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoGlowne.h"
#include "SerwerOknoLogowanie.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormUstawienia *FormUstawienia = nullptr;

TFormUstawienia::TFormUstawienia()
    : QWidget(nullptr, OknoDialogowe::FlagiDialogu)
{
    setObjectName(QStringLiteral("FormUstawienia"));
    setWindowTitle(QStringLiteral("Kestrova - Ustawienia"));
    // Closing this window does not count towards Qt's rule that the application quits with its
    // last visible window.
    setAttribute(Qt::WA_QuitOnClose, false);
    FormUstawienia = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(OknoDialogowe::Naglowek(this, QStringLiteral("Ustawienia"), QStringLiteral("Label1"), &Label1));
    auto *srodek = new QHBoxLayout;
    srodek->setContentsMargins(8, 8, 8, 8);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setFixedWidth(170);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    srodek->addWidget(TreeView1);

    Strony = new QStackedWidget(this);
    GridPanelKorzen = new QWidget(Strony);
    GridPanelKorzen->setObjectName(QStringLiteral("GridPanelKorzen"));
    auto *gk = new QGridLayout(GridPanelKorzen);
    gk->addWidget(new QLabel(QStringLiteral("Wersja:"), GridPanelKorzen), 0, 0);
    LabelWersja = new QLabel(GridPanelKorzen);
    LabelWersja->setObjectName(QStringLiteral("LabelWersja"));
    gk->addWidget(LabelWersja, 0, 1);
    gk->setRowStretch(1, 1);
    gk->setColumnStretch(1, 1);

    GridPanelOgolne = new QWidget(Strony);
    GridPanelOgolne->setObjectName(QStringLiteral("GridPanelOgolne"));
    auto *go = new QGridLayout(GridPanelOgolne);
    auto *interfejs = new QLabel(QStringLiteral("Interfejs"), GridPanelOgolne);
    QFont f = interfejs->font();
    f.setBold(true);
    interfejs->setFont(f);
    go->addWidget(interfejs, 0, 0, 1, 2);
    auto *rozmiar = new QLabel(QStringLiteral("Rozmiar czcionki:"), GridPanelOgolne);
    rozmiar->setEnabled(false);
    ComboBox1 = new QComboBox(GridPanelOgolne);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItem(QStringLiteral("Standard"));
    ComboBox1->setEnabled(false);
    go->addWidget(rozmiar, 1, 0);
    go->addWidget(ComboBox1, 1, 1);
    Button2 = new QPushButton(QStringLiteral("Resetuj ustawienia"), GridPanelOgolne);
    Button2->setObjectName(QStringLiteral("Button2"));
    go->addWidget(new QLabel(QStringLiteral("Resetuj ustawienia aplikacji:"), GridPanelOgolne), 2, 0);
    go->addWidget(Button2, 2, 1, Qt::AlignLeft);
    CheckBox2 = new QCheckBox(GridPanelOgolne);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(true);
    CheckBox3 = new QCheckBox(GridPanelOgolne);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox3->setChecked(true);
    go->addWidget(new QLabel(QStringLiteral("Pokazuj powiadomienia:"), GridPanelOgolne), 3, 0);
    go->addWidget(CheckBox2, 3, 1);
    go->addWidget(new QLabel(QStringLiteral("Pytaj o potwierdzenie akcji:"), GridPanelOgolne), 4, 0);
    go->addWidget(CheckBox3, 4, 1);
    go->addWidget(new QLabel(QStringLiteral("Ścieżka do aplikacji \"Tovask\":"), GridPanelOgolne), 5, 0, 1, 2);
    auto *sciezka = new QHBoxLayout;
    Button1 = new QPushButton(GridPanelOgolne);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setToolTip(QStringLiteral("Edytuj"));
    Button1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Memo1 = new QPlainTextEdit(GridPanelOgolne);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // The path changes only through Button1Click or ZastosujUstawienia, so text typed by hand
    // cannot reach the saved settings.
    Memo1->setReadOnly(true);
    Memo1->setFixedHeight(48);
    Button3 = new QPushButton(GridPanelOgolne);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setToolTip(QStringLiteral("Pobierz aplikację \"Tovask\""));
    Button3->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    sciezka->addWidget(Button1, 0, Qt::AlignTop);
    sciezka->addWidget(Memo1, 1);
    sciezka->addWidget(Button3, 0, Qt::AlignTop);
    go->addLayout(sciezka, 6, 0, 1, 2);
    // Row 7 holds no widget; it takes the spare height, which keeps rows 0 to 6 packed at the top.
    go->setRowStretch(7, 1);
    go->setColumnStretch(1, 1);
    // A stacked widget shows the first page it is given, so the root page is the initial one.
    Strony->addWidget(GridPanelKorzen);
    Strony->addWidget(GridPanelOgolne);
    srodek->addWidget(Strony, 1);
    uklad->addLayout(srodek, 1);
    setFixedSize(600, 340);

    connect(Button1, &QPushButton::clicked, this, &TFormUstawienia::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormUstawienia::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFormUstawienia::Button3Click);
    // itemClicked comes from mouse clicks only. Setting the current item from code does not emit
    // it, which PokazOknoPreferencji relies on.
    connect(TreeView1, &QTreeWidget::itemClicked, this, &TFormUstawienia::TreeView1Click);
}

TFormUstawienia::~TFormUstawienia()
{
    // A newer instance may have taken over the global pointer; it must survive the end of this
    // one.
    if (FormUstawienia == this)
        FormUstawienia = nullptr;
}

void TFormUstawienia::WygenerujDrzewoUstawien()
{
    // clear() deletes the items, so pointers to them and the current selection are lost with each
    // rebuild. PokazStroneUstawien knows the new items by position: the root is top-level item 0
    // and the general page is its child 0, so keep that order when adding entries.
    TreeView1->clear();
    // An item constructed with a parent is inserted into it and owned by it, which is why the
    // results of new need no further handling.
    auto *korzen = new QTreeWidgetItem(TreeView1, {QStringLiteral("Kestrova")});
    new QTreeWidgetItem(korzen, {QStringLiteral("Ustawienia główne")});
    TreeView1->expandAll();
}

void TFormUstawienia::PrzygotujOkno()
{
    LabelWersja->setText(QStringLiteral(KESTROVA_VERSION));
    WygenerujDrzewoUstawien();
}

void TFormUstawienia::PokazStroneUstawien()
{
    // Lives until the end of the method, so the page switch below happens within its lifetime.
    TBlokadaRysowania blokada(this);
    if (TreeView1->topLevelItemCount() > 0) {
        QTreeWidgetItem *korzen = TreeView1->topLevelItem(0);
        QTreeWidgetItem *wybrany = TreeView1->currentItem();
        // The current item can be unselected; the page then stays as it was.
        if (wybrany && wybrany->isSelected()) {
            if (wybrany == korzen)
                Strony->setCurrentWidget(GridPanelKorzen);
            else if (korzen->childCount() > 0 && wybrany == korzen->child(0))
                Strony->setCurrentWidget(GridPanelOgolne);
        }
    }
}

void TFormUstawienia::TreeView1Click() { PokazStroneUstawien(); }

void TFormUstawienia::PokazOknoPreferencji(QWidget *OknoZKtoregoPokazalem, quint8 Karta)
{
    // Karta 0 picks the root page and 1 the general page. Another value, say 5, leaves the page
    // alone but is still stored in OstatniaKarta.
    WygenerujDrzewoUstawien();
    if (Karta == 0)
        Strony->setCurrentWidget(GridPanelKorzen);
    else if (Karta == 1)
        Strony->setCurrentWidget(GridPanelOgolne);
    OstatniaKarta = Karta;
    // This does not run TreeView1Click, so the page picked above is not switched back to the root
    // page.
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    OknoDialogowe::PokazNaWierzchu(this);
    // Remembers the opener; closeEvent ends this with Oddaj.
    FormaZKtorejPokazalem.Przejmij(this, OknoZKtoregoPokazalem);
}

void TFormUstawienia::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. The set-up belongs to a showing by the program, and repeating it would throw away
    // the tree and its selection.
    if (event->spontaneous())
        return;
    TDocking(FormSerwerOknoGlowne).OdblokujZablokujFormy(false);
    PrzygotujOkno();
    Button3->setEnabled(!Memo1->toPlainText().isEmpty());
}

void TFormUstawienia::closeEvent(QCloseEvent *event)
{
    // The counterpart of the call with false in showEvent.
    TDocking(FormSerwerOknoGlowne).OdblokujZablokujFormy(true);
    TProgramSettings s;
    // The record passed to saveSettings is gathered from the current settings first, since this
    // window supplies only one field; the others would otherwise go out as a new record's
    // defaults. The main window is asked when it exists and has its hook set, otherwise the file
    // and the login window are.
    if (FormSerwerOknoGlowne && FormSerwerOknoGlowne->UstawieniaProgramu) {
        s = FormSerwerOknoGlowne->UstawieniaProgramu();
    } else {
        if (QFileInfo::exists(ProgramFolder::path(QStringLiteral("dat/cfg/program.cfg"))))
            TServerFunctions::readSettings(s);
        // Runs after the file was read, so what the login window sets replaces what the file held.
        if (FormSerwerOknoLogowanie)
            FormSerwerOknoLogowanie->PobierzUstawienia(s);
    }
    // Comes last so that the path shown in Memo1 wins over one gathered above.
    PobierzUstawienia(s);
    // After a reset the file is gone; it is written afresh.
    const QString plik = ProgramFolder::path(QStringLiteral("dat/cfg/program.cfg"));
    if (!QFileInfo::exists(plik))
        TServerFunctions::saveStringToFile(plik, QStringLiteral("{}"));
    TServerFunctions::saveSettings(s);
    // Gives the turn back to the window remembered in PokazOknoPreferencji, after the settings are
    // written.
    FormaZKtorejPokazalem.Oddaj();
    event->accept();
}

void TFormUstawienia::PobierzUstawienia(TProgramSettings &Ustawienia) const
{
    Ustawienia.TovaskPath = Memo1->toPlainText();
}

void TFormUstawienia::ZastosujUstawienia(const TProgramSettings &Ustawienia)
{
    Memo1->setPlainText(Ustawienia.TovaskPath);
}

void TFormUstawienia::Button1Click()
{
    const QString plik = FileChoosers::service()->openFile(this, QStringLiteral("Kestrova - Ścieżka \"Tovask\""),
                                                           QStringLiteral("Tovask (Tovask Tovask.exe);;Any File (*)"));
    // An empty name, a folder or a file that does not exist leaves the old path in place. A
    // relative name is stored as an absolute path, so it does not depend on the working directory.
    if (!plik.isEmpty() && QFileInfo(plik).isFile())
        Memo1->setPlainText(QFileInfo(plik).absoluteFilePath());
}

void TFormUstawienia::Button2Click() { ResetujUstawienia(); }

void TFormUstawienia::ResetujUstawienia()
{
    if (!TServerFunctions::Komunikat(QStringLiteral("Pytanie"),
                                     QStringLiteral("Czy na pewno chcesz zresetować ustawienia aplikacji?"),
                                     MB_OKCANCEL | MB_ICONQUESTION | MB_TOPMOST))
        return;
    // A file that does not exist makes remove() return false, which is ignored: a reset with one
    // or both files absent goes through quietly.
    QFile::remove(ProgramFolder::path(QStringLiteral("dat/cfg/dock.xml")));
    QFile::remove(ProgramFolder::path(QStringLiteral("dat/cfg/program.cfg")));
}

void TFormUstawienia::Button3Click() { TServerFunctions::DownloadTovask(); }
