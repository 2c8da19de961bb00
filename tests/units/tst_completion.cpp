/*
 * Runs ZakonczZadanie for one task code at a time and compares the calls it makes on the windows
 * with an expected list. The windows are callbacks placed in the global CeleZakonczenia; they read
 * their answers from a map and append to one call list, which also shows where AktualneZadanie
 * changed. A test registers the targets, fills the map, starts the task and then ends it; the
 * start has to follow the map, because it copies the task record out of it. PrzebiegZadania,
 * AktualneZadanie and DB are globals too, so state is put back between rows.
 */
#include "LogRecorder.h"
#include "SerwerDB.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QtTest>


namespace {

// Fake windows: every target member records its call, getters read `stan`
// ("Alias.Field"), setters write it. A change of AktualneZadanie is recorded
// as "reset" (or "AktualneZadanie=N") at the next call, so the order of the
// reset among the calls shows. The wait window's close is "close", the main
// menu's rebuild "menu".
class FakeWindows {
public:
    QStringList calls;
    // A missing key reads as 0, false or empty text, so a row lists just the values that matter to
    // it. Setters write here as well, so a value changed during the run is seen by later reads.
    QVariantMap stan;
    QStringList freedOnClose; // aliases whose Close deletes the window
    // The value of AktualneZadanie at the last look. start sets both to the same number, so
    // beginning a task is not itself recorded as a change.
    int lastTask = 0;

    // Call this after stan is filled: the three counters are copied here once, not read later.
    // With Przebieg.Przyjete at 1 and no other key, the record is 1 accepted, 0 refused, 0 lost.
    // Calls left from an earlier round are dropped.
    void start(int task)
    {
        AktualneZadanie = task;
        lastTask = task;
        calls.clear();
        // The task's record, as the analysers and the request road leave it.
        PrzebiegZadania = TPrzebiegZadania{};
        PrzebiegZadania.Przyjete = stan.value("Przebieg.Przyjete").toInt();
        PrzebiegZadania.Odrzucone = stan.value("Przebieg.Odrzucone").toInt();
        PrzebiegZadania.Utracone = stan.value("Przebieg.Utracone").toInt();
    }

    void record(const QString &call)
    {
        // Looking at the task before adding the call puts a reset in front of the first call that
        // follows it. For task 2 the number goes to 0 and then the result is cleared, which gives
        // "reset", "Konto.UstawWynikOperacji(0)".
        noteTask();
        calls << call;
    }

    void noteTask()
    {
        // This compares values and does not watch writes: two changes between two looks show as
        // one entry with the last value, and a change that is undone before the next look leaves
        // no entry.
        if (AktualneZadanie == lastTask)
            return;
        lastTask = AktualneZadanie;
        calls << (lastTask == 0 ? QStringLiteral("reset") : QStringLiteral("AktualneZadanie=%1").arg(lastTask));
    }

    std::function<void()> action(const QString &name)
    {
        // The name is copied into the callback, while the object is held by address. That address
        // stays good because cleanup assigns a new value to the same fake instead of replacing the
        // object.
        return [this, name] { record(name); };
    }
    std::function<void(int)> actionInt(const QString &name)
    {
        return [this, name](int v) { record(QStringLiteral("%1(%2)").arg(name).arg(v)); };
    }
    std::function<void(bool)> actionBool(const QString &name)
    {
        return [this, name](bool v) { record(name + (v ? "(true)" : "(false)")); };
    }
    std::function<int()> number(const QString &key)
    {
        // The key is looked up when the getter runs, not when it is registered, so targets can be
        // registered before stan is assigned. Reads add nothing to calls, so the expected lists
        // say nothing about which getters ran.
        return [this, key] { return stan.value(key).toInt(); };
    }
    std::function<bool()> flag(const QString &key)
    {
        return [this, key] { return stan.value(key).toBool(); };
    }
    std::function<QString()> text(const QString &key)
    {
        return [this, key] { return stan.value(key).toString(); };
    }
    // Alias.UstawField(v), stored as Alias.Field.
    std::function<void(int)> setInt(const QString &alias, const QString &field)
    {
        // The value goes under the key that number(alias.field) reads. After UstawWynikOperacji(0)
        // on NoweUrz, a second read of NoweUrz.WynikOperacji in the same run gives 0, no longer
        // the 100 from the row.
        return [this, alias, field](int v) {
            stan[alias + '.' + field] = v;
            record(QStringLiteral("%1.Ustaw%2(%3)").arg(alias, field).arg(v));
        };
    }
    std::function<void(bool)> setBool(const QString &alias, const QString &field)
    {
        return [this, alias, field](bool v) {
            stan[alias + '.' + field] = v;
            record(QStringLiteral("%1.Ustaw%2(%3)").arg(alias, field, v ? "true" : "false"));
        };
    }
    // Close; a window listed in freedOnClose empties its own target first, as a
    // window deleted on close does from its destructor, and then still uses what
    // the call captured.
    template <class T>
    std::function<void()> close(const QString &alias, std::optional<T> &target)
    {
        // The target is captured by reference and must be the optional inside CeleZakonczenia.
        // Emptying it destroys the stored function, so the record line, which still needs this and
        // alias, works just when the caller runs a copy of Close. A caller that runs the function
        // in place would read destroyed captures here.
        return [this, alias, &target] {
            if (freedOnClose.contains(alias))
                target.reset();
            record(alias + ".Close");
        };
    }
    // What the two group editors (map editor, object groups editor) share.
    template <class T>
    void groupEditor(T &e, const QString &alias, std::optional<T> &target)
    {
        e.WynikOperacji = number(alias + ".WynikOperacji");
        e.UstawWynikOperacji = setInt(alias, "WynikOperacji");
        e.ZamknijPrzyZapisie = flag(alias + ".ZamknijPrzyZapisie");
        e.UstawZamknijPrzyZapisie = setBool(alias, "ZamknijPrzyZapisie");
        // e is a local object that registerAll copies into the optional afterwards. Close
        // therefore gets the optional itself; emptying e would leave the registered window in
        // place.
        e.Close = close(alias, target);
        e.UkryjDyskietkeDoZapisu = action(alias + ".UkryjDyskietkeDoZapisu");
        e.WyswietlZdefiniowaneSubGrupy = action(alias + ".WyswietlZdefiniowaneSubGrupy");
        e.RzPageControl1PageCount = number(alias + ".PageCount");
        e.RzPageControl1ActivePageIndex = number(alias + ".ActivePageIndex");
        // setInt does not fit here, because the stored key and the recorded name differ: the value
        // goes to Mapa.ActivePageIndex, but the call reads
        // Mapa.UstawRzPageControl1ActivePageIndex(3).
        e.UstawRzPageControl1ActivePageIndex = [this, alias](int v) {
            stan[alias + ".ActivePageIndex"] = v;
            record(QStringLiteral("%1.UstawRzPageControl1ActivePageIndex(%2)").arg(alias).arg(v));
        };
    }

