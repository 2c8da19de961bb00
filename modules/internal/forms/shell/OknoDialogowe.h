#pragma once
// Small pieces shared by the shell's dialogs: centring over the opening
// window, the blue header strip.

#include "KursorOczekiwania.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRect>
#include <QWidget>

namespace OknoDialogowe {

// Left := opener's left + opener's width / 2 - own width / 2 (halves rounded
// down), top likewise, on the frames as the screen shows them.
inline void WycentrujNad(QWidget *Okno, const QWidget *Nad)
{
    if (!Nad)
        return;
    const QRect nad = Nad->frameGeometry();
    const QSize wlasny = Okno->frameGeometry().size();
    Okno->move(nad.left() + nad.width() / 2 - wlasny.width() / 2, nad.top() + nad.height() / 2 - wlasny.height() / 2);
}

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

} // namespace OknoDialogowe
