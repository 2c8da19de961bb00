/*
 * Drives the saved server list from its JSON file through the windows that show, edit and use it,
 * and back to the file with passwords protected. Before each test, or each data row of one, init()
 * gives the program an empty temporary folder, a protector with its own key file and new windows;
 * cleanup() undoes this in a fixed order. The tests then put bytes in the file, open and close the
 * list window, and compare the file, the grid and the login combo. Closing the list window is what
 * saves, so checks on the file come after close(). The installed protector is shared global state:
 * swapping it changes which stored passwords can be read.
 */
#include "ListaSerwerow.h"
#include "Screenshots.h"
#include "ListaSerwerowAdd.h"

#include "FakeMessageBoxes.h"
#include "FakeSecretStore.h"
#include "LogRecorder.h"
#include "Json.h"
#include "ListViewEx.h"
#include "OchronaDanych.h"
#include "PlikListySerwerow.h"
#include "ProgramFolder.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoLogowanie.h"
#include "ServiceConfig.h"
#include "StanProgramu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// A file that cannot be opened gives the same empty result as an empty one, so a comparison with
// empty content does not prove the file exists.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening for writing truncates what was there, and the QFile destructor closes the file, so its
// content is in place before the next read.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Reduces entries to their names so that one comparison checks count, order and identity together.
QStringList names(const QList<TWpisListySerwerow> &entries)
{
    QStringList n;
    for (const auto &e : entries)
        n << e.name;
    return n;
}

// The headers 7, 7, 1 are neither unique nor in order, so the tests can tell that they play no
// part in reading and are renumbered on writing. The passwords are in clear, as input for the
// tests of their protection.
const QByteArray kThree = "[{\"header\":\"7\",\"name\":\"Wodociągi Łódź\",\"url\":\"10.0.0.5:8443\",\"login\":\"serwis\",\"password\":\"tajne1\"},\n"
"{\"header\":\"7\",\"name\":\"Kotłownia\",\"url\":\"kotlownia.example\",\"login\":\"admin\",\"password\":\"tajne2\"},\n"
"{\"header\":\"1\",\"name\":\"Trzeci\",\"url\":\"10.0.0.7\",\"login\":\"a\",\"password\":\"p3\"}]";

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending.
class TestServerList : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void readingTheFile_data();
    void readingTheFile();
    void closingProtectsEveryPassword();
    void anotherUserCannotUnprotect();
    void unreadablePasswordKeepsItsStoredBytes_data();
    void unreadablePasswordKeepsItsStoredBytes();
    void unprotectablePasswordKeepsTheOldValue();
    void aCopyBeforeEveryRewrite();
    void secretStore_data();
    void secretStore();
    void addEditDelete();
    void dialogButtons();
    void screenshot();

private:
    TListViewEx *list() const { return FormListaSerwerow->ListViewEx1; }
    // Takes the text as the grid shows it, top to bottom: column 0 holds the row number, 1 the
    // name and 4 the masked password.
    QStringList column(int c) const
    {
        QStringList t;
        for (int r = 0; r < list()->RowCount(); ++r)
            t << list()->Text(r, c);
        return t;
    }
    QStringList comboItems() const
    {
        QStringList t;
        for (int i = 0; i < FormSerwerOknoLogowanie->ComboBox1->count(); ++i)
            t << FormSerwerOknoLogowanie->ComboBox1->itemText(i);
        return t;
    }
    QString file() const { return PlikListySerwerow::Sciezka(); }

    // Held by pointer so that cleanup() can choose when each folder is removed; the key files live
    // apart from the program's folder, so a test can lose or alter a key without touching the
    // list.
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<QTemporaryDir> keys;
    // Installed in OchronaDanych by raw pointer, so it has to outlive its time as the current
    // protector.
    std::unique_ptr<TOchronaKluczemUzytkownika> userA;
    // Collects the message boxes, which lets a test check how many appeared and the text of the
    // last one.
    std::unique_ptr<FakeMessageBoxes> boxes;
};

