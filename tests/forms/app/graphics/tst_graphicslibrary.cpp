/*
 * Checks the graphics library through the user interface and a simulated server: the page with one
 * tile per file, the dialog that adds or edits a file, and the files page with its count. init()
 * starts a session and creates the dialog, and the tests then reach page and dialog through global
 * pointers. Actions go through tiles, popup items or buttons; after f.waitIdle() the tiles, the
 * model in DB and the arguments of the last request are compared. The three files have the ids 31,
 * 32 and 33, shown as tiles 0, 1 and 2, and many expected values rest on that order.
 */
#include "app/graphics/OknoPliki.h"
#include "KodyZapytan.h"
#include "Piksele.h"
#include "Screenshots.h"
#include "app/graphics/SerwerPlikiGraficzneNowaGrafika.h"
#include "app/graphics/SerwerPlikiGrafiki.h"
#include "app/graphics/SerwerRekordGrafiki.h"

#include "FormatGrafiki.h"
#include "Gzip.h"
#include "KartyOknaGlownego.h"
#include "GuiFixture.h"
#include "SimulatedDevices.h"
#include "SimulatedGraphics.h"
#include "SimulatedObjects.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTabWidget>

// Stands at global scope because Q_INIT_RESOURCE cannot be used inside a namespace.
static void initResources() { Q_INIT_RESOURCE(resources); }

// Each test gets a new session and a new dialog, so changes to the server's files do not reach the
// next one.
class TestGraphicsLibrary : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();

    void showsTilesAndDeletesOne();
    void cancelSendsNothing();
    void shiftAndCtrlSelection();
    void downloadsEveryPicture();
    void emptyLibrary();
    void dialogAddsAnSvgFile();
    void dialogRefusesOtherFormats_data();
    void dialogRefusesOtherFormats();
    void dialogChangesTextsOnly();
    void filesPageShowsTheCount();
    void tilesActOnTheirFileAfterARefill();
    void overlappingPreviewsEachEnd();
    void toolButtonsActOnTheSelection();
    void refusedDeletionIsSaid();
    void picturesKeepTheirProportions();
    void picturesReadNoLocalFile();
    void emptyChosenFileIsSaid();
    void screenshot();

private:
    // Opens the tab and waits for the list. Null means that it did not open, so callers check the
    // result first.
    TFormSerwerPlikiGrafiki *openPage()
    {
        return f.openPage(QStringLiteral("Grafiki")) ? FormSerwerPlikiGrafiki : nullptr;
    }
    // Finds a tile by the id of its file. It still finds the right one when model and tiles are in
    // different orders, where a position would mislead; null if no tile has the id.
    TFormSerwerRekordGrafiki *tileOf(int id) const
    {
        for (TFormSerwerRekordGrafiki *t : FormSerwerPlikiGrafiki->ListaGrafik->findChildren<TFormSerwerRekordGrafiki *>())
            if (t->Id == id)
                return t;
        return nullptr;
    }
    // Finds a tile by its position, which is part of its object name: "Graphic_1" is the second
    // tile. After the page is redrawn the same position can belong to another file.
    TFormSerwerRekordGrafiki *tile(int i) const
    {
        return FormSerwerPlikiGrafiki->ListaGrafik->findChild<TFormSerwerRekordGrafiki *>(
            QStringLiteral("Graphic_") + QString::number(i));
    }
    // Asks the preview of tile i through its popup, as the user does.
    void previewTile(int i) const
    {
        // The action itself carries no tile, so the popup has to be opened for tile i first. It is
        // closed again before the action is triggered.
        FormSerwerPlikiGrafiki->PokazMenuRekordu(tile(i), QPoint());
        FormSerwerPlikiGrafiki->PopupMenuRekord->close();
        FormSerwerPlikiGrafiki->PobierzPodgladGrafiki1->trigger();
    }
    // Counts the tile widgets themselves, not the model's rows, because some tests need the two to
    // differ.
    int tileCount() const
    {
        return int(FormSerwerPlikiGrafiki->ListaGrafik->findChildren<TFormSerwerRekordGrafiki *>().size());
    }
    // Clicks the name label and not the tile's background, so the label's clicks must reach the
    // tile's selection.
    void click(int i, Qt::KeyboardModifiers m = {})
    {
        QTest::mouseClick(tile(i)->LabelNazwa, Qt::LeftButton, m);
    }
    // Writes a file under the test's home folder and returns its path, or an empty string if it
    // was not written in full. The file is closed on return, so its data is on disk when the
    // dialog reads it.
    QString writeFile(const QString &name, const QByteArray &data)
    {
        const QString path = f.home->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return {};
        return path;
    }

    GuiFixture f;
};

