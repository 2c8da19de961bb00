/*
 * Exercises the virtual object editor through its own widgets against a simulated server, then
 * checks the window, its working tables, the requests sent and the model. A test opens the editor
 * with open() in mode "Nowy" or "Edytuj", works on it by clicks, actions or direct calls, and
 * calls waitIdle() before it looks at the results of a request. The fixture f, rebuilt around each
 * test, gives access to the editor, the pane of assigned variables, the dialogs, the recorded
 * requests and the scripted message boxes. Part of the state is global, such as DB,
 * AktualneZadanie and the static hooks of the forms, so a test that sets a hook or the task puts
 * it back itself.
 */
#include "VirtualObjectFixture.h"
#include "KodyZapytan.h"
#include "Screenshots.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QToolButton>

// The resources live in a static library.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

// The literal is split before "d" because a hex escape takes as many hex digits as follow: "\x85d"
// would be read as one escape, not as byte 85 and the letter d.
const QString kSeedName = QString::fromUtf8("Stacja uzdatniania wody \xe2\x80\x93 przegl\xc4\x85" "d");

Json::Value bodyOf(const RecordedRequest &r)
{
    // A request has the form {"func":...,"argv":[...]}, and the object to save is the first
    // argument. A body that is no JSON object yields a default Value, so the member lookup is not
    // tried on it.
    Json::Value v = r.json();
    return v.is_object() ? Json::member(v, "argv").get_array().at(0) : Json::Value();
}

QStringList keysOf(const Json::Value &o)
{
    // Keys come in the order of iteration and are not sorted, so the comparisons with these lists
    // also fix the order of the members in the request.
    QStringList k;
    for (const auto &m : o.get_object())
        k << QString::fromUtf8(m.key().data(), int(m.key().size()));
    return k;
}

} // namespace

// Qt Test runs each private slot as a test, apart from the reserved names; a slot ending in _data
// supplies the rows for its namesake. init() and cleanup() run around every row, so rows do not
// see each other's editor.
class TestVirtualObjectEditor : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first init(), so the resources are registered before a fixture builds
    // any window.
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void opensAnObjectForEditing();
    void reopeningStartsAtTheSynopticCard();
    void propertiesWindowIsAskedAboutTheGraphic();
    void newObjectEndToEnd();
    void editedObjectIsSaved();
    void refusedSaveKeepsTheEditor();
    void closingAsksAboutChanges_data();
    void closingAsksAboutChanges();
    void savedBody_data();
    void savedBody();
    void variableSettingsRequest();
    void cards();
    void cardMenuStopsAt32Cards();
    void historyCardLists();
    void renameDialog();
    void assignmentDialog();
    void assignmentInEditMode();
    void paneOfARealObject();
    void menuIconTogglesTheColumn_data();
    void menuIconTogglesTheColumn();
    void screenshots();

private:
    // Asks the fixture on each call. The editor can still be reached after it has been closed,
    // because closing hides the window without deleting it; several tests read its fields
    // afterwards.
    TFormSerwerNowyWirtualnyObiekt *e() const { return f->e(); }
    std::unique_ptr<VirtualObjectFixture> f;
};

void TestVirtualObjectEditor::init()
{
    // Qt Test does not run the test function when a check in init() fails, so the tests can rely
    // on a fixture that is set up.
    f = std::make_unique<VirtualObjectFixture>();
    QVERIFY(f->setUp());
}

void TestVirtualObjectEditor::cleanup()
{
    // The order matters: tearDown() still needs the fixture, and only after both steps must the
    // global editor pointer be null. A pointer left over here would carry an old editor into the
    // next test.
    f->tearDown();
    f.reset();
    QVERIFY(!CeleZakonczenia.FormSerwerNowyWirtualnyObiekt);
}

// An existing object opens with its name, variables, cards and background,
// centred over its opener, which it disables; the synoptic card is current.
void TestVirtualObjectEditor::opensAnObjectForEditing()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    QCOMPARE(e()->windowTitle(), QStringLiteral("SUW Brzeg - Edytuj wirtualny obiekt - ") + kSeedName);
    QCOMPARE(e()->LabelNazwaObiektu->text(), kSeedName);
    QCOMPARE(e()->Opcja1->text(), QStringLiteral("Zapisz zmiany w obiekcie"));
    QVERIFY(!f->w->isEnabled());
    // The frame of the opener counts, title bar included. Each half is divided on its own: an
    // opener 800 wide and an editor 601 wide give 400 - 300 = 100, whereas (800 - 601) / 2 would
    // give 99, so the rounding has to match the editor's.
    const QRect over = f->w->frameGeometry();
    QCOMPARE(e()->pos(), QPoint(over.left() + over.width() / 2 - e()->width() / 2,
                                over.top() + over.height() / 2 - e()->height() / 2));

    // The pane lists the object's variables, and the working table follows it.
    QVERIFY(f->pane());
    QVERIFY(e()->DokPrzypisaneZmienne()->isVisible());
    const QList<qint64> listed = f->rowIds(f->pane()->ListViewEx1);
    // The ids are in the order of the rows, which is not numeric. The comparison is therefore
    // strict about order as well as content.
    QCOMPARE(listed, (QList<qint64>{1002, 1004, 1010, 1012, 1020, 1017, 1026, 1003}));
    QCOMPARE(f->tableIds().size(), 8);
    const TVariable &first = e()->TablicaZmiennych.at(0);
    QCOMPARE(first.IdVariable, 5001);
    // VisibleInCards is a bit mask in which own card n has bit n - 1. The value 1 means card 1
    // only; 5 would mean cards 1 and 3.
    QCOMPARE(first.VisibleInCards, 1u);
    QCOMPARE(first.SynopsisX, 95.0);
    QCOMPARE(first.FontColor, QStringLiteral("#0D47A1"));
    // The square in column "S" marks a variable placed on the synoptic view; the pane sets the
    // same sign in UstawStanSynoptykiNaLiscie().
    QCOMPARE(f->pane()->ListViewEx1->Text(0, TFormSerwerWirtualnyObiektPrzypisaneZmienne::KolumnaS), QStringLiteral("\u25A0"));
    QCOMPARE(f->pane()->ListViewEx1->GroupCount(), 4); // objects 101, 102, 103, 104

    // The server's cards come inactive; each still gets its panel, between the two fixed cards.
    QCOMPARE(e()->TablicaKart.size(), 3);
    QCOMPARE(f->cardTitles().size(), 5);
    QCOMPARE(f->cardTitles().first(), QStringLiteral("Synoptyka"));
    QCOMPARE(f->cardTitles().last(), QStringLiteral("Historia"));
    // Own cards take panels 1 to n and "Historia" follows at n + 1, here 3 + 1 = 4. The index
    // moves with every card added, so other tests read it from the editor instead of using a fixed
    // number.
    QCOMPARE(e()->IndeksKartyHistoria, 4);
    QCOMPARE(e()->AktualnieWybranaKarta, e()->IndeksKartySynoptyka);
    QVERIFY(e()->PanelKarty(0)->Wybrana());
    QCOMPARE(e()->LabelInformacjeDrabiny->text(), QStringLiteral("/ ") + kSeedName + QStringLiteral(" / Synoptyka"));
    QCOMPARE(e()->Widoki->currentWidget(), e()->ScrollBoxSynoptyka);

    // The background was fetched and is shown, with the save icon over it.
    QCOMPARE(e()->IdWybranejGrafiki, 31);
    QVERIFY(!e()->SVGPodklad->CzyPusty());
    QVERIFY(e()->SVGPodklad->TekstSVG().contains("<svg"));
    QVERIFY(!e()->LabelBrakGrafiki->isVisible());
    QVERIFY(e()->SVGZapiszV);
    // There is one save icon, and its parent depends on the view shown: Panel21 for the synoptic
    // view, Panel20 for a card.
    QCOMPARE(e()->SVGZapiszV->parentWidget(), e()->Panel21);
    // The two icons exclude each other: mode "Edytuj" creates the save icon, mode "Nowy" the one
    // that adds.
    QVERIFY(!e()->SVGDodajV);
}

