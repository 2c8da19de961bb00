// Every dialog that sends a change, once refused by the server and once with
// its answer lost on the way: the user is told, the wait window closes, the
// dialog stays open with what was typed, and neither the model nor the
// server's record changes.

#include "app/accounts/SerwerNowyUzytkownik.h"
#include "app/accounts/SerwerOknoGrupUzytkownikowNowaGrupa.h"
#include "app/accounts/SerwerUzytkownikZmianaHasla.h"
#include "app/devices/SerwerEdytujUrzadzenie.h"
#include "app/devices/SerwerNoweUrzadzenie.h"
#include "app/graphics/SerwerPlikiGraficzneNowaGrafika.h"
#include "app/graphics/SerwerPlikiGrafiki.h"
#include "app/graphics/SerwerRekordGrafiki.h"
#include "app/map/DefaultSubGroupsEditGroup.h"
#include "app/map/DefaultSubGroupsEditor.h"
#include "app/map/InterfaceWWW.h"

#include "KartyOknaGlownego.h"
#include "KodyZapytan.h"
#include "GuiFixture.h"
#include "SimulatedDevices.h"
#include "SimulatedGraphics.h"
#include "SimulatedGroups.h"
#include "SimulatedLayers.h"
#include "SimulatedObjectGroups.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include <functional>

// Drives each dialog through a real failed send and compares what was there before with what is
// there after. przypadki() lists the changes as sets of lambdas; the data function turns each into
// four rows, one per way of failing, and the test opens the dialog, takes snapshots, arms the
// simulated server, sends, and checks boxes, windows and snapshots. A second test does the same
// for fetches that start without the user and must end without a box. Both share the one
// GuiFixture, which init() sets up and cleanup() takes down around every row. The order is fixed:
// the dialog must be open and idle before the server is armed, or its own opening requests would
// disturb the counts.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

// Expected in every case when the client gives up, and in most cases also when a single answer is
// lost; the device cases have their own text for the latter.
const QString kUtracona = QStringLiteral("Aplikacja nie może wykonać tego zadania! Proszę spróbować ponownie.");

// One dialog's change.
struct Przypadek {
    // Matched by the server twice: to pick the request that fails, and afterwards to count how
    // often it was sent.
    QString cel;                          // the func or path that is refused or dropped
    QString odmowa;                       // what a refusal says
    QString utrata;                       // what a lost answer says
    // May return null when a page or dialog did not open; the test then fails on its first check
    // instead of crashing.
    std::function<QWidget *()> otworz;    // opens the dialog and types into it
    std::function<void()> wyslij;         // sends the change
    std::function<QStringList()> wpisane; // what the dialog shows
    // Like rekord, gives one string that is taken before and after the send, so any difference in
    // the fields it covers fails the row.
    std::function<QString()> model;       // the model's table concerned
    std::function<QString()> rekord;      // the server's table concerned
};

// A null pointer, which is what if_contains() gives for an absent key, becomes a null QString.
QString tabela(const Json::Value *v) { return v ? Json::writeText(*v) : QString(); }

} // namespace

// Qt Test calls init() and cleanup() for each data row, so no row sees dialogs or server tables
// left by the one before. The _data functions run earlier, before init(), when the fixture is not
// set up yet.
class TestRefusedRequests : public QObject {
    Q_OBJECT
private slots:
    // Goes through a function at file scope because Q_INIT_RESOURCE must not be used inside a
    // namespace.
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void dialogKeepsWhatWasTyped_data();
    void dialogKeepsWhatWasTyped();
    void backgroundFetchesStaySilent_data();
    void backgroundFetchesStaySilent();

private:
    // The parameter hides the free function of the same name, hence the leading colons.
    QString stan(const char *tabela) const { return ::tabela(f.server().state().if_contains(tabela)); }
    // Called from the _data function too, before any dialog or server exists. Building the list
    // must therefore touch neither f nor the global forms; only the lambdas may, when they are
    // run.
    QList<std::pair<const char *, Przypadek>> przypadki();

