/*
 * Installs a hook that tests the session queue pointer at each call and does nothing without a
 * queue.
 */
#include "PolaczenieKolejki.h"

#include "Communication.h"
#include "SerwerFunkcjePobranePliki.h"

void PodlaczKolejkeDoPobranychPlikow()
{
    InterfejsPobranychPlikow.PobierzObrazPlikuGrafiki = [](qint32 Id) {
        if (SerwerWatekKolejkaZapytan)
            SerwerWatekKolejkaZapytan->PobierzObrazPlikuGrafiki(Id);
    };
}