// "Edytuj" with index -1 keeps the texts of the previous opening and adds no
// cards; every opening starts at the synoptic card.
void TestVirtualObjectEditor::reopeningStartsAtTheSynopticCard()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    e()->DodajNowaKarte();
    QCOMPARE(e()->AktualnieWybranaKarta, 4); // after the object's three cards
    // The new card has marked the editor as changed, and closing with changes puts a question
    // whose answer decides whether the window goes. Dropping the mark first lets close() go
    // through.
    e()->KopiaRobocza.ZapomnijZmiany();
    e()->close();
    QVERIFY(!e()->isVisible());

    // No id is given here, so no object is loaded. What the labels show below can only have come
    // from the first opening, since the window was merely hidden in between.
    QVERIFY(f->open(QStringLiteral("Edytuj")));
    QCOMPARE(e()->windowTitle(), QStringLiteral("SUW Brzeg - Edytuj wirtualny obiekt - ") + kSeedName);
    QCOMPARE(e()->LabelNazwaObiektu->text(), kSeedName);
    QCOMPARE(e()->Opcja1->text(), QStringLiteral("Zapisz zmiany w obiekcie"));
    // Unlike the texts, the cards do not carry over: neither the object's three nor the added one
    // is left, and the column is back to the two fixed panels.
    QVERIFY(e()->TablicaKart.isEmpty());
    QCOMPARE(f->cardTitles(), (QStringList{QStringLiteral("Synoptyka"), QStringLiteral("Historia")}));
    QCOMPARE(e()->AktualnieWybranaKarta, 0);
    QVERIFY(e()->PanelKarty(0)->Wybrana());
    QCOMPARE(e()->Widoki->currentWidget(), e()->ScrollBoxSynoptyka);
    QVERIFY(!e()->CosZrobilem);
}

// The properties window, when one is built, is told the graphic chosen; a
// graphic id that no graphic has selects "Brak" and clears the background.
void TestVirtualObjectEditor::propertiesWindowIsAskedAboutTheGraphic()
{
    QList<int> chosen;
    QList<bool> fontSizes;
    int shown = 0;
    // The hook has to be set before open(), because the editor calls it while opening to get the
    // window and its three callbacks. The lambdas only record what they are told, by reference
    // into the locals above.
    TFormSerwerNowyWirtualnyObiekt::UtworzWlasciwosci = [&](TFormSerwerNowyWirtualnyObiekt *) {
        TWlasciwosciObiektu w;
        w.Okno = new QLabel(QStringLiteral("Właściwości"));
        w.PokazWlasciwosciObiektu = [&shown] { ++shown; };
        w.WybierzPozycjeGrafiki = [&chosen](int p) { chosen << p; };
        w.BlokujRozmiarCzcionkiObiekt = [&fontSizes](bool b) { fontSizes << b; };
        return w;
    };
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    QVERIFY(e()->DokWlasciwosci() && e()->DokWlasciwosci()->isVisible());
    // Position 0 of the list is "Brak", so a graphic stands one place after its index in the
    // model: index 0 is position 1. Comparing the whole list also proves that opening selects
    // exactly once.
    QCOMPARE(chosen, QList<int>{TServerFunctions::getIndexInArrayOfIdGraphic(31) + 1});
    // The flag follows the background: true while a graphic is chosen, false once there is none,
    // as the second half of the test shows.
    QCOMPARE(fontSizes, QList<bool>{true});
    // Only a lower bound, because the number of times the window is refreshed during opening is
    // not part of what is promised.
    QVERIFY(shown >= 1);

    e()->UstawIndexGrafikiWComboWyboruGrafiki(999);
    QCOMPARE(chosen.last(), 0);
    QCOMPARE(fontSizes.last(), false);
    QVERIFY(e()->SVGPodklad->CzyPusty());
    QVERIFY(e()->LabelBrakGrafiki->isVisible());
    // No graphic chosen: a save sends none.
    QCOMPARE(e()->IdWybranejGrafiki, 0);
    // The hook is static and outlives the fixture. Left in place it would serve the editors of
    // later tests with lambdas bound to locals that are gone.
    TFormSerwerNowyWirtualnyObiekt::UtworzWlasciwosci = nullptr;
}

