/*
 * Fills a dockable pane with the tree of the system's pages and opens the page of the clicked
 * node. GenerateTree builds the nodes from the object counts of the database, and
 * TreeViewClickSupport finds the page by the node's position, not by a stored identifier, so the
 * order of building and the index tables must change together. The page then goes through the
 * replaceable OtworzStrone function to the page table or the map editor. The statistics node
 * depends on the service mode of the main window and may be added after the tree was built.
 */
#include "SerwerDrzewoSystemu.h"

#include "BlokadaRysowania.h"
#include "KursorOczekiwania.h"
#include "Log.h"
#include "ProgramFolder.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"
#include "TabelaKart.h"
#include "TabelaOkien.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>

#include <zip.h>

TFormSerwerDrzewoSystemu *FormSerwerDrzewoSystemu = nullptr;

const QString TFormSerwerDrzewoSystemu::WezelStatystyk = QStringLiteral("Statystyki i diagnostyka");

// Shared by all instances and replaceable; the click code calls this and not the default function
// directly.
std::function<void(TStronaDrzewa)> TFormSerwerDrzewoSystemu::OtworzStrone =
    &TFormSerwerDrzewoSystemu::OtworzStroneDomyslnie;

namespace {

const char *const kNazwa = "FormSerwerDrzewoSystemu";

bool trybSerwisowyOknaGlownego() { return FormSerwerOknoGlowne && FormSerwerOknoGlowne->TrybSerwisowy; }

// The images of the nodes, by index (9 is not used by any node).
QList<QIcon> obrazyWezlow(const QStyle *s)
{
    // DodajWezel takes an index into this table, so an entry may not be removed or moved without
    // changing the numbers in GenerateTree and DodajStatystyki.
    const QStyle::StandardPixmap p[] = {
        QStyle::SP_DriveNetIcon,            // 0 Komunikacja
        QStyle::SP_FileDialogInfoView,      // 1 Ogólne
        QStyle::SP_DialogApplyButton,       // 2 Dostęp do systemu
        QStyle::SP_DirIcon,                 // 3 Grupy użytkowników
        QStyle::SP_FileIcon,                // 4 Użytkownicy
        QStyle::SP_DirOpenIcon,             // 5 Pliki
        QStyle::SP_FileDialogContentsView,  // 6 Grafiki
        QStyle::SP_ComputerIcon,            // 7 Urządzenia
        QStyle::SP_DriveHDIcon,             // 8 Obiekty rzeczywiste
        QStyle::SP_FileIcon,                // 9
        QStyle::SP_FileLinkIcon,            // 10 Powiązania
        QStyle::SP_DesktopIcon,             // 11 Interfejs WWW
        QStyle::SP_DirHomeIcon,             // 12 GIS
        QStyle::SP_FileDialogDetailedView,  // 13 Lokalizacja obiektów
        QStyle::SP_FileDialogListView,      // 14 Warstwy
        QStyle::SP_MessageBoxInformation,   // 15 Statystyki i diagnostyka
        QStyle::SP_FileDialogStart,         // 16 Podgląd mapy
    };
    QList<QIcon> obrazy;
    for (QStyle::StandardPixmap x : p)
        obrazy.append(s->standardIcon(x));
    return obrazy;
}

} // namespace

TFormSerwerDrzewoSystemu::TFormSerwerDrzewoSystemu()
    : TFormaDokowana(QString::fromLatin1(kNazwa), QStringLiteral("Drzewo systemu"), QStringLiteral("Drzewo systemu"))
{
    PlikTestowyDXF = ProgramFolder::path(QStringLiteral("imp\\test.dxf"));
    // Has to be filled before the first DodajWezel, which takes its icons from here.
    ImageList1 = obrazyWezlow(style());

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    TreeView1->setAllColumnsShowFocus(true);
    TreeView1->setIndentation(23);
    // An item view gets its mouse events through the viewport, so a filter on the tree itself
    // would not see the presses.
    TreeView1->viewport()->installEventFilter(this);
    UstawZawartosc(TreeView1);

    connect(TreeView1, &QTreeWidget::clicked, this, &TFormSerwerDrzewoSystemu::TreeView1Click);
    connect(ButtonTest, &QPushButton::clicked, this, &TFormSerwerDrzewoSystemu::ButtonTestClick);

    // The first instance becomes the global one and the target for finished tasks; a later one
    // leaves both alone. The stored lambda holds this object's address, which is why the
    // destructor resets it.
    if (!FormSerwerDrzewoSystemu) {
        FormSerwerDrzewoSystemu = this;
        CeleZakonczenia.FormSerwerDrzewoSystemu = TCelSerwerDrzewoSystemu{.GenerateTree = [this] { GenerateTree(); }};
    }
}

