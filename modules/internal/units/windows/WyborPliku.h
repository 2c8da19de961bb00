#pragma once
// The platform's file chooser behind an interface: the program shows the Qt
// dialog, tests script the answer.

#include <QString>

class QWidget;

class IWyborPliku {
public:
    virtual ~IWyborPliku() = default;
    // The path of an existing file chosen to open, or an empty text when the
    // user cancelled. Filtr in the form "Opis (*.a *.b);;Inne (*)".
    virtual QString WybierzPlikDoOtwarcia(QWidget *Rodzic, const QString &Tytul, const QString &Filtr) = 0;
};

namespace WyborPliku {
// The chooser in use: the one set, or the QFileDialog one.
IWyborPliku *service();
// nullptr brings back the QFileDialog one.
void setService(IWyborPliku *service);
} // namespace WyborPliku
