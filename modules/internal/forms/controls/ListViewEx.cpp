/*
 * Shows rows of texts and images in a tree view, either flat or under group headers. The model
 * keeps the rows in one flat list, and the row numbers the methods take are places in it, so
 * sorting or removing changes them; Rebuild derives each row's place under its header. Outside an
 * update a row change is signalled to the view at once. Between BeginUpdate and EndUpdate only the
 * data changes, and the last EndUpdate rebuilds, does a postponed sort and ends the model reset.
 * Model changes also start a timer that fits the column widths.
 */
#include "ListViewEx.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <string_view>
#include <vector>

// Padding on the left makes whole numbers sort by value as texts: at length 10 "9" gets nine
// spaces and "10" eight, so "9" comes first. A text longer than intLen is left whole.
QString PadLSpace(const QString &strStr, int intLen)
{
    return strStr.rightJustified(intLen, QLatin1Char(' '));
}

namespace {

// Reduces a comparison result of whatever size to -1, 0 or 1.
int Sign(int Value)
{
    return (Value > 0) - (Value < 0);
}

// Appends Text with each character case-folded as a case-insensitive
// comparison folds it, so that exact comparisons of folded texts give the same
// order.
void AppendFolded(QString &To, const QString &Text)
{
    const qsizetype start = To.size();
    const qsizetype n = Text.size();
    // The room is reserved up front because folding here gives one unit for one unit and a pair
    // for a pair, so a folded text is as long as its source.
    To.resize(start + n);
    const char16_t *from = reinterpret_cast<const char16_t *>(Text.utf16());
    char16_t *to = reinterpret_cast<char16_t *>(To.data()) + start;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = from[i];
        // ASCII needs no table lookup: "A" is 65 and 65 + 32 is 97, "a".
        if (c < 0x80) {
            to[i] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(from[i + 1])) {
            // A surrogate pair is folded as one character, since its halves have no case of their
            // own. A lone surrogate falls through to the last branch.
            const char32_t f = QChar::toCaseFolded(QChar::surrogateToUcs4(c, from[i + 1]));
            to[i] = QChar::highSurrogate(f);
            to[i + 1] = QChar::lowSurrogate(f);
            ++i;
        } else {
            to[i] = QChar::toCaseFolded(char32_t(c));
        }
    }
}

} // namespace

// Gives the order of the two padded texts, mostly without building them. For "9" and "10" at len
// 10 the paddings are 9 and 8, so k is 1; one space is compared with "1" and is smaller, which
// settles it as -1.
int ComparePadLSpace(QStringView a, QStringView b, int len, Qt::CaseSensitivity cs)
{
    // A text longer than len gets no padding, not a negative one.
    const qsizetype padA = std::max<qsizetype>(0, len - a.size());
    const qsizetype padB = std::max<qsizetype>(0, len - b.size());
    if (padA == padB)
        return Sign(a.compare(b, cs));
    static const QString Spaces(64, QLatin1Char(' '));
    const qsizetype k = padA > padB ? padA - padB : padB - padA;
    // The shared run of 64 spaces covers the usual difference in padding; a greater one takes the
    // slower way through two padded copies.
    if (k > Spaces.size())
        return Sign(PadLSpace(a.toString(), len).compare(PadLSpace(b.toString(), len), cs));
    const QStringView spaces = QStringView(Spaces).left(k);
    // Both padded texts share the shorter padding; what is left of the longer
    // one's padding meets the first k characters of the other text.
    if (padA > padB) {
        if (const int c = spaces.compare(b.left(k), cs))
            return Sign(c);
        return Sign(a.compare(b.mid(k), cs));
    }
    if (const int c = a.left(k).compare(spaces, cs))
        return Sign(c);
    return Sign(a.mid(k).compare(b, cs));
}

// A row may hold fewer texts than the list has columns, so a missing cell reads as empty. The
// static string keeps the returned reference valid.
const QString &TListViewExRow::Text(int Column) const
{
    static const QString Empty;
    return Column >= 0 && Column < Texts.size() ? Texts[Column] : Empty;
}

// Column 0 takes its image from ImageIndex and the other columns from CellImages, whose element 0
// is never read here; -1 means no image.
int TListViewExRow::CellImage(int Column) const
{
    if (Column == 0)
        return ImageIndex;
    return Column > 0 && Column < CellImages.size() ? CellImages[Column] : -1;
}

// Rows in one order over the whole list. In the group view the top level holds
// the group headers and then the rows without a group; a header's children are
// its rows in row order. internalId is 0 at the top level and group + 1 below.
class TListViewExModel : public QAbstractItemModel {
public:
    struct Column {
        QString Caption;
        Qt::Alignment Alignment;
        // Set for a column added with AutoWidth, which shares the room left over in
        // RozciagnijOstatnia.
        bool Auto = false;
        // The length to which cell texts are padded with spaces on the left for comparing; 0
        // compares them as they are.
        int PadWidth = 0;
    };
    struct Group {
        int Id = -1;
        QString Header;
        QString Subtitle;
        bool Collapsible = true;
        // Row numbers in the flat list, in ascending order; they go stale when rows move and are
        // refilled by Rebuild.
        QVector<int> Rows;
    };

    using QAbstractItemModel::QAbstractItemModel;