void TestServerList::init()
{
    home = std::make_unique<QTemporaryDir>();
    keys = std::make_unique<QTemporaryDir>();
    // The root has to be set before the settings are reloaded and the files made, so that both
    // work on the temporary folder.
    ProgramFolder::setRoot(home->path());
    ServiceConfig::reload();
    QVERIFY(TServerFunctions::makeDirAndFiles());
    userA = std::make_unique<TOchronaKluczemUzytkownika>(keys->filePath(QStringLiteral("a/user.key")));
    OchronaDanych::ustaw(userA.get());
    boxes = std::make_unique<FakeMessageBoxes>();
    FunkcjeSerwisoweWidoczne = true;
    FormSerwerOknoLogowanie = new TFormSerwerOknoLogowanie();
    // Replaces the window's way of ending the application, which would otherwise stop the test
    // run.
    FormSerwerOknoLogowanie->ZakonczAplikacje = [] {};
    FormSerwerOknoLogowanie->WczytajListeSerwerow = [] { return PlikListySerwerow::Wczytaj(); };
    // The lambda looks up the global list window when it is called, so it can be set here although
    // that window is created on the next line.
    FormSerwerOknoLogowanie->PokazListeSerwerow = [](QWidget *o) { FormListaSerwerow->PokazOkno(o); };
    // The results are not kept: the constructors themselves set the global pointers that the tests
    // use and cleanup() deletes. The login window differs, as its pointer is assigned by hand.
    new TFormListaSerwerow();
    new TFormListaSerwerowAdd();
}

void TestServerList::cleanup()
{
    delete FormListaSerwerowAdd;
    delete FormListaSerwerow;
    FormSerwerOknoLogowanie->OknoWyboruWidoczne = [] { return true; };
    delete FormSerwerOknoLogowanie;
    FormSerwerOknoLogowanie = nullptr;
    // Uninstalled before userA is destroyed, or the global would point to a dead object.
    OchronaDanych::ustaw(nullptr);
    boxes.reset();
    userA.reset();
    FunkcjeSerwisoweWidoczne = false;
    // The program lets go of the temporary root before the folder behind it is deleted.
    ProgramFolder::setRoot(QString());
    keys.reset();
    home.reset();
}

// "whole" says whether reading got to the end without a fault. A missing or an empty file counts
// as a whole list with no entries, so closing may write it; a broken one may not be written.
void TestServerList::readingTheFile_data()
{
    QTest::addColumn<QByteArray>("content"); // "-" for no file
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("whole");
    QTest::newRow("three, headers ignored") << kThree << QStringList{"Wodociągi Łódź", "Kotłownia", "Trzeci"} << true;
    QTest::newRow("no file") << QByteArray("-") << QStringList{} << true;
    QTest::newRow("empty file") << QByteArray() << QStringList{} << true;
    QTest::newRow("not JSON") << QByteArray("name=x") << QStringList{} << false;
    QTest::newRow("an object") << QByteArray("{\"name\":\"x\"}") << QStringList{} << false;
    // C is valid but still not expected: reading stops at the first fault, B, and does not skip
    // over it, so only A is left.
    QTest::newRow("second without login")
        << QByteArray("[{\"name\":\"A\",\"url\":\"u\",\"login\":\"l\",\"password\":\"p\"},{\"name\":\"B\",\"url\":\"u\",\"password\":\"p\"},{\"name\":\"C\",\"url\":\"u\",\"login\":\"l\",\"password\":\"p\"}]")
        << QStringList{"A"} << false;
    QTest::newRow("an element that is no object")
        << QByteArray("[{\"name\":\"A\",\"url\":\"u\",\"login\":\"l\",\"password\":\"p\"},\"B\",{\"name\":\"C\",\"url\":\"u\",\"login\":\"l\",\"password\":\"p\"}]")
        << QStringList{"A"} << false;
}

