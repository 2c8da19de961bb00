/*
 * Builds the controls for a layer's colour and line width, and a panel that arranges them with a
 * title and two buttons. TPolaStyluWarstwy makes the two rows and wires the arrows to the width
 * edit, and TPanelStyluWarstwy copies its pointers and puts the rows into a grid. PokazStyl loads
 * a layer into the controls. The panel does not connect its two buttons, so saving and cancelling
 * are up to its user.
 */
#include "StylWarstwy.h"

#include "NumberEdits.h"
#include "SerwerDB.h"
#include "StrzalkiUpDown.h"
#include "WyborKoloru.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QWidget *wiersz(QWidget *Rodzic, QHBoxLayout **Uklad)
{
    auto *w = new QWidget(Rodzic);
    auto *u = new QHBoxLayout(w);
    u->setContentsMargins(0, 0, 0, 0);
    *Uklad = u;
    return w;
}

} // namespace

// The rows get Rodzic as parent but no place in a layout; whoever creates the fields has to add
// WierszKoloru and WierszGrubosci to one.
TPolaStyluWarstwy::TPolaStyluWarstwy(QWidget *Rodzic)
{
    QHBoxLayout *u = nullptr;
    WierszKoloru = wiersz(Rodzic, &u);
    RzColorEdit1 = new TWyborKoloru(WierszKoloru);
    RzColorEdit1->setObjectName(QStringLiteral("RzColorEdit1"));
    u->addWidget(RzColorEdit1);
    u->addStretch(1);

    // From here on u points to the layout of the second row; the first row is complete.
    WierszGrubosci = wiersz(Rodzic, &u);
    u->setSpacing(0);
    Edit6 = new QLineEdit(WierszGrubosci);
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Edit6->setMaxLength(2);
    // The validator and the two-character limit agree on 99 as the largest width. An empty text
    // can still be present while typing, which the panel handles through its save button.
    Edit6->setValidator(new QIntValidator(0, 99, Edit6));
    Edit6->setFixedWidth(40);
    UpDown1 = new TUpDown(WierszGrubosci);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    u->addWidget(Edit6);
    u->addWidget(UpDown1);
    u->addStretch(1);

    // The lambda holds the edit's pointer and not this, so it does not depend on where the fields
    // object lives. With Edit6 as context, the connection ends when the edit is destroyed.
    QLineEdit *edit = Edit6;
    QObject::connect(UpDown1, &TUpDown::Click, Edit6,
                     [edit](TPrzyciskStrzalki b) { KrokGrubosci(edit, b == TPrzyciskStrzalki::Gora); });
}

void TPolaStyluWarstwy::KrokGrubosci(QLineEdit *Edit6, bool Gora)
{
    ZmienLiczbeStrzalka(Gora ? TPrzyciskStrzalki::Gora : TPrzyciskStrzalki::Dol, Edit6, 1, 10);
}

void TKontrolkiStyluWarstwy::PokazStyl(const TLayer &W) const
{
    Label4->setText(W.FileName);
    RzColorEdit1->UstawKolor(W.Color);
    // This emits textChanged when the text differs, so code listening to the edit reacts to
    // loading a layer just as it does to typing.
    Edit6->setText(QString::number(W.StrokeWidth));
}

QLabel *TPanelStyluWarstwy::Tytul(QWidget *Rodzic)
{
    auto *l = new QLabel(QStringLiteral("Edytuj warstwę"), Rodzic);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    return l;
}

// The QWidget base is ready before the member Pola is built, so this can already serve as the
// parent of the rows.
TPanelStyluWarstwy::TPanelStyluWarstwy(QWidget *Rodzic) : QWidget(Rodzic), Pola(this)
{
    // These are second pointers to the same widgets, not copies; the widget tree owns them.
    RzColorEdit1 = Pola.RzColorEdit1;
    Edit6 = Pola.Edit6;
    UpDown1 = Pola.UpDown1;
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(16, 12, 16, 12);
    LabelTytul = Tytul(this);
    LabelTytul->setObjectName(QStringLiteral("Label1"));
    uklad->addWidget(LabelTytul);
    auto *siatka = new QGridLayout;
    siatka->setVerticalSpacing(10);
    siatka->addWidget(new QLabel(QStringLiteral("Nazwa warstwy:"), this), 0, 0);
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    // A file name containing markup characters is shown literally.
    Label4->setTextFormat(Qt::PlainText);
    siatka->addWidget(Label4, 0, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Kolor warstwy:"), this), 1, 0);
    siatka->addWidget(Pola.WierszKoloru, 1, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Grubość linii:"), this), 2, 0);
    siatka->addWidget(Pola.WierszGrubosci, 2, 1);
    // Spare width goes to the control column, so the captions stay narrow.
    siatka->setColumnStretch(1, 1);
    uklad->addLayout(siatka);
    uklad->addStretch(1);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    Button2 = new QPushButton(QStringLiteral("Anuluj"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("Zapisz"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // An empty width would go out as 0: saving needs one.
    Button1->setEnabled(false);
    przyciski->addWidget(Button2);
    przyciski->addWidget(Button1);
    uklad->addLayout(przyciski);
    // The first width loaded or typed enables the button, and clearing the field disables it
    // again.
    connect(Edit6, &QLineEdit::textChanged, this, &TPanelStyluWarstwy::SprawdzGrubosc);
}

void TPanelStyluWarstwy::SprawdzGrubosc()
{
    // Only an empty text blocks saving; "0" counts as a width.
    Button1->setEnabled(!Edit6->text().isEmpty());
}
