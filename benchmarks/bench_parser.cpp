// Time from answer bytes to a filled model, per results section, against the
// bare JSON parse of the same bytes; and the peak memory of one full load.
//
// The answers are those of a large server: 2,000 devices, 20,000 objects with
// cards (every tenth virtual), 200,000 variables, 5,000 accounts, 500 groups.

#include "Json.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kGroups = 500;
constexpr int kAccounts = 5000;
constexpr int kDevices = 2000;
constexpr int kObjects = 20000; // ten per device, the tenth of each virtual
constexpr int kVariables = 200000;
constexpr int kSubGroups = 50;

struct Answer {
    QString section;
    std::string bytes; // the whole envelope {"err":null,"results":...}
};

// The tree is local and freed on return, so only the serialised text stays in memory.
std::string envelope(Json::Value results)
{
    Json::Object o;
    o["err"] = nullptr;
    o["results"] = std::move(results);
    return Json::write(o);
}

Json::Value text(const std::string &s) { return Json::Value(boost::json::string(s)); }

// Each name holds a letter outside ASCII, so the parsers also meet multi-byte UTF-8.
const char *const kNames[] = {"Łódź", "Kraków", "Gdańsk", "Wrocław", "Poznań", "Żywiec", "Świnoujście", "Zielona Góra"};

