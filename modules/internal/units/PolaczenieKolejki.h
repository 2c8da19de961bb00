#pragma once
// Points the calls that the answer parser and the file store make into the
// request queue at the queue of the current session (SerwerWatekKolejkaZapytan).

void PodlaczKolejkeDoParsera();