    // Kept apart from registerAll so that a test can run with these two windows alone. Their calls
    // have the short names "close" and "menu", without an alias.
    void registerShell()
    {
        auto &c = CeleZakonczenia;
        c.FormSerwerOknoGlowne = TCelSerwerOknoGlowne{action("Glowne.Show"), action("Glowne.Hide"), action("menu")};
        c.FormSerwerOknoCzekania = TCelSerwerOknoCzekania{action("close")};
    }

    void registerAll()
    {
        auto &c = CeleZakonczenia;
        registerShell();
        // The members are filled by position, here and below, so the order must follow the
        // declaration of each type. Two callbacks of the same signature can be swapped without a
        // compile error; the wrong call then turns up in the recorded list.
        c.FormSerwerOknoLogowanie = TCelSerwerOknoLogowanie{
            number("Logowanie.WynikOperacji"), setInt("Logowanie", "WynikOperacji"), text("Logowanie.Edit3Text"),
            action("Logowanie.Show"), action("Logowanie.Hide")};
        c.FormOknoWyboru = TCelOknoWyboru{action("Wybor.Hide")};
        // Replaces the model target that a fresh CeleZakonczenia already holds, so these rows need
        // no DB. An absent SVG key means that there is no such row, which is different from a row
        // with an empty picture. An unknown file id gives index -1.
        c.Model = TCelModelu{
            [this](const QString &url) { record("Model.UstawURLStrefyZalogowania(" + url + ")"); },
            [this](int i) -> std::optional<QString> {
                const QString key = QStringLiteral("Model.SVG%1").arg(i);
                if (!stan.contains(key))
                    return std::nullopt;
                return stan.value(key).toString();
            },
            [this](int id) { return stan.value(QStringLiteral("Model.Indeks%1").arg(id), -1).toInt(); }};

        c.FormSerwerKonfiguratorKont = TCelSerwerKonfiguratorKont{action("Konta.WyswietlKontaNaLiscie")};
        c.FormSerwerNowyUzytkownik = TCelSerwerNowyUzytkownik{
            number("Konto.WynikOperacji"), setInt("Konto", "WynikOperacji"), close("Konto", c.FormSerwerNowyUzytkownik),
            number("Konto.IndeksEdytowanego"), actionInt("Konto.WczytajObrazekZListyIWyswietlWImage")};
        c.FormOknoDostepu = TCelOknoDostepu{action("Dostep.WyswietlDane")};
        c.FormSerwerOknoGrupUzytkownikow = TCelSerwerOknoGrupUzytkownikow{action("Grupy.WyswietlGrupyNaLiscie")};
        c.FormSerwerOknoGrupUzytkownikowNowaGrupa = TCelSerwerOknoGrupUzytkownikowNowaGrupa{
            close("Grupa", c.FormSerwerOknoGrupUzytkownikowNowaGrupa), number("Grupa.IndeksEdytowanego"),
            actionInt("Grupa.WczytajObrazekZListyIWyswietlWImage")};
        c.FormSerwerUzytkownikZmianaHasla = TCelSerwerUzytkownikZmianaHasla{
            close("Haslo", c.FormSerwerUzytkownikZmianaHasla), number("Haslo.WynikOperacji"),
            setInt("Haslo", "WynikOperacji")};

        c.FormSerwerListaUrzadzen = TCelSerwerListaUrzadzen{action("Urzadzenia.WyswietlNaLiscie")};
        c.FormSerwerDrzewoSystemu = TCelSerwerDrzewoSystemu{action("Drzewo.GenerateTree")};
        // One alias serves tasks 10, 15, 38 and 39, so a row for the poll sets Showing and
        // RzRadioButton2Checked, while a row for an added device sets WynikOperacji.
        c.FormSerwerNoweUrzadzenie = TCelSerwerNoweUrzadzenie{
            number("NoweUrz.WynikOperacji"), setInt("NoweUrz", "WynikOperacji"), close("NoweUrz", c.FormSerwerNoweUrzadzenie),
            flag("NoweUrz.Showing"), action("NoweUrz.WyswietlOdebranieInformacje"),
            flag("NoweUrz.RzRadioButton2Checked"), action("NoweUrz.WlaczTimer1"),
            action("NoweUrz.WyswietlDostepneUrzadzeniaNaLiscie")};
        c.FormSerwerEdytujUrzadzenie = TCelSerwerEdytujUrzadzenie{
            number("EdycjaUrz.WynikOperacji"), setInt("EdycjaUrz", "WynikOperacji"),
            close("EdycjaUrz", c.FormSerwerEdytujUrzadzenie)};

        c.FormSerwerOknoOgolne = TCelSerwerOknoOgolne{action("Ogolne.WyswietlOgolneNaStronie"), action("Ogolne.UkryjDyskietke")};
        c.FormOknoKomunikacja = TCelOknoKomunikacja{action("Komunikacja.WyswietlDane"), action("Komunikacja.UkryjDyskietke")};

        c.FormSerwerOknoObiekty = TCelSerwerOknoObiekty{actionBool("Obiekty.WyswietlObiektyNaLiscie")};
        c.FormSerwerObiektyRzeczywiste = TCelSerwerObiektyRzeczywiste{actionBool("Rzeczywiste.WyswietlObiektyRzeczywisteNaLiscie")};
        c.FormSerwerObiektyWirtualne = TCelSerwerObiektyWirtualne{action("Wirtualne.WyswietlObiektyWirtualneNaLiscie")};
        // The result of this editor is a text, "OK" or "ERROR", unlike the numeric results of the
        // other dialogs, so its rows must give a string.
        c.FormSerwerNowyWirtualnyObiekt = TCelSerwerNowyWirtualnyObiekt{
            text("Edytor.WynikOperacji"), close("Edytor", c.FormSerwerNowyWirtualnyObiekt),
            number("Edytor.IdWybranejGrafiki"), actionInt("Edytor.WyswietlWybranyPodklad")};

        // The page and the dialog both have a UstawObrazekWRekordziePlikiGrafiki. This one takes
        // the row and the picture, the dialog's takes the picture alone; the alias in the record
        // tells them apart.
        c.FormSerwerPlikiGrafiki = TCelSerwerPlikiGrafiki{
            action("Grafiki.WyswietlDostepneGrafiki"), action("Grafiki.PokazPobraneObrazy"),
            [this](int i, const QString &svg) {
                record(QStringLiteral("Grafiki.UstawObrazekWRekordziePlikiGrafiki(%1,%2)").arg(i).arg(svg));
            }};
        c.FormOknoPliki = TCelOknoPliki{action("Pliki.WyswietlDane")};
        c.FormSerwerPlikiGraficzneNowaGrafika = TCelSerwerPlikiGraficzneNowaGrafika{
            close("Grafika", c.FormSerwerPlikiGraficzneNowaGrafika), flag("Grafika.Showing"),
            number("Grafika.IndeksElementu"),
            [this](const QString &svg) { record("Grafika.UstawObrazekWRekordziePlikiGrafiki(" + svg + ")"); },
            number("Grafika.IdPliku")};

        TCelOknoEdycjaMapy mapa;
        groupEditor(mapa, "Mapa", c.FormOknoEdycjaMapy);
        mapa.WyswietlMarkerySubGrupy = actionInt("Mapa.WyswietlMarkerySubGrupy");
        mapa.PobierzWarstwyDoWyswietlenia = action("Mapa.PobierzWarstwyDoWyswietlenia");
        c.FormOknoEdycjaMapy = mapa;
        c.FormMapEditGroup = TCelMapEditGroup{number("MapaGrupa.WynikOperacji"), setInt("MapaGrupa", "WynikOperacji"),
                                              close("MapaGrupa", c.FormMapEditGroup), number("MapaGrupa.KartaEdytowana")};
        c.FormMapObjects = TCelMapObjects{actionBool("MapaObiekty.WyswietlObiekty")};
        c.FormMapGeolocationObjectsList = TCelMapGeolocationObjectsList{actionBool("Geolokalizacja.WyswietlObiekty")};

        // The shared members are filled first and the one that only this editor has is added
        // before the copy into the optional. Anything set on the local after that copy would not
        // reach the registered target.
        TCelDefaultSubGroupsEditor grupy;
        groupEditor(grupy, "GrupyOb", c.FormDefaultSubGroupsEditor);
        grupy.WyswietlObiektySubGrupy = actionInt("GrupyOb.WyswietlObiektySubGrupy");
        c.FormDefaultSubGroupsEditor = grupy;
        c.FormDefaultSubGroupsEditGroup = TCelDefaultSubGroupsEditGroup{
            number("GrupaOb.WynikOperacji"), setInt("GrupaOb", "WynikOperacji"),
            close("GrupaOb", c.FormDefaultSubGroupsEditGroup), number("GrupaOb.KartaEdytowana")};
        c.FormDefaultSubGroupsObjects = TCelDefaultSubGroupsObjects{actionBool("GrupyObObiekty.WyswietlObiekty")};

        c.FormAddLayer = TCelAddLayer{number("DodajWarstwe.WynikOperacji"), setInt("DodajWarstwe", "WynikOperacji"),
                                      close("DodajWarstwe", c.FormAddLayer)};
        c.FormMapLayersList = TCelMapLayersList{action("Warstwy.WyswietlDostepneWarstwy")};
        c.FormEditLayer = TCelEditLayer{number("Styl.WynikOperacji"), setInt("Styl", "WynikOperacji"),
                                        close("Styl", c.FormEditLayer)};
        c.FormMapEditorEditLayer = TCelMapEditorEditLayer{
            number("StylMapy.WynikOperacji"), setInt("StylMapy", "WynikOperacji"), close("StylMapy", c.FormMapEditorEditLayer),
            number("StylMapy.IndeksElementu")};
        c.FormMapLayersMapEditor = TCelMapLayersMapEditor{actionInt("WarstwyMapy.ZmienKolorWSVG")};
        c.FormOknoMapy = TCelOknoMapy{action("GIS.WyswietlDane")};
        c.FormInterfaceWWW = TCelInterfaceWWW{action("WWW.WyswietlDane")};
    }
};

bool knownTask(int code)
{
    // The gaps match the "unknown" rows of eachTask_data. A new task code has to be added in both
    // places, or missingWindowsAreSkipped will expect its number to stay in AktualneZadanie.
    return code >= 1 && code <= 60 && code != 22 && code != 40 && code != 42;
}

} // namespace

