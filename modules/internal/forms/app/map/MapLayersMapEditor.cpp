/*
 * Fills a dockable pane with one tickable row per entry of the layer table and passes the user's
 * ticks and edits on. The number at the start of a row's text is the link back to the table:
 * TekstWarstwy writes it and PozycjaWarstwy reads it. Ticks are read on demand by
 * IdZaznaczonychWarstw and JestZaznaczona, while the highlighted row sets WybranyIndeks, which
 * EdytujWarstwe uses. Wypelnianie_ is raised while the code itself changes rows, so that those
 * changes do not reach the map editor as ticks.
 */
#include "MapLayersMapEditor.h"

#include "BlokadaRysowania.h"
#include "Log.h"
#include "OknoEdycjaMapy.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "ZakonczenieZadania.h"

#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

TFormMapLayersMapEditor *FormMapLayersMapEditor = nullptr;

namespace {

// Draws the SVG scaled to the whole 12 by 12 pixmap, the icon size set on the list. Text that does
// not parse as SVG leaves the icon transparent.
QIcon ikonaSVG(const QString &Svg)
{
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QSvgRenderer r(Svg.toUtf8());
    QPainter g(&p);
    r.render(&g);
    return QIcon(p);
}

void logBlad() { DodajBladDoLogu(QStringLiteral("Nie udało mi się wyświetlić warstw")); }

} // namespace

TFormMapLayersMapEditor::TFormMapLayersMapEditor()
    : TFormaDokowana(QStringLiteral("FormMapLayersMapEditor"), QStringLiteral("Dostępne warstwy"),
                     QStringLiteral("Dostępne warstwy"))
{
    FormMapLayersMapEditor = this;
    PanelDokowania->setObjectName(QStringLiteral("PanelDokowania1"));
    auto *tresc = new QWidget(this);
    auto *uklad = new QVBoxLayout(tresc);
    uklad->setContentsMargins(0, 0, 0, 0);
    ButtonEdytuj = new QToolButton(tresc);
    ButtonEdytuj->setObjectName(QStringLiteral("ButtonEdytuj"));
    ButtonEdytuj->setText(QStringLiteral("Edytuj"));
    ButtonEdytuj->setVisible(false);
    uklad->addWidget(ButtonEdytuj);
    Stos = new QStackedWidget(tresc);
    uklad->addWidget(Stos, 1);
    UstawZawartosc(tresc);
    RzCheckList1 = new QListWidget(Stos);
    RzCheckList1->setObjectName(QStringLiteral("RzCheckList1"));
    RzCheckList1->setIconSize(QSize(12, 12));
    RzCheckList1->setStyleSheet(QStringLiteral("QListWidget::item { height: 17px; }"));
    Stos->addWidget(RzCheckList1);
    PanelBrakWarstw = new QLabel(QStringLiteral("Brak warstw w systemie"), Stos);
    PanelBrakWarstw->setObjectName(QStringLiteral("PanelBrakWarstw"));
    PanelBrakWarstw->setAlignment(Qt::AlignCenter);
    Stos->addWidget(PanelBrakWarstw);

    PopupMenu1 = new QMenu(this);
    EdytujWarstwe1 = PopupMenu1->addAction(QStringLiteral("Edytuj warstwę"));
    EdytujWarstwe1->setObjectName(QStringLiteral("EdytujWarstwe1"));
    RzCheckList1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RzCheckList1, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        // Runs before the menu opens, so that "Edytuj warstwę" acts on the row selected now.
        PopupMenu1Popup();
        PopupMenu1->popup(RzCheckList1->viewport()->mapToGlobal(p));
    });
    connect(EdytujWarstwe1, &QAction::triggered, this, [this] { EdytujWarstwe(); });
    connect(ButtonEdytuj, &QToolButton::clicked, this, [this] { EdytujWarstwe(); });
    connect(RzCheckList1, &QListWidget::itemSelectionChanged, this, [this] { RzCheckList1Wybor(); });
    // itemChanged fires for text, icon and flag changes too, not just for ticks, hence the test of
    // Wypelnianie_.
    connect(RzCheckList1, &QListWidget::itemChanged, this, [this](QListWidgetItem *) {
        if (!Wypelnianie_ && FormOknoEdycjaMapy)
            FormOknoEdycjaMapy->ZmianaZaznaczeniaWarstwy();
    });
    CeleZakonczenia.FormMapLayersMapEditor =
        TCelMapLayersMapEditor{.ZmienKolorWSVG = [this](int i) { ZmienKolorWSVG(i); }};
}

TFormMapLayersMapEditor::~TFormMapLayersMapEditor()
{
    // Another pane may have registered itself since; then both the pointer and the callback belong
    // to it and are left alone.
    if (FormMapLayersMapEditor == this) {
        FormMapLayersMapEditor = nullptr;
        CeleZakonczenia.FormMapLayersMapEditor.reset();
    }
}

void TFormMapLayersMapEditor::Docked()
{
    TFormaDokowana::Docked();
    // Set after the base call, so these margins win over any the base class sets.
    layout()->setContentsMargins(1, 0, 1, 1);
}

void TFormMapLayersMapEditor::UnDocked() { TFormaDokowana::UnDocked(); }