// A new object: renamed, given a card and variables shown on it, and added by
// its icon; the server receives the body, the completion step redraws the
// object page and closes the editor, and the model holds the object.
void TestVirtualObjectEditor::newObjectEndToEnd()
{
    QVERIFY(f->open(QStringLiteral("Nowy")));
    QCOMPARE(e()->windowTitle(), QStringLiteral("SUW Brzeg - Nowy wirtualny obiekt"));
    QVERIFY(e()->SVGDodajV);
    QVERIFY(f->renameBy(e()->LabelNazwaObiektu, QStringLiteral("Pompownia – podgląd")));
    QCOMPARE(e()->LabelNazwaObiektu->text(), QStringLiteral("Pompownia – podgląd"));

    // The name of a new card carries the number of own cards including itself, so the first is
    // "Nowa karta 1". It becomes the current card and pushes "Historia" from panel 1 to 2.
    e()->DodajNowaKarte1->trigger();
    QCOMPARE(f->cardTitles(),
             (QStringList{QStringLiteral("Synoptyka"), QStringLiteral("Nowa karta 1"), QStringLiteral("Historia")}));
    QCOMPARE(e()->AktualnieWybranaKarta, 1);
    QCOMPARE(e()->IndeksKartyHistoria, 2);
    // The title on the ladder renames the current card, which works here because adding the card
    // has just selected it. The panel title, the table entry and the ladder text all have to
    // follow.
    QVERIFY(f->renameBy(e()->PanelTytulNaDrabinie1, QStringLiteral("Ciśnienia")));
    QCOMPARE(e()->PanelKarty(1)->Tytul(), QStringLiteral("Ciśnienia"));
    QCOMPARE(e()->LabelInformacjeDrabiny->text(), QStringLiteral("/ Pompownia – podgląd / Ciśnienia"));

    // With nothing assigned the card view offers the assignment.
    QCOMPARE(e()->StosKarty->currentWidget(), e()->PanelBrak);
    QCOMPARE(e()->LabelBrak->text(),
             QStringLiteral("Brak przypisanych zmiennych do tego obiektu. Kliknij, aby przypisać zmienne"));
    QVERIFY(f->assign({1001, 1006}));
    QCOMPARE(f->tableIds(), (QList<qint32>{1001, 1006}));
    QVERIFY(e()->CosDodalem && e()->CosZrobilem);
    // The empty view is the same as before but its hint differs: the object now has variables and
    // only this card has none, so it speaks of dragging instead of assigning.
    QCOMPARE(e()->LabelBrak->text(), QStringLiteral("Brak przypisanych zmiennych do tej karty. Przeciągnij i upuść "
                                                    "tutaj zmienne, aby je przypisać"));
    // The assignment takes the rows selected in the pane, so the selection must exist before the
    // call. Both variables then get bit 0 for card 1.
    f->pane()->ListViewEx1->selectAll();
    e()->PrzypiszZaznaczoneZmienneDoKarty(e()->AktualnieWybranaKarta);
    QCOMPARE(f->rowIds(e()->ListViewEx1), (QList<qint64>{1001, 1006}));
    QCOMPARE(e()->ListViewEx1->Text(1, 0), QStringLiteral("2"));
    // Dropping again adds nothing.
    e()->PrzypiszZaznaczoneZmienneDoKarty(e()->AktualnieWybranaKarta);
    QCOMPARE(e()->ListViewEx1->RowCount(), 2);

    // Forgets what was sent while the editor was being opened and filled, so the count below
    // covers the save alone.
    f->server().clearRequests();
    QVERIFY(e()->SVGDodajV);
    QTest::mouseClick(e()->SVGDodajV, Qt::LeftButton);
    // Checked straight after the click: the reply is handled only when waitIdle() runs the event
    // loop, and by then the wait window is hidden again.
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f->waitIdle());

    const QList<RecordedRequest> sent = f->server().requestsTo(QStringLiteral("updateVirtualObject"));
    QCOMPARE(sent.size(), 1);
    const Json::Value o = bodyOf(sent.first());
    // A new object has no "id_object", and "id_graph" stands before "description". The body for an
    // existing object has these two the other way round.
    QCOMPARE(keysOf(o), (QStringList{"display_name", "id_graph", "description", "cards", "variables",
                                     "cards_variables", "other"}));
    // A card made in this session is sent with "Aktywnosc" 1, while the seeded cards that came
    // inactive go back with 0.
    QCOMPARE(Json::writeText(Json::member(o, "cards")), QStringLiteral("[{\"Aktywnosc\":1,\"Nazwa\":\"Ciśnienia\"}]"));
    QCOMPARE(Json::writeText(Json::member(o, "variables")), QStringLiteral("[1001,1006]"));
    // Maps each variable id to its card mask. Both variables are on card 1 only, so both have 1.
    QCOMPARE(Json::writeText(Json::member(o, "cards_variables")), QStringLiteral("{\"1001\":1,\"1006\":1}"));
    // The default font state after the assignment: the base size without a background, 10.
    const int attribute = TServerFunctions::getVariableInfo(1001).Attribute;
    QCOMPARE(Json::writeText(Json::member(Json::member(o, "other"), "1001")),
             QStringLiteral("{\"display_name\":\"Poziom dynamiczny\",\"onSynopsis\":0,\"onCharts\":1,"
                            "\"synopsis_settings\":{\"CoordX\":0,\"CoordY\":0,\"Attribute\":%1,\"text\":{"
                            "\"font-size\":\"10pt\",\"color\":\"#000000\",\"font-weight\":\"normal\","
                            "\"font-style\":\"normal\",\"text-decoration\":\"none\"}}}")
                 .arg(attribute));

    // From here on the effects of the completion step are checked: the editor is hidden, the
    // opener is usable again and the object page was redrawn exactly once.
    QVERIFY(!e()->isVisible());
    QVERIFY(f->w->isEnabled());
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QCOMPARE(f->redraws, 1);
    QCOMPARE(e()->WynikOperacji, QStringLiteral("OK"));
    const int added = TServerFunctions::getIDOfObject(QStringLiteral("Pompownia – podgląd"));
    // The id is the server's: the next one after 201, 202 and 203, the seeded virtual objects
    // these tests open.
    QCOMPARE(added, 204);
    // The card name and the mask are read from the model, not from the editor, so this shows that
    // the saved state got as far as the shared tables.
    const TTObject saved = TServerFunctions::getObjectInfo(added);
    QCOMPARE(saved.IsVirtual, 1);
    QCOMPARE(saved.AssignedCards.size(), 1);
    QCOMPARE(saved.AssignedCards.at(0).DisplayName, QStringLiteral("Ciśnienia"));
    QCOMPARE(saved.AssignedVariables.size(), 2);
    QCOMPARE(saved.AssignedVariables.at(1).VisibleInCards, 1u);
}

// An existing object is sent with its id first; the server's object takes the
// new name and the editor closes without a question.
void TestVirtualObjectEditor::editedObjectIsSaved()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 202));
    QVERIFY(f->renameBy(e()->LabelNazwaObiektu, QStringLiteral("Kotłownia Ogrodowa")));
    // The mark is set before the save, yet no box may appear later: a successful save closes the
    // window without the question that the mark would otherwise cause.
    QVERIFY(e()->CosZrobilem);
    f->server().clearRequests();
    // Clears the record of boxes so that the check for none further down speaks only of the save.
    f->boxes->clear();
    e()->Opcja1->trigger();
    QVERIFY(f->waitIdle());

    const QList<RecordedRequest> sent = f->server().requestsTo(QStringLiteral("updateVirtualObject"));
    QCOMPARE(sent.size(), 1);
    const Json::Value o = bodyOf(sent.first());
    QCOMPARE(keysOf(o), (QStringList{"id_object", "display_name", "description", "id_graph", "cards", "variables",
                                     "cards_variables", "other"}));
    QCOMPARE(Json::readInt(o, "id_object"), 202);
    QCOMPARE(Json::readInt(o, "id_graph"), 32);
    // Both cards came inactive from the server and are sent back with 0; opening and saving an
    // object must not switch them on.
    QCOMPARE(Json::writeText(Json::member(o, "cards")),
             QStringLiteral("[{\"Aktywnosc\":0,\"Nazwa\":\"Kotły\"},{\"Aktywnosc\":0,\"Nazwa\":\"Węzeł cieplny\"}]"));
    QCOMPARE(Json::writeText(Json::member(o, "variables")), QStringLiteral("[1035,1037,1043,1048,1050,1052]"));
    QVERIFY(f->boxes->boxes().isEmpty());
    QVERIFY(!e()->isVisible());
    QVERIFY(f->w->isEnabled());
    QCOMPARE(DB->SerwerTablicaObiektow.at(f->indexOf(202)).Nazwa, QStringLiteral("Kotłownia Ogrodowa"));
    // The settings went back as they came.
    const QList<Json::Object> rows = SimulatedVirtualObjects::variablesOf(f->server(), 202);
    // These are the rows the simulated server now holds. The first still has id_variable 5011, so
    // saving kept the link to the existing row. The settings are compared as text, which makes
    // number format and member order count too: 130, not 130.0.
    QCOMPARE(rows.size(), 6);
    QCOMPARE(Json::readInt(rows.at(0), "id_variable"), 5011);
    QCOMPARE(Json::readText(rows.at(0), "synopsis_settings"),
             QStringLiteral("{\"CoordX\":130,\"CoordY\":200,\"Attribute\":1,\"text\":{\"font-size\":\"13pt\","
                            "\"color\":\"#B71C1C\",\"font-weight\":\"bold\",\"font-style\":\"normal\","
                            "\"text-decoration\":\"none\"}}"));
}