// The lambda registers the simulated server's answers for devices, graphics and objects as part of
// setUp(), before a test opens a page.
void TestGraphicsLibrary::init()
{
    QVERIFY(f.setUp([](SimulatedOstrelServer &s) {
        SimulatedDevices::registerHandlers(s);
        SimulatedGraphics::registerHandlers(s);
        SimulatedObjects::registerHandlers(s);
    }));
    // The result is not kept here: the constructor stores the dialog in its global pointer, which
    // the tests and cleanup() use.
    new TFormSerwerPlikiGraficzneNowaGrafika();
}

// The dialog is deleted here through its global pointer, before the session is taken down.
// Afterwards the page must have cleared both global pointers to itself.
void TestGraphicsLibrary::cleanup()
{
    delete FormSerwerPlikiGraficzneNowaGrafika;
    f.tearDown();
    QVERIFY(!FormSerwerPlikiGrafiki);
    QVERIFY(!CeleZakonczenia.FormSerwerPlikiGrafiki);
}

// Opening fetches the list behind the wait window; one tile per file. The
// delete question names the file; OK sends its id and the page redraws.
void TestGraphicsLibrary::showsTilesAndDeletesOne()
{
    // With false the call does not wait for the list, so the wait window can be seen before
    // waitIdle().
    QVERIFY(f.openPage(QStringLiteral("Grafiki"), false));
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    TFormSerwerPlikiGrafiki *p = FormSerwerPlikiGrafiki;
    QVERIFY(p);
    QCOMPARE(f.w->RzPageControl1->tabText(f.w->RzPageControl1->currentIndex()), QStringLiteral("Grafiki"));
    QCOMPARE(tileCount(), 3);
    QCOMPARE(p->IloscObrazkow, 3);
    QCOMPARE(tile(1)->LabelNazwa->text(), QStringLiteral("kotlownia_ogrodowa"));
    QCOMPARE(tile(1)->LabelGrafikaOpis->text(), QStringLiteral("Schemat obiegu kotłowni Ogrodowa"));
    QCOMPARE(tile(1)->LabelRozszerzenie->text(), QStringLiteral("SVG"));
    QCOMPARE(tile(2)->LabelRozszerzenie->text(), QStringLiteral("PNG"));
    // Until a picture is fetched the tile shows a placeholder for its format: SVG2Image2 for SVG
    // and SVG2Image3 for PNG.
    QVERIFY(tile(1)->SVG2Image2->isVisibleTo(tile(1)));
    QVERIFY(tile(2)->SVG2Image3->isVisibleTo(tile(2)));
    // Only the unit is checked, since the number depends on the size of the simulated file.
    QVERIFY(tile(1)->LabelGrafikaRozmiar->text().endsWith(QLatin1String(" KB")));
    QCOMPARE(tile(0)->geometry().height(), TFormSerwerRekordGrafiki::Wysokosc);
    // The tiles stand below one another without overlapping, each of a fixed height.
    QVERIFY(tile(0)->geometry().bottom() < tile(1)->geometry().top());

    click(1);
    QCOMPARE(p->ZaznaczoneID, QVector<int>{32});
    f.boxes->answer(MessageBoxAnswer::Ok);
    // The popup is opened for the tile and closed again, as in previewTile(), before its delete
    // action is triggered.
    p->PokazMenuRekordu(tile(1), QPoint());
    p->PopupMenuRekord->close();
    p->UsunGrafike1->trigger();
    const FakeMessageBoxes::Box box = f.boxes->last();
    QCOMPARE(box.title, QStringLiteral("Pytanie"));
    // Only the beginning is compared, because the file size follows it.
    QVERIFY(box.text.startsWith(QStringLiteral("Czy na pewno chcesz usunąć tę grafikę?\r\n\r\nNazwa: kotlownia_ogrodowa"
                                               "\r\nOpis: Schemat obiegu kotłowni Ogrodowa\r\nRozmiar: ")));
    QCOMPARE(box.style, MB_OKCANCEL | MB_ICONINFORMATION | MB_TOPMOST);
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    QCOMPARE(Json::writeText(f.lastArgv(QStringLiteral("delete_static_file"))), QStringLiteral("[32]"));
    // File 32 is gone and the tiles are numbered anew, so position 1 now belongs to 33.
    QCOMPARE(tileCount(), 2);
    QCOMPARE(tile(1)->Id, 33);
}