// For "3. roads (v1.2)" the first dot is at 1, the text before it is "3" and the result is 2;
// later dots do not matter. Text without a dot, with nothing before it, or with a number below 1,
// as in "0. x", gives -1.
int TFormMapLayersMapEditor::PozycjaWarstwy(const QString &TekstPozycji)
{
    const int kropka = TekstPozycji.indexOf(QLatin1Char('.'));
    if (kropka <= 0)
        return -1;
    bool ok = false;
    const int n = TekstPozycji.left(kropka).trimmed().toInt(&ok);
    return ok && n >= 1 ? n - 1 : -1;
}

// Needs a non-null DB and an Index inside the table; neither is checked here. Changing the leading
// "number." format would break PozycjaWarstwy.
QString TFormMapLayersMapEditor::TekstWarstwy(int Index)
{
    const TLayer &l = DB->SerwerTablicaWarstw.at(Index);
    return QString::number(Index + 1) + QStringLiteral(". ") + l.FileName + QStringLiteral(" (") + l.Description
           + QStringLiteral(")");
}

QString TFormMapLayersMapEditor::SVGProbki(const QString &KolorHtml)
{
    // Escaping keeps a quote or angle bracket in the colour text from ending the style attribute
    // early.
    return QStringLiteral("<svg version=\"1\" xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                          "<rect width=\"100\" height=\"100\" style=\"fill:%1\"/></svg>")
        .arg(KolorHtml.toHtmlEscaped());
}

// Rebuilds the rows in table order, so row i stands for table entry i. The new rows start
// unticked, so ticks set before are lost.
void TFormMapLayersMapEditor::WyswietlWarstwy()
{
    if (!DB)
        return;
    try {
        Wypelnianie_ = true;
        TBlokadaRysowania blokada(this);
        RzCheckList1->clear();
        if (DB->SerwerTablicaWarstw.isEmpty()) {
            Stos->setCurrentWidget(PanelBrakWarstw);
        } else {
            Stos->setCurrentWidget(RzCheckList1);
            for (int i = 0; i < DB->SerwerTablicaWarstw.size(); ++i) {
                // Giving the list as parent adds the item right away, so the setters below already
                // emit itemChanged.
                auto *item = new QListWidgetItem(TekstWarstwy(i), RzCheckList1);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
                item->setIcon(ikonaSVG(SVGProbki(TServerFunctions::ColorToHtml(DB->SerwerTablicaWarstw.at(i).Color))));
            }
        }
        Wypelnianie_ = false;
    } catch (const std::exception &) {
        // The flag has to drop on this path too, or later ticks would no longer reach the map
        // editor.
        Wypelnianie_ = false;
        logBlad();
    }
}

QList<int> TFormMapLayersMapEditor::IdZaznaczonychWarstw() const
{
    QList<int> id;
    if (!DB)
        return id;
    for (int r = 0; r < RzCheckList1->count(); ++r) {
        const QListWidgetItem *item = RzCheckList1->item(r);
        if (item->checkState() != Qt::Checked)
            continue;
        const int p = PozycjaWarstwy(item->text());
        // The rows may be older than the table, so a position past its end is skipped.
        if (p >= 0 && p < DB->SerwerTablicaWarstw.size())
            id << DB->SerwerTablicaWarstw.at(p).ID;
    }
    return id;
}

bool TFormMapLayersMapEditor::JestZaznaczona() const
{
    for (int r = 0; r < RzCheckList1->count(); ++r)
        if (RzCheckList1->item(r)->checkState() == Qt::Checked)
            return true;
    return false;
}

void TFormMapLayersMapEditor::RzCheckList1Wybor()
{
    const QListWidgetItem *item = RzCheckList1->currentItem();
    // In Qt the current item can be unselected; such a row counts as no choice and hides the edit
    // button.
    const int p = item && item->isSelected() ? PozycjaWarstwy(item->text()) : -1;
    WybranyIndeks = p;
    ButtonEdytuj->setVisible(p >= 0);
}

void TFormMapLayersMapEditor::PopupMenu1Popup()
{
    const QList<QListWidgetItem *> wybrane = RzCheckList1->selectedItems();
    WybranyIndeks = wybrane.isEmpty() ? -1 : PozycjaWarstwy(wybrane.first()->text());
}

void TFormMapLayersMapEditor::EdytujWarstwe()
{
    // WybranyIndeks may date from a longer table: index 4 is refused once only four layers remain.
    if (WybranyIndeks < 0 || !DB || WybranyIndeks >= DB->SerwerTablicaWarstw.size())
        return;
    // Calling an empty std::function throws, so an unconnected dialog is passed over.
    if (PokazOknoStyluWarstwy)
        PokazOknoStyluWarstwy(this, QStringLiteral("Edytuj"), WybranyIndeks, QCursor::pos());
}

// Repaints one swatch after a colour change and keeps the ticks, unlike WyswietlWarstwy. Index
// serves as both row and table position, so it is checked against both sizes.
void TFormMapLayersMapEditor::ZmienKolorWSVG(int Index)
{
    try {
        if (DB && Index >= 0 && Index < RzCheckList1->count() && Index < DB->SerwerTablicaWarstw.size()) {
            Wypelnianie_ = true;
            RzCheckList1->item(Index)->setIcon(
                ikonaSVG(SVGProbki(TServerFunctions::ColorToHtml(DB->SerwerTablicaWarstw.at(Index).Color))));
            Wypelnianie_ = false;
        }
        // The completion step fetches the layer image again.
    } catch (const std::exception &) {
        Wypelnianie_ = false;
        logBlad();
    }
}
