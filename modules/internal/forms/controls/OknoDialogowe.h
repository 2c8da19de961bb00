#pragma once
// What the dialogs share: the blue header strip, the window flags, and the
// opener that stays greyed while the dialog is open. Centring over a window is
// WycentrujNad (Centrowanie.h), the hour-glass KursorOczekiwania.

#include "Centrowanie.h"
#include "KursorOczekiwania.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace OknoDialogowe {

// The blue header strip with its label (bold, white) named NazwaEtykiety.
inline QWidget *Naglowek(QWidget *Rodzic, const QString &Tekst, const QString &NazwaEtykiety, QLabel **Etykieta)
{
    auto *pas = new QWidget(Rodzic);
    pas->setObjectName(QStringLiteral("PanelNaglowka"));
    pas->setAutoFillBackground(true);
    QPalette p = pas->palette();
    p.setColor(QPalette::Window, QColor(0, 147, 255));
    p.setColor(QPalette::WindowText, Qt::white);
    pas->setPalette(p);
    auto *l = new QLabel(Tekst, pas);
    l->setObjectName(NazwaEtykiety);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(qMax<qreal>(f.pointSizeF(), 9) * 1.3);
    l->setFont(f);
    auto *u = new QHBoxLayout(pas);
    u->setContentsMargins(12, 8, 12, 8);
    u->addWidget(l);
    u->addStretch();
    if (Etykieta)
        *Etykieta = l;
    return pas;
}

// Flags of a dialog: its own top-level window with a title and only the
// system menu and the close box.
inline constexpr Qt::WindowFlags FlagiDialogu = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                                | Qt::MSWindowsFixedSizeDialogHint;

// Shows a dialog in front and ready for input.
inline void PokazNaWierzchu(QWidget *Dialog)
{
    Dialog->setEnabled(true);
    Dialog->show();
    Dialog->raise();
    Dialog->activateWindow();
}

} // namespace OknoDialogowe

// The window a dialog was opened from: the dialog is centred over it and it
// stays disabled until the dialog gives it back. A dialog opened from itself
// or from nothing has no opener.
class TOtwierajacy {
public:
    void Przejmij(QWidget *Dialog, QWidget *Otwierajacy)
    {
        Oddaj();
        if (!Otwierajacy || Otwierajacy == Dialog)
            return;
        WycentrujNad(Dialog, Otwierajacy);
        Otwierajacy->setEnabled(false);
        Okno_ = Otwierajacy;
    }
    // Enables the opener again; once, and not at all when it is gone.
    void Oddaj()
    {
        if (Okno_)
            Okno_->setEnabled(true);
        Okno_ = nullptr;
    }
    QWidget *Okno() const { return Okno_; }

private:
    QPointer<QWidget> Okno_;
};