void TestGraphicsLibrary::cancelSendsNothing()
{
    TFormSerwerPlikiGrafiki *p = openPage();
    QVERIFY(p);
    click(0);
    f.boxes->answer(MessageBoxAnswer::Cancel);
    // Calls the handler behind the delete action directly; the question still comes.
    p->UsunGrafikeClick();
    QCOMPARE(f.boxes->boxes().size(), 1);
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    // A request sent in spite of the cancel would have arrived by the end of this wait.
    QVERIFY(f.waitIdle());
    QVERIFY(f.server().requestsTo(QStringLiteral("delete_static_file")).isEmpty());
    QCOMPARE(tileCount(), 3);
}

// Shift colours the range but selects only the clicked tiles; Ctrl on the same
// tile twice keeps it once; deletion sends the selection in click order.
void TestGraphicsLibrary::shiftAndCtrlSelection()
{
    TFormSerwerPlikiGrafiki *p = openPage();
    QVERIFY(p);
    click(2);
    click(0, Qt::ShiftModifier);
    // The clicks on 33 and 31 are kept in click order. Tile 1 between them is coloured like a
    // selected one, yet its id 32 is not in the selection and would not be deleted.
    QCOMPARE(p->ZaznaczoneID, (QVector<int>{33, 31}));
    for (int i = 0; i < 3; ++i)
        QVERIFY2(tile(i)->Zaznaczony(), qPrintable(QString::number(i)));
    // Ctrl on a selected tile neither removes it nor adds it a second time.
    click(0, Qt::ControlModifier);
    QCOMPARE(p->ZaznaczoneID, (QVector<int>{33, 31}));
    // A click without a modifier starts over: only 32 remains selected and the colours of the
    // others go.
    click(1);
    QCOMPARE(p->ZaznaczoneID, QVector<int>{32});
    QVERIFY(!tile(0)->Zaznaczony() && !tile(2)->Zaznaczony());
    click(2, Qt::ControlModifier);
    QCOMPARE(p->ZaznaczoneID, (QVector<int>{32, 33}));

    f.boxes->answer(MessageBoxAnswer::Ok);
    p->UsunGrafikeClick();
    // With more than one file the question is put in the plural and lists the files, beginning
    // with the one clicked first.
    QVERIFY(f.boxes->last().text.startsWith(QStringLiteral("Czy na pewno chcesz usunąć niniejsze grafiki?\r\n\r\n"
                                                           "Nazwa: kotlownia_ogrodowa\r\n")));
    QVERIFY(f.waitIdle());
    QCOMPARE(Json::writeText(f.lastArgv(QStringLiteral("delete_static_file"))), QStringLiteral("[32,33]"));
    QCOMPARE(tileCount(), 1);
}

// Each file arrives in its tile and asks for the next; the PNG is drawn
// through the wrapper at its own size.
void TestGraphicsLibrary::downloadsEveryPicture()
{
    TFormSerwerPlikiGrafiki *p = openPage();
    QVERIFY(p);
    p->PobierzWszystkieGrafiki1->trigger();
    QVERIFY(f.waitIdle());
    // One request per file: fetching the next one after each arrival must not ask for a file
    // twice.
    QCOMPARE(f.server().requestsTo(QStringLiteral("files/31")).size(), 1);
    QCOMPARE(f.server().requestsTo(QStringLiteral("files/33")).size(), 1);
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(tile(i)->SVG2Image1->isVisibleTo(tile(i)), qPrintable(QString::number(i)));
        QVERIFY(tile(i)->SVG2Image1->renderer()->isValid());
        // The progress indicator of each tile has to be gone once its picture has arrived.
        QVERIFY(!tile(i)->Wskaznik->isVisibleTo(tile(i)));
    }
    const TFileGraphic &png = DB->SerwerTablicaGrafik.at(2);
    QVERIFY(png.Width > 0);
    // The PNG is shown by an SVG renderer, so the wrapper around it must declare the picture's own
    // width and height; otherwise it would be scaled.
    QCOMPARE(tile(2)->SVG2Image1->renderer()->defaultSize(), QSize(png.Width, png.Height));
    // Sizes are shown with two decimals, as in "800.00 x 450.00".
    QCOMPARE(tile(2)->LabelGrafikaXY->text(), FormatGrafiki::DwaMiejsca(png.Width) + QStringLiteral(" x ")
                                                  + FormatGrafiki::DwaMiejsca(png.Height));
    QCOMPARE(tile(0)->LabelGrafikaXY->text(), QStringLiteral("800.00 x 450.00"));

    // One picture again, through the tile's popup.
    previewTile(1);
    QCOMPARE(p->PodgladObrazkaIndex, 1);
    QVERIFY(f.waitIdle());
    // Once with all the others and once alone: a preview fetches the file again even if its
    // picture is already shown.
    QCOMPARE(f.server().requestsTo(QStringLiteral("files/32")).size(), 2);
}