// Answers in the order a login fetches them: each section finds the tables it
// looks up already filled.
std::vector<Answer> makeAnswers()
{
    std::vector<Answer> answers;
    // The number keeps names distinct although the towns repeat every eight: name("Grupa", 9)
    // gives "Grupa Kraków 9".
    const auto name = [](const char *kind, int i) { return std::string(kind) + " " + kNames[i % 8] + " " + std::to_string(i); };

    Json::Array groups;
    for (int g = 1; g <= kGroups; ++g) {
        Json::Object o;
        o["id_user_group"] = kGroups + 1 - g; // sorted afterwards
        o["display_name_user_group"] = text(name("Grupa", g));
        o["description"] = "Operatorzy oczyszczalni ścieków";
        o["access_objects_level"] = 1 + g % 5;
        groups.push_back(std::move(o));
    }
    answers.push_back({"SkonfigurowaneGrupyUżytkowników", envelope(std::move(groups))});

    Json::Array accounts;
    for (int u = 1; u <= kAccounts; ++u) {
        Json::Object o;
        o["id_user"] = u;
        o["display_name"] = text(name("Użytkownik", u));
        o["login"] = text("user" + std::to_string(u));
        o["email"] = text("user" + std::to_string(u) + "@przykład.pl");
        o["descriptions"] = "Dyżurny zmiany nocnej";
        o["office"] = "Biuro główne";
        o["phone"] = 600000000 + u;
        // Stays within the group ids 1 to 500 made above: u = 499 gives 500 and u = 500 gives 1.
        o["id_user_group"] = 1 + u % kGroups;
        o["title"] = "inż.";
        accounts.push_back(std::move(o));
    }
    answers.push_back({"SkonfigurowaneKontaUżytkowników", envelope(std::move(accounts))});

    Json::Array devices;
    for (int d = 1; d <= kDevices; ++d) {
        Json::Object o;
        o["id_device"] = d;
        o["type"] = "Vendamo WM";
        o["id_config"] = 1000 + d;
        o["display_name_device"] = text(name("Sterownik", d));
        o["mac_address"] = "00:1A:2B:3C:4D:5E";
        o["ip"] = "192.0.2.10";
        o["port"] = 502;
        o["last_modify"] = "2024-03-04 10:11:12";
        o["timer"] = 30;
        o["sn"] = text("SN" + std::to_string(d));
        o["add_date"] = "2023-01-02";
        o["activity"] = 1;
        o["description"] = "Pompownia przy ulicy Źródlanej";
        o["ip_alternative"] = "";
        o["port_alternative"] = 0;
        o["select_connect"] = "auto";
        o["is_master"] = d % 4 == 1 ? 1 : 0;
        o["state"] = "OK";
        o["access_master"] = "0123456789abcdef0123456789abcdef";
        devices.push_back(std::move(o));
    }
    answers.push_back({"SkonfigurowaneUrządzenia", envelope(std::move(devices))});

    Json::Array objects;
    for (int i = 0; i < kObjects; ++i) {
        // Objects 0 to 9 go to device 1 and the last, 19999, to device 2000, so each device named
        // here exists in the devices answer.
        const int d = 1 + i / 10;
        const bool isVirtual = i % 10 == 9;
        Json::Object o;
        o["id_object"] = i + 1;
        // A virtual object belongs to no device and carries 0 for both ids. The first is i = 9,
        // with id_object 10.
        o["id_device"] = isVirtual ? 0 : d;
        o["id_config"] = isVirtual ? 0 : 1000 + d;
        o["number"] = i % 10;
        o["display_name"] = text(name(isVirtual ? "Widok" : "Obiekt", i + 1));
        o["isVirtual"] = isVirtual ? 1 : 0;
        Json::Array tabs;
        for (int t = 0; t < 4; ++t) {
            Json::Object tab;
            tab["display_name"] = text("Karta " + std::to_string(t + 1) + " – przegląd");
            tabs.push_back(std::move(tab));
        }
        o["tabs"] = std::move(tabs);
        o["description"] = "Zbiornik retencyjny";
        o["graphic"] = isVirtual ? 3 : 0;
        objects.push_back(std::move(o));
    }
    answers.push_back({"SkonfigurowaneObiekty", envelope(std::move(objects))});

    // Ten variables per real object, so 200,000 over 18,000 real objects.
    Json::Array variables;
    int id = 0;
    // Up to 12 variables go to each real object until the total is reached: 16,666 objects get 12
    // (199,992 in all), the next one gets 8 and the later ones none.
    for (int i = 0; i < kObjects && id < kVariables; ++i) {
        if (i % 10 == 9)
            continue;
        const int d = 1 + i / 10;
        for (int v = 0; v < 12 && id < kVariables; ++v) {
            ++id;
            Json::Object o;
            o["id_record"] = id;
            o["id_device"] = d;
            o["id_object"] = i + 1;
            // Device, configuration and object number are worked out as in the objects answer, so
            // a variable agrees with its object on all of them.
            o["object"] = i % 10;
            o["id_config"] = 1000 + d;
            o["number"] = v;
            o["display_name"] = text("Temperatura wody " + std::to_string(v) + " °C");
            o["unit"] = "°C";
            o["isActive"] = 1;
            o["value"] = 21.5 + v;
            o["record_history_index"] = id % 100;
            Json::Object settings;
            settings["Rodzaj"] = 3;
            settings["Atrybut"] = v % 8;
            settings["onSynopsis"] = 1;
            settings["AlarmLo"] = -10.5;
            settings["AlarmHi"] = 95;
            o["settings"] = std::move(settings);
            variables.push_back(std::move(o));
        }
    }
    answers.push_back({"Zmienne", envelope(std::move(variables))});

    // Ten variables on each virtual object, with synopsis settings.
    Json::Array virtuals;
    // Starts at the first virtual object and steps by ten, which meets all 2,000 of them and gives
    // 20,000 rows.
    for (int i = 9; i < kObjects; i += 10) {
        for (int v = 0; v < 10; ++v) {
            Json::Object o;
            o["id_object"] = i + 1;
            // Points at a variable made above: i = 9, v = 1 gives 1 + 63 + 13 = 77. The highest
            // sum, 140,110, is below kVariables, so the ids run up to 140,111 at most.
            o["id_source_variable"] = 1 + (i * 7 + v * 13) % kVariables;
            // Cycles through 1 to 4, the number of tabs each object has.
            o["cards"] = 1 + v % 4;
            // Unique because v stays below 10: i = 9 gives 90 to 99, and the next virtual object,
            // i = 19, gives 190 to 199.
            o["id_variable"] = i * 10 + v;
            o["onSynopsis"] = 1;
            // The settings are a string that itself holds JSON, not a nested object. Parsing the
            // envelope yields only text, and reading the settings takes a second parse.
            o["synopsis_settings"] = text(
                R"({"Attribute":2,"CoordX":)" + std::to_string(10 * v) +
                R"(,"CoordY":40,"text":{"font-size":"12px","font-weight":"bold","font-style":"normal",)"
                R"("text-decoration":"none","color":"#1E90FF"}})");
            virtuals.push_back(std::move(o));
        }
    }
    answers.push_back({"ZmienneWirtualnychObiektow", envelope(std::move(virtuals))});

    // Each group sees 40 objects.
    Json::Object byGroup;
    for (int g = 1; g <= kGroups; ++g) {
        Json::Array ids;
        for (int k = 0; k < 40; ++k)
            ids.push_back(1 + (g * 37 + k * 101) % kObjects);
        // JSON member names are strings, so the group id becomes the key and the row itself holds
        // nothing but object ids.
        byGroup[std::to_string(g)] = std::move(ids);
    }
    answers.push_back({"PrzypisaneObiekty_v2", envelope(std::move(byGroup))});

    Json::Object geo;
    for (int i = 1; i <= kObjects; ++i) {
        Json::Object p;
        p["geo_x"] = 19.0 + i * 1e-4;
        p["geo_y"] = 50.0 + i * 1e-4;
        geo[std::to_string(i)] = std::move(p);
    }
    answers.push_back({"GeolokalizacjaObiektow", envelope(std::move(geo))});

    Json::Array browser;
    for (int u = 1; u <= kAccounts; ++u) {
        Json::Object o;
        o["id_user"] = u;
        o["id_group"] = 1 + u % kSubGroups;
        o["display_name_group"] = "Rejon północny";
        o["color_group"] = "#00AA33";
        browser.push_back(std::move(o));
    }
    answers.push_back({"GrupyPrzegladarkowe", envelope(std::move(browser))});

    Json::Array sub;
    for (int s = 1; s <= kSubGroups; ++s) {
        Json::Object o;
        o["id_group"] = s;
        o["display_name_group"] = text(name("Rejon", s));
        o["color_group"] = "#0A0B0C";
        o["position_on_list"] = s;
        sub.push_back(std::move(o));
    }
    answers.push_back({"SubGrupyWPrzegladarce", envelope(std::move(sub))});

    Json::Array inSub;
    for (int i = 1; i <= kObjects; ++i) {
        Json::Object o;
        o["id"] = i;
        o["id_object"] = i;
        o["id_group"] = 1 + i % kSubGroups;
        inSub.push_back(std::move(o));
    }
    Json::Object withObjects;
    // This section's results are an object with the rows under "objects", not a bare array as in
    // most list sections above.
    withObjects["objects"] = std::move(inSub);
    answers.push_back({"PrzypisaniaObiektowSubGrupyWPrzegladarce", envelope(std::move(withObjects))});
    return answers;
}

// Built on the first call and then shared. The registered benchmarks keep pointers to its
// elements, so the vector must not grow or shrink once main has registered them.
std::vector<Answer> &answers()
{
    static std::vector<Answer> a = makeAnswers();
    return a;
}

// As the analysers do: a section with a streamed form reads its rows while the
// answer is parsed; the others parse the tree first.
void parseAndFill(const Answer &a)
{
    // The rows land in the model that the global DB points to, so DB must be set before the call.
    // The tree is freed on return, and its release counts in the measured time.
    Json::Value v;
    // Dla gives an empty pointer for a section without a streamed form, which then takes the path
    // below.
    if (std::unique_ptr<TWynikiStrumieniowe> stream = TWynikiStrumieniowe::Dla(a.section)) {
        // Parsuj has to run first, since Zastosuj is given the results member of the v it was
        // passed.
        stream->Parsuj(a.bytes, v);
        stream->Zastosuj(Json::member(v, "results"));
        return;
    }
    Json::parse(a.bytes, v);
    TServerFunctions::PrzeanalizujDaneOdebraneZBazyDanych(a.section, Json::member(v, "results"));
}

// The baseline: the tree is built and freed in each iteration and no model is touched.
// DoNotOptimize keeps the compiler from dropping the unused result.
void BM_BareParse(benchmark::State &state, const Answer *a)
{
    for (auto _ : state) {
        boost::json::value v = boost::json::parse(a->bytes);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(a->bytes.size()));
}

// Each iteration fills the section again into the model main has loaded, so this is the time of a
// reload and not of a first fill into empty tables.
void BM_ParseAndFill(benchmark::State &state, const Answer *a)
{
    for (auto _ : state)
        parseAndFill(*a);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(a->bytes.size()));
}