    QVector<Column> Columns;
    QVector<TListViewExRow> Rows;
    QVector<Group> Groups;
    // Group id to position in Groups. Groups are only appended or cleared together, so a stored
    // position stays right.
    QHash<int, int> GroupPos;
    QVector<int> Ungrouped;
    QVector<int> ParentGroup; // per row: its group's position, -1 at the top level
    QVector<int> PosInParent; // per row: its place under its parent
    bool GroupView = false;
    QList<QIcon> Images;
    int IdColumn = -1;
    // Record id to the first row that has it, good only while IdIndexValid is set. Code that moves
    // rows or changes an id must clear that flag, or FindById returns a wrong row.
    mutable QHash<qint64, int> IdIndex;
    mutable bool IdIndexValid = false;

    // The group view without a single group counts as flat, so the rows then stay at the top
    // level.
    bool Grouped() const { return GroupView && !Groups.isEmpty(); }

    // Writes the row's id as text into the id column, over any text given there, and first adds
    // empty cells when the row is too short.
    void PutId(TListViewExRow &Row) const
    {
        if (IdColumn < 0)
            return;
        while (Row.Texts.size() <= IdColumn)
            Row.Texts.append(QString());
        Row.Texts[IdColumn] = QString::number(Row.Id);
    }

    // Works out every row's place again from Rows and GroupPos; a row whose GroupId names no known
    // group goes to the top level. With one group and three rows, the second outside it,
    // ParentGroup becomes 0, -1, 0 and PosInParent 0, 0, 1.
    void Rebuild()
    {
        for (Group &g : Groups)
            g.Rows.clear();
        Ungrouped.clear();
        const int n = Rows.size();
        ParentGroup.resize(n);
        PosInParent.resize(n);
        for (int i = 0; i < n; ++i) {
            const auto it = GroupPos.constFind(Rows[i].GroupId);
            if (it != GroupPos.constEnd()) {
                QVector<int> &members = Groups[*it].Rows;
                ParentGroup[i] = *it;
                PosInParent[i] = members.size();
                members.append(i);
            } else {
                ParentGroup[i] = -1;
                PosInParent[i] = Ungrouped.size();
                Ungrouped.append(i);
            }
        }
        // Row numbers may have shifted, so the id lookup is built anew at the next FindById.
        IdIndexValid = false;
    }

    // Top-level places below Groups.size() are headers, those from there on are rows without a
    // group. Any column of a header's line counts as header.
    bool IsHeader(const QModelIndex &Index) const
    {
        return Index.isValid() && Index.internalId() == 0 && Grouped()
               && Index.row() < Groups.size();
    }

    // Turns a view index into a row number, or -1 for a header, an index of another model or a
    // place that does not exist. With two groups, top-level place 3 is Ungrouped[1], and place 0
    // with internalId 2 is the first row of the second group.
    int RowOf(const QModelIndex &Index) const
    {
        if (!Index.isValid() || Index.model() != this)
            return -1;
        const int r = Index.row();
        const quintptr id = Index.internalId();
        int row = -1;
        if (!Grouped()) {
            row = id == 0 ? r : -1;
        } else if (id == 0) {
            const int u = r - Groups.size();
            row = u >= 0 && u < Ungrouped.size() ? Ungrouped[u] : -1;
        } else if (id <= quintptr(Groups.size())) {
            const QVector<int> &members = Groups[int(id - 1)].Rows;
            row = r >= 0 && r < members.size() ? members[r] : -1;
        }
        return row >= 0 && row < Rows.size() ? row : -1;
    }

    // The reverse of RowOf. Rows appended during an update can lie beyond the end of ParentGroup
    // until Rebuild runs, and such a row gets an invalid index.
    QModelIndex IndexOfRow(int Row, int Column) const
    {
        if (Row < 0 || Row >= Rows.size() || Row >= ParentGroup.size() || Column < 0
            || Column >= Columns.size())
            return QModelIndex();
        if (!Grouped())
            return createIndex(Row, Column, quintptr(0));
        const int g = ParentGroup[Row];
        if (g >= 0)
            return createIndex(PosInParent[Row], Column, quintptr(g + 1));
        return createIndex(Groups.size() + PosInParent[Row], Column, quintptr(0));
    }

    // Where a row appended now would go.
    QModelIndex ParentFor(int GroupId, int &Pos) const
    {
        if (!Grouped()) {
            Pos = Rows.size();
            return QModelIndex();
        }
        const auto it = GroupPos.constFind(GroupId);
        if (it != GroupPos.constEnd()) {
            Pos = Groups[*it].Rows.size();
            return createIndex(*it, 0, quintptr(0));
        }
        Pos = Groups.size() + Ungrouped.size();
        return QModelIndex();
    }