class tst_Completion : public QObject {
    Q_OBJECT
    FakeWindows fake;
    // DB points here during modelOverDb and is null otherwise. cleanup does not empty this object,
    // so modelOverDb sets the fields it depends on for each row.
    TDB db;

private slots:
    // Qt Test runs this after each data row, not just after each test function. Without it,
    // targets, the task number or the DB pointer of one row would be seen by the next.
    void cleanup()
    {
        CeleZakonczenia = TCeleZakonczenia{};
        fake = FakeWindows{};
        AktualneZadanie = 0;
        DB = nullptr;
    }

    void eachTask_data()
    {
        QTest::addColumn<int>("code");
        // The value of AktualneZadanie when the task ends. It equals code except in the two rows
        // for task 38 where another task has already been queued.
        QTest::addColumn<int>("before");
        QTest::addColumn<QVariantMap>("stan");
        QTest::addColumn<QStringList>("freedOnClose");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("log");

        const QString close = "close", reset = "reset";
        // The three object lists are redrawn together and in this order by tasks 16, 17, 18, 20,
        // 21 and 23.
        const QStringList objects{"Obiekty.WyswietlObiektyNaLiscie(true)",
                                  "Rzeczywiste.WyswietlObiektyRzeczywisteNaLiscie(true)",
                                  "Wirtualne.WyswietlObiektyWirtualneNaLiscie"};
        const QString svg = "<svg id=\"g1\"/>";
        // Expectations of the codes that share one path.
        const QStringList groupDialogClosed{close, "Grupa.Close", "Grupy.WyswietlGrupyNaLiscie", reset};
        // The record of a confirmed request: one accepted, none refused, none lost. Tasks such as
        // 4, 6, 8 and 25 are judged by this record, while others are judged by the WynikOperacji
        // of their dialog.
        const QVariantMap accepted{{"Przebieg.Przyjete", 1}};
        const QStringList groupsRedrawn{"Grupy.WyswietlGrupyNaLiscie", close, reset};
        // Shared by tasks 10 and 39. The result is cleared after the reset, so at that moment
        // AktualneZadanie is already 0.
        const QStringList deviceAdded{close, "NoweUrz.Close", "Urzadzenia.WyswietlNaLiscie", "Drzewo.GenerateTree",
                                      reset, "NoweUrz.UstawWynikOperacji(0)"};
        const QStringList objectsRedrawn = objects + QStringList{close, reset};
        const QStringList graphicsRedrawn{"Grafiki.WyswietlDostepneGrafiki", "Pliki.WyswietlDane", close, reset};
        const QStringList backToLogin{close, "Logowanie.Show", "Glowne.Hide", reset};
        const QStringList networkRedrawn{"Komunikacja.WyswietlDane", "Komunikacja.UkryjDyskietke", close, reset};
        const QStringList layersRedrawn{"Warstwy.WyswietlDostepneWarstwy", close, reset};
        // For a task that ends normally: AktualneZadanie starts as the code and must finish at 0,
        // with an empty log. The "menu" call is left out of expected, because eachTask takes it
        // off the list first.
        auto row = [](const char *name, int code, const QVariantMap &stan, const QStringList &expected,
                      const QStringList &freed = {}) {
            QTest::newRow(name) << code << code << stan << freed << expected << 0 << QString();
        };
        // A code without a task makes no window call and leaves AktualneZadanie as it was. For 22
        // the single log line is "ERROR_APP|Nieznane Zadanie = 22". The menu rebuild is still
        // required by eachTask.
        auto unknown = [](const char *name, int code) {
            QTest::newRow(name) << code << code << QVariantMap() << QStringList() << QStringList() << code
                                << QStringLiteral("ERROR_APP|Nieznane Zadanie = %1").arg(code);
        };

        // The text of the login field reaches the model whole, with its port, before the wait
        // window closes. The other results for this task leave the model and the windows alone,
        // but still close the wait window and clear the result.
        row("1: login accepted", 1,
            {{"Logowanie.WynikOperacji", 100}, {"Logowanie.Edit3Text", "ostrel.example.pl:8443"}},
            {"Model.UstawURLStrefyZalogowania(ostrel.example.pl:8443)", close, "Glowne.Show", "Logowanie.Hide",
             "Wybor.Hide", "Logowanie.UstawWynikOperacji(0)", reset});
        row("1: login aborted", 1, {{"Logowanie.WynikOperacji", 43}}, {close, "Logowanie.UstawWynikOperacji(0)", reset});
        row("1: login given up, no result", 1, {{"Logowanie.WynikOperacji", 0}},
            {close, "Logowanie.UstawWynikOperacji(0)", reset});
        row("2: account added", 2, {{"Konto.WynikOperacji", 100}},
            {close, "Konto.Close", "Konta.WyswietlKontaNaLiscie", reset, "Konto.UstawWynikOperacji(0)"});
        // A refusal still clears the result: the 43 must not remain in the dialog, which stays
        // open and can be sent again.
        row("2: account refused, dialog stays", 2, {{"Konto.WynikOperacji", 43}},
            {close, reset, "Konto.UstawWynikOperacji(0)"});
        row("3: accounts deleted", 3, {}, {"Konta.WyswietlKontaNaLiscie", close, reset});
        row("4: account edited", 4, accepted, {close, "Konto.Close", "Konta.WyswietlKontaNaLiscie", reset});
        row("4: edit refused, dialog stays", 4, {{"Przebieg.Odrzucone", 1}}, {close, reset});
        row("4: answer lost, dialog stays", 4, {{"Przebieg.Utracone", 1}}, {close, reset});
        // An empty record counts as not confirmed. The dialog closes on an accepted request, not
        // merely on the absence of a refusal.
        row("4: nothing confirmed, dialog stays", 4, {}, {close, reset});
        row("5: accounts fetched", 5, {}, {"Konta.WyswietlKontaNaLiscie", "Dostep.WyswietlDane", close, reset});
        row("6: group added", 6, accepted, groupDialogClosed);
        row("6: group refused, dialog stays", 6, {{"Przebieg.Odrzucone", 1}}, {close, reset});
        row("7: group deleted", 7, {}, groupsRedrawn);
        row("8: group edited", 8, accepted, groupDialogClosed);
        row("8: answer lost, dialog stays", 8, {{"Przebieg.Utracone", 1}}, {close, reset});
        row("9: groups fetched", 9, {}, groupsRedrawn);
        row("10: device added", 10, {{"NoweUrz.WynikOperacji", 100}}, deviceAdded);
        row("10: device refused, dialog stays", 10, {{"NoweUrz.WynikOperacji", 43}},
            {close, reset, "NoweUrz.UstawWynikOperacji(0)"});
        row("11: devices deleted", 11, {}, {"Urzadzenia.WyswietlNaLiscie", "Drzewo.GenerateTree", close, reset});
        row("12: device edited", 12, {{"EdycjaUrz.WynikOperacji", 100}},
            {close, "EdycjaUrz.Close", "Urzadzenia.WyswietlNaLiscie", "Drzewo.GenerateTree", reset,
             "EdycjaUrz.UstawWynikOperacji(0)"});
        row("12: edit refused, dialog stays", 12, {{"EdycjaUrz.WynikOperacji", 43}},
            {close, reset, "EdycjaUrz.UstawWynikOperacji(0)"});
        row("13: devices fetched", 13, {}, {"Urzadzenia.WyswietlNaLiscie", close, reset});
        row("14: general settings fetched", 14, {}, {"Ogolne.WyswietlOgolneNaStronie", close, reset});
        row("15: device probed", 15, {}, {"NoweUrz.WyswietlOdebranieInformacje", close, reset});
        row("16: objects fetched", 16, {}, objectsRedrawn);
        row("17: objects assigned", 17, {}, objectsRedrawn);
        // There is no "close" in this list: the wait window has to stay up after the lists and the
        // tree are redrawn.
        row("18: device check keeps the wait window", 18, {},
            QStringList{"Urzadzenia.WyswietlNaLiscie"} + objects + QStringList{"Drzewo.GenerateTree", reset});
        row("19: general settings saved", 19, {},
            {"Ogolne.WyswietlOgolneNaStronie", "Ogolne.UkryjDyskietke", "Drzewo.GenerateTree", close, reset});
        // The page is not redrawn, since that would replace the typed values, and its disk mark
        // stays. The tree is rebuilt all the same. With an empty record, as in the row above, this
        // task redraws its page, whereas task 4 would keep its dialog.
        row("19: save refused keeps what was typed", 19, {{"Przebieg.Odrzucone", 1}},
            {"Drzewo.GenerateTree", close, reset});
        row("20: assignments removed", 20, {}, objectsRedrawn);
        row("21: virtual object saved", 21, {{"Edytor.WynikOperacji", "OK"}},
            objects + QStringList{close, "Edytor.Close", reset});
        row("21: virtual object refused", 21, {{"Edytor.WynikOperacji", "ERROR"}}, {close, reset});
        // This task reads the same result as task 21 but does not close the editor, so
        // "Edytor.Close" is missing here.
        row("23: virtual objects deleted", 23, {{"Edytor.WynikOperacji", "OK"}}, objectsRedrawn);
        row("23: deletion refused", 23, {{"Edytor.WynikOperacji", "ERROR"}}, {close, reset});
        row("24: graphics fetched", 24, {}, graphicsRedrawn);
        row("25: graphic added", 25, accepted,
            {"Grafiki.WyswietlDostepneGrafiki", "Pliki.WyswietlDane", close, "Grafika.Close", reset});
        // Both graphics lists are redrawn before the outcome matters; a refusal just leaves out
        // the closing of the dialog.
        row("25: graphic refused, dialog stays", 25, {{"Przebieg.Odrzucone", 1}},
            {"Grafiki.WyswietlDostepneGrafiki", "Pliki.WyswietlDane", close, reset});
        row("26: graphics deleted", 26, {}, graphicsRedrawn);
        row("27: pictures of the tiles", 27, {}, {"Grafiki.PokazPobraneObrazy", reset});
        // The dialog's file is found by its id: here file 32, now in row 1.
        const QVariantMap edited{{"Grafika.IdPliku", 32}, {"Grafika.IndeksElementu", 0}, {"Model.Indeks32", 1},
                                 {"Model.SVG1", svg}};
        // The map is taken by value, so edited stays the same for the next row. Keys in more
        // replace those already there: Model.Indeks32 goes from 1 to -1 in the row for a missing
        // file.
        auto with = [](QVariantMap m, const QVariantMap &more) {
            m.insert(more);
            return m;
        };
        // The stored IndeksElementu is 0, but file 32 now has index 1. The expected 1 shows that
        // the row comes from the id; using the old index would put the picture on another file's
        // tile.
        row("28: picture of the edited graphic", 28, with(edited, {{"Grafika.Showing", true}}),
            {"Grafika.UstawObrazekWRekordziePlikiGrafiki(" + svg + ")",
             "Grafiki.UstawObrazekWRekordziePlikiGrafiki(1," + svg + ")", reset});
        row("28: graphic dialog hidden", 28, edited, {reset});
        row("28: file gone from the model", 28, with(edited, {{"Grafika.Showing", true}, {"Model.Indeks32", -1}}),
            {reset});
        row("29: graphic edited", 29, with(edited, {{"Grafika.Showing", true}, {"Przebieg.Przyjete", 1}}),
            {close, "Grafika.Close", "Grafiki.UstawObrazekWRekordziePlikiGrafiki(1," + svg + ")", reset});
        // With Grafika in freedOnClose, the dialog's target is empty once "Grafika.Close" is
        // recorded. Whatever is needed from it, such as the file id 32, has to be obtained before
        // the close for the tile in row 1 to be updated.
        row("29: dialog deleted on close, the page still gets its tile", 29,
            with(edited, {{"Grafika.Showing", true}, {"Przebieg.Przyjete", 1}}),
            {close, "Grafika.Close", "Grafiki.UstawObrazekWRekordziePlikiGrafiki(1," + svg + ")", reset}, {"Grafika"});
        row("29: graphic dialog already hidden", 29, with(edited, {{"Przebieg.Przyjete", 1}}),
            {close, "Grafiki.UstawObrazekWRekordziePlikiGrafiki(1," + svg + ")", reset});
        // The tile is set from the model even when the edit was refused; the outcome decides only
        // whether the dialog closes.
        row("29: edit refused, dialog stays", 29,
            with(edited, {{"Grafika.Showing", true}, {"Przebieg.Odrzucone", 1}}),
            {close, "Grafiki.UstawObrazekWRekordziePlikiGrafiki(1," + svg + ")", reset});
        row("30: all pictures fetched", 30, {}, {reset});
        row("31: background of the editor", 31, {{"Edytor.IdWybranejGrafiki", 17}},
            {"Grafiki.PokazPobraneObrazy", "Edytor.WyswietlWybranyPodklad(17)", reset});
        row("32: password changed", 32, {{"Haslo.WynikOperacji", 100}},
            {close, "Haslo.Close", reset, "Haslo.UstawWynikOperacji(0)"});
        row("32: password refused, dialog stays", 32, {{"Haslo.WynikOperacji", 43}},
            {close, reset, "Haslo.UstawWynikOperacji(0)"});
        row("33: administrator password restored", 33, {}, backToLogin);
        row("34: console frame", 34, {}, {reset});
        row("35: network settings saved", 35, {}, networkRedrawn);
        row("35: save refused keeps what was typed", 35, {{"Przebieg.Odrzucone", 1}}, {close, reset});
        row("36: server restarted", 36, {}, backToLogin);
        row("37: network settings refreshed", 37, {}, networkRedrawn);
        // The reset comes before the timer is switched on, so AktualneZadanie is already 0 when
        // the next poll can be set up. Both flags are needed: the next two rows each drop one and
        // expect nothing but the reset.
        row("38: poll in waiting-room mode", 38, {{"NoweUrz.Showing", true}, {"NoweUrz.RzRadioButton2Checked", true}},
            {reset, "NoweUrz.WlaczTimer1", "NoweUrz.WyswietlDostepneUrzadzeniaNaLiscie"});
        row("38: poll in address mode", 38, {{"NoweUrz.Showing", true}}, {reset});
        row("38: poll, dialog hidden", 38, {{"NoweUrz.RzRadioButton2Checked", true}}, {reset});
        // Task 38 ends while AktualneZadanie is already 39. The number must survive, or the queued
        // task would be lost, and the timer must not be started. row() cannot express this, as it
        // uses one code for both numbers and expects 0 afterwards.
        QTest::newRow("38: poll after an add was queued")
            << 38 << 39 << QVariantMap{{"NoweUrz.Showing", true}, {"NoweUrz.RzRadioButton2Checked", true}}
            << QStringList() << QStringList() << 39 << QString();
        QTest::newRow("38: poll after a probe was queued")
            << 38 << 15 << QVariantMap{{"NoweUrz.Showing", true}, {"NoweUrz.RzRadioButton2Checked", true}}
            << QStringList() << QStringList() << 15 << QString();
        row("39: device added from the waiting room", 39, {{"NoweUrz.WynikOperacji", 100}}, deviceAdded);
        // A result of 12 is cleared like a refusal, and the save mark is not hidden. Of the
        // results tried here, 100 alone counts as saved.
        row("41: positions, result 12", 41, {{"Mapa.WynikOperacji", 12}}, {close, "Mapa.UstawWynikOperacji(0)", reset});
        row("41: positions refused", 41, {{"Mapa.WynikOperacji", 43}}, {close, "Mapa.UstawWynikOperacji(0)", reset});
        row("41: positions saved", 41, {{"Mapa.WynikOperacji", 100}},
            {close, "Mapa.UstawWynikOperacji(0)", "Mapa.UkryjDyskietkeDoZapisu", reset});
        // The flag is cleared before Close, because the editor's target is gone afterwards. The
        // row frees Mapa on close to hold the code to that order.
        row("41: saved, editor closes itself", 41, {{"Mapa.WynikOperacji", 100}, {"Mapa.ZamknijPrzyZapisie", true}},
            {close, "Mapa.UstawWynikOperacji(0)", "Mapa.UkryjDyskietkeDoZapisu", "Mapa.UstawZamknijPrzyZapisie(false)",
             "Mapa.Close", reset},
            {"Mapa"});
        // The session's end resets the task before it closes the wait window and shows the login.
        // Tasks 33 and 36 make the same three window calls but reset after them.
        row("43: session ended", 43, {}, {"Logowanie.UstawWynikOperacji(0)", reset, close, "Logowanie.Show", "Glowne.Hide"});
        // The new group is on the last page: 4 pages give index 3. Groups are counted without page
        // 0, so the markers drawn are those of group 3 - 1 = 2.
        row("44: map group added", 44, {{"MapaGrupa.WynikOperacji", 100}, {"Mapa.PageCount", 4}},
            {close, "MapaGrupa.UstawWynikOperacji(0)", "MapaGrupa.Close", "Mapa.WyswietlZdefiniowaneSubGrupy",
             "Mapa.UstawRzPageControl1ActivePageIndex(3)", "Mapa.WyswietlMarkerySubGrupy(2)", reset});
        row("44: dialog deleted on close, the editor goes on", 44,
            {{"MapaGrupa.WynikOperacji", 100}, {"Mapa.PageCount", 4}},
            {close, "MapaGrupa.UstawWynikOperacji(0)", "MapaGrupa.Close", "Mapa.WyswietlZdefiniowaneSubGrupy",
             "Mapa.UstawRzPageControl1ActivePageIndex(3)", "Mapa.WyswietlMarkerySubGrupy(2)", reset},
            {"MapaGrupa"});
        row("44: map group refused", 44, {{"MapaGrupa.WynikOperacji", 43}},
            {close, "MapaGrupa.UstawWynikOperacji(0)", reset});
        // A result of -1 is left as it is: no UstawWynikOperacji(0) is expected, unlike the row
        // with 43.
        row("44: refusal left -1", 44, {{"MapaGrupa.WynikOperacji", -1}}, {close, reset});
        // The page comes from the dialog, not from the page count: KartaEdytowana 2 selects page 2
        // and then markers for group 1. As the dialog is freed on close, its page number must be
        // read before that; the markers are drawn after it.
        row("45: map group edited", 45,
            {{"MapaGrupa.WynikOperacji", 100}, {"MapaGrupa.KartaEdytowana", 2}, {"Mapa.PageCount", 4}},
            {close, "MapaGrupa.UstawWynikOperacji(0)", "Mapa.WyswietlZdefiniowaneSubGrupy",
             "Mapa.UstawRzPageControl1ActivePageIndex(2)", "MapaGrupa.Close", "Mapa.WyswietlMarkerySubGrupy(1)", reset},
            {"MapaGrupa"});
        row("45: map group refused", 45, {{"MapaGrupa.WynikOperacji", 43}},
            {close, "MapaGrupa.UstawWynikOperacji(0)", reset});
        // After a deletion the editor goes back to page 0, whatever page was active, here 3. Page
        // 0 belongs to no group, so the markers are asked for with 0 - 1 = -1. No result is read
        // or cleared.
        row("46: map group deleted", 46, {{"Mapa.ActivePageIndex", 3}},
            {close, "Mapa.WyswietlZdefiniowaneSubGrupy", "Mapa.UstawRzPageControl1ActivePageIndex(0)",
             "Mapa.WyswietlMarkerySubGrupy(-1)", "MapaObiekty.WyswietlObiekty(true)", reset});
        row("47: map saved", 47, {{"Mapa.WynikOperacji", 100}},
            {close, "Mapa.UstawWynikOperacji(0)", "MapaObiekty.WyswietlObiekty(true)", "Mapa.UkryjDyskietkeDoZapisu",
             reset});
        row("47: saved before closing", 47, {{"Mapa.WynikOperacji", 100}, {"Mapa.ZamknijPrzyZapisie", true}},
            {close, "Mapa.UstawWynikOperacji(0)", "MapaObiekty.WyswietlObiekty(true)", "Mapa.UkryjDyskietkeDoZapisu",
             "Mapa.UstawZamknijPrzyZapisie(false)", "Mapa.Close", reset});
        row("47: map save refused", 47, {{"Mapa.WynikOperacji", 43}, {"Mapa.ZamknijPrzyZapisie", true}},
            {close, "Mapa.UstawWynikOperacji(0)", reset});
        // Two answers are weighed here: the positions by the result, the groups by the record. The
        // 100 is not enough when one group request was refused, so the save mark stays. The wish
        // to close is dropped, and the editor remains open.
        row("47: positions accepted, groups refused", 47,
            {{"Mapa.WynikOperacji", 100}, {"Mapa.ZamknijPrzyZapisie", true}, {"Przebieg.Przyjete", 1},
             {"Przebieg.Odrzucone", 1}},
            {close, "Mapa.UstawWynikOperacji(0)", "Mapa.UstawZamknijPrzyZapisie(false)", reset});
        // With no positions sent the result is 0, and the accepted record alone makes the save a
        // success. There is nothing to clear, so UstawWynikOperacji(0) does not appear.
        row("47: groups only, accepted", 47, {{"Mapa.ZamknijPrzyZapisie", true}, {"Przebieg.Przyjete", 1}},
            {close, "MapaObiekty.WyswietlObiekty(true)", "Mapa.UkryjDyskietkeDoZapisu",
             "Mapa.UstawZamknijPrzyZapisie(false)", "Mapa.Close", reset});
        // A lost answer outweighs both the 100 and the accepted request: the mark for unsaved
        // changes is kept, and the objects are not redrawn.
        row("47: groups answer lost", 47, {{"Mapa.WynikOperacji", 100}, {"Przebieg.Przyjete", 1}, {"Przebieg.Utracone", 1}},
            {close, "Mapa.UstawWynikOperacji(0)", reset});
        row("48: object locations fetched", 48, {}, {"Geolokalizacja.WyswietlObiekty(true)", close, reset});
        // The same arithmetic as for the map groups: 3 pages give index 2 and group 1.
        row("49: object group added", 49, {{"GrupaOb.WynikOperacji", 100}, {"GrupyOb.PageCount", 3}},
            {close, "GrupaOb.UstawWynikOperacji(0)", "GrupaOb.Close", "GrupyOb.WyswietlZdefiniowaneSubGrupy",
             "GrupyOb.UstawRzPageControl1ActivePageIndex(2)", "GrupyOb.WyswietlObiektySubGrupy(1)", reset});
        row("49: object group refused", 49, {{"GrupaOb.WynikOperacji", 43}},
            {close, "GrupaOb.UstawWynikOperacji(0)", reset});
        // KartaEdytowana 1 selects page 1 and group 0, the first one. No page count is given,
        // which shows that the page does not depend on it.
        row("50: object group edited", 50, {{"GrupaOb.WynikOperacji", 100}, {"GrupaOb.KartaEdytowana", 1}},
            {close, "GrupaOb.UstawWynikOperacji(0)", "GrupyOb.WyswietlZdefiniowaneSubGrupy",
             "GrupyOb.UstawRzPageControl1ActivePageIndex(1)", "GrupaOb.Close", "GrupyOb.WyswietlObiektySubGrupy(0)",
             reset});
        row("50: object group refused", 50, {{"GrupaOb.WynikOperacji", 43}},
            {close, "GrupaOb.UstawWynikOperacji(0)", reset});
        row("51: object group deleted", 51, {},
            {close, "GrupyOb.WyswietlZdefiniowaneSubGrupy", "GrupyOb.UstawRzPageControl1ActivePageIndex(0)",
             "GrupyOb.WyswietlObiektySubGrupy(-1)", "GrupyObObiekty.WyswietlObiekty(true)", reset});
        row("52: object groups saved before closing", 52,
            {{"GrupyOb.WynikOperacji", 100}, {"GrupyOb.ZamknijPrzyZapisie", true}},
            {close, "GrupyOb.UstawWynikOperacji(0)", "GrupyObObiekty.WyswietlObiekty(true)",
             "GrupyOb.UkryjDyskietkeDoZapisu", "GrupyOb.UstawZamknijPrzyZapisie(false)", "GrupyOb.Close", reset},
            {"GrupyOb"});
        row("52: object groups save refused", 52, {{"GrupyOb.WynikOperacji", 43}},
            {close, "GrupyOb.UstawWynikOperacji(0)", reset});
        // The picture is loaded for the edited account, index 4, without touching the wait window.
        // The account dialog's result is cleared after the reset; the group dialog in the next row
        // has no such step.
        row("53: account avatar", 53, {{"Konto.IndeksEdytowanego", 4}},
            {"Konto.WczytajObrazekZListyIWyswietlWImage(4)", reset, "Konto.UstawWynikOperacji(0)"});
        row("54: group avatar", 54, {{"Grupa.IndeksEdytowanego", 3}},
            {"Grupa.WczytajObrazekZListyIWyswietlWImage(3)", reset});
        // The wait window closes last here, after the list is redrawn and the dialog is gone. In
        // the group tasks, such as 44 and 49, it closes first.
        row("55: layer imported", 55, {{"DodajWarstwe.WynikOperacji", 100}},
            {"DodajWarstwe.UstawWynikOperacji(0)", "Warstwy.WyswietlDostepneWarstwy", "DodajWarstwe.Close", close,
             reset});
        row("55: layer import refused", 55, {{"DodajWarstwe.WynikOperacji", 43}},
            {"DodajWarstwe.UstawWynikOperacji(0)", close, reset});
        row("56: layers fetched", 56, {}, layersRedrawn);
        row("57: layer deleted", 57, {}, layersRedrawn);
        // After a success the window is closed with its result still at 100. A refusal, in the
        // next row, sets it to 0 and keeps the window.
        row("58: layer style saved, result kept", 58, {{"Styl.WynikOperacji", 100}},
            {"Warstwy.WyswietlDostepneWarstwy", "Styl.Close", close, reset});
        row("58: layer style refused, window stays", 58, {{"Styl.WynikOperacji", 43}},
            {"Styl.UstawWynikOperacji(0)", close, reset});
        // The element index 6 has to come from the dialog before it closes; it is passed on to
        // recolour that layer in the map editor. The wait window is not closed by this task.
        row("59: map layer style saved, result kept", 59, {{"StylMapy.WynikOperacji", 100}, {"StylMapy.IndeksElementu", 6}},
            {"Warstwy.WyswietlDostepneWarstwy", "WarstwyMapy.ZmienKolorWSVG(6)", "Mapa.PobierzWarstwyDoWyswietlenia",
             "StylMapy.Close", reset});
        row("59: map layer style refused", 59, {{"StylMapy.WynikOperacji", 43}}, {"StylMapy.UstawWynikOperacji(0)", reset});
        row("60: GIS pages fetched", 60, {},
            {"GIS.WyswietlDane", "Warstwy.WyswietlDostepneWarstwy", "Geolokalizacja.WyswietlObiekty(true)",
             "WWW.WyswietlDane", close, reset});

        // These rows cover both sides of the range 1 to 60 and the three gaps inside it.
        unknown("0 is no task", 0);
        unknown("22 unknown", 22);
        unknown("40 unknown", 40);
        unknown("42 unknown", 42);
        unknown("61 unknown", 61);
        unknown("negative unknown", -7);
    }

