/*
 * Lists log entries in a table while the window is visible. The constructor registers a log sink
 * that calls DodajWpis, which has WierszeWpisu cut the entry into rows of limited length and
 * appends them to TDebugLogModel, the source of the table view. Entries that arrive while the
 * window is hidden are dropped, and rows already listed stay until the clear button empties the
 * model. The destructor must remove the sink, because its lambda holds a pointer to the window.
 */
#include "SerwerZawartoscDebug.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QTableView>
#include <QVBoxLayout>

TFormSerwerZawartoscDebug *FormSerwerZawartoscDebug = nullptr;

int TDebugLogModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells in a flat table have no children, so the answer is 0;
    // columnCount follows the same rule.
    return parent.isValid() ? 0 : int(Rows.size());
}

int TDebugLogModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 2; }

QVariant TDebugLogModel::data(const QModelIndex &index, int role) const
{
    // The row test catches an index made before the list was cleared. Roles other than the display
    // text get an empty value, which leaves the view its defaults.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= Rows.size())
        return QVariant();
    const Row &r = Rows.at(index.row());
    return index.column() == 0 ? r.Czas : r.Tresc;
}

QVariant TDebugLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0: return QStringLiteral("Czas");
    case 1: return QStringLiteral("Treść");
    default: return QVariant();
    }
}

void TDebugLogModel::appendRows(const QVector<Row> &rows)
{
    // With no rows the last index below would fall before the first, which is not a valid
    // insertion range.
    if (rows.isEmpty())
        return;
    const int first = int(Rows.size());
    // The last index is inclusive: 3 rows added to 10 are announced as 10 to 12. Rows may change
    // only between the begin and end calls, or the view loses step with the model.
    beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
    Rows += rows;
    endInsertRows();
}

void TDebugLogModel::clear()
{
    beginResetModel();
    Rows.clear();
    // Clearing alone may keep the capacity; squeeze gives back the memory that a long log took.
    Rows.squeeze();
    endResetModel();
}

TFormSerwerZawartoscDebug::TFormSerwerZawartoscDebug(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormSerwerZawartoscDebug"));
    resize(1000, 400);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));

    RzToolButton4 = new QToolButton(Panel1);
    RzToolButton4->setObjectName(QStringLiteral("RzToolButton4"));
    RzToolButton4->setToolTip(QStringLiteral("Wyczyść listę"));
    RzToolButton4->setText(RzToolButton4->toolTip());
    RzToolButton4->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    RzToolButton4->setAutoRaise(true);

    RzToolButton9 = new QToolButton(Panel1);
    RzToolButton9->setObjectName(QStringLiteral("RzToolButton9"));
    RzToolButton9->setToolTip(QStringLiteral("Screenshot do schowka"));
    RzToolButton9->setText(RzToolButton9->toolTip());
    RzToolButton9->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
    RzToolButton9->setAutoRaise(true);

    Model = new TDebugLogModel(this);
    // A table view keeps no per-row items, so adding to a long list stays cheap.
    ListView5 = new QTableView(Panel1);
    ListView5->setObjectName(QStringLiteral("ListView5"));
    ListView5->setModel(Model);
    ListView5->verticalHeader()->hide();
    // Fixed rows of one height spare the view from measuring the contents of each row.
    ListView5->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListView5->verticalHeader()->setDefaultSectionSize(ListView5->fontMetrics().height() + 4);
    ListView5->setShowGrid(false);
    ListView5->setWordWrap(false);
    ListView5->setSortingEnabled(false);
    ListView5->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView5->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView5->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView5->horizontalHeader()->setSectionsClickable(false);
    ListView5->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The text column takes all the width that the 60 pixels of the time column leave.
    ListView5->horizontalHeader()->setStretchLastSection(true);
    ListView5->setColumnWidth(0, 60);

    auto *tools = new QHBoxLayout;
    tools->setContentsMargins(2, 2, 2, 2);
    tools->addWidget(RzToolButton4);
    tools->addWidget(RzToolButton9);
    tools->addStretch();

    auto *panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addLayout(tools);
    panelLayout->addWidget(ListView5);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);

    connect(RzToolButton4, &QToolButton::clicked, this, &TFormSerwerZawartoscDebug::RzToolButton4Click);
    connect(RzToolButton9, &QToolButton::clicked, this, &TFormSerwerZawartoscDebug::RzToolButton9Click);

    // The log hands every entry over on the interface thread.
    LogSink = Log::addSink([this](const TLogEntry &e) { DodajWpis(e); });
}

TFormSerwerZawartoscDebug::~TFormSerwerZawartoscDebug()
{
    Log::removeSink(LogSink);
    // The global is cleared only if it refers to this window, so destroying another instance
    // leaves it valid.
    if (FormSerwerZawartoscDebug == this)
        FormSerwerZawartoscDebug = nullptr;
}

// Cuts the text into pieces of DlugoscWiersza characters: 300 characters give rows of 122, 122 and
// 56. The Rodzaj prefix is not counted, so the first row can be longer than the others.
// Continuation rows have an empty time, and an empty text still gives one row.
QVector<TDebugLogModel::Row> TFormSerwerZawartoscDebug::WierszeWpisu(const QString &Czas, const QString &Rodzaj,
                                                                    const QString &Tresc)
{
    QVector<TDebugLogModel::Row> rows;
    const qsizetype length = Tresc.size();
    rows.reserve(length / DlugoscWiersza + 1);
    rows.append({Czas, Rodzaj + QStringLiteral(" : ") + Tresc.left(DlugoscWiersza)});
    for (qsizetype from = DlugoscWiersza; from < length; from += DlugoscWiersza)
        rows.append({QString(), Tresc.mid(from, DlugoscWiersza)});
    return rows;
}

void TFormSerwerZawartoscDebug::DodajWpis(const TLogEntry &Wpis)
{
    if (!isVisible())
        return;
    // The time shown is that of arrival here, not one taken from the entry.
    const auto rows = WierszeWpisu(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), Wpis.Kind, Wpis.Message);
    // Painting is suspended while the rows go in, and the view repaints when updates are switched
    // on again.
    ListView5->setUpdatesEnabled(false);
    Model->appendRows(rows);
    ListView5->setUpdatesEnabled(true);
    // Scrolling walks the whole list; a burst of entries in one turn of the event
    // loop scrolls once.
    if (!PrzewijaniePlanowane) {
        PrzewijaniePlanowane = true;
        // With this window as context, the pending call is dropped if the window is destroyed
        // first. The flag is cleared inside, so entries that come later can plan a new scroll.
        QTimer::singleShot(0, this, [this] {
            PrzewijaniePlanowane = false;
            ListView5->scrollToBottom();
        });
    }
}

void TFormSerwerZawartoscDebug::RzToolButton4Click() { Model->clear(); }

void TFormSerwerZawartoscDebug::RzToolButton9Click()
{
    // Copies the panel as it looks now: the buttons and the rows scrolled into view, without the
    // window frame.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setPixmap(Panel1->grab());
}

void TFormSerwerZawartoscDebug::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window restored by the system stays where the user left it; only a show by the program
    // moves it.
    if (!event->spontaneous())
        FormShow();
}

void TFormSerwerZawartoscDebug::FormShow()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Puts the window in the lower left corner, frame included: on a screen 1080 high starting at
    // 0, a frame of 430 gets its top at 650. The full screen area is used, including any part a
    // taskbar covers.
    move(area.left(), area.top() + area.height() - frameGeometry().height());
}