void TestGraphicsLibrary::emptyLibrary()
{
    // Emptied before the page opens, so that its first fetch finds no file.
    SimulatedGraphics::graphics(f.server()).clear();
    TFormSerwerPlikiGrafiki *p = openPage();
    QVERIFY(p);
    QCOMPARE(tileCount(), 0);
    QCOMPARE(p->PanelStrony->currentWidget(), p->PanelBrak);
    QCOMPARE(p->LabelBrak->text(),
             QStringLiteral("Brak plików graficznych w systemie. Kliknij, aby dodać pierwszą grafikę"));
    // Forgets the requests made so far, so the check below sees only what downloading from an
    // empty library would send: nothing.
    f.server().clearRequests();
    p->PobierzWszystkieGrafikiClick();
    QVERIFY(!FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    QVERIFY(f.server().requests().isEmpty());
    QTest::mouseClick(p->LabelBrak, Qt::LeftButton);
    QVERIFY(FormSerwerPlikiGraficzneNowaGrafika->isVisible());
    QCOMPARE(FormSerwerPlikiGraficzneNowaGrafika->Tryb, QStringLiteral("Nowy"));
    // The main window is locked while the dialog is open and must be released when the dialog is
    // cancelled.
    QVERIFY(!f.w->isEnabled());
    FormSerwerPlikiGraficzneNowaGrafika->Button2->click();
    QVERIFY(f.w->isEnabled());
}

// The file's own bytes go out gzip-compressed; the preview and
// "decompress_size" carry the inserted viewBox.
void TestGraphicsLibrary::dialogAddsAnSvgFile()
{
    TFormSerwerPlikiGrafiki *p = openPage();
    QVERIFY(p);
    p->RzToolButton2->click();
    TFormSerwerPlikiGraficzneNowaGrafika *d = FormSerwerPlikiGraficzneNowaGrafika;
    QVERIFY(d->isVisible());
    // Nothing can be saved before a file has been chosen.
    QVERIFY(!d->Button1->isEnabled());
    QCOMPARE(d->Button1->text(), QStringLiteral("Dodaj"));
    // The picture has a width and a height but no viewBox. Its text holds a two-byte UTF-8 letter,
    // which would show if the bytes were converted on the way.
    const QByteArray svg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                         "<text x=\"5\" y=\"50\">Pompa \xc5\x82</text></svg>");
    // The mixed-case extension must be recognised, and the name without it becomes the suggested
    // name, space included.
    const QString path = writeFile(QStringLiteral("Pompa nowa.Svg"), svg);
    // The answer of the file dialog is prepared before the click that opens it.
    f.files->choose(path);
    QTest::mouseClick(d->SVG2Image2, Qt::LeftButton);
    QCOMPARE(d->Edit5->text(), QStringLiteral("Pompa nowa"));
    QVERIFY(d->Button1->isEnabled());
    QCOMPARE(d->LabelSzerokosc->text(), QStringLiteral("200.00"));
    QCOMPARE(d->LabelWysokosc->text(), QStringLiteral("100.00"));
    // The missing viewBox is derived from the size: 200 by 100 gives "0 0 200 100".
    QVERIFY(d->ObrazGrafiki.contains(QStringLiteral("viewBox=\"0 0 200 100\"")));
    d->Edit1->setText(QStringLiteral("Nowa pompa"));
    d->Button1->click();
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    QVERIFY(!d->isVisible());
    QVERIFY(f.w->isEnabled());

    const Json::Value argv = f.lastArgv(QStringLiteral("saveSynopsisGraph"));
    const Json::Value &u = argv.get_array().at(0);
    QCOMPARE(Json::readText(u, "name"), QStringLiteral("Pompa nowa"));
    QCOMPARE(Json::readText(u, "description"), QStringLiteral("Nowa pompa"));
    QCOMPARE(Json::readText(u, "ext"), QStringLiteral("svg.gz"));
    // The inserted text is 23 characters long, two for the line break and 21 for the attribute, so
    // the reported size is the file's size plus 23.
    const int inserted = int(QStringLiteral("\r\nviewBox=\"0 0 200 100\"").size());
    QCOMPARE(Json::readInt(u, "decompress_size"), int(svg.size()) + inserted);
    QByteArray packed;
    // The file travels as a JSON array with one number per byte, which is put together again here.
    for (const Json::Value &b : Json::member(u, "file").get_array())
        packed.append(char(b.get_int64()));
    QByteArray sent;
    QVERIFY(Gzip::inflate(packed, Gzip::MaxUnpacked, sent));
    // The unpacked data equals the chosen file, without the viewBox that the size above includes.
    QCOMPARE(sent, svg);
    // The page shows the new file, and its picture was fetched.
    QCOMPARE(tileCount(), 4);
    QCOMPARE(tile(3)->LabelNazwa->text(), QStringLiteral("Pompa nowa"));
    // The model keeps one character per byte, so toLatin1() gives the file back exactly. Had the
    // text been decoded as UTF-8, the two-byte letter would have become one character outside
    // Latin-1.
    QCOMPARE(DB->SerwerTablicaGrafik.at(3).SVG.toLatin1(), svg);
}

