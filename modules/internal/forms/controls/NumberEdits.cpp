/*
 * Clamps or steps the number held in a line edit, reading and rewriting its text; a null edit is
 * ignored.
 */
#include "NumberEdits.h"

#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace {

QString ShortestNumber(double Value)
{
    return QLocale::c().toString(Value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

void SprawdzZakresLiczby(int Min, int Max, QLineEdit *Edit)
{
    if (!Edit)
        return;
    const QString text = Edit->text();
    if (text.isEmpty()) {
        Edit->setText(QString::number(Min));
        return;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    // Text such as "1.5", or a number too large for int, stops here unchanged.
    if (!ok)
        return;
    Edit->setText(QString::number(value > Max ? Max : value < Min ? Min : value));
}

void ZmienLiczbeStrzalka(TPrzyciskStrzalki Button, QLineEdit *Edit, double Min, double Max)
{
    if (!Edit)
        return;
    const QString text = Edit->text();
    if (text.isEmpty()) {
        Edit->setText(ShortestNumber(Min));
        return;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    // "inf" and "nan" read as numbers but are none that a box may hold.
    if (!ok || !std::isfinite(value))
        return;
    // A partial step lands on the bound: 9.5 stepped up with Max 10 gives 10.
    double next;
    if (Button == TPrzyciskStrzalki::Gora)
        next = value + 1 > Max ? Max : value + 1;
    else
        next = value - 1 < Min ? Min : value - 1;
    Edit->setText(ShortestNumber(next));
}