    GuiFixture f;
};

void TestRefusedRequests::init()
{
    QVERIFY(f.setUp(
        [](SimulatedOstrelServer &s) {
            QVERIFY(SimulatedDevices::loadFixture(s));
            SimulatedDevices::registerHandlers(s);
            Json::Object sonda;
            sonda.emplace("ip", "10.0.0.5");
            sonda.emplace("port", 502);
            sonda.emplace("type", "VW-200");
            sonda.emplace("mac", "00:1E:C0:00:00:05");
            sonda.emplace("name", "Nowa pompownia");
            SimulatedDevices::probeDevices(s).emplace_back(std::move(sonda));
            SimulatedGraphics::registerHandlers(s);
            SimulatedGroups::registerHandlers(s);
            SimulatedLayers::registerHandlers(s);
            SimulatedObjectGroups::registerHandlers(s);
        },
        MessageBoxAnswer::Ok));
    FormSerwerNowyUzytkownik = new TFormSerwerNowyUzytkownik();
    FormSerwerOknoGrupUzytkownikowNowaGrupa = new TFormSerwerOknoGrupUzytkownikowNowaGrupa();
    FormSerwerUzytkownikZmianaHasla = new TFormSerwerUzytkownikZmianaHasla();
    // The results of these three are not stored here: the test relies on the globals being set by
    // construction, and the QVERIFY below stops the row if one is still null.
    new TFormSerwerNoweUrzadzenie();
    new TFormSerwerEdytujUrzadzenie();
    new TFormSerwerPlikiGraficzneNowaGrafika();
    QVERIFY(FormSerwerNoweUrzadzenie && FormSerwerEdytujUrzadzenie && FormSerwerPlikiGraficzneNowaGrafika);
}

void TestRefusedRequests::cleanup()
{
    // Only the two object group cases open the editor, so for other rows the global is null and
    // this is skipped. The flag is cleared before close(), and the wait lasts until both globals
    // are null, so that the next row opens fresh windows.
    if (FormDefaultSubGroupsEditor) {
        FormDefaultSubGroupsEditor->CzySaJakiesZmianyIMamZapytacOZapis = false;
        FormDefaultSubGroupsEditor->close();
        QVERIFY(waitFor([] { return !FormDefaultSubGroupsEditor && !FormDefaultSubGroupsEditGroup; }));
    }
    // The dialogs go before the fixture, the reverse of init(), since they were shown with its
    // main window.
    delete FormSerwerNowyUzytkownik;
    delete FormSerwerOknoGrupUzytkownikowNowaGrupa;
    delete FormSerwerUzytkownikZmianaHasla;
    delete FormSerwerNoweUrzadzenie;
    delete FormSerwerEdytujUrzadzenie;
    delete FormSerwerPlikiGraficzneNowaGrafika;
    f.tearDown();
}

