#pragma once
// The fixed table of user-interface texts in three languages, used by the
// update window and the configurator download window.

#include <QString>

// Languages of the table.
enum TJezyk : quint8 { JezykPolski = 1, JezykAngielski = 2, JezykNiemiecki = 3 };

// Sets Tekst to the text Id in language Jezyk; a language or an id that the
// table does not hold leaves Tekst as it was.
void ZwrocTekst(quint8 Jezyk, quint16 Id, QString &Tekst);

// The text Id in language Jezyk, or an empty text.
QString ZwrocTekst(quint8 Jezyk, quint16 Id);