    void Append(TListViewExRow &&Row, bool Signal)
    {
        PutId(Row);
        const int index = Rows.size();
        const int groupId = Row.GroupId;
        // Keeps a valid lookup valid without a rebuild; when the id is already there the earlier
        // row stays the one found, as in FindById.
        if (IdIndexValid && !IdIndex.contains(Row.Id))
            IdIndex.insert(Row.Id, index);
        // During an update the row is only stored; EndUpdate gives it its place through Rebuild.
        if (!Signal) {
            Rows.append(std::move(Row));
            return;
        }
        int pos = 0;
        const QModelIndex parent = ParentFor(groupId, pos);
        // The view has to hear of the insertion before the data changes, so the place is worked
        // out first.
        beginInsertRows(parent, pos, pos);
        Rows.append(std::move(Row));
        // The place tables are kept up in the flat view too, because IndexOfRow refuses a row that
        // ParentGroup does not cover.
        const auto it = GroupPos.constFind(groupId);
        if (it != GroupPos.constEnd()) {
            ParentGroup.append(*it);
            PosInParent.append(Groups[*it].Rows.size());
            Groups[*it].Rows.append(index);
        } else {
            ParentGroup.append(-1);
            PosInParent.append(Ungrouped.size());
            Ungrouped.append(index);
        }
        endInsertRows();
    }

    // Less(a, b) on row indices; a stable sort, so equal rows keep their order.
    template <typename Less>
    void SortBy(Less RowLess, bool Signal)
    {
        // Row numbers are sorted instead of rows, so the comparison can go on reading Rows by
        // number while the sort runs.
        QVector<int> order(Rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), RowLess);
        Reorder(order, Signal);
    }

    // Puts the rows in the order given (order[i] is the row that goes to i).
    void Reorder(const QVector<int> &order, bool Signal)
    {
        const int n = Rows.size();
        QModelIndexList from;
        QVector<QPair<int, int>> saved; // row (or -1 - header) and column
        if (Signal) {
            emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
            from = persistentIndexList();
            saved.reserve(from.size());
            for (const QModelIndex &index : std::as_const(from)) {
                // An index only names a place under a parent, which is about to change, so it is
                // noted as a row number. A header is noted as a negative number: header 0 as -1,
                // header 2 as -3.
                const int row = RowOf(index);
                saved.append({row >= 0 ? row : -1 - index.row(), index.column()});
            }
        }

        QVector<TListViewExRow> sorted;
        sorted.reserve(n);
        QVector<int> newPlace(n);
        for (int i = 0; i < n; ++i) {
            // The rows are moved out, so order must name each row exactly once; a repeated number
            // would bring in an emptied row.
            sorted.append(std::move(Rows[order[i]]));
            // The reverse of order: {2, 0, 1} gives newPlace[0] = 1, meaning the row that was
            // first is now second.
            newPlace[order[i]] = i;
        }
        Rows.swap(sorted);
        // Has to come before the indexes are mapped below, as IndexOfRow reads the tables filled
        // here.
        Rebuild();

        if (Signal) {
            QModelIndexList to;
            to.reserve(saved.size());
            for (int i = 0; i < saved.size(); ++i) {
                const auto [row, column] = saved[i];
                if (row >= 0)
                    to.append(IndexOfRow(newPlace[row], column));
                else if (IsHeader(from[i]))
                    to.append(from[i]);
                else
                    to.append(QModelIndex());
            }
            // The view keeps its current item and open groups in persistent indexes; mapping them
            // makes these stay with their rows. Headers do not move in a sort and keep the index
            // they had.
            changePersistentIndexList(from, to);
            emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        }
    }

    void RowChanged(int Row, int Column)
    {
        const QModelIndex index = IndexOfRow(Row, Column);
        if (index.isValid())
            emit dataChanged(index, index);
    }

    void CaptionChanged(int Column) { emit headerDataChanged(Qt::Horizontal, Column, Column); }

    // The begin and end calls of QAbstractItemModel are protected; these wrappers let the list
    // widget bracket its own changes to the model's data.
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
    void BeginInsertColumn(int Column) { beginInsertColumns(QModelIndex(), Column, Column); }
    void EndInsertColumn() { endInsertColumns(); }
    void BeginRemoveColumn(int Column) { beginRemoveColumns(QModelIndex(), Column, Column); }
    void EndRemoveColumn() { endRemoveColumns(); }
    // Must be called while the row is still in Rows, since the place announced is the one under
    // its parent and not the row number.
    void BeginRemoveRow(int Row)
    {
        const QModelIndex index = IndexOfRow(Row, 0);
        beginRemoveRows(index.parent(), index.row(), index.row());
    }
    void EndRemoveRow() { endRemoveRows(); }

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex &parent) const override
    {
        if (row < 0 || column < 0 || column >= Columns.size())
            return QModelIndex();
        if (!parent.isValid())
            return row < rowCount(parent) ? createIndex(row, column, quintptr(0)) : QModelIndex();
        // A child carries its header's position plus one, which is all that parent() needs to find
        // the header again.
        if (IsHeader(parent) && parent.column() == 0
            && row < Groups[parent.row()].Rows.size())
            return createIndex(row, column, quintptr(parent.row() + 1));
        return QModelIndex();
    }

    // An internalId of 1 leads to header 0, 2 to header 1. The parent is given in column 0, the
    // only column under which rowCount reports children.
    QModelIndex parent(const QModelIndex &child) const override
    {
        if (!child.isValid() || child.internalId() == 0 || !Grouped()
            || child.internalId() > quintptr(Groups.size()))
            return QModelIndex();
        return createIndex(int(child.internalId() - 1), 0, quintptr(0));
    }

    int rowCount(const QModelIndex &parent) const override
    {
        if (!parent.isValid())
            return Grouped() ? Groups.size() + Ungrouped.size() : Rows.size();
        if (IsHeader(parent) && parent.column() == 0)
            return Groups[parent.row()].Rows.size();
        return 0;
    }

    int columnCount(const QModelIndex &) const override { return Columns.size(); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int column = index.column();
        if (!index.isValid() || column < 0 || column >= Columns.size())
            return QVariant();
        // A header has text in its first column only; AfterReset lets that cell span the whole
        // line.
        if (IsHeader(index)) {
            if (column != 0)
                return QVariant();
            const Group &g = Groups[index.row()];
            if (role == Qt::DisplayRole)
                return g.Subtitle.isEmpty() ? g.Header : g.Header + QStringLiteral(" - ") + g.Subtitle;
            if (role == Qt::FontRole) {
                QFont font;
                font.setBold(true);
                return font;
            }
            return QVariant();
        }
        const int r = RowOf(index);
        if (r < 0)
            return QVariant();
        const TListViewExRow &row = Rows[r];
        switch (role) {
        case Qt::DisplayRole:
            return row.Text(column);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Columns[column].Alignment | Qt::AlignVCenter);
        case Qt::DecorationRole: {
            const int image = row.CellImage(column);
            // An image number without a picture in Images shows no icon.
            if (image >= 0 && image < Images.size())
                return Images[image];
            return QVariant();
        }
        default:
            return QVariant();
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        // A header is enabled but not selectable, so a click on it selects no record.
        if (IsHeader(index))
            return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled
               | Qt::ItemNeverHasChildren;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= Columns.size())
            return QVariant();
        if (role == Qt::DisplayRole)
            return Columns[section].Caption;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Columns[section].Alignment | Qt::AlignVCenter);
        return QVariant();
    }
};

