// The working copy of a virtual object, without windows: which calls count as
// changes, how an assignment keeps settings, and the save body.

#include "KopiaRoboczaObiektu.h"

#include <QTest>

#include <functional>

namespace {

// Fields not set here, such as Attribute, VisibleInCards and SynopsisX, keep the defaults of
// TVariable; the save body shows them as 0.
TVariable variable(qint32 id)
{
    TVariable v;
    v.ID = id;
    v.IdSourceVariable = id;
    v.DisplayName = QStringLiteral("Zmienna ") + QString::number(id);
    v.FontColor = QStringLiteral("#000000");
    return v;
}

// An object with two variables (1207 on cards 1 and 3) and one card.
TKopiaRoboczaObiektu object()
{
    TKopiaRoboczaObiektu k;
    // This call and the DodajZmienna and DodajKarte below load the object and leave it unchanged
    // in the sense of Zmieniony, which changesSetTheFlag checks before each change.
    k.Zacznij(QStringLiteral("Pompownia"), QStringLiteral("opis"), 31);
    TVariable a = variable(1207);
    // 5 is binary 101: bit 0 stands for card 1 and bit 2 for card 3.
    a.VisibleInCards = 5;
    a.SynopsisX = 50;
    a.FontColor = QStringLiteral("#FF0000");
    // Differs from the ID, so a mix-up of the two would show.
    a.IdVariable = 5007;
    k.DodajZmienna(a);
    k.DodajZmienna(variable(1208));
    k.DodajKarte(TCards{0, 0, QStringLiteral("Ciśnienia")});
    return k;
}

using Change = std::function<void(TKopiaRoboczaObiektu &)>;

// A new variable as the server has it.
TVariable asIs(const TVariable &z) { return z; }

} // namespace

// Must stand at global scope; it lets a function be a column, so each row brings its own edit.
Q_DECLARE_METATYPE(Change)

class TestWorkingCopy : public QObject {
    Q_OBJECT
private slots:
    void changesSetTheFlag_data();
    void changesSetTheFlag();
    void assigningKeepsSettingsById();
    void newCardStartsEmpty();
    void saveBody();
};

void TestWorkingCopy::changesSetTheFlag_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("changed");
    auto row = [](const char *name, Change c, bool changed) { QTest::newRow(name) << c << changed; };
    // What a save sends.
    row("name", [](auto &k) { k.UstawNazwe(QStringLiteral("Nowa")); }, true);
    row("description", [](auto &k) { k.UstawOpis(QStringLiteral("inny")); }, true);
    row("background", [](auto &k) { k.UstawGrafike(32); }, true);
    row("no background", [](auto &k) { k.UstawGrafike(0); }, true);
    row("new card", [](auto &k) { k.DodajNowaKarte(2, QStringLiteral("Nowa karta 2")); }, true);
    row("card renamed", [](auto &k) { k.ZmienNazweKarty(0, QStringLiteral("Poziomy")); }, true);
    row("dropped or moved", [](auto &k) { k.UstawPolozenie(1208, 10, 20); }, true);
    row("synoptic tick", [](auto &k) { k.UstawNaSynoptyce(1208, true); }, true);
    row("display kind", [](auto &k) { k.Zmien(1208, [](TVariable &v) { v.Attribute = 21; }); }, true);
    row("font", [](auto &k) { k.Zmien(1207, [](TVariable &v) { v.FontUnderline = true; }); }, true);
    row("base font size", [](auto &k) { k.ZmienRozmiarCzcionkiWszystkich(1); }, true);
    row("on a card", [](auto &k) { k.PrzypiszDoKarty(1208, 1); }, true);
    // 1207 and 1208 are there already; the new 9 is what makes this a change.
    row("assigned", [](auto &k) { k.Przypisz({variable(1207), variable(1208), variable(9)}, asIs); }, true);
    row("unassigned", [](auto &k) { k.Przypisz({variable(1208)}, asIs); }, true);
    row("dialog marks", [](auto &k) { k.OznaczPrzypisanie(false, true); }, true);
    // Opening, derived values and calls that change nothing.
    row("same name", [](auto &k) { k.UstawNazwe(QStringLiteral("Pompownia")); }, false);
    row("same background", [](auto &k) { k.UstawGrafike(31); }, false);
    row("same card name", [](auto &k) { k.ZmienNazweKarty(0, QStringLiteral("Ciśnienia")); }, false);
    row("unknown variable", [](auto &k) { k.UstawPolozenie(99, 1, 1); }, false);
    // The mask has one bit for each of at most 32 cards, so card 33 has no bit to set.
    row("own card past 32", [](auto &k) { k.PrzypiszDoKarty(1207, 33); }, false);
    // The fresh 1207 has another colour, position and card mask than the stored one, yet nothing
    // counts as changed: ids that are already assigned keep their settings.
    row("same assignment", [](auto &k) { k.Przypisz({variable(1207), variable(1208)}, asIs); }, false);
    // The 0 is an index, not an ID. The size does not appear in the save body, so remembering it
    // leaves nothing to save.
    row("measured size", [](auto &k) { k.ZapamietajRozmiar(0, 40, 12); }, false);
    row("default fonts", [](auto &k) { k.UstawCzcionkiPoczatkowe(10); }, false);
    // Puts in other variables altogether and still is no change, because this is loading, not
    // editing.
    row("loaded", [](auto &k) { k.UstawZmienne({variable(5)}); }, false);
    row("dialog without moves", [](auto &k) { k.OznaczPrzypisanie(false, false); }, false);
}

