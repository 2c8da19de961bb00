// Building the synoptic layer of one virtual object from scratch: header, then
// every element (a third each labels, counters and gauges), with the model
// holding 200,000 variables. The time per element should not grow with the
// object's size.

#include "SerwerDB.h"
#include "SynoptykaZmiennych.h"

#include <benchmark/benchmark.h>

namespace {

// Measures every text as 40 x 12 and throws the pushed text away.
class NullDrawing : public ISynoptykaRysunek {
public:
    void UstawSVG(const QStringList &Linie) override { benchmark::DoNotOptimize(Linie.size()); }
    std::optional<QRectF> ObszarElementu(const QString &) override { return QRectF(0, 0, 40, 12); }
    std::optional<QRectF> ZmierzElement(const QString &, const QString &) override { return QRectF(0, 0, 40, 12); }
};

TDB &model()
{
    static TDB db = [] {
        TDB d;
        d.SerwerTablicaZmiennych.reserve(200000);
        for (qint32 id = 1; id <= 200000; ++id) {
            TVariable v;
            v.ID = id;
            v.Typ = 14;
            v.IsActive = 1;
            v.Noumber = 10;
            v.Value = QStringLiteral("123.45");
            v.UnitName = QStringLiteral("kWh");
            v.DisplayName = QStringLiteral("Licznik ciepła@Ciepło");
            d.SerwerTablicaZmiennych << v;
        }
        return d;
    }();
    return db;
}

void BM_FullRefresh(benchmark::State &state)
{
    DB = &model();
    const qint32 n = qint32(state.range(0));
    TSynoptykaZmiennych layer;
    NullDrawing drawing;
    layer.RysunekZmiennych = &drawing;
    for (qint32 i = 0; i < n; ++i) {
        TVariable v = DB->SerwerTablicaZmiennych.at(i * 7);
        v.Attribute = quint8(i % 3 == 0 ? 0 : i % 3 == 1 ? 2 : 31);
        v.SynopsisVisibility = true;
        v.SynopsisX = i % 800;
        v.SynopsisY = i / 800;
        v.FontSize = 10;
        v.FontColor = QStringLiteral("#000000");
        layer.KopiaRobocza.DodajZmienna(v);
    }
    for (auto _ : state) {
        layer.GenerujPodstaweSVGZmiennych();
        layer.WyswietlZmienneSVG();
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
    DB = nullptr;
}

} // namespace

BENCHMARK(BM_FullRefresh)->RangeMultiplier(4)->Range(256, 16384)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