// The rows are numbered 1, 2, 3 in file order; a broken file shows what was
// read before the fault; the list window and the login combo read alike.
void TestServerList::readingTheFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    QFETCH(bool, whole);
    // Without this write there is no list file, which is the "no file" row.
    if (content != "-")
        QVERIFY(writeFile(file(), content));
    FormListaSerwerow->PokazOkno(FormSerwerOknoLogowanie);
    QCOMPARE(column(1), expected);
    QStringList numbers;
    // Three expected names give "1", "2", "3", whatever the headers in the file say.
    for (int i = 1; i <= expected.size(); ++i)
        numbers << QString::number(i);
    QCOMPARE(column(0), numbers);
    FormSerwerOknoLogowanie->WczytajPlikZListaSerwerow();
    QCOMPARE(comboItems(), expected);

    // Closing writes the rows back; a file not read whole is never written
    // over (the entries after the fault would be lost), and a copy is kept.
    FormListaSerwerow->close();
    // Holds for broken files too: they stay as they were, so a second reading stops at the same
    // fault with the same names.
    QCOMPARE(names(PlikListySerwerow::Wczytaj()), expected);
    if (!whole) {
        QCOMPARE(readFile(file()), content);
        QCOMPARE(readFile(PlikListySerwerow::SciezkaKopii()), content);
        QVERIFY(boxes->boxes().isEmpty()); // nothing was changed
    } else if (expected.isEmpty()) {
        // No entries are written as an empty JSON array, so a file that was missing or empty
        // becomes valid JSON.
        QCOMPARE(readFile(file()), QByteArray("[]"));
    }
}

// Passwords in clear are read; closing the window writes every one protected
// and the column never shows one in clear.
void TestServerList::closingProtectsEveryPassword()
{
    QVERIFY(writeFile(file(), kThree));
    FormSerwerOknoLogowanie->PokazOknoLogowania(nullptr);
    // Goes through the login window's own button, and so through the PokazListeSerwerow hook set
    // in init().
    FormSerwerOknoLogowanie->Button2->click();
    QVERIFY(FormListaSerwerow->isVisible());
    // The calling window is disabled while the list is open and enabled again by its close.
    QVERIFY(!FormSerwerOknoLogowanie->isEnabled());
    // The mask is eight characters for each row, though the passwords have six, six and two, so it
    // does not give away their length.
    QCOMPARE(column(4), QStringList(3, QStringLiteral("********")));
    FormListaSerwerow->close();
    QVERIFY(FormSerwerOknoLogowanie->isEnabled());

    const QByteArray written = readFile(file());
    // The third is searched for with its quotes, since two bare characters could turn up by chance
    // inside a protected text.
    for (const char *clear : {"tajne1", "tajne2", "\"p3\""})
        QVERIFY2(!written.contains(clear), written.constData());
    // The first header was 7 and is now 1, the row number. The password comes last in the object,
    // so the comparison can stop at its opening quote.
    QVERIFY(written.startsWith("[{\"header\":\"1\",\"name\":\"Wodociągi Łódź\",\"url\":\"10.0.0.5:8443\",\"login\":\"serwis\",\"password\":\""));
    const QList<TWpisListySerwerow> back = PlikListySerwerow::Wczytaj();
    QCOMPARE(back.size(), 3);
    QCOMPARE(back.at(0).password, QStringLiteral("tajne1"));
    QCOMPARE(back.at(2).password, QStringLiteral("p3"));

    // The login window takes the entry picked in its combo.
    FormSerwerOknoLogowanie->ComboBox1->setCurrentIndex(1);
    FormSerwerOknoLogowanie->WczytajURLLoginPasswordZCombo();
    QCOMPARE(FormSerwerOknoLogowanie->Edit3->text(), QStringLiteral("kotlownia.example"));
    QCOMPARE(FormSerwerOknoLogowanie->Edit2->text(), QStringLiteral("tajne2"));
}

