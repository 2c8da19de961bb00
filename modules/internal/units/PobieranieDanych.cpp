// The fetch catalogue: the queue's request bodies and one queued request for
// each set of the server's data (Pobierz...).

#include "Communication.h"
#include "KodyZapytan.h"
#include "PomocnikiKolejki.h"

#include "Log.h"
#include "RequestBodies.h"
#include "SerwerDB.h"

using namespace PomocnikiKolejki;

// --- bodies

QString TSerwerWatekKolejkaZapytan::WygenerujZapytanie(qint32 Zapytanie, const QString &Parametry)
{
    // Text parameters give a text body. The overload below takes a JSON value instead and hands
    // back a shared tree.
    return RequestBodies::WygenerujZapytanie(Zapytanie, Parametry);
}

std::shared_ptr<const Json::Value> TSerwerWatekKolejkaZapytan::WygenerujZapytanie(qint32 Zapytanie,
                                                                                   Json::Value Parametry)
{
    // RequestBodies may return no body, and that becomes a null pointer here. A request on a POST
    // path with neither text nor JSON makes Wyslij throw, so a null result ends as a failed
    // attempt and not as an empty request.
    std::optional<Json::Value> cialo = RequestBodies::WygenerujZapytanie(Zapytanie, std::move(Parametry));
    if (!cialo)
        return nullptr;
    // The tree is moved into shared, const storage, so a queued element and its attempts can hold
    // the same body without copying it, and none of them can change it for the next attempt.
    return std::make_shared<const Json::Value>(std::move(*cialo));
}

// --- fetches

namespace {
// An empty array, not a null value, stands for "no parameters" in the fetches that need none.
Json::Value pustaLista() { return Json::Array(); }
} // namespace

// The common way into the queue for fetches made of a request code and JSON parameters. The body
// is built now, at queueing time, so later changes to the data it came from do not reach it.
// Fetches sharing the path DBForwarding differ only in Kod and Parametry.
void TSerwerWatekKolejkaZapytan::DodajJSON(const QString &Opis, const QString &URL, qint32 Kod,
                                           Json::Value Parametry)
{
    DodajDoKolejki(Opis, TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, URL,
                   WygenerujZapytanie(Kod, std::move(Parametry)));
}