// The server refuses: its message shows, the wait window goes, and the editor
// stays open over its disabled opener with everything the user did.
void TestVirtualObjectEditor::refusedSaveKeepsTheEditor()
{
    // Replaces the server's handler for this function, so each save from here on that gets an
    // answer gets this error.
    f->server().setFunc(QStringLiteral("updateVirtualObject"), [](const Json::Value &, const RecordedRequest &) {
        return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER_BAD_FIELD"), QStringLiteral("no")));
    });
    QVERIFY(f->open(QStringLiteral("Edytuj"), 203));
    QVERIFY(f->renameBy(e()->LabelNazwaObiektu, QStringLiteral("Bilans")));
    e()->DodajNowaKarte();
    f->boxes->clear();
    f->server().clearRequests();
    e()->Opcja1->trigger();
    QVERIFY(f->waitIdle());

    QCOMPARE(f->server().requestsTo(QStringLiteral("updateVirtualObject")).size(), 1);
    QCOMPARE(f->boxes->boxes().size(), 1);
    QCOMPARE(f->boxes->last().text, QStringLiteral("Nie udało się dodać wirtualnego obiektu!"));
    // The style combines several flags, so only the icon bit is tested.
    QVERIFY(f->boxes->last().style & MB_ICONERROR);
    QCOMPARE(e()->WynikOperacji, QStringLiteral("ERROR"));
    QVERIFY(e()->isVisible());
    QVERIFY(!f->w->isEnabled());
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QCOMPARE(f->redraws, 0);
    QCOMPARE(e()->LabelNazwaObiektu->text(), QStringLiteral("Bilans"));
    // Object 203 has one card of its own, and the one added before the refused save makes two. Its
    // three variables stay in the working table as well.
    QCOMPARE(e()->TablicaKart.size(), 2);
    QCOMPARE(f->tableIds().size(), 3);
    // The model keeps the old name, because only a successful save may write to it. The literal is
    // split after \x82 since the letter a that follows is also a hex digit.
    QCOMPARE(DB->SerwerTablicaObiektow.at(f->indexOf(203)).Nazwa,
             QString::fromUtf8("Bilans ciep\xc5\x82" "a \xe2\x80\x93 osiedle Ogrodowa"));

    // A save whose request never gets an answer leaves the editor open too.
    f->server().neverAnswerNext(QStringLiteral("updateVirtualObject"), 100);
    f->q->LimitRestartow = 0;
    f->boxes->clear();
    e()->Opcja1->trigger();
    // The queue has to come to rest although no answer arrives; otherwise the wait itself would
    // fail here.
    QVERIFY(f->waitIdle());
    QVERIFY(e()->isVisible());
    QCOMPARE(e()->LabelNazwaObiektu->text(), QStringLiteral("Bilans"));

    // A save with no valid object sends nothing.
    f->server().clearRequests();
    e()->IndeksEdytowanego = -1;
    e()->Opcja1->trigger();
    // Tested before waitIdle(), since a wait window that had opened by mistake could be gone again
    // by the time the queue is idle.
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f->waitIdle());
    QVERIFY(f->server().requestsTo(QStringLiteral("updateVirtualObject")).isEmpty());
}

// Two rows expect the window to close without a question and still have Cancel prepared. This
// makes them strict: if the question did appear, the answer would keep the window open and the row
// would fail. Closing the box by its own button counts as Cancel.
void TestVirtualObjectEditor::closingAsksAboutChanges_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("asked");
    QTest::newRow("no change") << false << 0 << int(MessageBoxAnswer::Cancel) << true << false;
    QTest::newRow("change, OK") << true << 0 << int(MessageBoxAnswer::Ok) << true << true;
    QTest::newRow("change, Cancel") << true << 0 << int(MessageBoxAnswer::Cancel) << false << true;
    QTest::newRow("change, closed") << true << 0 << int(MessageBoxAnswer::Closed) << false << true;
    // While AktualneZadanie says that a virtual object is being saved, closing must not ask even
    // though changes are marked; otherwise the completion step could not close the editor on its
    // own.
    QTest::newRow("change while saving") << true << int(TKodZadania::ZapisWirtualnegoObiektu) << int(MessageBoxAnswer::Cancel) << true << false;
}

// The question before losing changes; a refusal keeps tables and cards.
void TestVirtualObjectEditor::closingAsksAboutChanges()
{
    QFETCH(bool, changed);
    QFETCH(int, task);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, asked);
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    // Adding a card is the change: it sets the mark and leaves one more card to count after a
    // refusal.
    if (changed)
        e()->DodajNowaKarte();
    f->boxes->clear();
    f->boxes->answer(MessageBoxAnswer(answer));
    // The task is global, so it is set just for the close and put back before the first check. A
    // failing check returns from the function at once and would otherwise leave the value to later
    // tests.
    AktualneZadanie = task;
    e()->Zamknij1->trigger();
    AktualneZadanie = 0;

    QCOMPARE(f->boxes->boxes().size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(f->boxes->last().title, QStringLiteral("Pytanie"));
        QCOMPARE(f->boxes->last().text, QStringLiteral("Wykryto zmiany w tym projekcie. Po zamknięciu tego okna "
                                                        "wszelkie zmiany zostaną utracone. Czy na pewno chcesz "
                                                        "kontynuować?"));
        QCOMPARE(f->boxes->last().style, MB_OKCANCEL | MB_ICONQUESTION);
    }
    QCOMPARE(e()->isVisible(), !closes);
    // The opener is enabled exactly when the editor has gone. Both being disabled, or both being
    // usable, would be wrong.
    QCOMPARE(f->w->isEnabled(), closes);
    if (closes) {
        // Closing hides the window but empties it too: the working table, the pane, the card
        // panels and the icon are gone, so the next opening builds them anew.
        QVERIFY(e()->TablicaZmiennych.isEmpty());
        QVERIFY(!f->pane());
        QVERIFY(!e()->PanelKarty(0));
        QVERIFY(!e()->SVGZapiszV);
    } else {
        QCOMPARE(f->tableIds().size(), 8);
        QCOMPARE(f->cardTitles().size(), 6); // the object's three, the new one and the two fixed ones
        QVERIFY(f->pane());
    }
}

void TestVirtualObjectEditor::savedBody_data()
{
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<QString>("size");
    QTest::addColumn<quint32>("cards");
    QTest::addColumn<bool>("onSynopsis");
    // Halves go to the even neighbour: 10.5 becomes 10 and 11.5 becomes 12, where ordinary
    // rounding up would give 11 in the first row. The mask 5 is binary 101, that is cards 1 and 3.
    QTest::newRow("10.5 to even") << 10.5 << "10pt" << 5u << false;
    QTest::newRow("11.5 to even") << 11.5 << "12pt" << 1u << true;
    QTest::newRow("12.4") << 12.4 << "12pt" << 0u << true;
}

// One variable's settings; an object without cards or variables sends empty members.
void TestVirtualObjectEditor::savedBody()
{
    QFETCH(double, fontSize);
    QFETCH(QString, size);
    QFETCH(quint32, cards);
    QFETCH(bool, onSynopsis);
    // The editor is never opened here. Its fields are set directly, which is enough because
    // ObiektDoZapisu() builds the body from the mode, the labels and the working copy.
    e()->Tryb = QStringLiteral("Nowy");
    e()->LabelNazwaObiektu->setText(QStringLiteral("A \"B\""));
    e()->KopiaRobocza.Zacznij(QStringLiteral("A \"B\""), QStringLiteral("opis"), 7);
    e()->IloscKartWlasnych = 0;
    // A null id selects the layout for a new object. Empty lists still appear, as [] for cards and
    // variables and as {} for the two maps, and the quotes in the name come out escaped.
    QCOMPARE(Json::writeText(e()->ObiektDoZapisu(nullptr)),
             QStringLiteral("{\"display_name\":\"A \\\"B\\\"\",\"id_graph\":7,\"description\":\"opis\",\"cards\":[],"
                            "\"variables\":[],\"cards_variables\":{},\"other\":{}}"));

    // The three flags before the colour are bold, italic and underline, so true, false, true gives
    // "bold", "normal" and "underline" below. The row id 5007 is passed as well but does not
    // appear in the body, where the variable is known by 1207.
    e()->DodajZmienna(1207, 1, 2, 3, 4, 5, QStringLiteral("Ciśnienie"), QStringLiteral("bar"), 1, 1207,
                      QStringLiteral("4.2"), 0, cards, 1, 3, onSynopsis, 0, 10, 5007, 12.25, 80.5, fontSize, true, false,
                      true, QStringLiteral("#1B5E20"));
    const qint32 id = 301;
    // With a pointer to an id the same data is written in the layout for an existing object. Each
    // arg() fills the lowest marker left, so the calls must stand in the order mask, synoptic
    // flag, font size.
    QCOMPARE(Json::writeText(e()->ObiektDoZapisu(&id)),
             QStringLiteral("{\"id_object\":301,\"display_name\":\"A \\\"B\\\"\",\"description\":\"opis\","
                            "\"id_graph\":7,\"cards\":[],\"variables\":[1207],\"cards_variables\":{\"1207\":%1},"
                            "\"other\":{\"1207\":{\"display_name\":\"Ciśnienie\",\"onSynopsis\":%2,\"onCharts\":1,"
                            "\"synopsis_settings\":{\"CoordX\":12.25,\"CoordY\":80.5,\"Attribute\":3,\"text\":{"
                            "\"font-size\":\"%3\",\"color\":\"#1B5E20\",\"font-weight\":\"bold\","
                            "\"font-style\":\"normal\",\"text-decoration\":\"underline\"}}}}}")
                 .arg(cards)
                 .arg(onSynopsis ? 1 : 0)
                 .arg(size));
}

