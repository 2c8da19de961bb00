#pragma once
// The page-opening procedures: each opens its page as a tab of the main
// window, or brings the tab to the front when it is open, and lets the page
// redraw itself. Each procedure lives in its page's unit; the menu and the
// system tree reach them through the page table (TabelaKart.h).

void PokazKarteOgolne();
void PokazKarteKomunikacja();
void PokazKarteDostepDoSystemu();
void PokazKarteUzytkownicy();
void PokazKarteGrupy();
void PokazKarteUrzadzenia();
void PokazKartePowiazania();
void PokazKarteObiektyRzeczywiste();
void PokazKarteObiektyWirtualne();
void PokazKartePliki();
void PokazKarteGrafiki();
void PokazKarteGIS();
void PokazKarteLokalizacjaObiektow();
void PokazKarteWarstwy();
void PokazKarteInterfejsWWW();
void PokazKarteStatystyki();