QList<std::pair<const char *, Przypadek>> TestRefusedRequests::przypadki()
{
    // Joins ID, name and description of each entry, entries parted by a bar: ID 7, name "a",
    // description "b" gives "7ab". An added, removed or reordered entry changes the string just as
    // an edited field does.
    const auto grafiki = [] {
        QStringList t;
        for (const TFileGraphic &g : DB->SerwerTablicaGrafik)
            t << QString::number(g.ID) + g.Name + g.Description;
        return t.join(u'|');
    };
    // Passwords and e-mail addresses are not part of this string, so in the password case it shows
    // that the listed account fields stayed as they were.
    const auto konta = [] {
        QStringList t;
        for (const TUser &u : DB->SerwerTablicaKont)
            t << QString::number(u.IdUser) + u.Login + u.NazwaWyswietlana + QString::number(u.IdUserGroup);
        return t.join(u'|');
    };
    const auto grupy = [] {
        QStringList t;
        for (const TGroup &g : DB->SerwerTablicaGrupUzytkownikow)
            t << QString::number(g.ID) + g.Nazwa + QString::number(g.AccessLevel);
        return t.join(u'|');
    };
    const auto urzadzenia = [] {
        QStringList t;
        for (const TDev &d : DB->SerwerTablicaUrzadzen)
            t << QString::number(d.IdDevice) + d.NazwaWyswietlana + d.Opis;
        return t.join(u'|');
    };
    const auto grupyObiektow = [] {
        QStringList t;
        for (const auto &g : DB->SerwerTablicaSubGrup)
            t << QString::number(g.ID) + g.Name;
        return t.join(u'|');
    };
    // Runs only from within a case, when f.home exists. WriteOnly truncates, so a repeated call
    // leaves the same small file, and the path is returned even if the file could not be opened.
    const auto plikSvg = [this] {
        const QString sciezka = f.home->filePath(QStringLiteral("zbiornik.svg"));
        QFile plik(sciezka);
        if (plik.open(QIODevice::WriteOnly))
            plik.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\"/>");
        return sciezka;
    };
    // These short accessors read the global at each call. A pointer copied while the list is built
    // would be out of date, because the dialogs are created afterwards, and the object group
    // dialog only once its menu handler has run.
    const auto grafika = [] { return FormSerwerPlikiGraficzneNowaGrafika; };
    const auto konto = [] { return FormSerwerNowyUzytkownik; };
    const auto grupa = [] { return FormSerwerOknoGrupUzytkownikowNowaGrupa; };
    const auto haslo = [] { return FormSerwerUzytkownikZmianaHasla; };
    const auto nowe = [] { return FormSerwerNoweUrzadzenie; };
    const auto edycja = [] { return FormSerwerEdytujUrzadzenie; };
    const auto grupaObiektow = [] { return FormDefaultSubGroupsEditGroup; };
    // Gets to the editor the way a user does, through the page and its button. Null means that the
    // page or the editor did not open, and both callers pass this on.
    const auto edytorGrup = [this]() -> TFormDefaultSubGroupsEditor * {
        if (!f.openPage(QStringLiteral("Interfejs WWW")) || !FormInterfaceWWW)
            return nullptr;
        QTest::mouseClick(FormInterfaceWWW->Button1, Qt::LeftButton);
        return FormDefaultSubGroupsEditor;
    };
    // Leaves the new device dialog with address and port typed but nothing probed yet.
    const auto adresUrzadzenia = [this, nowe] {
        nowe()->PokazOkno(f.w, QStringLiteral("Nowy"), 0);
        // Clicks near the left edge, because a radio button reacts only on its indicator and
        // label, and the middle of a wide one can lie outside both.
        QTest::mouseClick(nowe()->RzRadioButton1, Qt::LeftButton, {}, QPoint(5, 5));
        f.waitIdle();
        // keyClicks() sends key events and so sets off the same signals as real typing, which
        // setText() does not fully do.
        QTest::keyClicks(nowe()->EditAdresIP, QStringLiteral("10.0.0.5"));
        QTest::keyClicks(nowe()->EditPort, QStringLiteral("502"));
    };
    // The device cases use one text for both a refusal and a lost answer. Only the give-up differs
    // there, where the test expects kUtracona.
    const QString nieDodanoUrzadzenia = QStringLiteral("Nie udało się dodać tego urządzenia!");
    const QString nieZmienionoUrzadzenia = QStringLiteral("Nie udało się edytować tego urządzenia!");
    const QString brakSondy = QStringLiteral("Nie udało się skomunikować z urządzeniem! Proszę spróbować ponownie.");

    // Each entry is a row name and then the Przypadek fields by position, so their order must
    // follow the struct. The two texts, like the model and record lambdas, have the same type, and
    // a swap would still compile.
    return {
        {"graphic added",
         {"saveSynopsisGraph", "Nie udało się dodać nowej grafiki!", kUtracona,
          [=, this]() -> QWidget * {
              grafika()->PokazOkno(f.w, QStringLiteral("Nowy"), -1);
              // Edit5 is compared later although the test does not type into it: whatever opening
              // and loading leave there has to survive the failure as well.
              grafika()->WczytajObrazekZDyskuIWyswietlWImage(QStringLiteral("Nowy"), -1, plikSvg());
              grafika()->Edit1->setText(QStringLiteral("Zbiornik retencyjny"));
              return grafika();
          },
          [=] { QTest::mouseClick(grafika()->Button1, Qt::LeftButton); },
          [=] { return QStringList{grafika()->Edit5->text(), grafika()->Edit1->text()}; }, grafiki,
          [this] { return stan("graphics"); }}},
        {"graphic edited",
         {"edit_static_file", "Nie udało się edytować tej grafiki!", kUtracona,
          [=, this]() -> QWidget * {
              grafika()->PokazOkno(f.w, QStringLiteral("Edytuj"), 1);
              // Lets requests started by the opening finish first, so that a late answer cannot
              // replace the text set next.
              f.waitIdle();
              grafika()->Edit1->setText(QStringLiteral("Nowy opis schematu"));
              return grafika();
          },
          [=] { QTest::mouseClick(grafika()->Button1, Qt::LeftButton); },
          [=] { return QStringList{grafika()->Edit5->text(), grafika()->Edit1->text()}; }, grafiki,
          [this] { return stan("graphics"); }}},
        {"account added",
         {"add_users", "Nie udało się dodać nowego użytkownika!", kUtracona,
          [=, this]() -> QWidget * {
              konto()->PokazOknoNowyUzytkownik(f.w, QStringLiteral("Nowy"), 0, -1);
              f.waitIdle();
              konto()->Edit5->setText(QStringLiteral("Ewa Nowicka"));
              konto()->Edit1->setText(QStringLiteral("enowicka"));
              // Both password fields get the same text, as a user would have to enter it.
              konto()->Edit12->insert(QStringLiteral("Tajne.Haslo1"));
              konto()->Edit2->insert(QStringLiteral("Tajne.Haslo1"));
              konto()->Edit3->setText(QStringLiteral("enowicka@wodociagi-brzeg.example"));
              konto()->ComboBox1->setCurrentIndex(1);
              return konto();
          },
          [=] { QTest::mouseClick(konto()->Button1, Qt::LeftButton); },
          [=] { return QStringList{konto()->Edit5->text(), konto()->Edit1->text(), konto()->Edit12->text()}; },
          konta, [this] { return stan("accounts"); }}},
        {"account edited",
         {"master_update_user", "Nie udało się edytować tego użytkownika!", kUtracona,
          [=, this]() -> QWidget * {
              konto()->PokazOknoNowyUzytkownik(f.w, QStringLiteral("Edytuj"), 1, -1);
              f.waitIdle();
              konto()->Edit5->setText(QStringLiteral("Agnieszka Wójcik-Nowak"));
              return konto();
          },
          [=] { QTest::mouseClick(konto()->Button1, Qt::LeftButton); },
          [=] { return QStringList{konto()->Edit5->text(), konto()->Edit1->text()}; }, konta,
          [this] { return stan("accounts"); }}},
        {"password changed",
         {"master_update_user", "Nie udało się edytować tego użytkownika!", kUtracona,
          [=, this]() -> QWidget * {
              // Shares its func and refusal text with "account edited"; what sets this row apart
              // is the dialog the change is sent from.
              haslo()->PokazOkno(f.w, 1);
              haslo()->Edit12->insert(QStringLiteral("Nowe.Haslo9"));
              haslo()->Edit2->insert(QStringLiteral("Nowe.Haslo9"));
              return haslo();
          },
          [=] { QTest::mouseClick(haslo()->Button1, Qt::LeftButton); },
          [=] { return QStringList{haslo()->Edit12->text(), haslo()->Edit2->text()}; }, konta,
          [this] { return stan("accounts"); }}},
        {"group added",
         {"add_user_group", "Nie udało się dodać nowej grupy!", kUtracona,
          [=, this]() -> QWidget * {
              // Needs no wait of its own, as the test waits for idle after every opening and
              // before its snapshots.
              grupa()->PokazOknoNowaGrupa(f.w, QStringLiteral("Dodaj"), 0);
              grupa()->Edit5->setText(QStringLiteral("Serwisanci"));
              grupa()->ComboBox1->setCurrentIndex(2);
              return grupa();
          },
          [=] { QTest::mouseClick(grupa()->Button1, Qt::LeftButton); },
          [=] { return QStringList{grupa()->Edit5->text(), grupa()->ComboBox1->currentText()}; }, grupy,
          [this] { return stan("groups"); }}},
        {"group edited",
         {"update_user_group", "Nie udało się edytować tej grupy!", kUtracona,
          [=, this]() -> QWidget * {
              grupa()->PokazOknoNowaGrupa(f.w, QStringLiteral("Edytuj"), 1);
              f.waitIdle();
              grupa()->Edit5->setText(QStringLiteral("Dyspozytorzy nocni"));
              grupa()->ComboBox1->setCurrentIndex(4);
              return grupa();
          },
          [=] { QTest::mouseClick(grupa()->Button1, Qt::LeftButton); },
          [=] { return QStringList{grupa()->Edit5->text(), grupa()->ComboBox1->currentText()}; }, grupy,
          [this] { return stan("groups"); }}},
        {"device probed",
         {"get_device_info", brakSondy, brakSondy,
          [=]() -> QWidget * {
              // Stops before the probe, since here the probe itself is the request that fails.
              adresUrzadzenia();
              return nowe();
          },
          [=] { QTest::mouseClick(nowe()->ButtonSprawdzPolaczenie, Qt::LeftButton); },
          [=] { return QStringList{nowe()->EditAdresIP->text(), nowe()->EditPort->text()}; }, urzadzenia,
          [this] { return stan("devices"); }}},
        {"device added",
         {"add_source", nieDodanoUrzadzenia, nieDodanoUrzadzenia,
          [=, this]() -> QWidget * {
              adresUrzadzenia();
              // The probe runs and succeeds as part of the opening. The test clears the request
              // log and arms the failure only afterwards, so just add_source is hit.
              QTest::mouseClick(nowe()->ButtonSprawdzPolaczenie, Qt::LeftButton);
              f.waitIdle();
              QTest::keyClicks(nowe()->EditOpis, QStringLiteral("Pompy P4"));
              QTest::keyClicks(nowe()->EditHasloAdministratora, QStringLiteral("tajne"));
              return nowe();
          },
          [=] { QTest::mouseClick(nowe()->Button1, Qt::LeftButton); },
          [=] {
              // The name is not typed by the test, so this also checks that what stood in the
              // field after the probe is still there.
              return QStringList{nowe()->EditNazwaUrzadzenia->text(), nowe()->EditOpis->text(),
                                 nowe()->EditHasloAdministratora->text()};
          },
          urzadzenia, [this] { return stan("devices"); }}},
        {"device edited",
         {"edit_source", nieZmienionoUrzadzenia, nieZmienionoUrzadzenia,
          [=, this]() -> QWidget * {
              edycja()->PokazOkno(f.w, QStringLiteral("Edytuj"), 0);
              edycja()->EditNazwa->setText(QStringLiteral("Pompownia Zachodnia"));
              return edycja();
          },
          [=] { QTest::mouseClick(edycja()->Button1, Qt::LeftButton); },
          [=] { return QStringList{edycja()->EditNazwa->text()}; }, urzadzenia,
          [this] { return stan("devices"); }}},
        {"object group added",
         {"add_default_manage_group", "Nie udało się dodać nowej grupy!", kUtracona,
          [=]() -> QWidget * {
              // The dialog under test is the group dialog that the handler opens, not the editor
              // behind it.
              TFormDefaultSubGroupsEditor *e = edytorGrup();
              if (!e)
                  return nullptr;
              e->Dodajgrupe1Click();
              if (grupaObiektow())
                  grupaObiektow()->Edit1->setText(QStringLiteral("Pompownie"));
              return grupaObiektow();
          },
          [=] { QTest::mouseClick(grupaObiektow()->Button1, Qt::LeftButton); },
          [=] { return QStringList{grupaObiektow()->Edit1->text()}; }, grupyObiektow,
          [this] { return stan("object_groups"); }}},
        {"object group edited",
         {"update_default_manage_group", "Nie udało się edytować tej grupy!", kUtracona,
          [=]() -> QWidget * {
              TFormDefaultSubGroupsEditor *e = edytorGrup();
              if (!e)
                  return nullptr;
              // Chooses the group by hand, because the handler is called directly and no tab is
              // clicked. It has to be set before the call.
              e->KliknietaKarta = 1;
              e->EdytujGrupe1Click();
              if (grupaObiektow())
                  grupaObiektow()->Edit1->setText(QStringLiteral("Sieć"));
              return grupaObiektow();
          },
          [=] { QTest::mouseClick(grupaObiektow()->Button1, Qt::LeftButton); },
          [=] { return QStringList{grupaObiektow()->Edit1->text()}; }, grupyObiektow,
          [this] { return stan("object_groups"); }}},
    };
}