// Another user's key cannot read the protected text: the entry logs in with
// an empty password box and its stored form survives a close untouched.
void TestServerList::anotherUserCannotUnprotect()
{
    // The fields are given in the order name, url, login, password.
    QVERIFY(PlikListySerwerow::Zapisz({{"A", "h", "l", "sekret"}}).Zapisany);
    Json::Value v;
    QVERIFY(Json::parse(readFile(file()), v));
    const QString stored = Json::readText(v.as_array().front(), "password");
    TOchronaKluczemUzytkownika userB(keys->filePath(QStringLiteral("b/user.key")));
    // Protecting something makes B's key exist, so the failure below comes from a different key
    // and not from a missing one.
    QVERIFY(userB.Chron("x")); // B has a key of its own
    OchronaDanych::ustaw(&userB);
    const TWpisListySerwerow seen = PlikListySerwerow::Wczytaj().value(0);
    QVERIFY(seen.password.isEmpty());
    // The flag separates a password that could not be read from one that is really empty; it also
    // proves an entry was found, as value(0) on an empty list returns a default one.
    QVERIFY(seen.HasloNieczytelne);
    // Getting the password back under A's key shows that the failed attempt did no harm to the
    // stored text.
    OchronaDanych::ustaw(userA.get());
    QCOMPARE(PlikListySerwerow::Wczytaj().value(0).password, QStringLiteral("sekret"));
}

void TestServerList::unreadablePasswordKeepsItsStoredBytes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("key file lost") << "lost";
    QTest::newRow("key file changed") << "changed";
    QTest::newRow("another user's entry") << "other";
}

void TestServerList::unreadablePasswordKeepsItsStoredBytes()
{
    QFETCH(QString, how);
    const QString keyFile = keys->filePath(QStringLiteral("a/user.key"));
    // A protected by A's key, B in clear as in files from before the protection.
    QVERIFY(PlikListySerwerow::Zapisz({{"A", "10.0.0.1:8443", "serwis", "sekret"}}).Zapisany);
    // Dropping the closing bracket turns [A] into [A, so that ,B] can be appended and the array is
    // valid again.
    QByteArray content = readFile(file());
    content.chop(1);
    QVERIFY(writeFile(file(), content + ",{\"header\":\"2\",\"name\":\"B\",\"url\":\"h\",\"login\":\"l\",\"password\":\"plain\"}]"));
    // Declared outside the branches because the protector installed in the last one is used until
    // the end of the test.
    std::unique_ptr<TOchronaKluczemUzytkownika> userB;
    if (how == QLatin1String("lost")) {
        // In the "lost" and "changed" cases userA stays installed, so the test also expects that a
        // key it has already used is not carried on from memory.
        QVERIFY(QFile::remove(keyFile));
    } else if (how == QLatin1String("changed")) {
        QVERIFY(writeFile(keyFile, QByteArray(32, 'k')));
    } else {
        userB = std::make_unique<TOchronaKluczemUzytkownika>(keys->filePath(QStringLiteral("b/user.key")));
        OchronaDanych::ustaw(userB.get());
    }
    Json::Value before;
    QVERIFY(Json::parse(readFile(file()), before));
    // Taken straight from the JSON, since PlikListySerwerow::Wczytaj() would try to unprotect it
    // and return an empty password.
    const QString storedA = Json::readText(before.as_array().front(), "password");

    // The login window takes the entry with an empty password box.
    FormSerwerOknoLogowanie->WczytajPlikZListaSerwerow();
    FormSerwerOknoLogowanie->ComboBox1->setCurrentIndex(0);
    FormSerwerOknoLogowanie->WczytajURLLoginPasswordZCombo();
    QCOMPARE(FormSerwerOknoLogowanie->Edit3->text(), QStringLiteral("10.0.0.1:8443"));
    QVERIFY(FormSerwerOknoLogowanie->Edit2->text().isEmpty());

    // Opening and closing the list rewrites the file, with A's stored form as it was.
    FormListaSerwerow->PokazOkno(FormSerwerOknoLogowanie);
    FormListaSerwerow->close();
    Json::Value after;
    QVERIFY(Json::parse(readFile(file()), after));
    // A must be carried over as stored text: protecting the empty password that was read would
    // overwrite the real one for good.
    QCOMPARE(Json::readText(after.as_array().front(), "password"), storedA);
    // B can be read under the current protector, so one unreadable entry does not hold back its
    // neighbours.
    QCOMPARE(PlikListySerwerow::Wczytaj().value(1).password, QStringLiteral("plain"));
    // Only here does A's original key still exist, so only here can the kept text be opened again.
    if (how == QLatin1String("other")) {
        OchronaDanych::ustaw(userA.get());
        QCOMPARE(PlikListySerwerow::Wczytaj().value(0).password, QStringLiteral("sekret"));
    }
}

