/*
 * Drives the add-layer dialog through its own controls and checks both what it shows and what
 * reaches the simulated server. The first tests call the dialog's helpers directly: tool
 * arguments, summary parsing and zip packing. The later ones copy a DXF drawing into the program
 * folder, choose it through the fake file chooser, fill in the settings and press Button1.
 * Conversion runs on after the click, so they wait for its end or for the first request, and then
 * for the queue to be idle. init installs the chooser and the progress hooks, and cleanup undoes
 * them, because they sit in state shared between tests.
 */
#include "GuiFixture.h"
#include "SimulatedLayers.h"
#include "SimulatedObjectGroups.h"

#include "KodyZapytan.h"
#include "app/map/AddLayer.h"
#include "app/map/MapLayerRekord.h"
#include "WyborKoloru.h"
#include "app/map/MapLayersList.h"
#include "app/map/OknaEdytoraMapy.h"

#include "FakeFileChooser.h"
#include "KartyOknaGlownego.h"
#include "ProgramFolder.h"
#include "SimulatedLayers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <zip.h>

// Q_INIT_RESOURCE declares a function, so it has to be expanded outside a namespace; that is why
// this wrapper stands above the anonymous one.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

const QString kFixture = QStringLiteral(KESTROVA_TEST_DATA "/gis/siec.dxf");

// Returns the entry names in archive order, or an empty list when the archive cannot be opened, so
// the caller's comparison fails. If first is given, it receives the unpacked bytes of entry 0.
QStringList zipEntries(const QString &path, QByteArray *first = nullptr)
{
    QStringList names;
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!z)
        return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
        names << QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0));
    if (first && !names.isEmpty()) {
        zip_stat_t st;
        zip_stat_index(z, 0, 0, &st);
        // The size in the stat is the uncompressed one, so the buffer holds the whole unpacked
        // entry.
        first->resize(qsizetype(st.size));
        zip_file_t *f = zip_fopen_index(z, 0, 0);
        zip_fread(f, first->data(), st.size);
        zip_fclose(f);
    }
    // The archive was only read, so it is discarded instead of closed with a write.
    zip_discard(z);
    return names;
}

// A copy of the fixture under Folder named Name.
QString copyFixture(const QString &Folder, const QString &Name)
{
    QDir().mkpath(Folder);
    const QString path = QDir(Folder).filePath(Name);
    // QFile::copy does not overwrite, so an older file of that name has to go first.
    QFile::remove(path);
    QFile::copy(kFixture, path);
    return path;
}

} // namespace

class TestAddLayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void toolArguments_data();
    void toolArguments();
    void summary_data();
    void summary();
    void zipHoldsOneEntry();
    void fileChoice_data();
    void fileChoice();
    void addEnabledOnlyWhenComplete();
    void failedConversions_data();
    void failedConversions();
    void importWithTheRealTools();
    void refusedUploadKeepsTheDialog_data();
    void refusedUploadKeepsTheDialog();
    void screenshot();

private:
    // The dialog over the main window with the file chosen and every setting made.
    void prepare(const QString &file)
    {
        FormAddLayer->PokazOkno(f.w, QStringLiteral("Dodaj"), -1);
        // The answer is set before the click, because the click is what asks the chooser for a
        // file.
        chooser->choose(file);
        QTest::mouseClick(FormAddLayer->Button4, Qt::LeftButton);
        FormAddLayer->ComboBox1->setCurrentIndex(0);
        FormAddLayer->ComboBox3->setCurrentIndex(0);
        FormAddLayer->Edit3->setText(QStringLiteral("Opis sieci"));
        // One ticked group is enough to complete the form. Tests that tick another row get both
        // groups in the request.
        FormAddLayer->RzCheckList1->item(0)->setCheckState(Qt::Checked);
    }

    GuiFixture f;
    std::unique_ptr<FakeFileChooser> chooser;
    // ZnajdzProgram is static and would keep a test's replacement, so init saves the default here
    // for cleanup to restore.
    std::function<QString(const QString &)> defaultFinder;
    // What the progress hooks reported, in call order: Pokaz and Ukryj mark showing and hiding,
    // and the entries between them are the captions.
    QStringList progress;
};