void TestRefusedRequests::dialogKeepsWhatWasTyped_data()
{
    QTest::addColumn<int>("przypadek");
    // 0 refused, 1 answer dropped, 2 no answer until the give-up, 3 an empty answer
    QTest::addColumn<int>("jak");
    const auto lista = przypadki();
    // A row holds only the index, and the test builds the list anew to look it up, so the order
    // must be the same on each call. Index 2, "account added", gives the ninth to twelfth rows.
    for (int i = 0; i < lista.size(); ++i) {
        QTest::newRow((QByteArray(lista.at(i).first) + ", refused").constData()) << i << 0;
        QTest::newRow((QByteArray(lista.at(i).first) + ", answer lost").constData()) << i << 1;
        QTest::newRow((QByteArray(lista.at(i).first) + ", given up").constData()) << i << 2;
        QTest::newRow((QByteArray(lista.at(i).first) + ", empty answer").constData()) << i << 3;
    }
}

void TestRefusedRequests::dialogKeepsWhatWasTyped()
{
    QFETCH(int, przypadek);
    QFETCH(int, jak);
    const Przypadek p = przypadki().at(przypadek).second;
    // The QPointer turns null if the dialog is deleted, so the check after the send notices that
    // as well as a mere hide.
    QPointer<QWidget> dialog = p.otworz();
    QVERIFY(dialog && dialog->isVisible());
    // Snapshots taken while answers are still arriving could differ later for reasons unrelated to
    // the send.
    QVERIFY(f.waitIdle());
    const QStringList wpisane = p.wpisane();
    const QString model = p.model();
    const QString rekord = p.rekord();
    // Drops the boxes and requests of the opening, so that the counts below belong to this change
    // alone.
    f.boxes->clear();
    f.server().clearRequests();
    // One send plus this many restarts must all stay unanswered to reach the give-up: with a limit
    // of 3, the server is told to ignore 4.
    const int restarty = f.q->LimitRestartow;
    switch (jak) {
    case 0: f.server().refuseNext(p.cel); break;
    case 1: f.server().dropNext(p.cel); break;
    case 2: f.server().neverAnswerNext(p.cel, restarty + 1); break;
    default: f.server().answerEmptyNext(p.cel); break;
    }

    p.wyslij();
    // A longer limit than for the opening, because the give-up rows have to sit through all the
    // restarts.
    QVERIFY(f.waitIdle(15000));

    // The give-up cuts the last restart, which may not reach the server.
    const int wyslane = int(f.server().requestsTo(p.cel).size());
    // With a limit of 3 the server may have seen 3 or 4 requests. The other ways of failing allow
    // exactly one: a change whose answer was lost must not be sent again by itself, as the server
    // could then carry it out twice.
    if (jak == 2)
        QVERIFY(wyslane >= restarty && wyslane <= restarty + 1);
    else
        QCOMPARE(wyslane, 1);
    // Exactly one box: none would leave the user uninformed, and a second would report the same
    // failure twice.
    QCOMPARE(f.boxes->boxes().size(), 1);
    QCOMPARE(f.boxes->last().title, QStringLiteral("Błąd!"));
    // A dropped and an empty answer share one text. For "device added" those two and the refusal
    // show nieDodanoUrzadzenia, while the give-up shows kUtracona.
    QCOMPARE(f.boxes->last().text, jak == 0 ? p.odmowa : jak == 2 ? kUtracona : p.utrata);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(p.wpisane(), wpisane);
    QCOMPARE(p.model(), model);
    QCOMPARE(p.rekord(), rekord);
}