// A password that cannot be protected keeps the stored value it had and the
// user is told; a new entry is written without one rather than in clear.
void TestServerList::unprotectablePasswordKeepsTheOldValue()
{
    // This first open and close turns the clear passwords into protected ones, which are the old
    // values that must survive the failed protection below.
    QVERIFY(writeFile(file(), kThree));
    FormListaSerwerow->PokazOkno(FormSerwerOknoLogowanie);
    FormListaSerwerow->close();
    const QByteArray protectedFile = readFile(file());
    Json::Value before;
    QVERIFY(Json::parse(protectedFile, before));

    // From now on passwords are read back but cannot be protected.
    struct ReadsOnly : IOchronaDanych {
        // Not owned, and has to be set before the object is installed, since reading the list
        // calls it for stored passwords.
        IOchronaDanych *reader;
        // An empty optional reports that protecting failed.
        std::optional<QByteArray> Chron(const QByteArray &) override { return std::nullopt; }
        std::optional<QByteArray> Odchron(const QByteArray &c) override { return reader->Odchron(c); }
    } readsOnly;
    readsOnly.reader = userA.get();
    OchronaDanych::ustaw(&readsOnly);

    // Reopened so that the entries are loaded through the protector that can only read.
    FormListaSerwerow->PokazOkno(FormSerwerOknoLogowanie);
    // The index -1 stands for a new entry; an existing one is edited by its row, counted from 0.
    FormListaSerwerowAdd->PokazOkno(FormListaSerwerow, QStringLiteral("Dodaj"), -1);
    FormListaSerwerowAdd->Edit1->setText(QStringLiteral("Nowy"));
    FormListaSerwerowAdd->Edit3->setText(QStringLiteral("h"));
    FormListaSerwerowAdd->Edit4->setText(QStringLiteral("l"));
    FormListaSerwerowAdd->Edit2->setText(QStringLiteral("jawne-haslo"));
    FormListaSerwerowAdd->Button1->click();
    FormListaSerwerow->close();

    const QByteArray written = readFile(file());
    QVERIFY2(!written.contains("jawne-haslo"), written.constData());
    Json::Value after;
    QVERIFY(Json::parse(written, after));
    QCOMPARE(after.as_array().size(), size_t(4));
    // The three passwords were readable and protecting them again failed, yet the file keeps their
    // earlier protected text and not the clear one.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Json::readText(after.as_array().at(size_t(i)), "password"),
                 Json::readText(before.as_array().at(size_t(i)), "password"));
    // The new entry has no earlier value to fall back on, so it is saved with an empty password.
    QCOMPARE(Json::readText(after.as_array().at(3), "password"), QString());
    // Four failures give a single message, which names the servers in row order.
    QCOMPARE(boxes->boxes().size(), 1);
    QCOMPARE(boxes->last().text, QStringLiteral("Nie udało się zabezpieczyć hasła serwerów: Wodociągi Łódź, "
                                                "Kotłownia, Trzeci, Nowy. W liście zostały ich poprzednio zapisane "
                                                "hasła."));
    // The copy holds the file as it was before the last rewrite, so it is the protected list and
    // not the clear one the test began with.
    QCOMPARE(readFile(PlikListySerwerow::SciezkaKopii()), protectedFile);
}

// Every rewrite keeps the previous file as ".bak" first, and says so.
void TestServerList::aCopyBeforeEveryRewrite()
{
    QVERIFY(writeFile(file(), kThree));
    // Created before the window is closed so that it catches the message logged while saving.
    LogRecorder log;
    FormListaSerwerow->PokazOkno(FormSerwerOknoLogowanie);
    FormListaSerwerow->close();
    // The copy is byte for byte, with the old headers and line breaks that the rewrite does not
    // keep.
    QCOMPARE(readFile(PlikListySerwerow::SciezkaKopii()), kThree);
    QVERIFY(log.messages(QStringLiteral("INFO")).contains(
        QStringLiteral("Poprzednia lista serwerów zachowana w pliku %1").arg(PlikListySerwerow::SciezkaKopii())));
}

