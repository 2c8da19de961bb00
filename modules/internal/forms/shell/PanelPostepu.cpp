/*
 * Builds a column of three progress widgets and hands back their addresses in a plain struct that
 * owns nothing: the panel belongs to the given parent and the other widgets to the panel.
 */
#include "PanelPostepu.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>

TPanelPostepu ZbudujPanelPostepu(QWidget *Rodzic)
{
    TPanelPostepu p;
    p.PanelPostepu = new QWidget(Rodzic);
    p.PanelPostepu->setObjectName(QStringLiteral("PanelPostepu"));
    auto *u = new QVBoxLayout(p.PanelPostepu);
    u->setContentsMargins(0, 0, 0, 0);
    p.LabelStatus = new QLabel(p.PanelPostepu);
    p.LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    p.ProgressBar1 = new QProgressBar(p.PanelPostepu);
    p.ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    p.ProgressBar1->setTextVisible(false);
    p.LabelPostep = new QLabel(p.PanelPostepu);
    p.LabelPostep->setObjectName(QStringLiteral("LabelPostep"));
    // The order of these calls is the order from top to bottom.
    u->addWidget(p.LabelStatus);
    u->addWidget(p.ProgressBar1);
    u->addWidget(p.LabelPostep);
    return p;
}