void TestRefusedRequests::backgroundFetchesStaySilent_data()
{
    QTest::addColumn<QString>("cel");
    QTest::addColumn<bool>("utrata"); // the answer is dropped, not refused
    QTest::newRow("device check, refused") << QStringLiteral("get_all_sources") << false;
    QTest::newRow("device check, answer lost") << QStringLiteral("get_all_sources") << true;
    QTest::newRow("preview of a file, answer lost") << QStringLiteral("files/32") << true;
}

// A fetch that the user did not start tells nobody of its failure.
void TestRefusedRequests::backgroundFetchesStaySilent()
{
    QFETCH(QString, cel);
    QFETCH(bool, utrata);
    // The target also picks the way the fetch is started: this func goes through the timer, and
    // anything else through the picture tile below.
    const bool sprawdzenie = cel == QLatin1String("get_all_sources");
    TFormSerwerRekordGrafiki *rekord = nullptr;
    if (!sprawdzenie) {
        QVERIFY(f.openPage(QStringLiteral("Grafiki")));
        QVERIFY(FormSerwerPlikiGrafiki);
        // The tile's Id has to match the number in the target "files/32", or the armed failure
        // would never be met.
        for (TFormSerwerRekordGrafiki *r : FormSerwerPlikiGrafiki->ListaGrafik->findChildren<TFormSerwerRekordGrafiki *>())
            if (r->Id == 32)
                rekord = r;
        QVERIFY(rekord);
    }
    // Opening the page may have sent requests of its own; they are cleared so that the count of
    // one below holds.
    f.server().clearRequests();
    const QString urzadzenia = stan("devices");
    if (utrata)
        f.server().dropNext(cel);
    else
        f.server().refuseNext(cel);
    if (sprawdzenie) {
        // The device check as the second timer starts it once its ticks are up.
        const int tiki = f.q->TikiSprawdzeniaUrzadzen;
        // At 1, a single call of SekundaTimer() is enough to make the check due. The old value is
        // put back at once, overwriting what the call left.
        f.q->TikiSprawdzeniaUrzadzen = 1;
        f.q->SekundaTimer();
        f.q->TikiSprawdzeniaUrzadzen = tiki;
    } else {
        // The picture of one tile through its popup.
        FormSerwerPlikiGrafiki->PokazMenuRekordu(rekord, QPoint());
        FormSerwerPlikiGrafiki->PopupMenuRekord->close();
        FormSerwerPlikiGrafiki->PobierzPodgladGrafiki1->trigger();
    }
    // Checked right after the start, while the fetch is under way, and again when all is idle: a
    // wait window that only flashed up would escape the later check.
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    // Proves that the fetch really went out, without which the absence of boxes would mean
    // nothing, and that it was not repeated after the failure.
    QCOMPARE(f.server().requestsTo(cel).size(), 1);
    // On failure the texts of the unexpected boxes are printed.
    QVERIFY2(f.boxes->boxes().isEmpty(), qPrintable(f.boxTexts().join(u'|')));
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    // A fetch in the background must not leave the main window locked.
    QVERIFY(f.w->isEnabled());
    QCOMPARE(stan("devices"), urzadzenia);
}

// Creates the application object and runs the tests. The moc output is included after it because a
// class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestRefusedRequests)
#include "tst_refusedrequests.moc"