// "editVirtualVariable" names the entries that have an IdVariable; positions go
// only with variables on the synoptic; nothing is sent without such entries.
void TestVirtualObjectEditor::variableSettingsRequest()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    f->server().clearRequests();
    // A copy of the first two entries is edited and handed back whole through the working copy.
    // The second loses its IdVariable and must drop out of the request; the first leaves the
    // synoptic view and must be sent without a position.
    QVector<TVariable> two = e()->TablicaZmiennych.mid(0, 2);
    two[1].IdVariable = 0;
    two[0].SynopsisVisibility = false;
    e()->KopiaRobocza.UstawZmienne(two);
    // A third entry, with row id 5099, is on the synoptic view at 1.5 and 2, so it is the only one
    // to carry "synopsis_settings".
    e()->DodajZmienna(1003, 0, 0, 0, 0, 0, QString(), QString(), 1, 1003, QString(), 0, 0, 0, 2, true, 0, 0, 5099,
                      1.5, 2, 0, false, false, false, QStringLiteral("#000000"));
    e()->EdytujWlasciwosciZmiennych();
    // This request runs without the wait window, unlike a save of the whole object.
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f->waitIdle());
    const QList<RecordedRequest> sent = f->server().requestsTo(QStringLiteral("editVirtualVariable"));
    QCOMPARE(sent.size(), 1);
    // The raw text is compared, so the order of the members and the number format are fixed too.
    // The entries are keyed by IdVariable, not by the variable's id, and the settings hold no font
    // here.
    QCOMPARE(QString::fromUtf8(sent.first().body),
             QStringLiteral("{\"func\":\"editVirtualVariable\",\"argv\":[{\"5001\":{\"onSynopsis\":0,"
                            "\"onCharts\":1},\"5099\":{\"onSynopsis\":1,\"onCharts\":1,\"synopsis_settings\":{"
                            "\"CoordX\":1.5,\"CoordY\":2,\"Attribute\":2}}}]}"));

    f->server().clearRequests();
    QVector<TVariable> none = e()->TablicaZmiennych;
    for (TVariable &v : none)
        v.IdVariable = 0;
    // With every IdVariable at 0 no entry can be named, and an empty request must not go out.
    e()->KopiaRobocza.UstawZmienne(none);
    e()->EdytujWlasciwosciZmiennych();
    QVERIFY(f->waitIdle());
    QVERIFY(f->server().requestsTo(QStringLiteral("editVirtualVariable")).isEmpty());
}

// Building the column and adding cards.
void TestVirtualObjectEditor::cards()
{
    // Every card gets a panel, active or not; card n is entry n - 1.
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    // Clearing and adding change only the table of cards. The column of panels is rebuilt by
    // WygenerujKarty(), which therefore has to come last.
    e()->WyczyscKartyObiektu();
    e()->DodajKarteDoObiektu(0, 1, QStringLiteral("A"));
    e()->DodajKarteDoObiektu(1, 0, QStringLiteral("B"));
    e()->DodajKarteDoObiektu(2, 1, QStringLiteral("C"));
    e()->WygenerujKarty();
    QCOMPARE(f->cardTitles(), (QStringList{"Synoptyka", "A", "B", "C", "Historia"}));
    QCOMPARE(e()->IndeksKartyHistoria, 4);
    // IndeksKarty equals the number of panels, one more than the index of "Historia": three own
    // cards and two fixed ones make 5.
    QCOMPARE(e()->IndeksKarty, 5);
    // Renaming card 3 ("C") renames entry 2.
    e()->PanelKarty(3)->PozycjaZmienNazwe->trigger();
    QVERIFY(f->rename()->isVisible());
    QCOMPARE(f->rename()->Edit1->text(), QStringLiteral("C"));
    f->rename()->Edit1->setText(QStringLiteral("Cc"));
    QTest::keyClick(f->rename()->Edit1, Qt::Key_Return);
    QVERIFY(!f->rename()->isVisible());
    QCOMPARE(e()->TablicaKart.at(2).DisplayName, QStringLiteral("Cc"));
    QCOMPARE(e()->TablicaKart.at(1).DisplayName, QStringLiteral("B"));
    QCOMPARE(e()->PanelKarty(3)->Tytul(), QStringLiteral("Cc"));
    // The rename dialog disables the editor while it is open; Enter must both take the name and
    // give the editor back.
    QVERIFY(e()->isEnabled());

    // Selecting a card: its look, the ladder and its view; right button keeps the view.
    QTest::mouseClick(e()->PanelKarty(1)->FPanelTitle, Qt::LeftButton);
    QCOMPARE(e()->AktualnieWybranaKarta, 1);
    QVERIFY(e()->PanelKarty(1)->Wybrana());
    QVERIFY(!e()->PanelKarty(0)->Wybrana());
    QCOMPARE(e()->Widoki->currentWidget(), e()->ScrollBoxKarta);
    QCOMPARE(e()->PanelTytulNaDrabinie1->toolTip(), QStringLiteral("Kliknij, aby zmienić nazwę tej karty"));
    // Card 1 is bit 0: the variables whose "cards" in the seed is 1 or 3.
    QCOMPARE(f->rowIds(e()->ListViewEx1), (QList<qint64>{1002, 1004, 1010, 1012, 1026}));
    // Column 2 of the card view shows the IdVariable of the row, 5001 for variable 1002.
    QCOMPARE(e()->ListViewEx1->Text(0, 2), QStringLiteral("5001"));
    QVERIFY(e()->SVGZapiszV && e()->SVGZapiszV->parentWidget() == e()->Panel20);
    // Calls the handler for the right button directly. The card becomes current so that its menu
    // acts on the right one, but the view beside it stays on the card shown before.
    e()->PanelKarty(0)->PrawyPrzycisk(e()->PanelKarty(0));
    QCOMPARE(e()->AktualnieWybranaKarta, 0);
    QCOMPARE(e()->Widoki->currentWidget(), e()->ScrollBoxKarta);
    QVERIFY(e()->PanelTytulNaDrabinie1->toolTip().isEmpty());
    // The ladder title of a fixed card opens nothing.
    QTest::mouseClick(e()->PanelTytulNaDrabinie1, Qt::LeftButton);
    QVERIFY(!f->rename()->isVisible());

    // The menu of a fixed card offers only a new card; an own card's offers all but nothing to remove.
    auto visible = [](TCardPanel *k) {
        // The handler decides which actions are visible, so calling it is enough; no menu is
        // opened on the screen.
        k->FPopupMenuOnPopup(k);
        QStringList v;
        for (QAction *a : k->FPopupMenu->actions())
            if (a->isVisible() && !a->isSeparator())
                v << a->text();
        return v;
    };
    QCOMPARE(visible(e()->PanelKarty(0)), QStringList{"Dodaj nową kartę"});
    QCOMPARE(visible(e()->PanelKarty(4)), QStringList{"Dodaj nową kartę"});
    QCOMPARE(visible(e()->PanelKarty(1)), (QStringList{"Dodaj nową kartę", "Zmień nazwę karty", "Usuń kartę"}));

    // A new card after them: "Historia" moves down one.
    e()->PanelKarty(4)->PozycjaDodaj->trigger();
    // Polled, because the column is not assumed to be rebuilt by the time trigger() returns when
    // the action belongs to a panel of that column.
    QTRY_COMPARE(f->cardTitles(), (QStringList{"Synoptyka", "A", "B", "Cc", "Nowa karta 4", "Historia"}));
    // The number is 5, the count of panels before the addition, although the card is the fourth
    // entry of the table and has panel 4. Noumber must not be used as an index.
    QCOMPARE(e()->TablicaKart.last().Noumber, 5);
    QCOMPARE(e()->AktualnieWybranaKarta, 4);
    QCOMPARE(e()->IndeksKartyHistoria, 5);
    QCOMPARE(e()->IndeksKarty, 6);
    QVERIFY(e()->CosZrobilem);

    // Dropping onto "Historia" assigns nothing.
    f->pane()->ListViewEx1->selectAll();
    // The two fixed cards have no bit in the mask: for index 0 the shift n - 1 would be -1. Both
    // drops must therefore leave the value as it is.
    const quint32 before = e()->TablicaZmiennych.at(0).VisibleInCards;
    e()->PrzypiszZaznaczoneZmienneDoKarty(e()->IndeksKartyHistoria);
    e()->PrzypiszZaznaczoneZmienneDoKarty(0);
    QCOMPARE(e()->TablicaZmiennych.at(0).VisibleInCards, before);
    // Card 3 has bit 2, worth 4, and it is added to the mask, so the variable stays on card 1 as
    // well: 1 becomes 5.
    e()->PrzypiszZaznaczoneZmienneDoKarty(3);
    QCOMPARE(e()->TablicaZmiennych.at(0).VisibleInCards, before | 4u);
}