void TestAddLayer::init()
{
    // A fresh session for each test, with the layer and group handlers passed into the fixture's
    // setup.
    QVERIFY(f.setUp([](SimulatedOstrelServer &s) {
        SimulatedLayers::registerHandlers(s);
        SimulatedObjectGroups::registerHandlers(s);
    }));
    chooser = std::make_unique<FakeFileChooser>();
    defaultFinder = TFormAddLayer::ZnajdzProgram;
    FormAddLayer = new TFormAddLayer();
    progress.clear();
    // These hooks replace the progress window and capture this, so cleanup has to remove them.
    OknaEdytoraMapy.PostepPokaz = [this](QWidget *) { progress << QStringLiteral("Pokaz"); };
    OknaEdytoraMapy.PostepNapis = [this](const QString &t) { progress << t; };
    OknaEdytoraMapy.PostepUkryj = [this] { progress << QStringLiteral("Ukryj"); };
}

void TestAddLayer::cleanup()
{
    // The dialog is deleted while the main window and the server link still exist. Its destruction
    // must also clear the global pointer and the id hook it placed in InterfejsSerwera, which the
    // two checks confirm.
    delete FormAddLayer;
    QVERIFY(!FormAddLayer);
    QVERIFY(!InterfejsSerwera.IdWarstwyDoWyslania);
    TFormAddLayer::ZnajdzProgram = defaultFinder;
    // Assigning a fresh value drops the three hooks that hold a pointer to this test object.
    OknaEdytoraMapy = TOknaEdytoraMapy();
    chooser.reset();
    f.tearDown();
}

void TestAddLayer::toolArguments_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QStringList>("expected");
    // ogr2ogr takes the destination before the source, hence the .shp path first. The space in one
    // name and the leading dash in the other would break a command line built as one string.
    QTest::newRow("lines from EPSG:2179")
        << "Linie" << "EPSG:2179"
        << QStringList{"-where", "OGR_GEOMETRY='LINESTRING'", "-f", "ESRI Shapefile", "/t/a b.shp", "/d/-x.dxf",
                       "-lco", "ENCODING=UTF-8", "-s_srs", "EPSG:2179", "-t_srs", "EPSG:4326"};
    // An empty type leaves out the -where filter, and a source already in EPSG:4326 leaves out
    // both -s_srs and -t_srs, as there is nothing to reproject.
    QTest::newRow("no element type, already WGS 84")
        << "" << "EPSG:4326"
        << QStringList{"-f", "ESRI Shapefile", "/t/a b.shp", "/d/-x.dxf", "-lco", "ENCODING=UTF-8"};
}

// Each file name is one argument of its own, whatever it holds.
void TestAddLayer::toolArguments()
{
    QFETCH(QString, type);
    QFETCH(QString, system);
    QFETCH(QStringList, expected);
    QCOMPARE(TFormAddLayer::ArgumentyOgr2ogr(type, system, QStringLiteral("/d/-x.dxf"), QStringLiteral("/t/a b.shp")),
             expected);
    QCOMPARE(TFormAddLayer::ArgumentyOgrinfo(QStringLiteral("/t/a b.shp")),
             (QStringList{"-so", "-al", "/t/a b.shp"}));
    // A relative name becomes absolute: it can never read as an option.
    QVERIFY(TFormAddLayer::ArgumentyOgrinfo(QStringLiteral("-x.shp")).last().startsWith(QLatin1Char('/')));
}

