#pragma once
// Where the program's message boxes go: centred over the active window when
// that window is one of the centring windows, otherwise the top-left corner of
// the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

class QWidget;

namespace MessageBoxPlacement {

// The class names of the centring windows, in the order of the placement rule.
// A window of one of these classes (or of a class derived from one) counts
// without further ado; registerWindow lets another window count as well.
inline constexpr std::array<const char *, 22> CentringWindowClasses = {
    "TFormSerwerOknoLogowanie",
    "TFormSerwerOknoCzekania",
    "TFormSerwerKonfiguratorKont",
    "TFormSerwerNowyUzytkownik",
    "TFormSerwerOknoGlowne",
    "TFormSerwerNowyWirtualnyObiekt",
    "TFormSerwerNoweUrzadzenie",
    "TFormSerwerPlikiGraficzneNowaGrafika",
    "TFormSerwerUzytkownikZmianaHasla",
    "TFormSerwerTrybSerwisowyLogowanie",
    "TFormUpdate",
    "TFormNetworkSettings",
    "TFormOknoWyboru",
    "TFormStart",
    "TFormUstawienia",
    "TFormFileDownload",
    "TFormOknoEdycjaMapy",
    "TFormMapLoading",
    "TFormDefaultSubGroupsEditGroup",
    "TFormDefaultSubGroupsEditor",
    "TFormAddLayer",
    "TFormMapLayersList",
};

// Marks `window` as a centring window for its lifetime.
void registerWindow(QWidget *window);

// True when boxes are centred over `window` while it is the active window.
bool isCentringWindow(const QWidget *window);

// The top-left corner of a box of frame size `box`: centred over `activeWindow`
// (its frame in screen coordinates) when that is a centring window, halves
// truncated toward zero, negative offsets kept; (0, 0) when there is none.
QPoint WycentrujOknoKomunikatu(const std::optional<QRect> &activeWindow, const QSize &box);

// The frame of the application's active window when it is a centring window.
std::optional<QRect> centringTarget();

} // namespace MessageBoxPlacement