    // Each task runs its row in order and ends with the main menu rebuilt.
    void eachTask()
    {
        QFETCH(int, code);
        QFETCH(int, before);
        QFETCH(QVariantMap, stan);
        QFETCH(QStringList, freedOnClose);
        QFETCH(QStringList, expected);
        QFETCH(int, after);
        QFETCH(QString, log);

        // The recorder has to exist before the task ends, or the line for an unknown code would be
        // missed.
        LogRecorder logs;
        fake.registerAll();
        fake.stan = stan;
        fake.freedOnClose = freedOnClose;
        fake.start(before);

        ZakonczZadanie(code);
        // No window call may follow the last change of the task number, so it is looked at once
        // more. A reset made after the menu rebuild would then stand last in the list and fail the
        // check for "menu".
        fake.noteTask();

        // takeLast needs a list with at least one entry, so this check has to come first.
        QVERIFY(!fake.calls.isEmpty());
        QCOMPARE(fake.calls.takeLast(), QStringLiteral("menu"));
        QCOMPARE(fake.calls, expected);
        QCOMPARE(AktualneZadanie, after);
        // A known task must log nothing at all; an unknown one must log exactly its one line.
        QCOMPARE(logs.lines(), log.isEmpty() ? QStringList() : QStringList{log});
    }