void TestAddLayer::summary_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("bbox");
    // The shared head holds neither a count nor an extent, so each row decides by its own lines
    // what can be found.
    const QByteArray head = "INFO: Open of `file.shp'\nLayer name: file\nGeometry: Line String\n";
    // The two corner pairs become four numbers joined by commas. They are carried over as text:
    // 17.431200 keeps its trailing zeros.
    QTest::newRow("ogrinfo summary") << head + "Feature Count: 2\nExtent: (17.431200, 50.847100) - (17.502000, 50.880300)\n"
                                     << true << "2" << "17.431200,50.847100,17.502000,50.880300";
    // The carriage return must not stick to the values: the count is "14", without the CR.
    QTest::newRow("negative numbers, CR LF") << head + "Feature Count: 14\r\nExtent: (-1.5, 2.0) - (3.0, 4.5)\r\n"
                                             << true << "14" << "-1.5,2.0,3.0,4.5";
    // The result is all or nothing: the count of 2 is readable here, yet both fields stay empty
    // because the extent is missing.
    QTest::newRow("no extent") << head + "Feature Count: 2\n" << false << "" << "";
    QTest::newRow("no count") << head + "Extent: (1, 2) - (3, 4)\n" << false << "" << "";
    QTest::newRow("extent that is no pair of pairs") << head + "Feature Count: 2\nExtent: (1, 2)\n" << false << "" << "";
    QTest::newRow("count that is no number") << head + "Feature Count: many\nExtent: (1, 2) - (3, 4)\n" << false << ""
                                             << "";
}

void TestAddLayer::summary()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QString, count);
    QFETCH(QString, bbox);
    const QString path = ProgramFolder::path(QStringLiteral("dat/tmp/s.sum"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    // Closing flushes the text to disk before the dialog opens the same path.
    file.close();
    QCOMPARE(FormAddLayer->WczytajPlikPodsumowania(path), ok);
    QCOMPARE(FormAddLayer->SummaryCount, count);
    QCOMPARE(FormAddLayer->SummaryBBOX, bbox);
    // A file that does not exist gives false, just like a summary that cannot be parsed.
    QVERIFY(!FormAddLayer->WczytajPlikPodsumowania(path + QStringLiteral(".missing")));
}

void TestAddLayer::zipHoldsOneEntry()
{
    const QString archive = ProgramFolder::path(QStringLiteral("dat/tmp/file.zip"));
    QFile old(archive);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Junk already at the target path shows that packing replaces the old file and does not try to
    // open it as an archive.
    old.write("not a zip");
    old.close();
    QVERIFY(TFormAddLayer::SpakujPlik(kFixture, archive));
    QByteArray content;
    // The entry is called file.shp although the source is siec.dxf: the name inside the archive is
    // fixed and does not follow the source.
    QCOMPARE(zipEntries(archive, &content), QStringList{QStringLiteral("file.shp")});
    QFile src(kFixture);
    QVERIFY(src.open(QIODevice::ReadOnly));
    QCOMPARE(content, src.readAll());
    // A failed packing also removes the archive left by the successful one above, so an outdated
    // zip cannot be taken for the new layer.
    QVERIFY(!TFormAddLayer::SpakujPlik(kFixture + QStringLiteral(".missing"), archive));
    QVERIFY(!QFile::exists(archive));
}

void TestAddLayer::fileChoice_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    // An empty message marks a file that must be accepted; fileChoice branches on it.
    QTest::addColumn<QString>("message");
    QTest::newRow("DXF") << "plain" << "siec.dxf" << "";
    QTest::newRow("upper-case extension") << "plain" << "SIEC.DXF" << "";
    // Only the file name is held to the character rule: ł in a folder passes, while ć in the name
    // below is refused.
    QTest::newRow("Polish letter in the folder") << "wodociągi" << "siec.dxf" << "";
    QTest::newRow("Polish letter in the name")
        << "plain" << "sieć.dxf"
        << "Nazwa pliku zawiera niedozwolone znaki! Proszę poprawić nazwę pliku, a następnie spróbować ponownie.";
    // copyFixture writes the same DXF bytes under this name, so the refusal can only come from the
    // extension.
    QTest::newRow("a shapefile") << "plain" << "siec.shp" << "Ten rodzaj pliku jest nieobsługiwany!";
}

