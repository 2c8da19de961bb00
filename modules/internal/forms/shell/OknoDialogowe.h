#pragma once
// Small pieces shared by the shell's dialogs: the blue header strip and the
// window flags. Centring over the opener is WycentrujNad (Centrowanie.h).

#include "Centrowanie.h"
#include "KursorOczekiwania.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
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

} // namespace OknoDialogowe
