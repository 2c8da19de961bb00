#pragma once
// The application title: the caption of the application's own window (the
// splash) and of a message box whose caller gives none.

inline constexpr char TytulAplikacji[] = "Kestrova - " KESTROVA_VERSION;