void TestAddLayer::fileChoice()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, message);
    const QString path = copyFixture(ProgramFolder::path(QStringLiteral("in/") + folder), name);
    FormAddLayer->PokazOkno(f.w, QStringLiteral("Dodaj"), -1);
    // The settings stay locked until a file has been accepted.
    QVERIFY(!FormAddLayer->ComboBox1->isEnabled());
    chooser->choose(path);
    QTest::mouseClick(FormAddLayer->Button4, Qt::LeftButton);
    QCOMPARE(chooser->calls.size(), 1);
    QCOMPARE(chooser->calls.first().filter,
             QStringLiteral("Data Exchange Format (.dxf) (*.dxf);;Wszystkie pliki (*)"));
    if (message.isEmpty()) {
        QCOMPARE(f.boxes->boxes().size(), 0);
        QVERIFY(FormAddLayer->GridPanel2->isVisible());
        QCOMPARE(FormAddLayer->Edit1->text(), path);
        // Both DXF rows expect the same label, so the extension is shown in upper case however the
        // file spells it.
        QCOMPARE(FormAddLayer->Label4->text(), QStringLiteral(".DXF"));
        // The proposed layer name is the file name without its last extension and with its case
        // kept: SIEC.DXF gives SIEC.
        QCOMPARE(FormAddLayer->Edit2->text(), QFileInfo(name).completeBaseName());
        QCOMPARE(FormAddLayer->RozmiarPliku, QFileInfo(path).size());
        QVERIFY(FormAddLayer->ComboBox1->isEnabled());
    } else {
        QCOMPARE(f.boxes->last().title, QStringLiteral("Błąd!"));
        QCOMPARE(f.boxes->last().text, message);
        QCOMPARE(f.boxes->last().style, MB_OK | MB_ICONWARNING | MB_TOPMOST);
        QVERIFY(!FormAddLayer->GridPanel2->isVisible());
        // A refused file leaves no path behind, so the dialog stays as it was before the choice.
        QVERIFY(FormAddLayer->Edit1->text().isEmpty());
    }
    FormAddLayer->close();
}

void TestAddLayer::addEnabledOnlyWhenComplete()
{
    FormAddLayer->PokazOkno(f.w, QStringLiteral("Dodaj"), -1);
    QCOMPARE(FormAddLayer->RzCheckList1->count(), DB->SerwerTablicaGrupUzytkownikow.size());
    QCOMPARE(FormAddLayer->RzCheckList1->item(1)->text(), QStringLiteral("2. Dyspozytorzy SUW"));
    // Edit6 starts filled in, so it does not hold the button back until it is cleared further
    // down.
    QCOMPARE(FormAddLayer->Edit6->text(), QStringLiteral("1"));
    chooser->choose(copyFixture(ProgramFolder::path(QStringLiteral("in")), QStringLiteral("siec.dxf")));
    QTest::mouseClick(FormAddLayer->Button4, Qt::LeftButton);
    QPushButton *add = FormAddLayer->Button1;
    // The file alone is not enough. The fields are now filled one at a time, and the button must
    // stay disabled until the last gap closes.
    QVERIFY(!add->isEnabled());
    FormAddLayer->ComboBox3->setCurrentIndex(0);
    QVERIFY(!add->isEnabled());
    FormAddLayer->ComboBox1->setCurrentIndex(0);
    QVERIFY(!add->isEnabled()); // no group ticked
    // One ticked group is enough, and it need not be the first.
    FormAddLayer->RzCheckList1->item(2)->setCheckState(Qt::Checked);
    QVERIFY(add->isEnabled());
    FormAddLayer->Edit2->clear();
    QVERIFY(!add->isEnabled());
    // The name is put back before Edit6 is cleared, so the empty Edit6 is the only reason left for
    // the button to be disabled.
    FormAddLayer->Edit2->setText(QStringLiteral("siec"));
    FormAddLayer->Edit6->clear();
    QVERIFY(!add->isEnabled());
    FormAddLayer->close();
    // The main window has to accept input again once the dialog is closed.
    QVERIFY(f.w->isEnabled());
}