TFormSerwerDrzewoSystemu::~TFormSerwerDrzewoSystemu()
{
    if (FormSerwerDrzewoSystemu == this) {
        FormSerwerDrzewoSystemu = nullptr;
        CeleZakonczenia.FormSerwerDrzewoSystemu.reset();
    }
}

// Without a parent the node becomes a root at the end of the tree. An index outside the image list
// leaves the node without an icon, but the number is still stored under RolaObrazka.
QTreeWidgetItem *TFormSerwerDrzewoSystemu::DodajWezel(QTreeWidgetItem *Rodzic, const QString &Nazwa, int Obrazek)
{
    auto *w = Rodzic ? new QTreeWidgetItem(Rodzic) : new QTreeWidgetItem(TreeView1);
    w->setText(0, Nazwa);
    w->setData(0, RolaObrazka, Obrazek);
    if (Obrazek >= 0 && Obrazek < ImageList1.size())
        w->setIcon(0, ImageList1.at(Obrazek));
    return w;
}

void TFormSerwerDrzewoSystemu::GenerateTree()
{
    // Replaces the statistics when there is no database, so the tree can be built before a
    // connection exists. It must outlive s, which may refer to it.
    const TStatystyki brak;
    const TStatystyki &s = DB ? DB->SerwerStatystyki : brak;
    const bool saObiekty = s.IloscObiektow > 0;
    {
        // The block ends the drawing lock before DodajStatystyki runs.
        TBlokadaRysowania blokada(TreeView1);
        TreeView1->clear();
        DodajWezel(nullptr, QStringLiteral("Komunikacja"), 0);
        DodajWezel(nullptr, QStringLiteral("Ogólne"), 1);
        QTreeWidgetItem *dostep = DodajWezel(nullptr, QStringLiteral("Dostęp do systemu"), 2);
        QTreeWidgetItem *grupy = DodajWezel(dostep, QStringLiteral("Grupy użytkowników"), 3);
        DodajWezel(grupy, QStringLiteral("Użytkownicy"), 4);
        QTreeWidgetItem *pliki = DodajWezel(nullptr, QStringLiteral("Pliki"), 5);
        DodajWezel(pliki, QStringLiteral("Grafiki"), 6);
        QTreeWidgetItem *urzadzenia = DodajWezel(nullptr, QStringLiteral("Urządzenia"), 7);
        dostep->setExpanded(true);
        grupy->setExpanded(true);
        pliki->setExpanded(true);
        // This node needs both counts above zero. It is the first child of the fifth root, which
        // the click code looks for as r == 4 and d == 0.
        if (saObiekty && s.IloscObiektowRzeczywistych > 0) {
            DodajWezel(urzadzenia, QStringLiteral("Obiekty rzeczywiste"), 8);
            urzadzenia->setExpanded(true);
        }
        // With objects these become roots 5, 6 and 7, and statistics root 8; without them
        // statistics is root 5. The order of the GIS children matters as well: map, location,
        // layers are read as 0, 1, 2.
        if (saObiekty) {
            DodajWezel(nullptr, QStringLiteral("Powiązania"), 10);
            DodajWezel(nullptr, QStringLiteral("Interfejs WWW"), 11);
            QTreeWidgetItem *gis = DodajWezel(nullptr, QStringLiteral("GIS"), 12);
            DodajWezel(gis, QStringLiteral("Podgląd mapy"), 16);
            DodajWezel(gis, QStringLiteral("Lokalizacja obiektów"), 13);
            DodajWezel(gis, QStringLiteral("Warstwy"), 14);
            gis->setExpanded(true);
        }
    }
    // Comes last because clear() has removed the old node and the click code expects statistics
    // behind the other roots.
    DodajStatystyki();
}

void TFormSerwerDrzewoSystemu::DodajStatystyki()
{
    // In an empty tree the node would become root 0, and a click on it would open the Komunikacja
    // page.
    if (!trybSerwisowyOknaGlownego() || TreeView1->topLevelItemCount() == 0)
        return;
    // Both GenerateTree and the switch to service mode call this method, so a second call must not
    // add a second node.
    if (!TreeView1->findItems(WezelStatystyk, Qt::MatchExactly | Qt::MatchRecursive).isEmpty())
        return;
    DodajWezel(nullptr, WezelStatystyk, 15);
}