// %1 stands for the path of the key file, which is known only once the test has its temporary
// folder.
void TestServerList::secretStore_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("logged");
    QTest::newRow("a secret service runs") << true << "Hasła listy serwerów chroni magazyn sekretów pulpitu";
    QTest::newRow("no secret service") << false << "Brak usługi sekretów pulpitu - hasła listy serwerów chroni plik "
                                                   "klucza %1";
}

// The key is kept by the desktop's secret store; without one the key file
// takes over silently, and the log says which protects. Entries protected by
// the key file stay readable once a store runs.
void TestServerList::secretStore()
{
    QFETCH(bool, available);
    QFETCH(QString, logged);
    const QString keyFile = keys->filePath(QStringLiteral("s/user.key"));
    FakeSecretStore store;
    store.available = available;
    TOchronaDanychUzytkownika user(&store, keyFile);
    OchronaDanych::ustaw(&user);
    // The protector already exists at this point, so the message is expected when it is first used
    // and not when it is constructed.
    LogRecorder log;
    QVERIFY(PlikListySerwerow::Zapisz({{"A", "h", "l", "sekret"}}).Zapisany);
    QVERIFY(boxes->boxes().isEmpty());
    // The path is filled in only where the text has a place for it, since QString::arg() warns
    // when there is no marker to replace.
    QVERIFY(log.messages(QStringLiteral("INFO")).contains(logged.contains(QLatin1String("%1")) ? logged.arg(keyFile) : logged));
    // The key is kept in one place: with a store it is there and no file appears, without one it
    // is in the file alone.
    QCOMPARE(store.values.contains(QLatin1String(TOchronaDanychUzytkownika::NazwaKlucza)), available);
    QCOMPARE(QFile::exists(keyFile), !available);
    QCOMPARE(PlikListySerwerow::Wczytaj().value(0).password, QStringLiteral("sekret"));

    // The same user later, on a desktop whose store now runs.
    FakeSecretStore later;
    // In the row without a service the key was never put in the store, so the running store has to
    // be passed over for the key file left from before.
    later.values = store.values;
    TOchronaDanychUzytkownika again(&later, keyFile);
    OchronaDanych::ustaw(&again);
    QCOMPARE(PlikListySerwerow::Wczytaj().value(0).password, QStringLiteral("sekret"));
    // Another user's store has another key.
    FakeSecretStore otherUser;
    // A new store and an unused file path mean that neither source can supply the first user's
    // key.
    TOchronaDanychUzytkownika other(&otherUser, keys->filePath(QStringLiteral("o/user.key")));
    OchronaDanych::ustaw(&other);
    QVERIFY(PlikListySerwerow::Wczytaj().value(0).HasloNieczytelne);
}

