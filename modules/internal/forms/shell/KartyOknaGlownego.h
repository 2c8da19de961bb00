#pragma once
// The page-opening procedures: each opens its page as a tab of the main
// window, or brings the tab to the front when it is open, and lets the page
// redraw itself. Every menu item, tree node and button that opens a page calls
// its procedure. A page that has no form of its own yet opens as an empty page
// named after its future global instance; its procedure moves to the page's own
// unit with the page.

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
