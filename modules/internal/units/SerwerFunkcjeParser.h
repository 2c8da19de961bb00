#pragma once
// TServerFunctions: the answer parser. The "results" of a successful answer go,
// section by section, into the tables of the model DB.

#include "Json.h"

#include <QString>

#include <functional>
#include <memory>
#include <string_view>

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

// A section whose rows are read one by one while its answer is parsed, so the
// tree of a very large answer is never built. The rows are kept apart from DB
// until Zastosuj: an answer the envelope refuses changes nothing.
class TWynikiStrumieniowe {
public:
    // The streamed form of a section, or nullptr when the section has none.
    static std::unique_ptr<TWynikiStrumieniowe> Dla(const QString &CoMamAnalizowac);
    virtual ~TWynikiStrumieniowe() = default;

    // Parses the whole answer text; the envelope lands in Odpowiedz with its
    // "results" list emptied when the rows went to this section. False on a
    // syntax error (Odpowiedz null).
    bool Parsuj(std::string_view Tekst, Json::Value &Odpowiedz);
    // Applies the section to DB as PrzeanalizujDaneOdebraneZBazyDanych would
    // with the full "results" node Wyniki of that envelope.
    void Zastosuj(const Json::Value &Wyniki);

    const QString &Sekcja() const { return Sekcja_; }
    bool Strumieniowane() const { return Strumieniowane_; }

protected:
    explicit TWynikiStrumieniowe(const QString &Sekcja) : Sekcja_(Sekcja) {}
    virtual void Wiersz(const Json::Value &Wiersz) = 0;
    // Moves the rows taken into DB; throws where the section failed.
    virtual void Zatwierdz() = 0;

private:
    QString Sekcja_;
    bool Strumieniowane_ = false;
};