// Takes one entry through its whole life, with Polish letters in name, login and password to check
// that they survive the windows and the file.
void TestServerList::addEditDelete()
{
    FormListaSerwerow->PokazOkno(FormSerwerOknoLogowanie);
    TFormListaSerwerowAdd *d = FormListaSerwerowAdd;
    FormListaSerwerow->RzToolButton2->click();
    QVERIFY(d->isVisible());
    QVERIFY(!FormListaSerwerow->isEnabled());
    QCOMPARE(d->Button1->text(), QStringLiteral("Dodaj"));
    d->Edit1->setText(QStringLiteral("Zażółć gęślą"));
    // Typed key by key, so the text passes through the field's handling of input, which setText()
    // would bypass in part.
    QTest::keyClicks(d->Edit3, QStringLiteral("10.1.1.1:8443"));
    d->Edit4->setText(QStringLiteral("jaźń"));
    d->Edit2->setText(QStringLiteral("hasło"));
    d->Button1->click();
    QVERIFY(!d->isVisible());
    QVERIFY(FormListaSerwerow->isEnabled());
    // The row shows as soon as the dialog is accepted, while the file is written later, on close.
    QCOMPARE(column(1), QStringList{"Zażółć gęślą"});

    // Editing stores the texts trimmed.
    list()->SelectRow(0);
    QVERIFY(FormListaSerwerow->Panel7->isVisibleTo(FormListaSerwerow));
    FormListaSerwerow->RzToolButton3->click();
    QCOMPARE(d->Button1->text(), QStringLiteral("Edytuj"));
    // The dialog gets the real password and not the mask from the grid, so an edit that leaves it
    // alone does not save asterisks.
    QCOMPARE(d->Edit2->text(), QStringLiteral("hasło"));
    d->Edit1->setText(QStringLiteral("  Zażółć gęślą  "));
    d->Edit3->setText(QStringLiteral(" 10.1.1.2 "));
    d->Button1->click();
    FormListaSerwerow->close();
    const QList<TWpisListySerwerow> back = PlikListySerwerow::Wczytaj();
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.at(0).name, QStringLiteral("Zażółć gęślą"));
    QCOMPARE(back.at(0).url, QStringLiteral("10.1.1.2"));
    QCOMPARE(back.at(0).login, QStringLiteral("jaźń"));
    QCOMPARE(back.at(0).password, QStringLiteral("hasło"));
    // The combo was not refilled here by hand: closing the list window brings it up to date.
    QCOMPARE(comboItems(), QStringList{"Zażółć gęślą"});

    // Deleting the only entry leaves an empty list and an empty combo.
    FormListaSerwerow->PokazOkno(FormSerwerOknoLogowanie);
    list()->SelectRow(0);
    FormListaSerwerow->RzToolButton4->click();
    QCOMPARE(list()->RowCount(), 0);
    // With the last row gone nothing is selected, and Panel8 has to be hidden. isVisibleTo() asks
    // about the panel itself, even if the window is not on screen.
    QVERIFY(!FormListaSerwerow->Panel8->isVisibleTo(FormListaSerwerow));
    FormListaSerwerow->close();
    QCOMPARE(readFile(file()), QByteArray("[]"));
    QVERIFY(comboItems().isEmpty());
}

void TestServerList::dialogButtons()
{
    TFormListaSerwerowAdd *d = FormListaSerwerowAdd;
    d->PokazOkno(FormListaSerwerow, QStringLiteral("Dodaj"), -1);
    QList<QLineEdit *> edits{d->Edit1, d->Edit3, d->Edit4, d->Edit2};
    // The button is checked before each field is filled, so with 0, 1, 2 and 3 of the four texts
    // present it must be disabled; the fourth enables it.
    for (int i = 0; i < edits.size(); ++i) {
        QVERIFY(!d->Button1->isEnabled());
        edits[i]->setText(QStringLiteral("x"));
    }
    QVERIFY(d->Button1->isEnabled());
    QCOMPARE(d->Edit2->echoMode(), QLineEdit::Password);
    d->CheckBox1->click();
    QCOMPARE(d->Edit2->echoMode(), QLineEdit::Normal);
    d->Button2->click();
    QVERIFY(!d->isVisible());
    // Leaving by Button2 adds no entry although all the fields were filled.
    QCOMPARE(FormListaSerwerow->Wpisy().size(), 0);
    // The password is cleared when the dialog closes and does not wait in the hidden window for
    // the next opening.
    QVERIFY(d->Edit2->text().isEmpty());
}

// Saves pictures of both windows for viewing; nothing is compared with them, so a change in looks
// does not fail the test.
void TestServerList::screenshot()
{
    QVERIFY(writeFile(file(), kThree));
    FormListaSerwerow->PokazOkno(nullptr);
    list()->SelectRow(1);
    FormListaSerwerow->grab().save(Screenshots::path(QStringLiteral("kestrova_serverlist.png")));
    // Row 1 is the second entry, the same one selected in the list above.
    FormListaSerwerowAdd->PokazOkno(FormListaSerwerow, QStringLiteral("Edytuj"), 1);
    FormListaSerwerowAdd->grab().save(Screenshots::path(QStringLiteral("kestrova_serverlist_add.png")));
    FormListaSerwerowAdd->close();
    FormListaSerwerow->close();
}

// Creates the application object that the windows need and runs the slots. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestServerList)
#include "tst_serverlist.moc"