void TestVirtualObjectEditor::cardMenuStopsAt32Cards()
{
    QVERIFY(f->open(QStringLiteral("Nowy")));
    // VisibleInCards has 32 bits, one for each own card, so 32 is the limit. With 31 cards the
    // menu must still offer another.
    for (int i = 0; i < 31; ++i)
        e()->DodajNowaKarte();
    // Showing the menu is what updates its actions. popup() returns at once, unlike exec(), so the
    // test can look at them and close the menu itself.
    e()->PopupMenuKart->popup(QPoint());
    QVERIFY(e()->DodajNowaKarte1->isVisible());
    e()->PopupMenuKart->close();
    e()->DodajNowaKarte();
    QCOMPARE(e()->IloscKartWlasnych, 32);
    e()->PopupMenuKart->popup(QPoint());
    QVERIFY(!e()->DodajNowaKarte1->isVisible());
    e()->PopupMenuKart->close();
    // The menu of a card obeys the same limit but takes away only the action that adds; renaming
    // stays possible.
    TCardPanel *own = e()->PanelKarty(5);
    own->FPopupMenuOnPopup(own);
    QVERIFY(!own->PozycjaDodaj->isVisible());
    QVERIFY(own->PozycjaZmienNazwe->isVisible());
    // The limit is kept by the method too, not just by the menus: a 33rd call leaves the table at
    // 32.
    e()->DodajNowaKarte();
    QCOMPARE(e()->TablicaKart.size(), 32);
}

// "Historia" lists the recorded variables: active with a history index, or
// numbers 1 to 3 whatever their state.
void TestVirtualObjectEditor::historyCardLists()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    const int s = TServerFunctions::getIndexInArrayOfIdRecord(1010);
    // Variable 1010 is now inactive but has number 2, so it must stay listed. Variable 1012 is
    // active with number 4, and without a history index it meets neither condition.
    DB->SerwerTablicaZmiennych[s].IsActive = 0; // number 2
    const int t = TServerFunctions::getIndexInArrayOfIdRecord(1012);
    DB->SerwerTablicaZmiennych[t].HistoryIndex = 0; // number 4
    // The list is built when the card is selected, so the model has to be changed before this
    // click.
    QTest::mouseClick(e()->PanelKarty(e()->IndeksKartyHistoria)->FPanelTitle, Qt::LeftButton);
    const QList<qint64> listed = f->rowIds(e()->ListViewEx1);
    QVERIFY(listed.contains(1010));
    QVERIFY(!listed.contains(1012));
    QCOMPARE(e()->LabelInformacjeDrabiny->text(), QStringLiteral("/ ") + kSeedName + QStringLiteral(" / Historia"));

    // With nothing of the object recorded the view says so.
    for (TVariable &v : DB->SerwerTablicaZmiennych) {
        // Both conditions have to fail for every variable: no history index, and a number outside
        // 1 to 3.
        v.HistoryIndex = 0;
        v.Noumber = 9;
    }
    // "Historia" is already the current card, so its list is built again by a direct call.
    e()->WyswietlZmiennePrzypisaneDoKartyObiektu(e()->IndeksKartyHistoria);
    QCOMPARE(e()->StosKarty->currentWidget(), e()->PanelBrak);
    QCOMPARE(e()->LabelBrak->text(), QStringLiteral("Żadna ze zmiennych przypisanych do obiektu nie jest rejestrowana!"));
}

void TestVirtualObjectEditor::renameDialog()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    QTest::mouseClick(e()->LabelNazwaObiektu, Qt::LeftButton);
    TFormSerwerNowaNazwa *d = f->rename();
    QVERIFY(d->isVisible());
    QVERIFY(!e()->isEnabled());
    QCOMPARE(d->windowTitle(), QStringLiteral("SUW Brzeg - Obiekt - Nowa nazwa"));
    QCOMPARE(d->Edit1->text(), kSeedName);
    // The whole name is selected on opening, so typing replaces it.
    QCOMPARE(d->Edit1->selectedText(), kSeedName);
    QCOMPARE(d->Edit1->maxLength(), 50);
    // Leaving by this button gives the editor back and keeps the name; above all it must not set
    // the change mark, or closing would ask for no reason.
    QTest::mouseClick(d->Button2, Qt::LeftButton);
    QVERIFY(e()->isEnabled());
    QCOMPARE(e()->LabelNazwaObiektu->text(), kSeedName);
    QVERIFY(!e()->CosZrobilem);

    // An empty name is taken.
    QVERIFY(f->renameBy(e()->LabelNazwaObiektu, QString()));
    QCOMPARE(e()->LabelNazwaObiektu->text(), QString());
    QVERIFY(e()->CosZrobilem);

    // Descriptions of graphics tiles take 250 characters.
    QLabel tile(QStringLiteral("Opis"));
    // The dialog gets the tile to describe through this static hook, which knows only tile 4 here.
    // It holds a reference to the local label and is therefore reset before the function ends.
    TFormSerwerNowaNazwa::OpisKafelkaGrafiki = [&tile](int i) { return i == 4 ? &tile : nullptr; };
    d->PokazOkno(f->w, QStringLiteral("OpisGrafiki"), 4);
    QCOMPARE(d->windowTitle(), QStringLiteral("SUW Brzeg - Grafika - Nowy opis"));
    QCOMPARE(d->Label2->text(), QStringLiteral("Nowy opis"));
    QCOMPARE(d->Edit1->maxLength(), 250);
    // QLineEdit cuts a text set by code to its maximum length, so 300 characters become 250 before
    // the button is pressed.
    d->Edit1->setText(QString(300, u'x'));
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    QCOMPARE(tile.text(), QString(250, u'x'));
    TFormSerwerNowaNazwa::OpisKafelkaGrafiki = nullptr;
    // The same dialog object serves all modes, so its limit has to be set on each opening; after
    // the 250 of a description it must be back at 50.
    d->PokazOkno(e(), QStringLiteral("Obiekt"), -1);
    QCOMPARE(d->Edit1->maxLength(), 50);
    d->close();
}

