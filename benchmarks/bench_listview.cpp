// Filling and sorting a list page of 20,000 rows, each timed up to the first
// paint of the list.
#include "ListViewEx.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

constexpr int Rows = 20000;

struct Fixture {
    std::unique_ptr<TListViewEx> List;
    QVector<QStringList> Texts; // in table order
    QVector<int> Order;         // a fixed shuffled order

    // The list is shown and its pending events are handled here, so creating the window stays out
    // of the timed loops, which start only after the fixture exists.
    explicit Fixture(bool Grouped)
    {
        List = std::make_unique<TListViewEx>();
        List->SetMultiSelect(true);
        List->SetGroupView(Grouped);
        List->AddColumn(QStringLiteral("Nr"));
        List->AddColumn(QStringLiteral("IdObject"), 0);
        List->AddColumn(QStringLiteral("Nr obiektu"), 70, Qt::AlignHCenter);
        List->AddColumn(QStringLiteral("Nazwa"), TListViewEx::AutoWidth);
        List->AddColumn(QStringLiteral("Opis"), TListViewEx::AutoWidth);
        List->SetIdColumn(1);
        List->resize(900, 700);
        List->show();
        QApplication::processEvents();
        Texts.reserve(Rows);
        for (int i = 0; i < Rows; ++i) {
            // 7919 shares no factor with 20000, so (i * 7919) % Rows gives each number once in a
            // scattered order: i = 1, 2, 3 give 7919, 15838, 3757. The names in column 3 are
            // therefore distinct and arrive unsorted.
            Texts.append({QString::number(i + 1), QString(), QString::number(i % 64 + 1),
                          QStringLiteral("Obiekt %1").arg((i * 7919) % Rows),
                          QStringLiteral("Opis obiektu numer %1").arg(Rows - i)});
        }
        Order.resize(Rows);
        std::iota(Order.begin(), Order.end(), 0);
        // The constant seed repeats the same order in each run, so timings can be compared.
        std::shuffle(Order.begin(), Order.end(), std::mt19937(2115));
    }

    // The id and group come from the table row r, not from the position i, so a row keeps them in
    // either order: r = 45 passes 100045 and 5. r % 20 stays within the groups 0 to 19 added
    // above.
    void Fill(bool Shuffled)
    {
        List->BeginUpdate();
        List->Clear();
        if (List->GroupView()) {
            for (int g = 0; g < 20; ++g)
                List->AddGroup(g, QStringLiteral("Urządzenie %1").arg(g + 1));
        }
        for (int i = 0; i < Rows; ++i) {
            const int r = Shuffled ? Order[i] : i;
            List->AddRow(Texts[r], 100000 + r, 0, r % 20);
        }
        List->EndUpdate();
    }

    // repaint() paints before it returns, while update() would only queue the work and let it fall
    // outside the timing.
    void Paint() { List->viewport()->repaint(); }
};

// Made on first use and freed before the application ends.
std::unique_ptr<Fixture> Fixtures[2];

// The library may call a benchmark function several times to settle its iteration count, so the
// costly fixture is kept between calls, one per grouping.
Fixture &Shared(bool Grouped)
{
    std::unique_ptr<Fixture> &f = Fixtures[Grouped ? 1 : 0];
    if (!f)
        f = std::make_unique<Fixture>(Grouped);
    return *f;
}

void BM_Fill(benchmark::State &state)
{
    Fixture &f = Shared(state.range(0) != 0);
    for (auto _ : state) {
        f.Fill(false);
        f.Paint();
    }
    state.counters["rows"] = f.List->RowCount();
}

// Sorts rows that arrive shuffled by one column.
void Sort(benchmark::State &state, int Column, const TListViewEx::TCompare &Compare)
{
    Fixture &f = Shared(state.range(0) != 0);
    f.List->OnCompare = Compare;
    for (auto _ : state) {
        // The last iteration left the rows sorted, so they are shuffled again untimed. The untimed
        // paint also settles what the fill left pending, which would otherwise be charged to the
        // sort.
        state.PauseTiming();
        f.Fill(true);
        f.Paint();
        state.ResumeTiming();
        f.List->Sort(Column, soUp);
        f.Paint();
    }
    // The rows left by the last iteration are checked outside the timing with the compare that
    // sorted them. Equal neighbours give 0 and pass.
    const TListViewEx::TCompare check =
        Compare ? Compare : [&f](const TListViewExRow &a, const TListViewExRow &b, int c) {
            return f.List->DefaultCompare(a, b, c);
        };
    for (int r = 1; r < f.List->RowCount(); ++r) {
        if (check(f.List->Row(r - 1), f.List->Row(r), Column) > 0) {
            state.SkipWithError("rows out of order");
            break;
        }
    }
    // The fixture is shared, so a compare left here would also order the rows of later benchmarks.
    f.List->OnCompare = nullptr;
}

void BM_SortNr(benchmark::State &state)
{
    Sort(state, 0, nullptr);
}

void BM_SortText(benchmark::State &state)
{
    Sort(state, 3, nullptr);
}

// A page's own compare written with PadLSpace texts, against which BM_SortNr
// shows what setting the pad width gives.
void BM_SortNrPageCompare(benchmark::State &state)
{
    Sort(state, 0, [](const TListViewExRow &a, const TListViewExRow &b, int c) {
        return QString::compare(PadLSpace(a.Text(c), 10), PadLSpace(b.Text(c), 10),
                                Qt::CaseInsensitive);
    });
}

} // namespace

BENCHMARK(BM_Fill)->ArgName("grouped")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortNr)->ArgName("grouped")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortText)->ArgName("grouped")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortNrPageCompare)->ArgName("grouped")->Arg(0)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Qt picks its platform while QApplication is built, so this must come first. A value set by
    // the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Fixtures is global and would outlive app, but widgets must be destroyed while the
    // QApplication still exists.
    for (std::unique_ptr<Fixture> &f : Fixtures)
        f.reset();
    return 0;
}
