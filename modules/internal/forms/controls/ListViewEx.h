#pragma once
// The sortable report list of the list pages. Rows are texts held by a light
// model, not one widget item per cell, so tens of thousands of rows fill and
// sort at once. Column 0 carries the caption (on most pages "Nr", the record's
// position in its table counted from 1); the record id sits in a hidden column.

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTreeView>
#include <QVariant>
#include <QVector>

class QTimer;

#include <functional>

class TListViewExModel;

// soUp is ascending and shows the header's ascending arrow, soDown descending.
enum TSortOrder { soNone, soUp, soDown };

// strStr right-aligned in a field of intLen characters (spaces in front); a
// longer text is returned unchanged. Numbers padded alike compare by value.
QString PadLSpace(const QString &strStr, int intLen);

// The sign of comparing PadLSpace(a, len) with PadLSpace(b, len), without
// building either text.
int ComparePadLSpace(QStringView a, QStringView b, int len,
                     Qt::CaseSensitivity cs = Qt::CaseInsensitive);

// One row: a text per column (Texts[0] is the caption), the record id, the
// row's image, its group and whatever the page binds to it.
struct TListViewExRow {
    QStringList Texts;
    qint64 Id = -1;
    int ImageIndex = -1;      // in the list's image list; -1 none
    int GroupId = -1;         // id given to AddGroup; -1 none
    QVariant Data;
    QVector<int> CellImages;  // image per column (column 0 uses ImageIndex); empty = none

    // The text of a column; empty past the last one.
    const QString &Text(int Column) const;
    int CellImage(int Column) const;
};

class TListViewEx : public QTreeView {
    Q_OBJECT
public:
    // Compares two rows by the given column in ascending order (< 0, 0, > 0);
    // the list itself reverses the comparison for soDown.
    using TCompare = std::function<int(const TListViewExRow &Item1,
                                       const TListViewExRow &Item2, int Column)>;
    // The page's column-click handler. It decides the direction and calls Sort;
    // without one, a click on the sorted column flips up to down and any other
    // click sorts up.
    using TColumnClick = std::function<void(int Column)>;

    // DefaultWidth: the column fits its content (and its caption) until the page
    // or the user gives it a width. Whatever the widths, the last visible column
    // reaches the list's right edge when no AutoWidth column takes the room.
    enum ColumnWidth { DefaultWidth = -1, AutoWidth = -2 };

    explicit TListViewEx(QWidget *parent = nullptr);
    ~TListViewEx() override;

    TCompare OnCompare;
    TColumnClick OnColumnClick;

    // Columns. Width: pixels, 0 (hidden), DefaultWidth or AutoWidth (the
    // automatic columns share the width that the others leave). A fixed column
    // cannot be resized by the user.
    int AddColumn(const QString &Caption, int Width = DefaultWidth,
                  Qt::Alignment Alignment = Qt::AlignLeft, bool Fixed = false);
    void RemoveColumn(int Index);
    int ColumnCount() const;
    QString ColumnCaption(int Index) const;
    void SetColumnCaption(int Index, const QString &Caption);
    void SetColumnFixed(int Index, bool Fixed);
    // The hidden column that shows each row's record id; -1 for none.
    void SetIdColumn(int Index);
    int IdColumn() const;

    void SetSmallImages(const QList<QIcon> &Images);

    // Groups: shown as collapsible headers while the group view is on; rows
    // keep one order over all groups and show in it within their group. Rows
    // whose group does not exist show after the groups.
    void SetGroupView(bool On);
    bool GroupView() const;
    void AddGroup(int GroupId, const QString &Header, const QString &Subtitle = QString(),
                  bool Collapsible = true);
    int GroupCount() const;

    // Rows. A row's index is its place in the list's order, which sorting
    // changes. Clear removes every row and every group; the columns and the
    // sort column and order stay. Between BeginUpdate and EndUpdate (nested)
    // the view is not told row by row.
    void Clear();
    void BeginUpdate();
    void EndUpdate();
    // Texts by column index; with an id column its text is the id. Returns the
    // new row's index.
    int AddRow(const QStringList &Texts, qint64 Id = -1, int ImageIndex = -1, int GroupId = -1,
               const QVariant &Data = QVariant());
    void RemoveRow(int Row);
    int RowCount() const;
    const TListViewExRow &Row(int Row) const;
    QString Text(int Row, int Column) const;
    // Re-sorts at once when Column is the sorted column and SortImmediately.
    void SetText(int Row, int Column, const QString &Text);
    void SetRowImage(int Row, int ImageIndex);
    void SetCellImage(int Row, int Column, int ImageIndex);
    QVariant RowData(int Row) const;
    void SetRowData(int Row, const QVariant &Data);
    qint64 RecordId(int Row) const;
    // The caption as a number; -1 when it is not one.
    int Nr(int Row) const;
    // Nr - 1: the record's index in its table, whatever the row's place; -1 without one.
    int TableIndex(int Row) const;
    // The first row with that record id; -1 when none.
    int FindById(qint64 Id) const;

    // Selection (whole rows).
    void SetMultiSelect(bool On);
    // The first selected row in row order; -1 when none.
    int SelectedRow() const;
    QList<int> SelectedRows() const;
    int SelectedCount() const;
    // Selects the row (alone unless AddToSelection), makes it current and scrolls to it.
    void SelectRow(int Row, bool AddToSelection = false);
    // The row of a view index (-1 for a group header or no index), and back.
    int RowOf(const QModelIndex &Index) const;
    QModelIndex IndexOf(int Row, int Column = 0) const;

    // Sorting. SortColumn -1 and soNone until the first sort.
    int SortColumn() const;
    TSortOrder SortOrder() const;
    bool SortImmediately() const;
    void SetSortImmediately(bool On);
    // Behaves as a click on the header of column Index.
    void ColumnClick(int Index);
    // Sorts by Column in Order and shows the arrow there; soNone or a column
    // that does not exist leaves the rows and clears the sort and the arrow.
    void Sort(int Column, TSortOrder Order);
    // The list's own compare, used without OnCompare: the texts of the column
    // right-aligned to its pad width (PadLSpace), ignoring letter case.
    int DefaultCompare(const TListViewExRow &Item1, const TListViewExRow &Item2, int Column) const;
    // Pad width of a column for the list's own compare: 10 for column 0, 0
    // (compared as they are) for the others unless set, e.g. for numbers.
    void SetColumnPadWidth(int Column, int Width);
    int ColumnPadWidth(int Column) const;

private:
    void SortRows();
    void UpdateArrows();
    void AfterReset();

    TListViewExModel *FModel;
    int FSortColumn = -1;
    TSortOrder FSortOrder = soNone;
    bool FSortImmediately = true;
    int FUpdateDepth = 0;
    bool FSortPending = false;

    // Column widths: each column's own width (given, or set by the page or the
    // user), whether it fits its content, and that content's width.
    struct TSzerokoscKolumny {
        int Wlasna = 0;
        bool Dopasuj = false;
        int Dopasowana = 0;
    };
    void DopasujKolumny();
    void RozciagnijOstatnia();
    QVector<TSzerokoscKolumny> FSzerokosci;
    QTimer *FDopasowanie = nullptr;
    bool FUstawiamSzerokosci = false;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