void TestAddLayer::failedConversions_data()
{
    QTest::addColumn<QString>("tool");   // what the finder gives for every tool; "real" for the system's
    QTest::addColumn<bool>("garbage");   // the chosen DXF holds no drawing
    QTest::addColumn<QString>("message");
    // An empty path from the finder means that the program was not found, which has a message of
    // its own, unlike a tool that was found but failed.
    QTest::newRow("no tools") << "" << false
                              << "Brakuje plików wykonywalnych! Nie znaleziono programu ogr2ogr (pakiet gdal-bin).";
    // /bin/false starts and exits with a non-zero code, while the next row's path cannot be
    // started at all. Both must end in the same message.
    QTest::newRow("a tool that fails") << "/bin/false" << false
                                       << "Nie udana operacja konwersji pliku! Proszę spróbować ponownie.";
    QTest::newRow("a tool that cannot start") << "/nonexistent/ogr2ogr" << false
                                              << "Nie udana operacja konwersji pliku! Proszę spróbować ponownie.";
    QTest::newRow("a damaged drawing") << "real" << true
                                       << "Nie udana operacja konwersji pliku! Proszę spróbować ponownie.";
}

// Every failure ends with its message, sends nothing and leaves no folder behind.
void TestAddLayer::failedConversions()
{
    QFETCH(QString, tool);
    QFETCH(bool, garbage);
    QFETCH(QString, message);
    if (tool == QLatin1String("real")) {
        // Only this case needs the installed program; the others replace the finder and run on a
        // machine without GDAL.
        if (QStandardPaths::findExecutable(QStringLiteral("ogr2ogr")).isEmpty())
            QSKIP("ogr2ogr is not installed");
    } else {
        TFormAddLayer::ZnajdzProgram = [tool](const QString &) { return tool; };
    }
    QString file = copyFixture(ProgramFolder::path(QStringLiteral("in")), QStringLiteral("siec.dxf"));
    if (garbage) {
        QFile g(file);
        // Truncating removes the valid drawing. What is left breaks off inside a LINE, with words
        // where a coordinate belongs.
        QVERIFY(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnot a number\n");
    }
    prepare(file);
    QTest::mouseClick(FormAddLayer->Button1, Qt::LeftButton);
    // An empty Konwersja marks the end of the work. The click returns earlier, so checking the
    // boxes at once would be too soon.
    QVERIFY(waitFor([] { return !FormAddLayer->Konwersja; }, 20000));
    QCOMPARE(f.boxes->last().text, message);
    QCOMPARE(f.boxes->last().style, MB_OK | MB_ICONERROR | MB_TOPMOST);
    // The progress window must be hidden after a failure too, or it would stay over a dialog that
    // the user has to correct.
    QCOMPARE(progress.first(), QStringLiteral("Pokaz"));
    QCOMPARE(progress.last(), QStringLiteral("Ukryj"));
    QVERIFY(FormAddLayer->isVisible() && FormAddLayer->isEnabled());
    // Conversion comes before any request, so a failure there must not leave a layer record on the
    // server.
    QCOMPARE(f.server().requestsTo(QStringLiteral("add_alocation_layer")).size(), 0);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    QVERIFY(QDir(ProgramFolder::path(QStringLiteral("dat/tmp")))
                .entryList({QStringLiteral("warstwa-*")}, QDir::Dirs)
                .isEmpty());
    FormAddLayer->close();
}

// The drawing goes through ogr2ogr and ogrinfo; the layer is asked for, the zip
// is uploaded with its id, and the page shows the new layer.
void TestAddLayer::importWithTheRealTools()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ogr2ogr")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("ogrinfo")).isEmpty())
        QSKIP("the GDAL tools are not installed");
    // The page is opened before the import, so that the checks at the end can tell whether its
    // list was refreshed.
    QVERIFY(f.openPage(QStringLiteral("Warstwy")));
    // The rename comes before prepare, so the dialog lists the new name. Its digit and dot must
    // not disturb the group id: access is still expected to be [1,3].
    DB->SerwerTablicaGrupUzytkownikow[2].Nazwa = QStringLiteral("Dział 1.A");
    prepare(copyFixture(ProgramFolder::path(QStringLiteral("in")), QStringLiteral("siec.dxf")));
    // prepare has already ticked row 0, so the first and third groups are sent, as ids 1 and 3.
    FormAddLayer->RzCheckList1->item(2)->setCheckState(Qt::Checked);
    FormAddLayer->RzColorEdit1->UstawKolor(TColor::fromRgb(255, 0, 16));
    FormAddLayer->Edit6->setText(QStringLiteral("3"));
    QTest::mouseClick(FormAddLayer->Button1, Qt::LeftButton);
    // The layer request is awaited first, because the queue may look idle while the conversion is
    // still running. Only then does an idle queue mean that the upload and the refresh are done.
    QVERIFY(waitFor([&] { return !f.server().requestsTo(QStringLiteral("add_alocation_layer")).isEmpty(); }, 20000));
    QVERIFY(f.waitIdle());
    // The whole list is compared, so a missing, repeated or reordered step fails the test.
    QCOMPARE(progress, (QStringList{"Pokaz", "Przygotowuję plik", "Konwertuję plik", "Generuję podsumowanie",
                                    "Pakuję plik", "Ukryj"}));

    const QList<Json::Value> asked = f.jsonBodies(QStringLiteral("add_alocation_layer"));
    QCOMPARE(asked.size(), 1);
    const Json::Value &o = asked.first().at("argv").at(0);
    QStringList keys;
    for (const auto &kv : o.get_object())
        keys << QString::fromUtf8(kv.key().data(), int(kv.key().size()));
    // The comparison covers the order of the fields as well as their names.
    QCOMPARE(keys, (QStringList{"styles", "type", "filename", "description", "access", "geometry", "feature_count",
                                "bbox", "source_size"}));
    // Red 255, green 0 and blue 16 become FF, 00 and 10 in hexadecimal, and the width is sent as a
    // number although it was typed as text.
    QCOMPARE(Json::writeText(o.at("styles")), QStringLiteral("{\"color\":\"#FF0010\",\"width\":3}"));
    QCOMPARE(Json::readText(o, "filename"), QStringLiteral("siec"));
    QCOMPARE(Json::readText(o, "description"), QStringLiteral("Opis sieci"));
    QCOMPARE(Json::writeText(o.at("access")), QStringLiteral("[1,3]"));
    QCOMPARE(Json::readText(o, "geometry"), QStringLiteral("line"));
    // The count comes from the ogrinfo summary of the converted file and is sent as an integer.
    QCOMPARE(Json::readInt(o, "feature_count"), 2);
    QCOMPARE(o.at("bbox").get_array().size(), size_t(4));
    QVERIFY(o.at("source_size").is_int64() && o.at("source_size").get_int64() > 0);

    const QList<RecordedRequest> upload = f.server().requestsTo(QStringLiteral("gis_add_layer"));
    QCOMPARE(upload.size(), 1);
    QCOMPARE(upload.first().method, QByteArray("PUT"));
    // Layers 7 and 8 exist already, so the new record gets id 9. The upload has to carry that id,
    // which ties the file to its record.
    QCOMPARE(upload.first().header("x-header-id_layer"), QByteArray("9"));
    // source_size is the size of the zip that is uploaded, not that of the DXF, so the archive has
    // to be packed before the record is requested.
    QCOMPARE(qint64(upload.first().body.size()), o.at("source_size").get_int64());
    QCOMPARE(SimulatedLayers::lastZipEntries(), QStringList{QStringLiteral("file.shp")});

    QVERIFY(!FormAddLayer->isVisible());
    QVERIFY(f.w->isEnabled());
    QCOMPARE(SimulatedLayers::ids(f.server()), (QList<int>{7, 8, 9}));
    QCOMPARE(FormMapLayersList->IloscWarstw, 3);
    // Rows count from zero, so index 2 is the third and newest layer.
    QCOMPARE(FormMapLayersList->Rekord(2)->Id, 9);
    QVERIFY(QDir(ProgramFolder::path(QStringLiteral("dat/tmp")))
                .entryList({QStringLiteral("warstwa-*")}, QDir::Dirs)
                .isEmpty());
}