// Both rows write the same 100 bytes and differ only in the file name, one with another extension
// and one with none.
void TestGraphicsLibrary::dialogRefusesOtherFormats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("png") << QStringLiteral("obraz.png") << 100
                         << QStringLiteral("Nie obsługiwany format plików graficznych");
    QTest::newRow("no extension") << QStringLiteral("obraz") << 100
                                  << QStringLiteral("Nie obsługiwany format plików graficznych");
}

void TestGraphicsLibrary::dialogRefusesOtherFormats()
{
    QFETCH(QString, name);
    QFETCH(int, bytes);
    QFETCH(QString, message);
    TFormSerwerPlikiGraficzneNowaGrafika *d = FormSerwerPlikiGraficzneNowaGrafika;
    // Index -1 stands for no existing file, as the mode "Nowy" has none to show.
    d->PokazOkno(f.w, QStringLiteral("Nowy"), -1);
    const QString path = writeFile(name, QByteArray(bytes, 'x'));
    // Hands the path straight to the loading step, without the file dialog.
    d->WczytajObrazekZDyskuIWyswietlWImage(QStringLiteral("Nowy"), -1, path);
    QCOMPARE(f.boxes->last().title, QStringLiteral("Błąd pliku"));
    QCOMPARE(f.boxes->last().text, message);
    // After a refusal the dialog is as before: no picture, no suggested name and no way to save.
    QVERIFY(!d->MamGrafike);
    QVERIFY(d->Edit5->text().isEmpty());
    QVERIFY(!d->Button1->isEnabled());
    d->close();
}

// A change without a new file sends the id and the two texts only; the tile
// is refreshed and the dialog closes.
void TestGraphicsLibrary::dialogChangesTextsOnly()
{
    TFormSerwerPlikiGrafiki *p = openPage();
    QVERIFY(p);
    f.server().clearRequests();
    // A double click on a tile opens the dialog for editing that tile's file.
    QTest::mouseDClick(tile(0)->LabelNazwa, Qt::LeftButton);
    TFormSerwerPlikiGraficzneNowaGrafika *d = FormSerwerPlikiGraficzneNowaGrafika;
    QVERIFY(d->isVisible());
    QCOMPARE(d->Tryb, QStringLiteral("Edytuj"));
    QCOMPARE(d->Button1->text(), QStringLiteral("Zapisz zmiany"));
    QCOMPARE(d->Edit5->text(), QStringLiteral("schemat_suw_lipowa"));
    QVERIFY(f.waitIdle());
    // The dialog fetches the picture of the file.
    QCOMPARE(f.serverFuncs(), QStringList{QStringLiteral("files/31")});
    QVERIFY(d->SVG2Image1->isVisibleTo(d));
    QCOMPARE(d->LabelSzerokosc->text(), QStringLiteral("800.00"));
    // The single fetch serves both: the picture appears in the dialog and in the tile.
    QVERIFY(tile(0)->SVG2Image1->isVisibleTo(tile(0)));

    d->Edit1->setText(QStringLiteral("Nowy opis"));
    d->Button1->click();
    QVERIFY(FormSerwerOknoCzekania->isVisible());
    QVERIFY(f.waitIdle());
    // The whole text is compared, so a file or size field sent along by mistake would fail the
    // test.
    QCOMPARE(Json::writeText(f.lastArgv(QStringLiteral("edit_static_file"))),
             QStringLiteral("[{\"id_file\":31,\"name\":\"schemat_suw_lipowa\",\"description\":\"Nowy opis\"}]"));
    QVERIFY(!d->isVisible());
    QVERIFY(f.w->isEnabled());
    // The tile shows the new description at once.
    QCOMPARE(tile(0)->LabelGrafikaOpis->text(), QStringLiteral("Nowy opis"));
    // The dialog is only hidden, so its fields can still be used: an empty name must block saving.
    d->Edit5->clear();
    QVERIFY(!d->Button1->isEnabled());
}

