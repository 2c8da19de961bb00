#pragma once
// TServerFunctions: the answer parser. The "results" of a successful answer go,
// section by section, into the tables of the model DB.

#include "Json.h"

#include <QString>

#include <functional>

// What the parser asks of the request queue and of the add-device dialog. Every
// hook is empty until its owner fills it; an empty hook does nothing, and an
// empty window hook means that the window does not exist. The graphics page and
// the download of the next library file go through InterfejsPobranychPlikow
// (SerwerFunkcjePobranePliki.h), shared with the file downloads.
struct TInterfejsParsera {
    // Fetches of the request queue.
    std::function<void()> PobierzWszystkieZmienneWirtualnychObiektow;
    std::function<void()> PobierzListeGrup;
    std::function<void()> PobierzListeKont;
    std::function<void()> PobierzListeUrzadzen;
    std::function<void()> PobierzObiekty;
    std::function<void()> PobierzPrzypisanieObiektow;
    std::function<void()> PobierzSubGrupyPrzegladarkoweObiektowUzytkownika;
    std::function<void()> PobierzWszystkieZmienne;

    // The queue's device check: TimerSekunda on or off, and Licznik30Sekund := 0.
    std::function<void(bool Wlaczony)> UstawTimerSekunda;
    std::function<void()> ZerujLicznik30Sekund;

    // FormSerwerNoweUrzadzenie.PrzeanalizujDane(Dane): the device probe answer.
    std::function<void(const Json::Value &Dane)> PrzeanalizujDaneNowegoUrzadzenia;
};

extern TInterfejsParsera InterfejsParsera;

class TServerAnswerParser {
public:
    // Fills DB from the "results" node DaneJSON of the answer section named by
    // CoMamAnalizowac (compared exactly). A failing section is logged and stops
    // at the failing row; the rows before it stay. An unknown key is logged.
    static void PrzeanalizujDaneOdebraneZBazyDanych(const QString &CoMamAnalizowac, const Json::Value &DaneJSON);
};
