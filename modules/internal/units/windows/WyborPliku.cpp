/*
 * Supplies the file-choosing service: a Qt file dialog by default, or the object given to
 * setService, which is kept as a bare pointer and must outlive its use.
 */
#include "WyborPliku.h"

#include <QFileDialog>

namespace {

class TWyborPlikuQt : public IWyborPliku {
public:
    QString WybierzPlikDoOtwarcia(QWidget *Rodzic, const QString &Tytul, const QString &Filtr) override
    {
        // The dialog lets only existing files through.
        return QFileDialog::getOpenFileName(Rodzic, Tytul, QString(), Filtr);
    }
};

IWyborPliku *ustawiony = nullptr;

} // namespace

namespace WyborPliku {

IWyborPliku *service()
{
    static TWyborPlikuQt qt;
    return ustawiony ? ustawiony : &qt;
}

// Passing null brings the Qt dialog back.
void setService(IWyborPliku *service)
{
    ustawiony = service;
}

} // namespace WyborPliku