TListViewEx::TListViewEx(QWidget *parent)
    : QTreeView(parent), FModel(new TListViewExModel(this))
{
    setModel(FModel);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorting by the view itself stays off; header clicks reach ColumnClick, which orders the flat
    // list.
    setSortingEnabled(false);
    setIconSize(QSize(16, 16));
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(1); // image columns of 16 pixels and narrower
    header()->setSortIndicatorShown(true);
    // Section -1 means no arrow on any column.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    connect(header(), &QHeaderView::sectionClicked, this, &TListViewEx::ColumnClick);
    // Widths follow the rows once the current changes are over.
    FDopasowanie = new QTimer(this);
    // Starting a running timer restarts it, so a burst of changes ends in one fitting once control
    // is back in the event loop.
    FDopasowanie->setSingleShot(true);
    FDopasowanie->setInterval(0);
    connect(FDopasowanie, &QTimer::timeout, this, &TListViewEx::DopasujKolumny);
    connect(FModel, &QAbstractItemModel::modelReset, FDopasowanie, qOverload<>(&QTimer::start));
    connect(FModel, &QAbstractItemModel::layoutChanged, FDopasowanie, qOverload<>(&QTimer::start));
    connect(FModel, &QAbstractItemModel::rowsInserted, FDopasowanie, qOverload<>(&QTimer::start));
    connect(FModel, &QAbstractItemModel::rowsRemoved, FDopasowanie, qOverload<>(&QTimer::start));
    connect(FModel, &QAbstractItemModel::dataChanged, FDopasowanie, qOverload<>(&QTimer::start));
    connect(FModel, &QAbstractItemModel::headerDataChanged, FDopasowanie, qOverload<>(&QTimer::start));
    // A width the page or the user sets is the column's own from then on.
    connect(header(), &QHeaderView::sectionResized, this, [this](int Index, int, int Width) {
        // The flag is set while RozciagnijOstatnia writes widths, which keeps computed widths from
        // being recorded as the column's own.
        if (FUstawiamSzerokosci || Index < 0 || Index >= FSzerokosci.size())
            return;
        FSzerokosci[Index].Wlasna = Width;
        FSzerokosci[Index].Dopasuj = false;
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        // A group that may not be collapsed is opened again at once.
        if (FModel->IsHeader(index) && !FModel->Groups[index.row()].Collapsible)
            expand(index);
    });
}

TListViewEx::~TListViewEx() = default;

// A Width of 0 hides the column and a positive one becomes its own width; with DefaultWidth or
// AutoWidth the width follows the content. Returns the new column's index.
int TListViewEx::AddColumn(const QString &Caption, int Width, Qt::Alignment Alignment, bool Fixed)
{
    const int index = FModel->Columns.size();
    FModel->BeginInsertColumn(index);
    // Only the first column starts with a padding of 10, so numbers in it sort by value; the
    // others compare as plain texts until SetColumnPadWidth is called.
    FModel->Columns.append({Caption, Alignment, Width == AutoWidth, index == 0 ? 10 : 0});
    FModel->EndInsertColumn();
    FSzerokosci.insert(index, TSzerokoscKolumny{Width > 0 ? Width : header()->defaultSectionSize(),
                                                 Width == DefaultWidth || Width == AutoWidth, 0});
    if (Width == 0)
        setColumnHidden(index, true);
    else if (Width > 0)
        setColumnWidth(index, Width);
    SetColumnFixed(index, Fixed);
    FDopasowanie->start();
    return index;
}

