/*
 * Extends the GUI fixture with the editor windows and with shortcuts that work them through clicks
 * and typed text, as a user would. setUp() builds the base first, then creates the windows behind
 * the global pointers and points the completion step at a counter; tearDown() undoes this before
 * the base closes. The helpers report failure as false, so a test has to check their result.
 */
#pragma once
// The virtual object editor and its dialogs over a logged-in program and the
// simulated server, which also saves virtual objects.

#include "GuiFixture.h"

#include "app/objects/virtual/CardPanel.h"
#include "app/objects/virtual/RysunekSVG.h"
#include "ListViewEx.h"
#include "SimulatedVirtualObjects.h"
#include "app/objects/virtual/SerwerNowaNazwa.h"
#include "app/objects/virtual/SerwerNowyWirtualnyObiekt.h"
#include "app/objects/virtual/SerwerWirtualnyObiektPrzypisaneZmienne.h"
#include "app/objects/virtual/SerwerWirtualnyObiektPrzypisanieZmiennych.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

class VirtualObjectFixture : public GuiFixture {
public:
    // setUp() does not reset this, so a fixture used for several tests goes on counting.
    int redraws = 0; // redraws of the virtual object page by the completion step

    bool setUp()
    {
        if (!GuiFixture::setUp([](SimulatedOstrelServer &s) { SimulatedVirtualObjects::registerHandlers(s); }))
            return false;
        DB->SerwerNastawy.Nazwa = QStringLiteral("SUW Brzeg");
        FormSerwerNowyWirtualnyObiekt = new TFormSerwerNowyWirtualnyObiekt();
        FormSerwerWirtualnyObiektPrzypisanieZmiennych = new TFormSerwerWirtualnyObiektPrzypisanieZmiennych();
        FormSerwerNowaNazwa = new TFormSerwerNowaNazwa();
        CeleZakonczenia.FormSerwerObiektyWirtualne =
            TCelSerwerObiektyWirtualne{.WyswietlObiektyWirtualneNaLiscie = [this] { ++redraws; }};
        return true;
    }

    void tearDown()
    {
        // The target captures this fixture, so it is removed before the windows go.
        CeleZakonczenia.FormSerwerObiektyWirtualne.reset();
        AktualneZadanie = 0;
        delete FormSerwerNowaNazwa;
        delete FormSerwerWirtualnyObiektPrzypisanieZmiennych;
        delete FormSerwerNowyWirtualnyObiekt;
        // setUp() does not create this one; if nothing else did, the pointer is null and delete
        // does nothing.
        delete FormSerwerWirtualnyObiektPrzypisaneZmienne;
        GuiFixture::tearDown();
    }

    TFormSerwerNowyWirtualnyObiekt *e() const { return FormSerwerNowyWirtualnyObiekt; }
    TFormSerwerWirtualnyObiektPrzypisanieZmiennych *dialog() const
    {
        return FormSerwerWirtualnyObiektPrzypisanieZmiennych;
    }
    TFormSerwerWirtualnyObiektPrzypisaneZmienne *pane() const { return FormSerwerWirtualnyObiektPrzypisaneZmienne; }
    TFormSerwerNowaNazwa *rename() const { return FormSerwerNowaNazwa; }

    static int indexOf(int idObject) { return TServerFunctions::getIndexInArrayOfIdObject(idObject); }

    // Opens the editor over the main window and waits for what it fetched.
    bool open(const QString &mode, int idObject = -1)
    {
        e()->PokazOknoWirtualnegoObiektu(w, mode, idObject < 0 ? -1 : indexOf(idObject));
        return waitIdle();
    }

    // The rename dialog from a click, with the text typed and saved.
    bool renameBy(QWidget *clicked, const QString &text)
    {
        QTest::mouseClick(clicked, Qt::LeftButton);
        if (!rename()->isVisible())
            return false;
        rename()->Edit1->setText(text);
        QTest::mouseClick(rename()->Button1, Qt::LeftButton);
        return !rename()->isVisible();
    }

    // Assigns, through the dialog, the available rows whose variable ids are given.
    bool assign(const QList<int> &ids)
    {
        e()->PrzypisaneZmienne1->trigger();
        if (!dialog()->isVisible())
            return false;
        TListViewEx *left = dialog()->ListViewEx1;
        left->clearSelection();
        for (int id : ids) {
            const int r = left->FindById(id);
            if (r < 0)
                return false;
            left->SelectRow(r, true);
        }
        QTest::mouseClick(dialog()->RzToolButton5, Qt::LeftButton);
        QTest::mouseClick(dialog()->Button1, Qt::LeftButton);
        return !dialog()->isVisible();
    }

    QList<qint32> tableIds() const
    {
        QList<qint32> ids;
        for (const TVariable &v : e()->TablicaZmiennych)
            ids << v.ID;
        return ids;
    }
    static QList<qint64> rowIds(const TListViewEx *list)
    {
        QList<qint64> ids;
        for (int r = 0; r < list->RowCount(); ++r)
            ids << list->RecordId(r);
        return ids;
    }
    // Card numbers run from 0 to IndeksKarty - 1, and a number without a panel is skipped, so the
    // result can be shorter than IndeksKarty.
    QStringList cardTitles() const
    {
        QStringList t;
        for (int n = 0; n < e()->IndeksKarty; ++n)
            if (TCardPanel *k = e()->PanelKarty(n))
                t << k->Tytul();
        return t;
    }
};
