#pragma once
// Points the file store's request for the next graphics file at the queue of
// the current session (SerwerWatekKolejkaZapytan). The parser's own calls into
// the queue are bound by the queue while it parses (AnalizatoryOdpowiedzi.cpp).

void PodlaczKolejkeDoPobranychPlikow();