void TListViewEx::RemoveColumn(int Index)
{
    if (Index < 0 || Index >= ColumnCount())
        return;
    // The removal is announced for the top level only, which does not adjust selected indexes
    // under a header, so the selection is dropped first.
    if (FModel->Grouped())
        clearSelection();
    FModel->BeginRemoveColumn(Index);
    FModel->Columns.removeAt(Index);
    if (Index < FSzerokosci.size())
        FSzerokosci.removeAt(Index);
    // Texts and cell images are stored by column number, so each row must lose its cell too or the
    // later columns would show their neighbour's content. Short rows may have no such cell.
    for (TListViewExRow &row : FModel->Rows) {
        if (Index < row.Texts.size())
            row.Texts.removeAt(Index);
        if (Index < row.CellImages.size())
            row.CellImages.removeAt(Index);
    }
    // Removing column 1 turns id column 3 into 2. Removing the id column itself leaves none, but
    // the rows keep their Id.
    if (FModel->IdColumn == Index)
        FModel->IdColumn = -1;
    else if (FModel->IdColumn > Index)
        --FModel->IdColumn;
    FModel->EndRemoveColumn();
    // The arrow stays with its column.
    if (FSortColumn == Index) {
        FSortColumn = -1;
        FSortOrder = soNone;
    } else if (FSortColumn > Index) {
        --FSortColumn;
    }
    UpdateArrows();
}

int TListViewEx::ColumnCount() const
{
    return FModel->Columns.size();
}

QString TListViewEx::ColumnCaption(int Index) const
{
    return Index >= 0 && Index < ColumnCount() ? FModel->Columns[Index].Caption : QString();
}

void TListViewEx::SetColumnCaption(int Index, const QString &Caption)
{
    if (Index < 0 || Index >= ColumnCount())
        return;
    FModel->Columns[Index].Caption = Caption;
    FModel->CaptionChanged(Index);
    UpdateArrows();
}

void TListViewEx::SetColumnFixed(int Index, bool Fixed)
{
    if (Index < 0 || Index >= ColumnCount())
        return;
    // Automatic columns take their share of the room in RozciagnijOstatnia.
    header()->setSectionResizeMode(Index, Fixed ? QHeaderView::Fixed : QHeaderView::Interactive);
}

// An index past the last column counts as none. The ids of the present rows are written into the
// column, which is then hidden; rows added later get theirs in Append.
void TListViewEx::SetIdColumn(int Index)
{
    if (Index >= ColumnCount())
        Index = -1;
    BeginUpdate();
    FModel->IdColumn = Index;
    for (TListViewExRow &row : FModel->Rows)
        FModel->PutId(row);
    EndUpdate();
    if (Index >= 0)
        setColumnHidden(Index, true);
}

int TListViewEx::IdColumn() const
{
    return FModel->IdColumn;
}

void TListViewEx::SetSmallImages(const QList<QIcon> &Images)
{
    FModel->Images = Images;
    // The model sends no signal for new images, so the repaint is asked for here.
    viewport()->update();
}

void TListViewEx::SetGroupView(bool On)
{
    if (FModel->GroupView == On)
        return;
    // Switching the view gives rows other parents, which only a reset tells the view.
    BeginUpdate();
    FModel->GroupView = On;
    EndUpdate();
}

bool TListViewEx::GroupView() const
{
    return FModel->GroupView;
}

void TListViewEx::AddGroup(int GroupId, const QString &Header, const QString &Subtitle, bool Collapsible)
{
    // The first group with an id stays; adding it again does not change its header.
    if (FModel->GroupPos.contains(GroupId))
        return;
    BeginUpdate();
    FModel->GroupPos.insert(GroupId, FModel->Groups.size());
    FModel->Groups.append({GroupId, Header, Subtitle, Collapsible, {}});
    EndUpdate();
}

int TListViewEx::GroupCount() const
{
    return FModel->Groups.size();
}

// Removes rows and groups but keeps the columns and the chosen sort column. A postponed sort is
// dropped, as nothing is left to order.
void TListViewEx::Clear()
{
    BeginUpdate();
    FModel->Rows.clear();
    FModel->Groups.clear();
    FModel->GroupPos.clear();
    FSortPending = false;
    EndUpdate();
}

// Updates may be nested; only the outermost call opens the model reset, and each call needs its
// own EndUpdate.
void TListViewEx::BeginUpdate()
{
    if (FUpdateDepth++ == 0)
        FModel->BeginReset();
}

void TListViewEx::EndUpdate()
{
    // A call without a matching BeginUpdate is ignored, and an inner one just lowers the depth.
    if (FUpdateDepth == 0 || --FUpdateDepth > 0)
        return;
    // The tables and the order are brought up to date before the reset ends, because the view
    // reads the model again from that point on.
    FModel->Rebuild();
    if (FSortPending) {
        FSortPending = false;
        SortRows();
    }
    FModel->EndReset();
    AfterReset();
}

int TListViewEx::AddRow(const QStringList &Texts, qint64 Id, int ImageIndex, int GroupId,
                        const QVariant &Data)
{
    TListViewExRow row;
    row.Texts = Texts;
    row.Id = Id;
    row.ImageIndex = ImageIndex;
    row.GroupId = GroupId;
    row.Data = Data;
    // The row goes to the end whatever the sort column, so the number returned is the last one and
    // holds until rows are moved or removed.
    FModel->Append(std::move(row), FUpdateDepth == 0);
    return FModel->Rows.size() - 1;
}