    // Windows that do not exist are skipped: with only the main window and the
    // wait window, every code still ends its task and rebuilds the menu, and a
    // login of any result closes the wait window.
    void missingWindowsAreSkipped()
    {
        // In the first pass there is no window to record anything, so the task number is the one
        // thing checked. The second pass adds the main and wait windows and can check their calls
        // too.
        for (bool shell : {false, true}) {
            for (int code = -1; code <= 62; ++code) {
                CeleZakonczenia = TCeleZakonczenia{};
                // A fresh set of targets already has a model, so it must be removed by hand to
                // leave nothing registered.
                CeleZakonczenia.Model.reset();
                if (shell)
                    fake.registerShell();
                fake.start(code);
                ZakonczZadanie(code);
                // For 5 the number must become 0; for 22 it must still be 22. stan is empty, so
                // results and record counters are all 0 here.
                QCOMPARE(AktualneZadanie, knownTask(code) ? 0 : code);
                if (shell) {
                    QVERIFY2(!fake.calls.isEmpty() && fake.calls.last() == "menu", qPrintable(QString::number(code)));
                    if (code == 1)
                        QVERIFY(fake.calls.contains("close"));
                }
            }
        }
    }

    void modelOverDb_data()
    {
        QTest::addColumn<bool>("withDb");
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("expected");

        // File 32 is in row 1, and both the dialog and the page get its picture. The letter in it
        // is outside Latin-1, so a conversion through Latin-1 would change the text and fail the
        // comparison.
        QTest::newRow("row of the model") << true << 32
                                          << QStringList{"Grafika.UstawObrazekWRekordziePlikiGrafiki(<svg>ł</svg>)",
                                                         "Grafiki.UstawObrazekWRekordziePlikiGrafiki(1,<svg>ł</svg>)"};
        // Index 0 is a valid row and must not be taken for "not found". Its picture was never set,
        // and the empty text is still passed to both windows.
        QTest::newRow("first row") << true << 31
                                   << QStringList{"Grafika.UstawObrazekWRekordziePlikiGrafiki()",
                                                  "Grafiki.UstawObrazekWRekordziePlikiGrafiki(0,)"};
        QTest::newRow("no such file") << true << 99 << QStringList();
        // The model holds ids 31 and 32, so id 0 matches no row and no picture is set, just as for
        // 99.
        QTest::newRow("no file chosen") << true << 0 << QStringList();
        QTest::newRow("no model") << false << 32 << QStringList();
    }