// Works from the selection and tells three depths apart: a root, a child of a root and a
// grandchild. A node without a matching position opens nothing.
void TFormSerwerDrzewoSystemu::TreeViewClickSupport()
{
    const QList<QTreeWidgetItem *> wybrane = TreeView1->selectedItems();
    if (TreeView1->topLevelItemCount() == 0 || wybrane.isEmpty())
        return;
    QTreeWidgetItem *w = wybrane.constFirst();

    QTreeWidgetItem *rodzic = w->parent();
    if (!rodzic) {
        static const TStronaDrzewa korzenie[] = {
            TStronaDrzewa::Komunikacja, TStronaDrzewa::Ogolne,      TStronaDrzewa::DostepDoSystemu,
            TStronaDrzewa::Pliki,       TStronaDrzewa::Urzadzenia,  TStronaDrzewa::Powiazania,
            TStronaDrzewa::InterfejsWWW, TStronaDrzewa::GIS,        TStronaDrzewa::Statystyki,
        };
        // Example with objects: GIS is root 7 and gives TStronaDrzewa::GIS. The table follows the
        // full tree, so the shorter one needs the correction below for index 5.
        const int i = TreeView1->indexOfTopLevelItem(w);
        if (i < 0 || i >= int(std::size(korzenie)))
            return;
        TStronaDrzewa strona = korzenie[i];
        // Without objects the statistics node is the sixth root.
        if (i == 5 && w->text(0) != QStringLiteral("Powiązania"))
            strona = TStronaDrzewa::Statystyki;
        OtworzStrone(strona);
        return;
    }

    QTreeWidgetItem *korzen = rodzic->parent();
    if (!korzen) {
        const int r = TreeView1->indexOfTopLevelItem(rodzic);
        const int d = rodzic->indexOfChild(w);
        // Any child of root 2 means groups and any child of root 3 graphics; the other branches
        // also check the child's own position. Root 7 exists just when there are objects.
        if (r == 2)
            OtworzStrone(TStronaDrzewa::Grupy);
        else if (r == 3)
            OtworzStrone(TStronaDrzewa::Grafiki);
        else if (r == 4 && d == 0)
            OtworzStrone(TStronaDrzewa::ObiektyRzeczywiste);
        else if (r == 7 && d == 0)
            OtworzStrone(TStronaDrzewa::PodgladMapy);
        else if (r == 7 && d == 1)
            OtworzStrone(TStronaDrzewa::LokalizacjaObiektow);
        else if (r == 7 && d == 2)
            OtworzStrone(TStronaDrzewa::Warstwy);
        return;
    }

    // The third level holds the users alone, below the first child of a root. A deeper node fails
    // the first test.
    if (!korzen->parent() && korzen->indexOfChild(rodzic) == 0)
        OtworzStrone(TStronaDrzewa::Uzytkownicy);
}

void TFormSerwerDrzewoSystemu::OtworzStroneDomyslnie(TStronaDrzewa Strona)
{
    // The map preview has no page in the table. The wait cursor object lives until the editor call
    // returns.
    if (Strona == TStronaDrzewa::PodgladMapy) {
        KursorOczekiwania klepsydra;
        TabelaOkien::OtworzEdytorMapy();
        return;
    }
    // The nodes' pages, by their names in the page table, in TStronaDrzewa's order.
    static const QStringView strony[] = {
        u"Komunikacja", u"Ogolne", u"DostepDoSystemu", u"Pliki", u"Urzadzenia", u"Powiazania",
        u"InterfejsWWW", u"GIS", u"Statystyki", u"Grupy", u"Grafiki", u"ObiektyRzeczywiste",
        {}, u"LokalizacjaObiektow", u"Warstwy", u"Uzytkownicy",
    };
    // The empty entry keeps the place of PodgladMapy, so that later names stay at their enum
    // values. This check catches a wrong number of entries, but not a wrong order.
    static_assert(std::size(strony) == std::size_t(TStronaDrzewa::Uzytkownicy) + 1);
    TabelaKart::Otworz(strony[int(Strona)]);
}

void TFormSerwerDrzewoSystemu::TreeView1Click() { TreeViewClickSupport(); }

void TFormSerwerDrzewoSystemu::Docked()
{
    // The base class goes first, then the pane drops its size grip and folds the tree. A caller
    // that wants the tree open must expand it after this call.
    TFormaDokowana::Docked();
    StatusBar1->setSizeGripEnabled(false);
    TreeView1->collapseAll();
}

void TFormSerwerDrzewoSystemu::UnDocked()
{
    TFormaDokowana::UnDocked();
    StatusBar1->setSizeGripEnabled(true);
}

