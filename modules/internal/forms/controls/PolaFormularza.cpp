/*
 * Creates form widgets with fixed object names and limits, leaving their placement and signals to
 * the calling dialog. PoleLiczby and Naglowek build on the simpler Pole and Napis, so a change to
 * those two reaches them as well.
 */
#include "PolaFormularza.h"

#include "StrzalkiUpDown.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace PolaFormularza {

QLineEdit *Pole(QWidget *Rodzic, const char *Nazwa, int Dlugosc, const QString &Podpowiedz)
{
    auto *e = new QLineEdit(Rodzic);
    e->setObjectName(QString::fromLatin1(Nazwa));
    e->setMaxLength(Dlugosc);
    e->setPlaceholderText(Podpowiedz);
    return e;
}

QLineEdit *PoleLiczby(QWidget *Rodzic, const char *Nazwa, int Cyfry, const QString &Podpowiedz)
{
    QLineEdit *e = Pole(Rodzic, Nazwa, Cyfry, Podpowiedz);
    // The pattern also accepts an empty text, so the caller must handle a blank field. The length
    // limit sets the largest number: with Cyfry at 3 it is 999. The edit owns the validator.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

QLabel *Napis(QWidget *Rodzic, const QString &Tekst, const char *Nazwa)
{
    auto *l = new QLabel(Tekst, Rodzic);
    if (Nazwa)
        l->setObjectName(QString::fromLatin1(Nazwa));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QWidget *ZeStrzalkami(QWidget *Rodzic, QLineEdit *Edit, TUpDown *Strzalki)
{
    auto *w = new QWidget(Rodzic);
    auto *u = new QHBoxLayout(w);
    u->setContentsMargins(0, 0, 0, 0);
    u->setSpacing(1);
    // Both widgets move under the new row whatever parent they had, and are deleted together with
    // it.
    Edit->setParent(w);
    Strzalki->setParent(w);
    u->addWidget(Edit, 1);
    u->addWidget(Strzalki);
    return w;
}

QLabel *Naglowek(QWidget *Rodzic, bool Zawijany)
{
    QLabel *l = Napis(Rodzic, QString(), "Label2");
    l->setWordWrap(Zawijany);
    QFont gruby = l->font();
    gruby.setBold(true);
    // A 10 point font becomes 12 points.
    gruby.setPointSizeF(gruby.pointSizeF() * 1.2);
    l->setFont(gruby);
    return l;
}

// Both output pointers are written without a check and must not be null.
QHBoxLayout *PrzyciskiDialogu(QWidget *Rodzic, const QString &Tekst, QPushButton **Button1, QPushButton **Button2)
{
    auto *rzad = new QHBoxLayout;
    rzad->addStretch(1);
    *Button1 = new QPushButton(Tekst, Rodzic);
    (*Button1)->setObjectName(QStringLiteral("Button1"));
    *Button2 = new QPushButton(QStringLiteral("Anuluj"), Rodzic);
    (*Button2)->setObjectName(QStringLiteral("Button2"));
    rzad->addWidget(*Button1);
    rzad->addWidget(*Button2);
    return rzad;
}

} // namespace PolaFormularza