void TListViewEx::RemoveRow(int Row)
{
    if (Row < 0 || Row >= RowCount())
        return;
    // During an update the reset covers the removal. The id lookup is dropped at once, since the
    // rows after this one have moved up by one.
    if (FUpdateDepth > 0) {
        FModel->Rows.removeAt(Row);
        FModel->IdIndexValid = false;
        return;
    }
    // The order matters: the old place is read before the row goes, and the tables are rebuilt
    // before the view is told that the removal is done.
    FModel->BeginRemoveRow(Row);
    FModel->Rows.removeAt(Row);
    FModel->Rebuild();
    FModel->EndRemoveRow();
}

int TListViewEx::RowCount() const
{
    return FModel->Rows.size();
}

// A row number out of range gives an empty row, so Text, RowData and RecordId need no check of
// their own. The reference holds only until the rows change.
const TListViewExRow &TListViewEx::Row(int Row) const
{
    static const TListViewExRow None;
    return Row >= 0 && Row < RowCount() ? FModel->Rows[Row] : None;
}

QString TListViewEx::Text(int Row, int Column) const
{
    return this->Row(Row).Text(Column);
}

void TListViewEx::SetText(int Row, int Column, const QString &Text)
{
    if (Row < 0 || Row >= RowCount() || Column < 0)
        return;
    TListViewExRow &row = FModel->Rows[Row];
    while (row.Texts.size() <= Column)
        row.Texts.append(QString());
    row.Texts[Column] = Text;
    // The id column and the row's Id are kept equal; a text that is no whole number sets the Id to
    // -1.
    if (Column == FModel->IdColumn) {
        bool ok = false;
        const qint64 id = Text.toLongLong(&ok);
        row.Id = ok ? id : -1;
        FModel->IdIndexValid = false;
    }
    if (FUpdateDepth == 0)
        FModel->RowChanged(Row, Column);
    // A change in the sort column can move the row, so after this call Row may name another one.
    // During an update the sort waits for EndUpdate.
    if (FSortImmediately && FSortColumn != -1 && Column == FSortColumn) {
        if (FUpdateDepth > 0)
            FSortPending = true;
        else
            SortRows();
    }
}

void TListViewEx::SetRowImage(int Row, int ImageIndex)
{
    if (Row < 0 || Row >= RowCount())
        return;
    FModel->Rows[Row].ImageIndex = ImageIndex;
    if (FUpdateDepth == 0)
        FModel->RowChanged(Row, 0);
}

void TListViewEx::SetCellImage(int Row, int Column, int ImageIndex)
{
    if (Row < 0 || Row >= RowCount() || Column < 0)
        return;
    if (Column == 0) {
        SetRowImage(Row, ImageIndex);
        return;
    }
    QVector<int> &images = FModel->Rows[Row].CellImages;
    // Columns in between that have no image yet are filled with -1.
    if (images.size() <= Column)
        images.resize(Column + 1, -1);
    images[Column] = ImageIndex;
    if (FUpdateDepth == 0)
        FModel->RowChanged(Row, Column);
}

QVariant TListViewEx::RowData(int Row) const
{
    return this->Row(Row).Data;
}

void TListViewEx::SetRowData(int Row, const QVariant &Data)
{
    // No signal is sent, since the model does not show Data in any role.
    if (Row >= 0 && Row < RowCount())
        FModel->Rows[Row].Data = Data;
}

qint64 TListViewEx::RecordId(int Row) const
{
    return this->Row(Row).Id;
}

// The number comes from the text of the first column; an empty or other text gives -1.
int TListViewEx::Nr(int Row) const
{
    bool ok = false;
    const int nr = Text(Row, 0).toInt(&ok);
    return ok ? nr : -1;
}

// The numbers count from 1 and table places from 0: "5" gives 4, while "0" gives -1.
int TListViewEx::TableIndex(int Row) const
{
    const int nr = Nr(Row);
    return nr >= 1 ? nr - 1 : -1;
}

int TListViewEx::FindById(qint64 Id) const
{
    // Builds the lookup on the first call after it was dropped, so a run of searches costs one
    // pass over the rows. Of rows with the same id the first is kept; an unknown id gives -1.
    if (!FModel->IdIndexValid) {
        FModel->IdIndex.clear();
        FModel->IdIndex.reserve(RowCount());
        for (int i = 0; i < RowCount(); ++i) {
            if (!FModel->IdIndex.contains(FModel->Rows[i].Id))
                FModel->IdIndex.insert(FModel->Rows[i].Id, i);
        }
        FModel->IdIndexValid = true;
    }
    return FModel->IdIndex.value(Id, -1);
}