// Another user deleted a file and the whole project was refreshed: the model
// holds the files in another order while the tiles stay. Every tile still opens
// and saves its own file; the tile of the deleted one rebuilds the page.
void TestGraphicsLibrary::tilesActOnTheirFileAfterARefill()
{
    TFormSerwerPlikiGrafiki *p = openPage();
    QVERIFY(p);
    Json::Array &rows = SimulatedGraphics::graphics(f.server());
    Json::Array refilled;
    // Walks the server's rows backwards and leaves out 31, so 31, 32, 33 become 33, 32.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (Json::readInt(*it, "id_file") != 31)
            refilled.push_back(*it);
    rows = refilled;
    QVERIFY(f.triggerAction(QStringLiteral("Odśwież cały projekt")));
    QVERIFY(f.waitIdle());
    QCOMPARE(DB->SerwerTablicaGrafik.first().ID, 33);
    // The refresh changed the model but not the page. Tile 0 still stands for 31 while model row 0
    // is 33, and tile 2 has no model row at its position at all.
    QCOMPARE(tileCount(), 3);

    TFormSerwerPlikiGraficzneNowaGrafika *d = FormSerwerPlikiGraficzneNowaGrafika;
    for (const int id : {32, 33}) {
        QTest::mouseDClick(tileOf(id)->LabelNazwa, Qt::LeftButton);
        QVERIFY(d->isVisible());
        // The dialog must have resolved the tile by file id; by position, the tile of 33 would
        // point past the end of the two-row model.
        QCOMPARE(d->PodgladObrazkaID, id);
        QCOMPARE(d->Edit5->text(), tileOf(id)->LabelNazwa->text());
        QVERIFY(f.waitIdle());
        d->Edit1->setText(QStringLiteral("Opis %1").arg(id));
        d->Button1->click();
        QVERIFY(f.waitIdle());
        QCOMPARE(Json::readInt(f.lastArgv(QStringLiteral("edit_static_file")).get_array().at(0), "id_file"), id);
        QVERIFY(!d->isVisible());
        QCOMPARE(tileOf(id)->LabelGrafikaOpis->text(), QStringLiteral("Opis %1").arg(id));
        QVERIFY(tileOf(id)->SVG2Image1->isVisibleTo(tileOf(id)));
    }
    QCOMPARE(tileOf(32)->LabelNazwa->text(), QStringLiteral("kotlownia_ogrodowa"));

    f.server().clearRequests();
    // File 31 is missing from the model, so no dialog opens. The page is rebuilt and has two
    // tiles.
    QTest::mouseDClick(tileOf(31)->LabelNazwa, Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QCOMPARE(tileCount(), 2);
    QVERIFY(f.server().requestsTo(QStringLiteral("edit_static_file")).isEmpty());
}

// Two previews asked for one after the other both end in their tiles.
void TestGraphicsLibrary::overlappingPreviewsEachEnd()
{
    TFormSerwerPlikiGrafiki *p = openPage();
    QVERIFY(p);
    // There is no wait between the two, so the second preview is asked for while the first may
    // still be under way.
    for (int i : {0, 1}) {
        previewTile(i);
    }
    QVERIFY(f.waitIdle());
    for (int i : {0, 1}) {
        // An indicator left running would mean that the second request had displaced the end of
        // the first.
        QVERIFY2(!tile(i)->Wskaznik->isVisibleTo(tile(i)), qPrintable(QString::number(i)));
        QVERIFY(tile(i)->SVG2Image1->isVisibleTo(tile(i)));
    }
}

// "Edytuj" and "Usuń" of the page do what the tile's menu does for the selection.
void TestGraphicsLibrary::toolButtonsActOnTheSelection()
{
    TFormSerwerPlikiGrafiki *p = openPage();
    QVERIFY(p);
    click(1);
    p->RzToolButton3->click();
    TFormSerwerPlikiGraficzneNowaGrafika *d = FormSerwerPlikiGraficzneNowaGrafika;
    QVERIFY(d->isVisible());
    QCOMPARE(d->PodgladObrazkaID, 32);
    // The dialog fetches its picture when it opens; the fetch is finished before the dialog is
    // closed.
    QVERIFY(f.waitIdle());
    d->close();
    click(0);
    click(2, Qt::ControlModifier);
    f.boxes->answer(MessageBoxAnswer::Ok);
    p->RzToolButton4->click();
    QVERIFY(f.waitIdle());
    // Tiles 0 and 2 were clicked, so the ids 31 and 33 go out in one request.
    QCOMPARE(Json::writeText(f.lastArgv(QStringLiteral("delete_static_file"))), QStringLiteral("[31,33]"));
    QCOMPARE(tileCount(), 1);
}

void TestGraphicsLibrary::refusedDeletionIsSaid()
{
    TFormSerwerPlikiGrafiki *p = openPage();
    QVERIFY(p);
    click(1);
    // Only the next deletion is refused, so this must be set before the click and after the page
    // has loaded.
    f.server().refuseNext(QStringLiteral("delete_static_file"));
    // Two boxes appear, the question and then the error message, and each needs an answer.
    f.boxes->answer({MessageBoxAnswer::Ok, MessageBoxAnswer::Ok});
    p->UsunGrafikeClick();
    QVERIFY(f.waitIdle());
    QCOMPARE(f.boxes->last().title, QStringLiteral("Błąd!"));
    QCOMPARE(f.boxes->last().text, QStringLiteral("Nie udało się usunąć grafiki!"));
    // Tiles and model both keep the file, as the server does.
    QCOMPARE(tileCount(), 3);
    QCOMPARE(DB->SerwerTablicaGrafik.size(), 3);
}

// A picture is drawn in its own proportions and its size keeps its fractions;
// the new-file dialog names no format before a file is chosen.
void TestGraphicsLibrary::picturesKeepTheirProportions()
{
    // Row 1 on the server is the file shown in tile 1. Its content is replaced before the page
    // opens, so the preview fetches this picture.
    Json::Value &row = SimulatedGraphics::graphics(f.server()).at(1);
    row.as_object().insert_or_assign(
        "content", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"210.5\" height=\"100\" viewBox=\"0 0 210.5 100\">"
                   "<rect width=\"210.5\" height=\"100\"/></svg>");
    TFormSerwerPlikiGrafiki *p = openPage();
    QVERIFY(p);
    previewTile(1);
    QVERIFY(f.waitIdle());
    // The fraction survives: 210.5 is shown as "210.50" and is not rounded to a whole number.
    QCOMPARE(tile(1)->LabelGrafikaXY->text(), QStringLiteral("210.50 x 100.00"));
    QCOMPARE(tile(1)->SVG2Image1->renderer()->aspectRatioMode(), Qt::KeepAspectRatio);

    TFormSerwerPlikiGraficzneNowaGrafika *d = FormSerwerPlikiGraficzneNowaGrafika;
    d->PokazOkno(f.w, QStringLiteral("Nowy"), -1);
    // A new dialog has no file yet, so the format label is empty until the SVG below is loaded.
    QVERIFY(d->LabelRozszerzenie->text().isEmpty());
    d->WczytajObrazekZDyskuIWyswietlWImage(
        QStringLiteral("Nowy"), -1,
        writeFile(QStringLiteral("szeroki.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\"/>"));
    QCOMPARE(d->LabelRozszerzenie->text(), QStringLiteral("SVG"));
    QCOMPARE(d->SVG2Image1->renderer()->aspectRatioMode(), Qt::KeepAspectRatio);
    d->close();
}

// A server's picture that links a local file draws without it, in the tile and
// in the dialog's preview.
void TestGraphicsLibrary::picturesReadNoLocalFile()
{
    // A picture in plain red, a colour the SVG itself does not use, so a red pixel in the result
    // can come only from this file.
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString png = f.home->filePath(QStringLiteral("czerwony.png"));
    QVERIFY(red.save(png));
    // Links the same file in two ways, as a file URL in href and as a bare path in xlink:href.
    // arg() replaces both places marked %1.
    const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"40\" height=\"40\">"
                                       "<image href=\"file://%1\" width=\"40\" height=\"40\"/>"
                                       "<image xlink:href=\"%1\" width=\"40\" height=\"40\"/></svg>")
                            .arg(png);
    Json::Value &row = SimulatedGraphics::graphics(f.server()).at(1);
    row.as_object().insert_or_assign("content", svg.toStdString());
    TFormSerwerPlikiGrafiki *p = openPage();
    QVERIFY(p);
    previewTile(1);
    QVERIFY(f.waitIdle());
    // Proves that the picture was loaded; an empty tile would have no red pixels either.
    QVERIFY(tile(1)->SVG2Image1->property("MaObraz").toBool());
    QCOMPARE(redPixels(tile(1)->SVG2Image1->grab().toImage()), 0);

    TFormSerwerPlikiGraficzneNowaGrafika *d = FormSerwerPlikiGraficzneNowaGrafika;
    d->PokazOkno(f.w, QStringLiteral("Nowy"), -1);
    d->WczytajObrazekZDyskuIWyswietlWImage(QStringLiteral("Nowy"), -1,
                                           writeFile(QStringLiteral("odnosniki.svg"), svg.toUtf8()));
    // Shows that the dialog accepted the file, so the missing red below is not due to a refusal.
    QCOMPARE(d->LabelRozszerzenie->text(), QStringLiteral("SVG"));
    QCOMPARE(redPixels(d->SVG2Image1->grab().toImage()), 0);
    d->close();
}

// A chosen file that is empty or cannot be read is said; nothing is taken.
void TestGraphicsLibrary::emptyChosenFileIsSaid()
{
    TFormSerwerPlikiGraficzneNowaGrafika *d = FormSerwerPlikiGraficzneNowaGrafika;
    d->PokazOkno(f.w, QStringLiteral("Nowy"), -1);
    // The first file exists with no content and the second is never created; both must end in the
    // same message.
    for (const QString &path : {writeFile(QStringLiteral("pusty.svg"), QByteArray()),
                                f.home->filePath(QStringLiteral("nie-ma.svg"))}) {
        // Cleared on each pass, so that last() cannot return the message of the file before.
        f.boxes->clear();
        d->WczytajObrazekZDyskuIWyswietlWImage(QStringLiteral("Nowy"), -1, path);
        QCOMPARE(f.boxes->last().title, QStringLiteral("Błąd pliku"));
        QCOMPARE(f.boxes->last().text, QStringLiteral("Nie udało się wczytać wybranego pliku!"));
        QVERIFY(!d->MamGrafike);
        QVERIFY(!d->Button1->isEnabled());
    }
    d->close();
}

void TestGraphicsLibrary::filesPageShowsTheCount()
{
    QVERIFY(f.openPage(QStringLiteral("Pliki")));
    QVERIFY(FormOknoPliki);
    // Fills the page from the model, which holds the three files of the simulated server.
    FormOknoPliki->WyswietlDane();
    QCOMPARE(FormOknoPliki->Edit25->text(), QStringLiteral("3"));
    // Its refresh brings the new count.
    SimulatedGraphics::graphics(f.server()).pop_back();
    // The server has lost its last file, and the count can follow only after this fetch.
    FormOknoPliki->RzToolButton1->click();
    QVERIFY(f.waitIdle());
    QCOMPARE(FormOknoPliki->Edit25->text(), QStringLiteral("2"));
    // The button leads from the files page to the graphics tab.
    FormOknoPliki->Button1->click();
    QVERIFY(f.waitIdle());
    QCOMPARE(f.w->RzPageControl1->tabText(f.w->RzPageControl1->currentIndex()), QStringLiteral("Grafiki"));
}

void TestGraphicsLibrary::screenshot()
{
    TFormSerwerPlikiGrafiki *p = openPage();
    QVERIFY(p);
    // Fetches every picture first, so the screenshot shows drawings and not placeholders.
    p->PobierzWszystkieGrafikiClick();
    QVERIFY(f.waitIdle());
    click(1);
    f.w->resize(1000, 600);
    // Lets the new window size take effect in the layout before the window is grabbed.
    QCoreApplication::processEvents();
    f.w->grab().save(Screenshots::path(QStringLiteral("kestrova_grafiki.png")));
    // The last argument is a position in the model, not a file id: 0 opens the first file.
    FormSerwerPlikiGraficzneNowaGrafika->PokazOkno(f.w, QStringLiteral("Edytuj"), 0);
    QCoreApplication::processEvents();
    FormSerwerPlikiGraficzneNowaGrafika->grab().save(Screenshots::path(QStringLiteral("kestrova_grafika_dialog.png")));
    FormSerwerPlikiGraficzneNowaGrafika->close();
}

// The include below supplies the meta-object code that Q_OBJECT needs for a class declared in a
// .cpp file.
QTEST_MAIN(TestGraphicsLibrary)
#include "tst_graphicslibrary.moc"