// The two lists of the dialog and what "Zapisz" writes in mode "Nowy".
void TestVirtualObjectEditor::assignmentDialog()
{
    QVERIFY(f->open(QStringLiteral("Nowy")));
    e()->PrzypisaneZmienne1->trigger();
    TFormSerwerWirtualnyObiektPrzypisanieZmiennych *d = f->dialog();
    QVERIFY(d->isVisible());
    QVERIFY(!e()->isEnabled());
    QCOMPARE(d->windowTitle(), QStringLiteral("SUW Brzeg - Przypisanie zmiennych"));
    QCOMPARE(d->StosPrawy->currentWidget(), d->LabelBrak);
    // Inactive variables are not offered; virtual objects bring no group.
    QVERIFY(d->ListViewEx1->FindById(1008) < 0);
    QVERIFY(d->ListViewEx1->FindById(1016) < 0);
    // These counts depend on the seed, and a variable or object added there changes them.
    QCOMPARE(d->ListViewEx1->RowCount(), 54);
    QCOMPARE(d->ListViewEx1->GroupCount(), 7);
    QCOMPARE(d->ListViewEx1->Text(d->ListViewEx1->FindById(1009), TFormSerwerWirtualnyObiektPrzypisanieZmiennych::KolumnaNr),
             QStringLiteral("1"));

    // Everything to the right, then part of it back by Enter.
    QTest::mouseClick(d->RzToolButton6, Qt::LeftButton);
    QCOMPARE(d->StosLewy->currentWidget(), d->Label3);
    QCOMPARE(d->ListViewEx2->RowCount(), 54);
    // The rows just moved may still be selected. Without clearing, Enter could send more than the
    // two chosen ones back.
    d->ListViewEx2->clearSelection();
    d->ListViewEx2->SelectRow(d->ListViewEx2->FindById(1001));
    d->ListViewEx2->SelectRow(d->ListViewEx2->FindById(1035), true);
    // Enter acts on the list that has the focus, here the right one, so its two selected rows go
    // to the left.
    d->ListViewEx2->setFocus();
    QTest::keyClick(d->ListViewEx2, Qt::Key_Return);
    QCOMPARE(d->ListViewEx1->RowCount(), 2);
    QCOMPARE(d->ListViewEx1->Text(0, 0), QStringLiteral("1"));
    // Both directions were used, and the dialog remembers each of them separately.
    QVERIFY(d->Dodalem && d->Usunalem);
    // Rows are numbered group by group.
    QCOMPARE(d->ListViewEx2->Text(d->ListViewEx2->FindById(1002), 0), QStringLiteral("1"));

    // "Anuluj" discards every move.
    QTest::mouseClick(d->Button2, Qt::LeftButton);
    // Leaving the dialog this way must put the editor back as it was: enabled, with an empty table
    // and pane and without the change mark, however many rows were moved.
    QVERIFY(e()->isEnabled());
    QVERIFY(e()->TablicaZmiennych.isEmpty());
    QCOMPARE(f->pane()->ListViewEx1->RowCount(), 0);
    QVERIFY(!e()->CosZrobilem);

    // The ids are given in a different order from the one expected below, which shows that the
    // grouping decides and not the order of the moves.
    QVERIFY(f->assign({1017, 1020, 1001}));
    // The pane holds the rows group by group as the dialog did; the table follows them.
    QCOMPARE(f->rowIds(f->pane()->ListViewEx1), (QList<qint64>{1001, 1017, 1020}));
    QCOMPARE(f->tableIds(), (QList<qint32>{1001, 1017, 1020}));
    const TVariable &v = e()->TablicaZmiennych.at(1);
    // A freshly assigned variable is on no card, and its IdVariable is 0 because the server has no
    // row for it yet. EdytujWlasciwosciZmiennych() leaves such entries out.
    QCOMPARE(v.VisibleInCards, 0u);
    QCOMPARE(v.FontColor, QStringLiteral("#000000"));
    QCOMPARE(v.IdVariable, 0);
    QCOMPARE(f->pane()->ListViewEx1->GroupCount(), 2);

    // Unassigning everything and saving changes nothing but marks the editor changed.
    e()->KopiaRobocza.ZapomnijZmiany();
    e()->PrzypisaneZmienne1->trigger();
    QCOMPARE(d->windowTitle(), QStringLiteral("SUW Brzeg - Edytuj przypisane zmienne"));
    QCOMPARE(d->ListViewEx2->RowCount(), 3);
    QTest::mouseClick(d->RzToolButton8, Qt::LeftButton);
    QCOMPARE(d->StosPrawy->currentWidget(), d->LabelBrak);
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    QCOMPARE(f->tableIds(), (QList<qint32>{1001, 1017, 1020}));
    QCOMPARE(f->pane()->ListViewEx1->RowCount(), 3);
    QVERIFY(e()->CosUsunalem && e()->CosZrobilem);

    // Everything assigned: the table follows the pane row for row.
    e()->PrzypisaneZmienne1->trigger();
    QTest::mouseClick(d->RzToolButton6, Qt::LeftButton);
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    const QList<qint64> listed = f->rowIds(f->pane()->ListViewEx1);
    QCOMPARE(listed.size(), 54);
    QList<qint32> expected;
    // The pane gives its row ids as 64-bit numbers and the table holds 32-bit ones, so they are
    // converted for the comparison.
    for (qint64 id : listed)
        expected << qint32(id);
    QCOMPARE(f->tableIds(), expected);
}

