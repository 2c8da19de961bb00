#pragma once
// The progress panel of a download window: the status line, the bar (without
// its own text) and the line with the megabytes done.

class QLabel;
class QProgressBar;
class QWidget;

struct TPanelPostepu {
    QWidget *PanelPostepu = nullptr;
    QLabel *LabelStatus = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *LabelPostep = nullptr;
};

TPanelPostepu ZbudujPanelPostepu(QWidget *Rodzic);
