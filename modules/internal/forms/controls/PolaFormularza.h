#pragma once
// The fields the dialogs build alike: edits, labels, an edit with its arrows,
// the heading and the row of the two dialog buttons.

#include <QString>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TUpDown;

namespace PolaFormularza {

// An edit named Nazwa taking at most Dlugosc characters, with its hint text.
QLineEdit *Pole(QWidget *Rodzic, const char *Nazwa, int Dlugosc, const QString &Podpowiedz = {});
// The same taking digits only.
QLineEdit *PoleLiczby(QWidget *Rodzic, const char *Nazwa, int Cyfry, const QString &Podpowiedz = {});
// A plain-text label, named when Nazwa is given.
QLabel *Napis(QWidget *Rodzic, const QString &Tekst, const char *Nazwa = nullptr);
// An edit with its up-down arrows on one row.
QWidget *ZeStrzalkami(QWidget *Rodzic, QLineEdit *Edit, TUpDown *Strzalki);
// The dialog's bold heading "Label2", empty until the dialog opens.
QLabel *Naglowek(QWidget *Rodzic, bool Zawijany);
// The row with Button1 (Tekst) and Button2 "Anuluj" at its right end.
QHBoxLayout *PrzyciskiDialogu(QWidget *Rodzic, const QString &Tekst, QPushButton **Button1, QPushButton **Button2);

} // namespace PolaFormularza