    // The default model target reads and writes DB; the edited file is found by its id.
    void modelOverDb()
    {
        QFETCH(bool, withDb);
        QFETCH(int, id);
        QFETCH(QStringList, expected);

        db.SerwerTablicaGrafik.resize(2);
        db.SerwerTablicaGrafik[0].ID = 31;
        db.SerwerTablicaGrafik[1].ID = 32;
        db.SerwerTablicaGrafik[1].SVG = QStringLiteral("<svg>ł</svg>");
        // The login at the end of each row may write this field, and db outlives the row. Without
        // clearing it, the row without a model would find the text written by an earlier row.
        db.SerwerStrefaZalogowania.URL.clear();
        DB = withDb ? &db : nullptr;

        auto &c = CeleZakonczenia;
        // Named members leave the others as empty functions. The wait window and the main window
        // are not registered either, so the list can hold little more than the two picture calls.
        c.FormSerwerPlikiGrafiki = TCelSerwerPlikiGrafiki{
            .UstawObrazekWRekordziePlikiGrafiki = [this](int i, const QString &svg) {
                fake.record(QStringLiteral("Grafiki.UstawObrazekWRekordziePlikiGrafiki(%1,%2)").arg(i).arg(svg));
            }};
        c.FormSerwerPlikiGraficzneNowaGrafika = TCelSerwerPlikiGraficzneNowaGrafika{
            .Showing = [] { return true; },
            .UstawObrazekWRekordziePlikiGrafiki =
                [this](const QString &svg) { fake.record("Grafika.UstawObrazekWRekordziePlikiGrafiki(" + svg + ")"); },
            .IdPliku = [id] { return id; }};
        fake.start(28);
        ZakonczZadanie(28);
        // Just the picture calls matter here; the place of the reset is checked in eachTask.
        fake.calls.removeAll("reset");
        QCOMPARE(fake.calls, expected);

        c.FormSerwerOknoLogowanie = TCelSerwerOknoLogowanie{.WynikOperacji = [] { return 100; },
                                                            .Edit3Text = [] { return QStringLiteral("10.0.0.5"); }};
        // Result 100 sends the login text to the model. With DB set it must arrive in db; with DB
        // null the call must do without a model and leave db untouched.
        ZakonczZadanie(1);
        QCOMPARE(db.SerwerStrefaZalogowania.URL, withDb ? QStringLiteral("10.0.0.5") : QString());
    }
};

// Starts a core application without the GUI part: the windows are callbacks, so no display is
// needed.
QTEST_GUILESS_MAIN(tst_Completion)
#include "tst_completion.moc"