void TSerwerWatekKolejkaZapytan::PobierzOgolne()
{
    DodajJSON(QStringLiteral("Pobieranie ustawień ogólnych"), QStringLiteral("DBForwarding"),
              TKodZapytania::PobierzOgolne, pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzNastawyKartSieciowych()
{
    // This path takes a command object in place of a coded body, so the JSON
    // {"command":"network_get"} is built by hand and DodajJSON is bypassed.
    Json::Object o;
    o.emplace("command", "network_get");
    DodajDoKolejki(QStringLiteral("Pobieranie ustawień komunikacyjnych"),
                   TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("machine_settings"),
                   std::make_shared<const Json::Value>(std::move(o)));
}

void TSerwerWatekKolejkaZapytan::PobierzListeGrup()
{
    DodajJSON(QStringLiteral("Pobieranie grup"), QStringLiteral("DBForwarding"),
              TKodZapytania::PobierzGrupyUzytkownikow, pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzListeKont()
{
    DodajJSON(QStringLiteral("Pobieranie kont użytkowników"), QStringLiteral("DBForwarding"),
              TKodZapytania::PobierzUzytkownikow, pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzListeUrzadzen()
{
    DodajJSON(QStringLiteral("Pobieranie listy urządzeń"), QStringLiteral("DBForwarding"),
              TKodZapytania::PobierzUrzadzenia, pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzListeUrzadzenIdConfigCheck()
{
    DodajJSON(QStringLiteral("Pobieranie konfiguracji urządzeń"), QStringLiteral("DBForwarding"),
              TKodZapytania::PobierzKonfiguracjeUrzadzen, pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzObiekty()
{
    DodajJSON(QStringLiteral("Pobieranie obiektów"), QStringLiteral("DBForwarding"),
              TKodZapytania::PobierzObiekty, pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzGeolokalizacjeObiektow()
{
    DodajJSON(QStringLiteral("Pobieranie geolokalizacji obiektow"), QStringLiteral("DBForwarding"),
              TKodZapytania::PobierzLokalizacjeObiektow,
              pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzPrzypisanieObiektow()
{
    DodajJSON(QStringLiteral("Pobieranie przypisanych obiektów"), QStringLiteral("DBForwarding"),
              TKodZapytania::PobierzPrzypisaneObiekty, pustaLista());
}

// The request code is PobierzGrupyDomyslne, so search for that name, not the method's, when
// following this fetch.
void TSerwerWatekKolejkaZapytan::PobierzSubGrupyObiektow()
{
    DodajJSON(QStringLiteral("Pobieranie podgrup obiektów"), QStringLiteral("DBForwarding"),
              TKodZapytania::PobierzGrupyDomyslne, pustaLista());
}

// Here too the code has another name than the method: PobierzGrupyDomyslneIObiekty.
void TSerwerWatekKolejkaZapytan::PobierzPrzypisaniaSubGrupyObiektow()
{
    DodajJSON(QStringLiteral("Pobieranie przypisań obiektów do wybranych podgrup"), QStringLiteral("DBForwarding"),
              TKodZapytania::PobierzGrupyDomyslneIObiekty, pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzListePlikowGraficznych()
{
    // The parameter list is ["synopsis"], where the plain fetches pass an empty one.
    Json::Array a;
    a.emplace_back("synopsis");
    DodajJSON(QStringLiteral("Pobieranie plików"), QStringLiteral("DBForwarding"),
              TKodZapytania::PobierzAlokacjePlikow, std::move(a));
}

void TSerwerWatekKolejkaZapytan::PobierzListeWarstw()
{
    DodajJSON(QStringLiteral("Pobieranie listy dostępnych warstw"), QStringLiteral("DBForwarding"),
              TKodZapytania::PobierzListeWarstw,
              pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzDodatkiWszystkichWarstw()
{
    // Without a database, or before any layer is known, nothing is queued, so a request with an
    // empty id list never goes out from here.
    if (!DB || DB->SerwerTablicaWarstw.isEmpty())
        return;
    // One request covers the whole table: layers with the IDs 3 and 8 give the parameter list [3,
    // 8].
    Json::Array ids;
    ids.reserve(size_t(DB->SerwerTablicaWarstw.size()));
    for (const TLayer &w : DB->SerwerTablicaWarstw)
        ids.emplace_back(w.ID);
    DodajJSON(QStringLiteral("Pobieranie dodatkowych informacji warstw GIS"), QStringLiteral("DBForwarding"),
              TKodZapytania::PobierzDodatkiWarstw,
              std::move(ids));
}

// Index is a position in SerwerTablicaWarstw, not a layer ID. If the first layer has the ID 8,
// Index 0 sends [8] and the description calls it layer 1.
void TSerwerWatekKolejkaZapytan::PobierzDodatkiDoWarstwy(int Index)
{
    // Valid positions run from 0 to size - 1. Anything else, or no database, is logged and nothing
    // is queued.
    if (!DB || Index < 0 || Index >= DB->SerwerTablicaWarstw.size()) {
        DodajBladDoLogu(QStringLiteral("Nie ma warstwy o indeksie ") + QString::number(Index));
        return;
    }
    Json::Array ids;
    ids.emplace_back(DB->SerwerTablicaWarstw.at(Index).ID);
    DodajJSON(QStringLiteral("Pobieranie dodatkowych informacji warstwy ") + QString::number(Index + 1),
              QStringLiteral("DBForwarding"), TKodZapytania::PobierzDodatkiWarstw, std::move(ids));
}

void TSerwerWatekKolejkaZapytan::PobierzObrazPlikuGrafiki(qint32 Id)
{
    // The interface hears of the download before the request is queued.
    wywolaj(InterfejsSerwera.PobieranieObrazuGrafiki, Id);
    // The Id travels in the path, as in "files/12". Such a path is not in the POST list of
    // jestPostem, so Wyslij sends it as a GET and the text body is not transmitted.
    DodajDoKolejki(QStringLiteral("Pobieranie pliku"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                   QStringLiteral("files/") + QString::number(Id), WygenerujZapytanie(TKodZapytania::TrescWprost, QString()));
}

void TSerwerWatekKolejkaZapytan::PobierzStatystyki()
{
    // One statistics fetch at a time: a refresh while one is queued or running
    // would only grow the queue against a slow server.
    for (const TSerwerElementKolejkiZapytan &e : SerwerTablicaKojekaZapytan)
        if (e.URL == QLatin1String("get_statistic"))
            return;
    // get_statistic is a POST path, and Wyslij throws when such a request has no body object. The
    // empty array is there to be that object.
    DodajDoKolejki(QStringLiteral("Pobieranie statystyk"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                   QStringLiteral("get_statistic"), std::make_shared<const Json::Value>(Json::Array()));
}

void TSerwerWatekKolejkaZapytan::PobierzWszystkieZmienne()
{
    DodajJSON(QStringLiteral("Pobieranie zmiennych"), QStringLiteral("DBForwarding"),
              TKodZapytania::PobierzWszystkieZmienne, pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzWszystkieZmienneWirtualnychObiektow()
{
    DodajJSON(QStringLiteral("Pobieranie zmiennych obiektów wirtualnych"), QStringLiteral("DBForwarding"),
              TKodZapytania::PobierzZmienneWirtualnychObiektow,
              pustaLista());
}

void TSerwerWatekKolejkaZapytan::PobierzSubGrupyPrzegladarkoweObiektowUzytkownika() {}
