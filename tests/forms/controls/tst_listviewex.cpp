/*
 * Drives a sortable list widget through its public calls and through real header clicks, and
 * checks that row order, sort state and header arrow agree. Most tests build their own list, add
 * columns before rows, sort it with ColumnClick or Sort, and read the result back from the top row
 * down. Table-driven tests come as pairs: a slot ending in _data declares the inputs and expected
 * values, and the slot of the same name fetches them once per table row. Page callbacks are set in
 * some tests, to show which decisions move from the list to the page. The last test checks the
 * padding functions that other tests use as their yardstick for order.
 */
#include "ListViewEx.h"

#include <QHeaderView>
#include <QTest>

namespace {

// Walks the list's current row indices, so after a sort the texts come back in sorted order, not
// in the order the rows were added.
QStringList ColumnTexts(const TListViewEx &List, int Column)
{
    QStringList texts;
    for (int r = 0; r < List.RowCount(); ++r)
        texts.append(List.Text(r, Column));
    return texts;
}

// Rows of Nr and one text column, in the given order.
void Fill(TListViewEx &List, const QStringList &Nr, const QStringList &Names)
{
    List.BeginUpdate();
    List.Clear();
    // Names.value(i) gives an empty string past the end, so a test that only cares about Nr may
    // pass an empty Names list.
    for (int i = 0; i < Nr.size(); ++i)
        List.AddRow({Nr[i], Names.value(i)});
    List.EndUpdate();
}

// The header shows the arrow of the list's own state and nowhere else.
void CheckArrow(const TListViewEx &List)
{
    // A failing QCOMPARE returns from this helper only; the test is marked as failed, but its
    // caller carries on with the next statement.
    const QHeaderView *header = List.header();
    // With no sort there is no section to mark, so the indicator's direction is left unchecked.
    if (List.SortOrder() == soNone) {
        QCOMPARE(header->sortIndicatorSection(), -1);
        return;
    }
    QCOMPARE(header->sortIndicatorSection(), List.SortColumn());
    QCOMPARE(header->sortIndicatorOrder(),
             List.SortOrder() == soUp ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// Source data for nrAndIdAfterSorting. Id is handed over as the row's record id and the two texts
// as cells; the position in the table gives the Nr, as index + 1.
struct Record {
    qint64 Id;
    QString Name;
    QString Note;
};

} // namespace

// Has no data members, so nothing carries over from one test to the next.
class tst_ListViewEx : public QObject {
    Q_OBJECT
private slots:
    void startsUnsorted()
    {
        // The sort state is read before any column exists, the arrow after the first is added:
        // adding a column must not bring up an arrow.
        TListViewEx list;
        QCOMPARE(list.SortColumn(), -1);
        QCOMPARE(list.SortOrder(), soNone);
        QVERIFY(list.SortImmediately());
        list.AddColumn(QStringLiteral("Nr"));
        CheckArrow(list);
    }

    void headerClicks_data()
    {
        QTest::addColumn<QStringList>("nr");
        QTest::addColumn<QStringList>("names");
        // Column indices to click, in turn. expectedNr is column 0 from top to bottom after the
        // last click; column and order are the sort state then, with the order held as an int.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("byLength");
        QTest::addColumn<QStringList>("expectedNr");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");

        // Sorted as plain text these would come out 1, 10, 100, 2, 9, so the expected 1, 2, 9, 10,
        // 100 can only come from comparing padded texts.
        const QStringList five{"10", "9", "2", "1", "100"};
        const QStringList abcde{"a", "b", "c", "d", "e"};
        QTest::newRow("Nr sorts by value") << five << abcde << QList<int>{0} << false
                                           << QStringList{"1", "2", "9", "10", "100"} << 0 << int(soUp);
        QTest::newRow("same header again goes down")
            << five << abcde << QList<int>{0, 0} << false
            << QStringList{"100", "10", "9", "2", "1"} << 0 << int(soDown);
        QTest::newRow("third click goes up") << five << abcde << QList<int>{0, 0, 0} << false
                                             << QStringList{"1", "2", "9", "10", "100"} << 0 << int(soUp);
        // Padded to ten, "b" gets nine spaces, "Ab" eight and "AB12" six. A space sorts before a
        // letter, so the shorter text comes first, whatever its letters.
        QTest::newRow("column 0 is text right-aligned, not a number")
            << QStringList{"AB12", "b", "Ab"} << QStringList{} << QList<int>{0} << false
            << QStringList{"b", "Ab", "AB12"} << 0 << int(soUp);
        // The eleven characters are neither padded nor cut. The other two start with a space after
        // padding, so they sort before the leading "1" of the long one.
        QTest::newRow("longer than ten stays as it is")
            << QStringList{"12345678901", "2", "123456789"} << QStringList{} << QList<int>{0}
            << false << QStringList{"2", "123456789", "12345678901"} << 0 << int(soUp);
        QTest::newRow("other column ignores case")
            << QStringList{"1", "2", "3"} << QStringList{"b", "A", "c"} << QList<int>{1} << false
            << QStringList{"2", "1", "3"} << 1 << int(soUp);
        // Without padding the first character decides: "10" and "100" start with 1 and come before
        // "9", which gives rows 2, 3, 1.
        QTest::newRow("other column numbers compare as text")
            << QStringList{"1", "2", "3"} << QStringList{"9", "10", "100"} << QList<int>{1} << false
            << QStringList{"2", "3", "1"} << 1 << int(soUp);
        // The two clicks on column 1 leave it going down. A click on column 0 must start again
        // with up rather than flip that direction.
        QTest::newRow("another header starts up")
            << QStringList{"3", "1", "2"} << QStringList{"b", "A", "c"} << QList<int>{1, 1, 0}
            << false << QStringList{"1", "2", "3"} << 0 << int(soUp);
        QTest::newRow("equal rows keep their order up")
            << QStringList{"1", "2", "3"} << QStringList{"x", "a", "X"} << QList<int>{1} << false
            << QStringList{"2", "1", "3"} << 1 << int(soUp);
        // "x" and "X" are equal, so 1 stays before 3 when going down too. Turning the upward
        // result 2, 1, 3 round would give 3, 1, 2, which is wrong: the comparison is reversed, not
        // the list.
        QTest::newRow("equal rows keep their order down")
            << QStringList{"1", "2", "3"} << QStringList{"x", "a", "X"} << QList<int>{1, 1} << false
            << QStringList{"1", "3", "2"} << 1 << int(soDown);
        QTest::newRow("page compare up")
            << QStringList{"1", "2", "3"} << QStringList{"ccc", "a", "bb"} << QList<int>{1} << true
            << QStringList{"2", "3", "1"} << 1 << int(soUp);
        QTest::newRow("page compare down")
            << QStringList{"1", "2", "3"} << QStringList{"ccc", "a", "bb"} << QList<int>{1, 1} << true
            << QStringList{"1", "3", "2"} << 1 << int(soDown);
        // Column 5 does not exist in a list of two, so both the rows and the unsorted state must
        // stay as they were.
        QTest::newRow("click past the last column does nothing")
            << QStringList{"2", "1"} << QStringList{} << QList<int>{5} << false
            << QStringList{"2", "1"} << -1 << int(soNone);
    }
    void headerClicks()
    {
        QFETCH(QStringList, nr);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, clicks);
        QFETCH(bool, byLength);
        QFETCH(QStringList, expectedNr);
        QFETCH(int, column);
        QFETCH(int, order);

        TListViewEx list;
        list.AddColumn(QStringLiteral("Nr"));
        list.AddColumn(QStringLiteral("Nazwa"));
        if (byLength) {
            // The callback is not told the direction and returns the upward result: "ccc" against
            // "a" gives 3 - 1 = 2. The "page compare down" row holds only if the list turns the
            // sign itself.
            list.OnCompare = [](const TListViewExRow &a, const TListViewExRow &b, int c) {
                return int(a.Text(c).size() - b.Text(c).size());
            };
        }
        // The rows go in before the first click, so the clicks do the sorting and the given order
        // is the starting point for equal rows.
        Fill(list, nr, names);
        for (int c : clicks)
            list.ColumnClick(c);
        QCOMPARE(ColumnTexts(list, 0), expectedNr);
        QCOMPARE(list.SortColumn(), column);
        QCOMPARE(int(list.SortOrder()), order);
        CheckArrow(list);
    }

    // The page's convention: the direction flips at every click whatever the
    // column, and a refill re-sorts with two clicks. The arrow shows the
    // direction the rows are in.
    // Sorting folds the texts once; the order is that of a case-insensitive
    // comparison of the (padded) texts.
    void ownCompareOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("padWidth");
        // Ignoring case, the first three letters agree and ź (U+017A) lies beyond k, so a sorts
        // after b. The order is by code point, not by the Polish alphabet.
        QTest::newRow("Polish letters") << "łódź" << "ŁÓDKA" << 0;
        QTest::newRow("Polish against ASCII") << "Ćma" << "cma" << 0;
        QTest::newRow("same letters other case") << "ŻÓŁW" << "żółw" << 0;
        QTest::newRow("Greek final sigma") << "ΣΑ" << "ςα" << 0;
        // Full case folding turns ß into "ss", which a letter-by-letter comparison need not do.
        // The expected value comes from ComparePadLSpace, so a sort on folded texts has to agree
        // with it.
        QTest::newRow("sharp s") << "ß" << "SS" << 0;
        // The two first characters are the cases of one letter, each stored as a surrogate pair.
        // Folded as whole characters they are equal and x against a decides, so a sorts after b;
        // comparing the raw halves would give the opposite.
        QTest::newRow("outside the basic plane") << QStringLiteral("\U00010400x")
                                                 << QStringLiteral("\U00010428a") << 0;
        // Padded, "9" has nine leading spaces against eight for "10" and sorts first; in the next
        // row, with width 0, "9" sorts after "10".
        QTest::newRow("numbers padded") << "9" << "10" << 10;
        QTest::newRow("numbers not padded") << "9" << "10" << 0;
        QTest::newRow("padded letters") << "Ab" << "aB12" << 10;
    }
    void ownCompareOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, padWidth);
        // The yardstick is the free function rather than a written constant, so the list's sort is
        // held to the same result by a second route.
        const int expected = ComparePadLSpace(a, b, padWidth, Qt::CaseInsensitive);
        TListViewEx list;
        list.AddColumn(QStringLiteral("Nr"));
        list.AddColumn(QStringLiteral("Nazwa"));
        list.SetColumnPadWidth(1, padWidth);
        // Column 0 has a pad width of 10 without being given one; only column 1 takes the width
        // from the table.
        QCOMPARE(list.ColumnPadWidth(0), 10);
        for (TSortOrder order : {soUp, soDown}) {
            // Filling again puts a above b before each pass. Without it the second sort would
            // start from the first one's result, and equal texts would be measured from the wrong
            // order.
            list.Clear();
            list.AddRow({"1", a});
            list.AddRow({"2", b});
            list.Sort(1, order);
            // DefaultCompare gives the upward result whatever way the list is sorted, so it is
            // negated for soDown before checking that the top row does not belong below the next.
            QCOMPARE(list.DefaultCompare(list.Row(0), list.Row(1), 1) * (order == soUp ? 1 : -1) <= 0,
                     true);
            // Equal texts keep their order; otherwise the comparison decides.
            const bool swapped = expected != 0 && (order == soUp) == (expected > 0);
            // With a after b (expected > 0), soUp swaps the rows and "2" is on top, while soDown
            // leaves "1" there. With expected 0 neither direction swaps.
            QCOMPARE(list.Text(0, 0), swapped ? QStringLiteral("2") : QStringLiteral("1"));
        }
    }

    void pageDecidesDirection()
    {
        TListViewEx list;
        list.AddColumn(QStringLiteral("Nr"));
        list.AddColumn(QStringLiteral("Nazwa"));
        list.AddColumn(QStringLiteral("Opis"));
        // Starts false because the handler flips it before sorting, so the first click sorts up.
        bool SortType = false;
        int ColumnToSort = 0;
        int sorts = 0;
        // Once this is set the page chooses the direction and the list's own rule, up at each new
        // header, no longer applies. The list learns column and direction only through Sort.
        list.OnColumnClick = [&](int Column) {
            SortType = !SortType;
            ColumnToSort = Column;
            list.Sort(Column, SortType ? soUp : soDown);
        };
        // Counts the calls and passes them on to the list's own comparison, so the order is
        // unchanged while the test can tell that the callback was used.
        list.OnCompare = [&](const TListViewExRow &a, const TListViewExRow &b, int c) {
            ++sorts;
            return list.DefaultCompare(a, b, c);
        };
        const auto fill = [&] {
            list.BeginUpdate();
            list.Clear();
            list.AddRow({"1", "b", "y"});
            list.AddRow({"2", "a", "z"});
            list.AddRow({"3", "c", "x"});
            list.EndUpdate();
        };
        fill();

        list.ColumnClick(1);
        QCOMPARE(ColumnTexts(list, 1), (QStringList{"a", "b", "c"}));
        QCOMPARE(list.SortOrder(), soUp);
        CheckArrow(list);

        sorts = 0;
        // The second click flips SortType back to false, so column 2 is sorted down although it
        // was not the sorted column before. The list's own rule would have started it up.
        list.ColumnClick(2);
        QVERIFY(sorts > 0);
        QCOMPARE(ColumnTexts(list, 2), (QStringList{"z", "y", "x"}));
        QCOMPARE(list.SortColumn(), 2);
        QCOMPARE(list.SortOrder(), soDown);
        CheckArrow(list);

        fill();
        // Two clicks take SortType from false to true and back to false, so the new rows end in
        // the direction shown before the refill. A single click would leave them going up.
        list.ColumnClick(ColumnToSort);
        list.ColumnClick(ColumnToSort);
        QCOMPARE(ColumnTexts(list, 2), (QStringList{"z", "y", "x"}));
        QCOMPARE(list.SortOrder(), soDown);
        CheckArrow(list);
    }

    void mouseOnHeader_data()
    {
        QTest::addColumn<bool>("pageSorts");
        QTest::addColumn<int>("orderAfterFirst");
        QTest::addColumn<int>("orderAfterSecond");
        QTest::newRow("list's own rule") << true << int(soUp) << int(soDown);
        // A page handler that does not call Sort leaves the list unsorted, so no arrow may appear
        // after either click.
        QTest::newRow("page that does not sort") << false << int(soNone) << int(soNone);
    }
    void mouseOnHeader()
    {
        QFETCH(bool, pageSorts);
        QFETCH(int, orderAfterFirst);
        QFETCH(int, orderAfterSecond);

        TListViewEx list;
        list.AddColumn(QStringLiteral("Nr"), 80);
        list.AddColumn(QStringLiteral("Nazwa"), 80);
        Fill(list, {"2", "10", "1"}, {});
        int clicked = -1;
        // Setting the handler takes sorting away from the list; this one only notes which column
        // was clicked.
        if (!pageSorts)
            list.OnColumnClick = [&](int Column) { clicked = Column; };
        list.resize(300, 200);
        list.show();
        // The window has to be on screen first, so that the header has its real geometry when the
        // click position is worked out.
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        QHeaderView *header = list.header();
        // 40 pixels in is well inside a column asked to be 80 wide and clear of its edges, where a
        // press would start a resize instead of a click.
        const QPoint onNr(header->sectionViewportPosition(0) + 40, header->height() / 2);
        // The click goes to the viewport because a header view, like other scroll areas, gets its
        // mouse events there.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onNr);
        QCOMPARE(int(list.SortOrder()), orderAfterFirst);
        CheckArrow(list);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onNr);
        QCOMPARE(int(list.SortOrder()), orderAfterSecond);
        CheckArrow(list);
        if (pageSorts)
            QCOMPARE(ColumnTexts(list, 0), (QStringList{"10", "2", "1"}));
        else
            QCOMPARE(clicked, 0);
    }

    void nrAndIdAfterSorting_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::newRow("Nr down") << 0 << int(soDown);
        QTest::newRow("name up") << 2 << int(soUp);
        QTest::newRow("name down") << 2 << int(soDown);
        QTest::newRow("note up") << 3 << int(soUp);
    }
    void nrAndIdAfterSorting()
    {
        QFETCH(int, column);
        QFETCH(int, order);

        // Eleven records take Nr to two digits, so sorting it down must give 11, 10, 9 and so on,
        // where plain text order would put 9 first. The ids follow no order, so they cannot be
        // mistaken for a position.
        const QList<Record> table{{11, "Zeta", "b"}, {5, "alfa", "d"}, {42, "Beta", "a"},
                                  {7, "gamma", "c"}, {3, "delta", "e"}, {90, "Eta", "f"},
                                  {8, "theta", "g"}, {61, "iota", "h"}, {12, "kappa", "i"},
                                  {4, "lambda", "j"}, {77, "mi", "k"}};
        TListViewEx list;
        list.SetMultiSelect(true);
        list.AddColumn(QStringLiteral("Nr"));
        list.AddColumn(QStringLiteral("IdObject"));
        list.AddColumn(QStringLiteral("Nazwa"));
        list.AddColumn(QStringLiteral("Opis"));
        // Makes column 1 show the record id. The rows below pass an empty text for it, yet the
        // cell later reads as the id and the column is hidden.
        list.SetIdColumn(1);
        list.BeginUpdate();
        for (int i = 0; i < table.size(); ++i)
            list.AddRow({QString::number(i + 1), QString(), table[i].Name, table[i].Note}, table[i].Id);
        list.EndUpdate();
        // These are the records with ids 42 and 4; the second call adds to the selection instead
        // of replacing it. Both must still be selected after the sort, wherever their rows end up.
        list.SelectRow(2);
        list.SelectRow(9, true);

        list.Sort(column, TSortOrder(order));

        QVERIFY(list.isColumnHidden(1));
        QStringList sorted = ColumnTexts(list, column);
        QStringList expected = sorted;
        // Sorts a copy of the result by the same rule: rows already in order come through a stable
        // sort unchanged, so a difference means the list was out of order. Whether the texts still
        // belong to their records is checked in the loop below.
        std::stable_sort(expected.begin(), expected.end(), [&](const QString &a, const QString &b) {
            const int c = column == 0 ? ComparePadLSpace(a, b, 10)
                                      : QString::compare(a, b, Qt::CaseInsensitive);
            return order == soUp ? c < 0 : c > 0;
        });
        QCOMPARE(sorted, expected);
        for (int r = 0; r < list.RowCount(); ++r) {
            // TableIndex leads from a sorted row back to the source record. With names going down,
            // "Zeta" is on top and must still give index 0 and Nr 1.
            const int index = list.TableIndex(r);
            QVERIFY(index >= 0 && index < table.size());
            QCOMPARE(list.Nr(r), index + 1);
            QCOMPARE(list.Text(r, 2), table[index].Name);
            QCOMPARE(list.Text(r, 3), table[index].Note);
            QCOMPARE(list.RecordId(r), table[index].Id);
            QCOMPARE(list.Text(r, 1), QString::number(table[index].Id));
            // The lookup must give the row where the record is now, not where it was added.
            QCOMPARE(list.FindById(table[index].Id), r);
        }
        QList<qint64> selectedIds;
        for (int r : list.SelectedRows())
            selectedIds.append(list.RecordId(r));
        // The rows come back in list order, which differs per sort, so the ids are sorted before
        // they are compared.
        std::sort(selectedIds.begin(), selectedIds.end());
        QCOMPARE(selectedIds, (QList<qint64>{4, 42}));
        QCOMPARE(list.FindById(1000), -1);
    }

    void changedTextResorts_data()
    {
        QTest::addColumn<bool>("immediately");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("inUpdate");
        QTest::addColumn<QStringList>("expectedNames");
        // The list is sorted up as b, c, d. Turning b into "z" makes it c, d, z if the list sorts
        // again, and z, c, d if it stays put.
        QTest::newRow("sorted column, at once")
            << true << 1 << false << QStringList{"c", "d", "z"};
        QTest::newRow("sorted column, inside an update")
            << true << 1 << true << QStringList{"c", "d", "z"};
        QTest::newRow("sort immediately off") << false << 1 << false << QStringList{"z", "c", "d"};
        // Column 2 is not the sorted one, so changing its text must leave the names in place.
        QTest::newRow("another column") << true << 2 << false << QStringList{"b", "c", "d"};
    }
    void changedTextResorts()
    {
        QFETCH(bool, immediately);
        QFETCH(int, column);
        QFETCH(bool, inUpdate);
        QFETCH(QStringList, expectedNames);

        TListViewEx list;
        list.AddColumn(QStringLiteral("Nr"));
        list.AddColumn(QStringLiteral("Nazwa"));
        list.AddColumn(QStringLiteral("Opis"));
        Fill(list, {"1", "2", "3"}, {"b", "c", "d"});
        list.ColumnClick(1);
        // Comes after the click, which has already sorted the rows; the setting therefore matters
        // only for the text change that follows.
        list.SetSortImmediately(immediately);
        if (inUpdate)
            list.BeginUpdate();
        // Row 0 is the one holding "b" after the sort. Inside an update the result is looked at
        // only once EndUpdate has run.
        list.SetText(0, column, QStringLiteral("z"));
        if (inUpdate)
            list.EndUpdate();
        QCOMPARE(ColumnTexts(list, 1), expectedNames);
    }

    void removedColumn_data()
    {
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<QString>("arrowCaption");
        // The sort is on column 2. Removing it ends the sort, removing column 0 moves the sorted
        // column to 1, and removing column 3 leaves it at 2.
        QTest::newRow("the sorted column") << 2 << -1 << QString();
        QTest::newRow("one before it") << 0 << 1 << QStringLiteral("Nazwa");
        QTest::newRow("one after it") << 3 << 2 << QStringLiteral("Nazwa");
    }
    void removedColumn()
    {
        QFETCH(int, removed);
        QFETCH(int, sortColumn);
        QFETCH(QString, arrowCaption);

        TListViewEx list;
        for (const char *caption : {"Nr", "IdObject", "Nazwa", "Opis"})
            list.AddColumn(QString::fromLatin1(caption));
        list.SetIdColumn(1);
        list.AddRow({"1", "", "b", "y"}, 5);
        list.AddRow({"2", "", "a", "x"}, 6);
        list.ColumnClick(2);
        list.RemoveColumn(removed);
        QCOMPARE(list.SortColumn(), sortColumn);
        QCOMPARE(list.SortOrder(), sortColumn < 0 ? soNone : soUp);
        CheckArrow(list);
        // When the sorted column is gone this asks for the caption of column -1, which must be an
        // empty string.
        QCOMPARE(list.ColumnCaption(list.SortColumn()), arrowCaption);
        QCOMPARE(list.ColumnCount(), 3);
        // Sorting by name put "a", with id 6, on top. That row stays there in each case, even when
        // the removed column was the sorted one.
        QCOMPARE(list.RecordId(0), qint64(6));
    }

    void captionChangeKeepsArrow()
    {
        TListViewEx list;
        list.AddColumn(QStringLiteral("Nr"));
        list.AddColumn(QStringLiteral("Nazwa"));
        list.ColumnClick(1);
        list.SetColumnCaption(1, QStringLiteral("Nazwa obiektu"));
        // Read through the model, which is where the header view takes its captions from.
        QCOMPARE(list.model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Nazwa obiektu"));
        QCOMPARE(list.SortColumn(), 1);
        CheckArrow(list);
    }

    // Groups keep one row order: a sort orders the rows within each group.
    void groupsSortWithin()
    {
        TListViewEx list;
        list.SetGroupView(true);
        list.SetMultiSelect(true);
        list.AddColumn(QStringLiteral("Nr"));
        list.AddColumn(QStringLiteral("Nazwa"));
        list.BeginUpdate();
        list.Clear();
        // The closing false keeps this group open: further down, collapse leaves it expanded while
        // the second group, added without it, closes.
        list.AddGroup(10, QStringLiteral("Serwer"), QString(), false);
        list.AddGroup(20, QStringLiteral("Baza"), QStringLiteral("MySQL"));
        list.AddRow({"1", "c"}, -1, 0, 10);
        list.AddRow({"2", "a"}, -1, 0, 20);
        list.AddRow({"3", "b"}, -1, 0, 10);
        // No group has the id 99, so this row stands at the top level after the two headers.
        list.AddRow({"4", "z"}, -1, 0, 99);
        list.AddRow({"5", "d"}, -1, 0, 20);
        list.EndUpdate();
        list.AddRow({"6", "e"}, -1, 0, 10); // outside an update
        // The one row order becomes 6, 5, 4, 3, 2, 1. Each group shows its own rows in that order:
        // 6, 3, 1 under 10 and 5, 2 under 20.
        list.Sort(0, soDown);

        const QAbstractItemModel *model = list.model();
        // Goes through the children of a model index as the view does and maps each to its list
        // row, so it shows what stands under a header.
        const auto shown = [&](const QModelIndex &parent) {
            QStringList nr;
            for (int r = 0; r < model->rowCount(parent); ++r)
                nr.append(list.Text(list.RowOf(model->index(r, 0, parent)), 0));
            return nr;
        };
        QCOMPARE(model->rowCount(), 3); // two headers and the row without a group
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Serwer"));
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("Baza - MySQL"));
        QCOMPARE(shown(model->index(0, 0)), (QStringList{"6", "3", "1"}));
        QCOMPARE(shown(model->index(1, 0)), (QStringList{"5", "2"}));
        QCOMPARE(list.Text(list.RowOf(model->index(2, 0)), 0), QStringLiteral("4"));
        // A group header is no row of the list, so it maps to -1.
        QCOMPARE(list.RowOf(model->index(0, 0)), -1);
        QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsSelectable));
        // RowOf must undo IndexOf for rows in a group and outside one, and from a column other
        // than the first.
        for (int r = 0; r < list.RowCount(); ++r)
            QCOMPARE(list.RowOf(list.IndexOf(r, 1)), r);

        // Row 0 is Nr 6 in the first group and row 4 is Nr 2 in the second, so the selection spans
        // two parents and still comes back as plain row numbers.
        list.SelectRow(0);
        list.SelectRow(4, true);
        QCOMPARE(list.SelectedRows(), (QList<int>{0, 4}));

        list.collapse(model->index(0, 0));
        list.collapse(model->index(1, 0));
        QVERIFY(list.isExpanded(model->index(0, 0)));
        QVERIFY(!list.isExpanded(model->index(1, 0)));

        // Without groups the headers vanish and the same six rows show in the one order they had
        // all along.
        list.SetGroupView(false);
        QCOMPARE(model->rowCount(), 6);
        QCOMPARE(ColumnTexts(list, 0), (QStringList{"6", "5", "4", "3", "2", "1"}));
    }

    void rowsAndColumns()
    {
        TListViewEx list;
        list.AddColumn(QStringLiteral("Nr"));
        // The closing true fixes the width, so the user cannot drag it; the other columns checked
        // stay interactive.
        list.AddColumn(QString(), 16, Qt::AlignHCenter, true);
        // A width of 0 hides the column, but it still counts, so "Pompa" has index 3.
        list.AddColumn(QStringLiteral("IDObject"), 0);
        list.AddColumn(QStringLiteral("Nazwa"), TListViewEx::AutoWidth);
        list.SetSmallImages({QIcon(), QIcon()});
        const int row = list.AddRow({"1", "", "", "Pompa"}, 3, 1, -1, QStringLiteral("bound"));
        list.SetCellImage(row, 1, 0);
        QCOMPARE(list.header()->sectionResizeMode(1), QHeaderView::Fixed);
        QCOMPARE(list.header()->sectionResizeMode(0), QHeaderView::Interactive);
        QCOMPARE(list.header()->sectionResizeMode(3), QHeaderView::Interactive);
        QVERIFY(list.isColumnHidden(2));
        QCOMPARE(list.Row(row).ImageIndex, 1);
        QCOMPARE(list.Row(row).CellImage(1), 0);
        QCOMPARE(list.Row(row).CellImage(3), -1);
        QCOMPARE(list.RowData(row).toString(), QStringLiteral("bound"));
        // Only the horizontal part is compared; the vertical alignment may be anything.
        QCOMPARE(list.IndexOf(row, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>()
                     & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);

        // "x" is no number, so Nr and TableIndex are both -1, and the cells the row was not given
        // read as empty.
        list.AddRow({"x"});
        QCOMPARE(list.Nr(1), -1);
        QCOMPARE(list.TableIndex(1), -1);
        QCOMPARE(list.Text(1, 3), QString());
        // Row "x" moves up to index 0, and the id of the removed row can no longer be found.
        list.RemoveRow(0);
        QCOMPARE(list.RowCount(), 1);
        QCOMPARE(list.Text(0, 0), QStringLiteral("x"));
        QCOMPARE(list.FindById(3), -1);
        QCOMPARE(list.SelectedRow(), -1);
        list.Clear();
        QCOMPARE(list.RowCount(), 0);
        QCOMPARE(list.RecordId(0), qint64(-1));
        // A refill keeps the columns as they were set up.
        QVERIFY(list.isColumnHidden(2));
        QCOMPARE(list.header()->sectionResizeMode(1), QHeaderView::Fixed);
        QCOMPARE(list.columnWidth(1), 16);
    }

    // Columns without a width fit their content; a given width (or one the page
    // sets) is the least, widened to the content while there is room; automatic
    // columns share what is left, and the last column reaches the list's edge.
    void columnWidths_data()
    {
        QTest::addColumn<QList<int>>("widths");   // per column: > 0 given, -1 default, -2 automatic
        QTest::addColumn<int>("pageSets");        // a column the page sets to 90 afterwards, or -1
        QTest::newRow("defaults") << QList<int>{40, -1, -1} << -1;
        QTest::newRow("automatic share") << QList<int>{40, -2, 30, -2} << -1;
        QTest::newRow("page width") << QList<int>{-1, -1, -1} << 1;
    }

    void columnWidths()
    {
        QFETCH(QList<int>, widths);
        QFETCH(int, pageSets);
        TListViewEx list;
        list.resize(900, 300);
        for (int i = 0; i < widths.size(); ++i)
            list.AddColumn(QStringLiteral("K%1").arg(i), widths[i]);
        // Set after the columns are added, and from then on a least width of 90 for a column that
        // had none.
        if (pageSets >= 0)
            list.setColumnWidth(pageSets, 90);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QStringList texts;
        for (int i = 0; i < widths.size(); ++i)
            texts << QStringLiteral("Pompownia główna nr %1 przy ulicy Długiej").arg(i);
        list.BeginUpdate();
        for (int r = 0; r < 5; ++r)
            list.AddRow(texts);
        list.EndUpdate();
        // Lets the event loop run, so that layout work posted by the new rows is done before
        // widths are read.
        QTest::qWait(20);

        const int text = list.fontMetrics().horizontalAdvance(texts.first());
        int sum = 0;
        bool cut = false;
        for (int i = 0; i < widths.size(); ++i) {
            const int w = list.columnWidth(i);
            // Kept in a variable because QVERIFY2 takes a bare pointer, which has to stay valid
            // while the message is used.
            const QByteArray what = QStringLiteral("column %1: %2, text %3").arg(i).arg(w).arg(text).toUtf8();
            sum += w;
            // A column with a given width may stay narrower than its text, but not below that
            // width; the others must show the text whole.
            if (i == pageSets || widths[i] > 0) {
                QVERIFY2(w >= (i == pageSets ? 90 : widths[i]), what.constData());
                cut = cut || w < text;
            } else {
                QVERIFY2(w >= text, what.constData());
            }
        }
        QVERIFY(sum >= list.viewport()->width());
        // A column keeps its content cut only when the room has run out.
        if (cut)
            QCOMPARE(sum, list.viewport()->width());

        // A wider list gives the room to the automatic columns, or the last one.
        const QList<int> before = [&] {
            // Copied before the resize, since columnWidth reports only the current state.
            QList<int> l;
            for (int i = 0; i < widths.size(); ++i)
                l << list.columnWidth(i);
            return l;
        }();
        list.resize(1400, 300);
        QTest::qWait(20);
        int after = 0;
        for (int i = 0; i < widths.size(); ++i)
            after += list.columnWidth(i);
        // At 1400 the columns must fill the viewport exactly, with neither a gap nor an overhang.
        QCOMPARE(after, list.viewport()->width());
        if (widths.contains(-2)) {
            for (int i = 0; i < widths.size(); ++i)
                if (widths[i] == -2)
                    QVERIFY(list.columnWidth(i) > before[i]);
        } else {
            QVERIFY(list.columnWidth(widths.size() - 1) > before.last());
        }
    }

    void padLSpace_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("width");
        QTest::newRow("9 and 10") << "9" << "10" << 10;
        QTest::newRow("equal length") << "12" << "21" << 10;
        QTest::newRow("case ignored") << "ab" << "AB" << 10;
        QTest::newRow("case differs by length") << "Ab" << "AB12" << 10;
        // The text's own leading spaces merge with the padding: both become nine spaces and a
        // digit, so 5 sorts before 7, and in the next row 7 equals 7.
        QTest::newRow("other has leading spaces") << "5" << "  7" << 10;
        QTest::newRow("other has leading spaces equal") << "7" << "  7" << 10;
        QTest::newRow("both longer") << "12345678901" << "2" << 10;
        // Ten spaces against nine and a "0": the empty text sorts first.
        QTest::newRow("empty") << "" << "0" << 10;
        QTest::newRow("width 0") << "9" << "10" << 0;
        QTest::newRow("wide field") << "9" << "10" << 100;
        QTest::newRow("letters") << "łódź" << "Łąka" << 10;
    }
    void padLSpace()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, width);
        // QString::compare promises only a sign, so its result is reduced to -1, 0 or 1.
        // ComparePadLSpace is not, and so must return exactly these.
        const auto sign = [](int v) { return (v > 0) - (v < 0); };
        const QString pa = PadLSpace(a, width);
        // The padded text is as long as the longer of text and width: nothing is cut.
        QCOMPARE(pa.size(), std::max<qsizetype>(a.size(), width));
        QVERIFY(pa.endsWith(a));
        QCOMPARE(ComparePadLSpace(a, b, width),
                 sign(pa.compare(PadLSpace(b, width), Qt::CaseInsensitive)));
        // The swapped call has its own check, so that either text may be the one needing more
        // padding.
        QCOMPARE(ComparePadLSpace(b, a, width),
                 sign(PadLSpace(b, width).compare(pa, Qt::CaseInsensitive)));
        QCOMPARE(PadLSpace(QStringLiteral("12"), 10), QStringLiteral("        12"));
    }
};

QTEST_MAIN(tst_ListViewEx)
#include "tst_listviewex.moc"
