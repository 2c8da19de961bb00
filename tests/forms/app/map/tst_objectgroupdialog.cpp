#include "app/map/DefaultSubGroupsEditGroup.h"
#include "WyborKoloru.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// The object groups' dialog keeps its own arrangement: the name and the colour
// side by side, "Anuluj" before "Zapisz", and Tab walks them in that order.
class tst_ObjectGroupDialog : public QObject {
    Q_OBJECT
private slots:
    void arrangement()
    {
        QWidget opener;
        opener.show();
        QPointer<TFormDefaultSubGroupsEditGroup> d = new TFormDefaultSubGroupsEditGroup(nullptr);
        d->Pokaz(QStringLiteral("Dodaj"), &opener, -1);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QVERIFY(!opener.isEnabled());

        // On one row: each spans the other's middle.
        QVERIFY(d->Edit1->y() < d->RzColorEdit1->geometry().center().y());
        QVERIFY(d->RzColorEdit1->geometry().center().y() < d->Edit1->geometry().bottom());
        QVERIFY(d->Edit1->x() < d->RzColorEdit1->x());
        QVERIFY(d->Button2->x() < d->Button1->x());

        QList<QWidget *> chain;
        for (QWidget *w = d->Edit1; w && (chain.isEmpty() || w != d->Edit1); w = w->nextInFocusChain())
            chain.append(w);
        const qsizetype kolor = chain.indexOf(d->RzColorEdit1);
        const qsizetype anuluj = chain.indexOf(d->Button2);
        const qsizetype zapisz = chain.indexOf(d->Button1);
        QVERIFY(kolor > 0);
        QVERIFY(anuluj > kolor);
        QVERIFY(zapisz > anuluj);

        d->close();
        QVERIFY(opener.isEnabled());
        QTRY_VERIFY(!d);
    }
};

QTEST_MAIN(tst_ObjectGroupDialog)
#include "tst_objectgroupdialog.moc"
