/*
 * Shows the values it is given for one object in read-only fields; nothing is read back from them.
 * The setters fill the fields but do not reveal them: Panel2 starts hidden and only StanInformacji
 * switches it, so a caller that fills the pane must also turn it on. The group row has its own
 * visibility, driven by whether its name is empty.
 */
#include "MapInfo.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

TFormMapInfo *FormMapInfo = nullptr;

namespace {

// Read-only instead of disabled, so the text can still be selected and copied.
QLineEdit *pole(QWidget *Rodzic, const char *Nazwa, const QString &Podpowiedz)
{
    auto *e = new QLineEdit(Rodzic);
    e->setObjectName(QString::fromLatin1(Nazwa));
    e->setReadOnly(true);
    e->setPlaceholderText(Podpowiedz);
    return e;
}

// The shortest decimal form with "." as the separator.
QString liczba(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

} // namespace

TFormMapInfo::TFormMapInfo()
    : TFormaDokowana(QStringLiteral("FormMapInfo"), QStringLiteral("Właściwości"), QStringLiteral("Właściwości"))
{
    FormMapInfo = this;
    PanelDokowania->setObjectName(QStringLiteral("PanelDokowania1"));
    auto *tresc = new QWidget(this);
    auto *uklad = new QVBoxLayout(tresc);
    uklad->setContentsMargins(0, 0, 0, 0);
    Panel2 = new QWidget(tresc);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *f = new QFormLayout(Panel2);
    EditNazwa = pole(Panel2, "EditNazwa", QStringLiteral("Nazwa obiektu"));
    EditOpis = pole(Panel2, "EditOpis", QStringLiteral("Opis"));
    EditX = pole(Panel2, "EditX", QStringLiteral("X"));
    EditY = pole(Panel2, "EditY", QStringLiteral("Y"));
    EditGrupa = pole(Panel2, "EditGrupa", QString());
    LabelGrupa = new QLabel(QStringLiteral("Grupa:"), Panel2);
    LabelGrupa->setObjectName(QStringLiteral("LabelGrupa"));
    f->addRow(QStringLiteral("Nazwa:"), EditNazwa);
    f->addRow(QStringLiteral("Opis:"), EditOpis);
    f->addRow(QStringLiteral("X:"), EditX);
    f->addRow(QStringLiteral("Y:"), EditY);
    f->addRow(LabelGrupa, EditGrupa);
    uklad->addWidget(Panel2);
    // Takes up the spare height, so the details stay at the top of a tall pane.
    uklad->addStretch(1);
    // No object is selected yet, so the empty fields stay out of sight.
    Panel2->setVisible(false);
    UstawZawartosc(tresc);
}

TFormMapInfo::~TFormMapInfo()
{
    if (FormMapInfo == this)
        FormMapInfo = nullptr;
}

void TFormMapInfo::Docked()
{
    TFormaDokowana::Docked();
    // Set after the base call so that these margins are the ones that remain: one pixel at the
    // sides and bottom, none at the top.
    layout()->setContentsMargins(1, 0, 1, 1);
}

void TFormMapInfo::UnDocked() { TFormaDokowana::UnDocked(); }
void TFormMapInfo::UstawOpisObiektu(const QString &Opis) { EditOpis->setText(Opis); }
void TFormMapInfo::UstawNazweObiektu(const QString &Nazwa) { EditNazwa->setText(Nazwa); }
void TFormMapInfo::StanInformacji(bool Stan) { Panel2->setVisible(Stan); }
// The conversion ignores the user's locale, so 52.25 is shown with a point even where a comma is
// usual.
void TFormMapInfo::UstawXObiektu(double X) { EditX->setText(liczba(X)); }
void TFormMapInfo::UstawYObiektu(double Y) { EditY->setText(liczba(Y)); }

// With an empty name the label and field disappear together, and the style is cleared so the
// previous group's colour does not linger. Otherwise the three arg() calls fill the markers in
// order: 255, 128, 0 gives "color: rgb(255,128,0);".
void TFormMapInfo::UstawGrupeObiektu(const QString &Nazwa, TColor Color)
{
    const bool jest = !Nazwa.isEmpty();
    LabelGrupa->setVisible(jest);
    EditGrupa->setVisible(jest);
    EditGrupa->setText(Nazwa);
    EditGrupa->setStyleSheet(jest ? QStringLiteral("color: rgb(%1,%2,%3);").arg(Color.red()).arg(Color.green()).arg(Color.blue())
                                  : QString());
}