// Collects the real time of each run for the summary.
class Collector : public benchmark::ConsoleReporter {
public:
    // Keyed by the full benchmark name, which main looks up again for its table. A later run of
    // the same name replaces the earlier value.
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // The time comes in the run's own unit and the multiplier is that unit's count per second,
        // so any unit ends up in milliseconds: 2500 µs gives 2500 * 1e3 / 1e6 = 2.5.
        for (const Run &r : runs)
            ms[r.benchmark_name()] = r.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(r.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
};

// Reads one number from lines such as "VmRSS:   1234 kB": stol skips the leading blanks and stops
// at the unit. The colon in the key prevents a match with a longer field name. Gives -1 when the
// field or the file is absent.
long statusKb(const char *field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}

// Peak memory of one full load, one answer at a time as the program receives
// them, above what the process held before it (the answer texts included).
void measureMemory(std::size_t answerBytes)
{
    // A model of its own, empty at the start, so that the growth measured below comes from this
    // load alone.
    TDB db;
    DB = &db;
    malloc_trim(0); // hand back what building the answers left free
    {
        // The inner block closes the stream, which flushes the write; without it the reset might
        // come only after the readings below.
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5"; // resets the peak resident size
    }
    const long before = statusKb("VmRSS");
    for (const Answer &a : answers())
        parseAndFill(a);
    const long peak = statusKb("VmHWM");
    // The kernel counts in kB and the answers are in bytes, hence the 1024. Growth of 102,400 kB
    // over 50 MiB of answers gives a ratio of 2.0.
    const double ratio = double(peak - before) * 1024.0 / double(answerBytes);
    std::printf("\nPeak memory of one load: %.1f MiB above %.1f MiB before it; answers %.1f MiB; ratio %.2f\n",
                (peak - before) / 1024.0, before / 1024.0, answerBytes / 1048576.0, ratio);
    // Hands the freed parse trees back to the system; otherwise the resident size would still
    // count them as part of the model.
    malloc_trim(0);
    std::printf("The model alone after the load: %.1f MiB\n", (statusKb("VmRSS") - before) / 1024.0);

    // The share of the largest answer's tree in that peak.
    const Answer *largest = &answers().front();
    for (const Answer &a : answers())
        if (a.bytes.size() > largest->bytes.size())
            largest = &a;
    {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5";
    }
    // Taken with the model still loaded, so the difference to the new peak is what parsing this
    // one tree adds.
    const long beforeTree = statusKb("VmRSS");
    {
        const boost::json::value tree = boost::json::parse(largest->bytes);
        std::printf("Tree of the largest answer (%s, %.1f MiB): %.1f MiB\n", largest->section.toUtf8().constData(),
                    largest->bytes.size() / 1048576.0, (statusKb("VmHWM") - beforeTree) / 1024.0);
    }
    std::printf("Model: %d devices, %d objects, %d variables, %d accounts, %d groups\n",
                int(db.SerwerTablicaUrzadzen.size()), int(db.SerwerTablicaObiektow.size()),
                int(db.SerwerTablicaZmiennych.size()), int(db.SerwerTablicaKont.size()),
                int(db.SerwerTablicaGrupUzytkownikow.size()));
    // db ends with this function, so the global must not go on pointing to it.
    DB = nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    std::size_t bytes = 0;
    for (const Answer &a : answers())
        bytes += a.bytes.size();
    // Runs before the lasting model below is loaded, which would otherwise be part of the memory
    // held at the start.
    measureMemory(bytes);

    // The model the sections run on, loaded once in login order, so that each
    // section, also when run alone, finds the tables it looks up filled.
    static TDB db;
    // The model is static because the benchmarks run later and reach it through DB.
    DB = &db;
    for (const Answer &a : answers())
        parseAndFill(a);
    for (const Answer &a : answers()) {
        const std::string name = a.section.toStdString();
        // The same name under the prefixes "bare/" and "fill/" pairs the two times of a section in
        // the table below.
        benchmark::RegisterBenchmark(("bare/" + name).c_str(), BM_BareParse, &a)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("fill/" + name).c_str(), BM_ParseAndFill, &a)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::printf("\n%-42s %10s %12s %12s %7s\n", "section", "MiB", "bare ms", "parse+fill", "ratio");
    double bare = 0, fill = 0;
    for (const Answer &a : answers()) {
        const std::string name = a.section.toStdString();
        // A filter on the command line can leave out either benchmark. Such a section gets no row
        // and adds to neither sum, so the total ratio compares the same sections on both sides.
        const auto b = collector.ms.find("bare/" + name), f = collector.ms.find("fill/" + name);
        if (b == collector.ms.end() || f == collector.ms.end())
            continue;
        bare += b->second;
        fill += f->second;
        std::printf("%-42s %10.2f %12.2f %12.2f %7.2f\n", name.c_str(), a.bytes.size() / 1048576.0, b->second,
                    f->second, f->second / b->second);
    }
    // When no section has both times, bare stays 0 and the guard prints 0 instead of dividing by
    // it.
    std::printf("%-42s %10.2f %12.2f %12.2f %7.2f\n", "all sections", bytes / 1048576.0, bare, fill,
                bare > 0 ? fill / bare : 0.0);
    DB = nullptr;
    return 0;
}