void TestWorkingCopy::changesSetTheFlag()
{
    QFETCH(Change, change);
    QFETCH(bool, changed);
    // A new object for each row, so no row sees the flag or the edits of another.
    TKopiaRoboczaObiektu k = object();
    QVERIFY(!k.Zmieniony());
    change(k);
    QCOMPARE(k.Zmieniony(), changed);
    k.ZapomnijZmiany();
    QVERIFY(!k.Zmieniony());
}

// Assigning one more keeps the settings of the variables already there (by id),
// takes the server's live data and starts the new one from the given defaults.
void TestWorkingCopy::assigningKeepsSettingsById()
{
    TKopiaRoboczaObiektu k = object();
    TVariable live = variable(1207);
    live.Value = QStringLiteral("4.2");
    live.Attribute = 3; // the server's own, not the object's
    TVariable added = variable(1300);
    // The result follows the order of this list, so 1300 comes first although 1207 is older. The
    // callback supplies defaults for the new variable and must not touch the one already there.
    k.Przypisz({added, live}, [](const TVariable &z) {
        TVariable v = z;
        v.Attribute = 255;
        return v;
    });
    QCOMPARE(k.Zmienne().size(), 2);
    QCOMPARE(k.Zmienne().at(0).ID, 1300);
    QCOMPARE(int(k.Zmienne().at(0).Attribute), 255);
    const TVariable &kept = k.Zmienne().at(1);
    QCOMPARE(kept.ID, 1207);
    QCOMPARE(kept.SynopsisX, 50.0);
    QCOMPARE(kept.VisibleInCards, 5u);
    QCOMPARE(kept.FontColor, QStringLiteral("#FF0000"));
    QCOMPARE(kept.IdVariable, 5007);
    // 0 is the object's own setting: neither the server's 3 nor the callback's 255 may replace it.
    QCOMPARE(int(kept.Attribute), 0);
    QCOMPARE(kept.Value, QStringLiteral("4.2"));
    // 1208 was not in the list, so it has been removed and has no index.
    QCOMPARE(k.Indeks(1208), -1);
}

// A new card n clears bit n - 1 of every mask: it starts without variables.
void TestWorkingCopy::newCardStartsEmpty()
{
    TKopiaRoboczaObiektu k = object();
    k.Zmien(1208, [](TVariable &v) { v.VisibleInCards = 0xF; }); // bits of cards the object does not have
    // Card 2 clears bit 1: 0xF is 1111 and becomes 1101, which is 0xD, while 5 is 101 and has no
    // such bit to lose. The return value is the new card's index, so the second card gives 1.
    QCOMPARE(k.DodajNowaKarte(2, QStringLiteral("Nowa karta 2")), 1);
    QCOMPARE(k.Zmienne().at(0).VisibleInCards, 5u);
    QCOMPARE(k.Zmienne().at(1).VisibleInCards, 0xDu);
    QCOMPARE(k.Karty().last().Activity, quint8(1));
    // Two cards exist at this point, so i from 2 to 31 adds thirty more and fills the limit of 32.
    for (int i = 2; i < TKopiaRoboczaObiektu::MaksymalnaIloscKart; ++i)
        QVERIFY(k.DodajNowaKarte(i + 1, QStringLiteral("k")) >= 0);
    // A card beyond the limit is refused with -1 and the list keeps its length.
    QCOMPARE(k.DodajNowaKarte(99, QStringLiteral("k")), -1);
    QCOMPARE(k.Karty().size(), 32);
}

void TestWorkingCopy::saveBody()
{
    const TKopiaRoboczaObiektu k = object();
    // Without an id the body has no id_object, as for an object the server does not know yet. The
    // text is compared exactly, so the order of the keys counts too. The masks 5 and 0 go into
    // cards_variables, and the settings in other are keyed by the variable's ID.
    QCOMPARE(Json::writeText(k.DoZapisu(nullptr)),
             QStringLiteral("{\"display_name\":\"Pompownia\",\"id_graph\":31,\"description\":\"opis\",\"cards\":[{"
                            "\"Aktywnosc\":0,\"Nazwa\":\"Ciśnienia\"}],\"variables\":[1207,1208],\"cards_variables\":{"
                            "\"1207\":5,\"1208\":0},\"other\":{\"1207\":{\"display_name\":\"Zmienna 1207\","
                            "\"onSynopsis\":0,\"onCharts\":1,\"synopsis_settings\":{\"CoordX\":50,\"CoordY\":0,"
                            "\"Attribute\":0,\"text\":{\"font-size\":\"0pt\",\"color\":\"#FF0000\",\"font-weight\":"
                            "\"normal\",\"font-style\":\"normal\",\"text-decoration\":\"none\"}}},\"1208\":{"
                            "\"display_name\":\"Zmienna 1208\",\"onSynopsis\":0,\"onCharts\":1,\"synopsis_settings\":{"
                            "\"CoordX\":0,\"CoordY\":0,\"Attribute\":0,\"text\":{\"font-size\":\"0pt\",\"color\":"
                            "\"#000000\",\"font-weight\":\"normal\",\"font-style\":\"normal\",\"text-decoration\":"
                            "\"none\"}}}}}"));
    const qint32 id = 301;
    // With an id the body begins with it, and description comes before id_graph, the reverse of
    // the order above.
    const QString edited = Json::writeText(k.DoZapisu(&id));
    QVERIFY(edited.startsWith(QStringLiteral("{\"id_object\":301,\"display_name\":\"Pompownia\",\"description\":"
                                             "\"opis\",\"id_graph\":31,\"cards\":")));
}

// Creates no application object at all; the calls tested here run without an event loop.
QTEST_APPLESS_MAIN(TestWorkingCopy)
#include "tst_workingcopy.moc"