void TestAddLayer::refusedUploadKeepsTheDialog_data()
{
    const QString record = QStringLiteral("add_alocation_layer");
    const QString upload = QStringLiteral("gis_add_layer");
    const QString noLayer = QStringLiteral("Nie udało się dodać nowej warstwy!");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("lost"); // the answer is dropped, not refused
    // The number of uploads expected: 0 when the record step fails, since there is no id to send a
    // file with, and 1 when the upload itself fails.
    QTest::addColumn<int>("uploads");
    QTest::addColumn<QString>("message");
    QTest::newRow("upload refused") << upload << false << 1 << noLayer;
    QTest::newRow("upload answer lost") << upload << true << 1 << noLayer;
    QTest::newRow("record refused") << record << false << 0 << noLayer;
    // A lost record answer is the one case with a different message; a lost upload answer reads
    // the same as a refused one.
    QTest::newRow("record answer lost") << record << true << 0
                                        << QStringLiteral("Aplikacja nie może wykonać tego zadania! Proszę spróbować ponownie.");
}

void TestAddLayer::refusedUploadKeepsTheDialog()
{
    QFETCH(QString, target);
    QFETCH(bool, lost);
    QFETCH(int, uploads);
    QFETCH(QString, message);
    if (QStandardPaths::findExecutable(QStringLiteral("ogr2ogr")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("ogrinfo")).isEmpty())
        QSKIP("the GDAL tools are not installed");
    // A lost answer is scripted alike for both targets. A refused upload needs its PUT route
    // replaced by one that returns an error, while the record request is turned down with
    // refuseNext.
    if (lost)
        f.server().dropNext(target);
    else if (target == QLatin1String("gis_add_layer"))
        f.server().setRoute("PUT", target, [](const RecordedRequest &) {
            return SimulatedReply::error(SimulatedReply::errorObject(QStringLiteral("ER_FULL"), QStringLiteral("no room")));
        });
    else
        f.server().refuseNext(target);
    prepare(copyFixture(ProgramFolder::path(QStringLiteral("in")), QStringLiteral("siec.dxf")));
    QTest::mouseClick(FormAddLayer->Button1, Qt::LeftButton);
    // The server records a request even when its answer is refused or dropped, so this wait works
    // for all four rows.
    QVERIFY(waitFor([&] { return !f.server().requestsTo(QStringLiteral("add_alocation_layer")).isEmpty(); }, 20000));
    QVERIFY(f.waitIdle());
    QCOMPARE(f.server().requestsTo(QStringLiteral("gis_add_layer")).size(), uploads);
    QCOMPARE(f.boxes->last().title, QStringLiteral("Błąd!"));
    QCOMPARE(f.boxes->last().text, message);
    // The dialog stays open and usable, so the user can try again without entering the settings
    // anew.
    QVERIFY(FormAddLayer->isVisible() && FormAddLayer->isEnabled());
    QCOMPARE(FormAddLayer->WynikOperacji, 0);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    // In the upload rows the record was requested before the upload failed, yet the server must
    // end with just the two layers it started with.
    QCOMPARE(SimulatedLayers::ids(f.server()), (QList<int>{7, 8}));
    FormAddLayer->close();
    QVERIFY(f.w->isEnabled());
}

void TestAddLayer::screenshot()
{
    prepare(copyFixture(ProgramFolder::path(QStringLiteral("in")), QStringLiteral("siec.dxf")));
    // The picture is taken after prepare, so it shows the form filled in with a file chosen;
    // nothing has been sent at this point.
    GuiFixture::screenshot(FormAddLayer, QStringLiteral("addlayer"));
    FormAddLayer->close();
}

// The test class has Q_OBJECT inside a .cpp file, so the moc output has to be included below,
// after the class definition.
QTEST_MAIN(TestAddLayer)
#include "tst_addlayer.moc"
