#pragma once
// Drawing of a widget held back while a list or panel is refilled.

#include <QWidget>

// Locks the widget's drawing while it lives. Only a lock of its own is undone:
// a widget already locked (by itself or by a locked parent) stays as it was.
class TBlokadaRysowania {
public:
    explicit TBlokadaRysowania(QWidget *Okno)
        : Okno_(Okno), BylaZablokowana_(Okno->testAttribute(Qt::WA_ForceUpdatesDisabled))
    {
        Okno_->setUpdatesEnabled(false);
    }
    ~TBlokadaRysowania()
    {
        if (!BylaZablokowana_)
            Okno_->setUpdatesEnabled(true);
    }
    TBlokadaRysowania(const TBlokadaRysowania &) = delete;
    TBlokadaRysowania &operator=(const TBlokadaRysowania &) = delete;

private:
    QWidget *Okno_;
    bool BylaZablokowana_;
};