void TFormSerwerDrzewoSystemu::FormShow()
{
    // The rebuild follows the current object counts, and the earlier selection goes with the old
    // nodes.
    GenerateTree();
    ButtonTest->setVisible(FunkcjeSerwisoweWidoczne);
}

// A right click selects the node under the mouse.
bool TFormSerwerDrzewoSystemu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TreeView1->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() == Qt::RightButton)
            if (QTreeWidgetItem *w = TreeView1->itemAt(m->position().toPoint()))
                TreeView1->setCurrentItem(w);
    }
    // The press is passed on, so the tree still handles it. A right click changes the selection
    // without opening a page, since clicked is sent for the left button.
    return TFormaDokowana::eventFilter(watched, event);
}

// Packs the DXF test file into E/file.zip as "file.shp".
void TFormSerwerDrzewoSystemu::ButtonTestClick()
{
    const QString archiwum = ProgramFolder::path(QStringLiteral("file.zip"));
    const auto rozmiar = [&] { return QString::number(TServerFunctions::FileSize(archiwum)); };
    const auto blad = [] { DodajBladDoLogu(QStringLiteral("Błąd pakowania pliku")); };

    int kod = 0;
    // Truncating starts from an empty archive. libzip leaves the file on disk alone until
    // zip_close, so the size logged after adding is not yet that of the new archive.
    zip_t *z = zip_open(QFile::encodeName(archiwum).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    if (!z) {
        blad();
        return;
    }
    DodajWpisDoLogu(QStringLiteral("rozmiar przed dodaniem = "), rozmiar());
    zip_source_t *zrodlo = nullptr;
    zip_int64_t indeks = -1;
    // A missing test file leaves both the source and the index at their starting values, so it
    // ends in the same error branch as a failed add.
    if (QFileInfo(PlikTestowyDXF).isFile())
        zrodlo = zip_source_file(z, QFile::encodeName(PlikTestowyDXF).constData(), 0, -1);
    if (zrodlo)
        indeks = zip_file_add(z, "file.shp", zrodlo, ZIP_FL_OVERWRITE);
    if (indeks < 0) {
        // The archive takes over the source just when zip_file_add succeeds; after a failed add
        // the source still has to be freed here. Later error branches must not free it, because
        // zip_discard does.
        if (zrodlo)
            zip_source_free(zrodlo);
        zip_discard(z);
        blad();
        return;
    }
    if (zip_set_file_compression(z, zip_uint64_t(indeks), ZIP_CM_DEFLATE, 0) != 0) {
        zip_discard(z);
        blad();
        return;
    }
    DodajWpisDoLogu(QStringLiteral("rozmiar po dodaniu = "), rozmiar());
    // A failed zip_close leaves the archive open, so it must still be discarded to release it.
    if (zip_close(z) != 0) {
        zip_discard(z);
        blad();
        return;
    }
    DodajWpisDoLogu(QStringLiteral("po free = "), rozmiar());
}

TSystemTreePlacement TFormSerwerDrzewoSystemu::Umiejscowienie() const
{
    // Measures the dock window when there is one, since that is what gets moved and resized, and
    // otherwise the form itself.
    const QWidget *okno = OknoDokowania() ? static_cast<const QWidget *>(OknoDokowania()) : this;
    const QRect g = okno->geometry();
    TSystemTreePlacement u;
    u.visible = okno->isVisible();
    u.dock = Dock;
    u.width = g.width();
    u.height = g.height();
    u.top = g.top();
    u.left = g.left();
    return u;
}

void PokazDrzewoSystemu()
{
    // A pane that already has its dock window is just shown again, keeping the folding of the
    // tree.
    if (FormSerwerDrzewoSystemu && FormSerwerDrzewoSystemu->OknoDokowania()) {
        FormSerwerDrzewoSystemu->OknoDokowania()->show();
        return;
    }
    if (!FormSerwerOknoGlowne)
        return;
    FormSerwerOknoGlowne->PokazPanel(QString::fromLatin1(kNazwa));
    // Checked again because the form may be missing before PokazPanel. Docked folds the tree, so
    // expandAll has to follow it.
    if (FormSerwerDrzewoSystemu) {
        FormSerwerDrzewoSystemu->Docked();
        FormSerwerDrzewoSystemu->TreeView1->expandAll();
    }
}

std::optional<TSystemTreePlacement> UmiejscowienieDrzewaSystemu()
{
    // An empty result tells the caller that there is no pane, as opposed to one that exists but is
    // hidden.
    if (!FormSerwerDrzewoSystemu)
        return std::nullopt;
    return FormSerwerDrzewoSystemu->Umiejscowienie();
}