void TListViewEx::SetMultiSelect(bool On)
{
    setSelectionMode(On ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

QList<int> TListViewEx::SelectedRows() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    const QModelIndexList selected = selectionModel()->selectedRows(0);
    rows.reserve(selected.size());
    for (const QModelIndex &index : selected) {
        const int row = FModel->RowOf(index);
        if (row >= 0)
            rows.append(row);
    }
    // The selection model does not promise row order, so the numbers are sorted; SelectedRow
    // relies on this to return the topmost one.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int TListViewEx::SelectedRow() const
{
    const QList<int> rows = SelectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

int TListViewEx::SelectedCount() const
{
    return SelectedRows().size();
}

// Makes the row current and scrolls to it; without AddToSelection the earlier selection is
// cleared. A row for which IndexOfRow has no place is ignored.
void TListViewEx::SelectRow(int Row, bool AddToSelection)
{
    const QModelIndex index = FModel->IndexOfRow(Row, 0);
    if (!index.isValid() || !selectionModel())
        return;
    selectionModel()->setCurrentIndex(index, (AddToSelection ? QItemSelectionModel::Select
                                                             : QItemSelectionModel::ClearAndSelect)
                                                 | QItemSelectionModel::Rows);
    scrollTo(index);
}

int TListViewEx::RowOf(const QModelIndex &Index) const
{
    return FModel->RowOf(Index);
}

QModelIndex TListViewEx::IndexOf(int Row, int Column) const
{
    return FModel->IndexOfRow(Row, Column);
}

int TListViewEx::SortColumn() const
{
    return FSortColumn;
}

TSortOrder TListViewEx::SortOrder() const
{
    return FSortOrder;
}

bool TListViewEx::SortImmediately() const
{
    return FSortImmediately;
}

void TListViewEx::SetSortImmediately(bool On)
{
    FSortImmediately = On;
}

void TListViewEx::ColumnClick(int Index)
{
    if (Index >= 0 && Index < ColumnCount()) {
        // A handler in OnColumnClick replaces the built-in sorting altogether. Without one the
        // first click on a column sorts up, the next one down, and a third up again.
        if (OnColumnClick)
            OnColumnClick(Index);
        else
            Sort(Index, Index == FSortColumn && FSortOrder == soUp ? soDown : soUp);
    }
    // The header flips its own indicator on a click; the list's state decides.
    UpdateArrows();
}

void TListViewEx::Sort(int Column, TSortOrder Order)
{
    // A column out of range or soNone only forgets the sorting; the rows stay in the order they
    // have.
    if (Column < 0 || Column >= ColumnCount() || Order == soNone) {
        FSortColumn = -1;
        FSortOrder = soNone;
        UpdateArrows();
        return;
    }
    FSortColumn = Column;
    FSortOrder = Order;
    UpdateArrows();
    SortRows();
}

int TListViewEx::DefaultCompare(const TListViewExRow &Item1, const TListViewExRow &Item2,
                                int Column) const
{
    return ComparePadLSpace(Item1.Text(Column), Item2.Text(Column), ColumnPadWidth(Column),
                            Qt::CaseInsensitive);
}

// A negative width becomes 0. The rows are not sorted again here, so a new width takes effect at
// the next sort.
void TListViewEx::SetColumnPadWidth(int Column, int Width)
{
    if (Column >= 0 && Column < ColumnCount())
        FModel->Columns[Column].PadWidth = std::max(0, Width);
}

int TListViewEx::ColumnPadWidth(int Column) const
{
    return Column >= 0 && Column < ColumnCount() ? FModel->Columns[Column].PadWidth : 0;
}

void TListViewEx::SortRows()
{
    if (FSortColumn < 0 || FSortOrder == soNone)
        return;
    const int column = FSortColumn;
    const bool down = FSortOrder == soDown;
    const bool signal = FUpdateDepth == 0;
    const QVector<TListViewExRow> &rows = FModel->Rows;
    // Descending compares the second row with the first, as the page's compare
    // is written for ascending order.
    if (OnCompare) {
        // The copy keeps the comparison alive should OnCompare be replaced while the sort runs.
        const TCompare compare = OnCompare;
        FModel->SortBy(
            [&](int a, int b) {
                return down ? compare(rows[b], rows[a], column) < 0
                            : compare(rows[a], rows[b], column) < 0;
            },
            signal);
        return;
    }
    // Each text padded and folded once, into one buffer, makes every
    // comparison an exact one of UTF-16 units; the sort moves small records
    // that carry their key's place, so it reads no row.
    const int width = ColumnPadWidth(column);
    QString keys;
    keys.reserve(qsizetype(rows.size()) * std::max(width, 16));
    struct Key {
        qsizetype Start;
        int Length;
        int Row;
    };
    std::vector<Key> order;
    order.reserve(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const QString &text = rows[r].Text(column);
        const qsizetype start = keys.size();
        // With a width of 10 the text "42" gets eight spaces in front, making a key of 10 units;
        // longer texts are taken whole.
        if (text.size() < width)
            keys.resize(start + width - text.size(), QLatin1Char(' '));
        AppendFolded(keys, text);
        // The key's place is kept as an offset because the buffer may move in memory while it
        // grows.
        order.push_back({start, int(keys.size() - start), r});
    }
    // The view is taken only now that the last key is in the buffer and its memory no longer
    // moves.
    const std::u16string_view all(reinterpret_cast<const char16_t *>(keys.utf16()), keys.size());
    const auto less = [&all](const Key &a, const Key &b) {
        return all.substr(a.Start, a.Length) < all.substr(b.Start, b.Length);
    };
    // Swapping the arguments, unlike turning the finished order round, keeps equal rows in the
    // order they had.
    if (down)
        std::stable_sort(order.begin(), order.end(), [&less](const Key &a, const Key &b) { return less(b, a); });
    else
        std::stable_sort(order.begin(), order.end(), less);
    QVector<int> rowOrder(order.size());
    for (qsizetype i = 0; i < qsizetype(order.size()); ++i)
        rowOrder[i] = order[i].Row;
    FModel->Reorder(rowOrder, signal);
}

void TListViewEx::UpdateArrows()
{
    if (FSortColumn < 0 || FSortOrder == soNone)
        header()->setSortIndicator(-1, Qt::AscendingOrder);
    else
        header()->setSortIndicator(FSortColumn, FSortOrder == soUp ? Qt::AscendingOrder
                                                                   : Qt::DescendingOrder);
}

void TListViewEx::DopasujKolumny()
{
    // A direct call, such as the one from showEvent, also does the work of a waiting timer.
    FDopasowanie->stop();
    // No column grows past the list's width by its content alone.
    const int naj = std::max(240, viewport()->width());
    for (int i = 0; i < FSzerokosci.size() && i < ColumnCount(); ++i) {
        TSzerokoscKolumny &k = FSzerokosci[i];
        // Hidden columns take no room and fixed ones keep their width, so neither is measured.
        if (isColumnHidden(i) || header()->sectionResizeMode(i) == QHeaderView::Fixed)
            continue;
        // The caption with the sort arrow, and the texts of the rows.
        const int naglowek = header()->fontMetrics().horizontalAdvance(ColumnCaption(i))
                             + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header())
                             + style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header());
        const int tekst = std::max(naglowek, sizeHintForColumn(i));
        // The fitted width lies between 24 and naj: content of 10 pixels gives 24, and content of
        // 900 in a list 600 wide gives 600.
        k.Dopasowana = std::min(std::max(tekst, 24), naj);
    }
    RozciagnijOstatnia();
}

void TListViewEx::RozciagnijOstatnia()
{
    // Each visible column at its own or its content's width; the room left first
    // widens the columns whose own width cuts their content, then goes to the
    // automatic columns in equal shares, or without one to the last column.
    QVector<int> szerokosci(FSzerokosci.size(), 0);
    QList<int> automatyczne;
    int ostatnia = -1;
    int suma = 0;
    for (int i = 0; i < FSzerokosci.size() && i < ColumnCount(); ++i) {
        if (isColumnHidden(i))
            continue;
        const TSzerokoscKolumny &k = FSzerokosci[i];
        szerokosci[i] = k.Dopasuj && k.Dopasowana > 0 ? k.Dopasowana : k.Wlasna;
        suma += szerokosci[i];
        // A fixed column counts in the sum but gets no share of the free room.
        if (header()->sectionResizeMode(i) != QHeaderView::Fixed) {
            ostatnia = i;
            if (FModel->Columns[i].Auto)
                automatyczne << i;
        }
    }
    // Below zero when the columns are wider than the list; both steps that follow are then skipped
    // and no column is narrowed.
    int wolne = viewport()->width() - suma;
    for (int i = 0; i < szerokosci.size() && wolne > 0; ++i) {
        const TSzerokoscKolumny &k = FSzerokosci[i];
        // Served from left to right until the room runs out, each column getting no more than its
        // content needs.
        if (szerokosci[i] > 0 && !k.Dopasuj && header()->sectionResizeMode(i) != QHeaderView::Fixed
            && k.Dopasowana > szerokosci[i]) {
            const int dodatek = std::min(wolne, k.Dopasowana - szerokosci[i]);
            szerokosci[i] += dodatek;
            wolne -= dodatek;
        }
    }
    if (wolne > 0) {
        if (!automatyczne.isEmpty()) {
            // The remainder goes pixel by pixel to the first columns: 10 pixels over three columns
            // are shared as 4, 3 and 3.
            for (int n = 0; n < automatyczne.size(); ++n)
                szerokosci[automatyczne[n]] += wolne / automatyczne.size() + (n < wolne % automatyczne.size() ? 1 : 0);
        } else if (ostatnia >= 0) {
            szerokosci[ostatnia] += wolne;
        }
    }
    // Tells the sectionResized handler that these widths are computed ones; otherwise the columns
    // would stop following their content.
    FUstawiamSzerokosci = true;
    // Hidden columns still have 0 here and are passed over.
    for (int i = 0; i < szerokosci.size(); ++i)
        if (szerokosci[i] > 0 && columnWidth(i) != szerokosci[i])
            setColumnWidth(i, szerokosci[i]);
    FUstawiamSzerokosci = false;
}

void TListViewEx::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    // Only the room is shared out again; the content widths from the last fitting are used as they
    // are.
    RozciagnijOstatnia();
}

void TListViewEx::showEvent(QShowEvent *event)
{
    QTreeView::showEvent(event);
    // Widths fitted before the list was shown may rest on a viewport that did not have its real
    // size yet.
    DopasujKolumny();
}

// A reset makes the tree view forget its spanned lines and open groups, so both are set again
// here; groups the user had closed are open after an update.
void TListViewEx::AfterReset()
{
    const bool grouped = FModel->Grouped();
    setRootIsDecorated(grouped);
    if (!grouped)
        return;
    for (int g = 0; g < FModel->Groups.size(); ++g)
        setFirstColumnSpanned(g, QModelIndex(), true);
    expandAll();
}