// In mode "Edytuj" kept variables keep their settings and new ones get the defaults.
void TestVirtualObjectEditor::assignmentInEditMode()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 202));
    QCOMPARE(f->tableIds(), (QList<qint32>{1035, 1037, 1043, 1048, 1050, 1052}));
    // Only X changes; the current Y is passed on. The value 333 stands for unsaved work that the
    // assignment dialog must not overwrite.
    e()->KopiaRobocza.UstawPolozenie(1035, 333, e()->TablicaZmiennych.at(0).SynopsisY);
    e()->PrzypisaneZmienne1->trigger();
    TFormSerwerWirtualnyObiektPrzypisanieZmiennych *d = f->dialog();
    QCOMPARE(d->ListViewEx2->RowCount(), 6);
    // An inactive variable already assigned stays on the right.
    d->ListViewEx1->clearSelection();
    // Moves one row in each direction: 1036 comes in and 1048 goes out, so a single save has to
    // handle an added, a removed and several kept variables.
    d->ListViewEx1->SelectRow(d->ListViewEx1->FindById(1036));
    QTest::mouseClick(d->RzToolButton5, Qt::LeftButton);
    d->ListViewEx2->clearSelection();
    d->ListViewEx2->SelectRow(d->ListViewEx2->FindById(1048));
    QTest::mouseClick(d->RzToolButton7, Qt::LeftButton);
    QTest::mouseClick(d->Button1, Qt::LeftButton);

    // A row assigned goes after the others (it shows in its group).
    QCOMPARE(f->tableIds(), (QList<qint32>{1035, 1037, 1043, 1050, 1052, 1036}));
    // Refers straight into the working table, so it is valid only until the table changes. After
    // the reload below the entry is fetched afresh.
    const TVariable &kept = e()->TablicaZmiennych.at(0);
    QCOMPARE(kept.SynopsisX, 333.0);
    QCOMPARE(kept.IdVariable, 5011);
    QCOMPARE(kept.FontColor, QStringLiteral("#B71C1C"));
    const TVariable &added = e()->TablicaZmiennych.at(5);
    QCOMPARE(int(added.Attribute), 255);
    QCOMPARE(added.IdVariable, 0);
    QCOMPARE(added.FontColor, QStringLiteral("#000000"));
    TListViewEx *pane = f->pane()->ListViewEx1;
    // The hidden link to the server's row is shown in the pane as well: 0 for the new variable,
    // 5011 for the one kept.
    QCOMPARE(pane->Text(pane->FindById(1036), TFormSerwerWirtualnyObiektPrzypisaneZmienne::KolumnaIdVariable),
             QStringLiteral("0"));
    QCOMPARE(pane->Text(pane->FindById(1035), TFormSerwerWirtualnyObiektPrzypisaneZmienne::KolumnaIdVariable),
             QStringLiteral("5011"));
    QVERIFY(e()->CosDodalem && e()->CosUsunalem);

    // Listing the pane again goes back to the model, after the question: Cancel keeps the work.
    f->boxes->clear();
    f->boxes->answer(MessageBoxAnswer::Cancel);
    e()->ListaPrzypisanychZmiennych1->trigger();
    QCOMPARE(f->boxes->boxes().size(), 1);
    QCOMPARE(f->boxes->last().title, QStringLiteral("Pytanie"));
    QCOMPARE(f->tableIds(), (QList<qint32>{1035, 1037, 1043, 1050, 1052, 1036}));
    QCOMPARE(f->rowIds(f->pane()->ListViewEx1).size(), 6);
    f->boxes->answer(MessageBoxAnswer::Ok);
    e()->ListaPrzypisanychZmiennych1->trigger();
    // After OK the table is what the model holds: 1048 is back, 1036 is gone, and X has returned
    // from 333 to the saved 130.
    QCOMPARE(f->tableIds(), (QList<qint32>{1035, 1037, 1043, 1048, 1050, 1052}));
    QCOMPARE(e()->TablicaZmiennych.at(0).SynopsisX, 130.0);
}

// A real object lists nothing and leaves the table; a vanished variable is
// listed without an entry in the table.
void TestVirtualObjectEditor::paneOfARealObject()
{
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    f->pane()->WyswietlPrzypisaneZmienne(QStringLiteral("Edytuj"), f->indexOf(101));
    QCOMPARE(f->pane()->ListViewEx1->RowCount(), 0);
    // isVisibleTo() asks whether the panel would show within the pane, whatever the state of the
    // windows around it.
    QVERIFY(f->pane()->PanelBrak->isVisibleTo(f->pane()));
    QCOMPARE(f->tableIds().size(), 8);

    DB->SerwerTablicaZmiennych.removeAt(TServerFunctions::getIndexInArrayOfIdRecord(1004));
    f->pane()->WyswietlPrzypisaneZmienne(QStringLiteral("Edytuj"), f->indexOf(201));
    QCOMPARE(f->pane()->ListViewEx1->RowCount(), 8);
    // The pane has 8 rows but the table 7 entries, so a row number is no valid index into the
    // table; the two have to be matched by variable id.
    QCOMPARE(f->tableIds().size(), 7);
    QVERIFY(!f->tableIds().contains(1004));
    // The "S" column and the name follow the synoptic view and the properties.
    f->pane()->UstawStanSynoptykiNaLiscie(1017, true);
    f->pane()->ZmienNazweZmiennejNaLiscie(1017, QStringLiteral("Mętność"));
    // The row is looked up by id, as the groups decide where a variable stands.
    const int r = f->pane()->ListViewEx1->FindById(1017);
    QCOMPARE(f->pane()->ListViewEx1->Text(r, TFormSerwerWirtualnyObiektPrzypisaneZmienne::KolumnaS), QStringLiteral("\u25A0"));
    QCOMPARE(f->pane()->ListViewEx1->Text(r, TFormSerwerWirtualnyObiektPrzypisaneZmienne::KolumnaNazwa), QStringLiteral("Mętność"));
    f->pane()->ZaznaczZmiennaNaLiscie(1017);
    QCOMPARE(f->pane()->ListViewEx1->SelectedRows(), QList<int>{r});

    // The pane closed by its button: the card views still work, the menu brings it back.
    QTest::mouseClick(f->pane()->RzToolButton1, Qt::LeftButton);
    // Polled, because the pane disappears only when the event loop runs. The calls that follow are
    // made without a pane, so there is neither a selection nor a list to read from.
    QTRY_VERIFY(!f->pane());
    e()->WyswietlZmiennePrzypisaneDoKartyObiektu(e()->IndeksKartyHistoria);
    e()->PrzypiszZaznaczoneZmienneDoKarty(1);
    e()->ListaPrzypisanychZmiennych1->trigger();
    QVERIFY(f->pane());
    QCOMPARE(f->pane()->ListViewEx1->RowCount(), 8);
}

void TestVirtualObjectEditor::menuIconTogglesTheColumn_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("after");
    // The column switches between 43 and 200. The third row shows that 43 is the only width that
    // opens it: from 120 it closes, though it is not fully open.
    QTest::newRow("43") << 43 << 200;
    QTest::newRow("200") << 200 << 43;
    QTest::newRow("120") << 120 << 43;
}

void TestVirtualObjectEditor::menuIconTogglesTheColumn()
{
    QFETCH(int, width);
    QFETCH(int, after);
    QVERIFY(f->open(QStringLiteral("Nowy")));
    e()->MenuBoczne->setFixedWidth(width);
    QTest::mouseClick(e()->SVG2Image2, Qt::LeftButton);
    QCOMPARE(e()->MenuBoczne->width(), after);
}

void TestVirtualObjectEditor::screenshots()
{
    // The pictures are only written, not compared with anything.
    QVERIFY(f->open(QStringLiteral("Edytuj"), 201));
    e()->grab().save(Screenshots::path(QStringLiteral("vobj_editor_synoptic.png")));
    QTest::mouseClick(e()->PanelKarty(e()->IndeksKartyHistoria)->FPanelTitle, Qt::LeftButton);
    e()->grab().save(Screenshots::path(QStringLiteral("vobj_editor_history.png")));
    e()->DodajNowaKarte();
    // Switches the width of the side column, so the picture of the card shows its other state.
    QTest::mouseClick(e()->SVG2Image2, Qt::LeftButton);
    QTest::qWait(50); // layouts settle on the event loop
    e()->grab().save(Screenshots::path(QStringLiteral("vobj_editor_card.png")));
    e()->PrzypisaneZmienne1->trigger();
    f->dialog()->grab().save(Screenshots::path(QStringLiteral("vobj_assignment.png")));
    // The dialog disables the editor while it is open, so it has to be closed before the click on
    // the name below can have an effect.
    f->dialog()->close();
    QTest::mouseClick(e()->LabelNazwaObiektu, Qt::LeftButton);
    f->rename()->grab().save(Screenshots::path(QStringLiteral("vobj_rename.png")));
    f->rename()->close();
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestVirtualObjectEditor)
#include "tst_virtualobjecteditor.moc"
