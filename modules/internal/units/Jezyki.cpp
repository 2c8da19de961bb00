/*
 * Looks up interface texts by numeric id and language in a constant table compiled into the
 * program. One overload writes into the caller's string and can therefore keep a default; the
 * other starts from an empty string and delegates to it. A failed lookup is silent in both.
 */
#include "Jezyki.h"

#include <algorithm>
#include <iterator>

namespace {

struct TWiersz {
    quint16 Id;
    // The position is the language number minus 1, so this order and the values of TJezyk must
    // change together.
    const char *Teksty[3]; // Polish, English, German (UTF-8)
};

// Sorted by id. Only the rows that the program's windows ask for are held.
constexpr TWiersz kTabela[] = {
    {127, {"OK", "OK", "OK"}},
    {600, {"Kestrova - Błąd", "Kestrova - Error", "Kestrova - Fehler"}},
    {602, {"Kestrova - Pytanie", "Kestrova - Question?", "Kestrova - Frage?"}},
    {656, {"Kestrova - Aktualizacja programu", "Kestrova - Program update", "Kestrova - Programmaktualisierung"}},
    {657, {"Dostępna jest nowa wersja programu!", "Available new version of program!",
           "Verfügbare neue Programmversion!"}},
    {660, {"Kestrova - Sprawdzanie aktualizacji", "Kestrova - Checking update",
           "Kestrova - Überprüfen der Aktualisierung"}},
    {661, {"Postęp", "Progress", "Fortschritt"}},
    {662, {"Sprawdzam dostępność aktualizacji..", "Checking update...", "Update wird überprüft ..."}},
    {663, {"Brak dostępu do Internetu!", "No access to Internet!", "Kein Zugang zum Internet!"}},
    {664, {"Używasz najnowszej wersji aplikacji!", "You have actual version of application!",
           "Sie verwenden die neueste Version!"}},
    {665, {"Sprawdź ponownie", "Check again", "Nochmal Überprüfen"}},
    {744, {"Nawiązywanie połączenia...", "Try to connect...", "Verbindungsversuch..."}},
    {774, {"Zainstalowałem nową wersję! Czy chcesz ją teraz uruchomić? Obecnie działająca aplikacja zostanie "
           "zamknięta",
           "New version has been installed. Do you want to start it? This application will be terminate.",
           "Die neue Version wurde installiert! Soll die jetzt gestartet werden? Die aktuelle Anwendung wird "
           "geschlossen"}},
    {775, {"Operacja nieudana!", "Operation failed!", "Vorgang ist fehlgeschlagen!"}},
    {776, {"Anulowano", "Cancelled", "Abgebrochen"}},
    {778, {"Trwa pobieranie", "Downloading...", "Herunterladen"}},
    {779, {"Pobieranie zakończone", "Downloaded", "Download abgeschlossen"}},
    {780, {"Czy chcesz pobrać nową wersję programu?", "Do you want to download a new version of program?",
           "Möchten Sie die neue Version herunterladen?"}},
    {808, {"Pobierz nową wersję", "Download new version", "Die neue Version herunterladen"}},
    {809, {"Instaluj nową wersję", "Install new version", "Die neue Version installieren"}},
    {810, {"Nie udało mi połączyć się z serwerem!", "Server connection failed!", "Keine Verbindung zum Server"}},
};

} // namespace

void ZwrocTekst(quint8 Jezyk, quint16 Id, QString &Tekst)
{
    // Also guards the array index below, because Jezyk is a plain quint8 and may hold values
    // outside the enum.
    if (Jezyk < JezykPolski || Jezyk > JezykNiemiecki)
        return;
    // The binary search relies on ascending ids; a row added out of order could make lookups miss
    // it or others.
    const auto it = std::lower_bound(std::begin(kTabela), std::end(kTabela), Id,
                                     [](const TWiersz &w, quint16 id) { return w.Id < id; });
    // The search gives the first id that is not smaller. Asking for 128 lands on 600, so equality
    // must be checked before the row is used.
    if (it == std::end(kTabela) || it->Id != Id)
        return;
    // JezykAngielski is 2 and so picks Teksty[1].
    Tekst = QString::fromUtf8(it->Teksty[Jezyk - 1]);
}

// A caller that must tell a miss from a found text can test for an empty result, as the table
// holds no empty texts.
QString ZwrocTekst(quint8 Jezyk, quint16 Id)
{
    QString t;
    ZwrocTekst(Jezyk, Id, t);
    return t;
}
