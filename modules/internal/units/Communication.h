#pragma once
// The request road: the queue of requests (TSerwerWatekKolejkaZapytan), one
// request at a time over HTTPS (TSerwerWatekZapytanieDoBazyDanych), the login
// answer and the end of a session (ZakonczKomunikacje).
//
// Everything runs on the interface thread. The queue is a state machine driven
// by timers and by the signals of QNetworkReply; every attempt of a request
// carries a number, and an attempt that was superseded, given up or aborted is
// cancelled and stays silent.
//
// The queue is in KolejkaZapytan.cpp, the wire in PolaczenieHttps.cpp, the
// fetches in PobieranieDanych.cpp, and what answers do in ObslugaSciezek.cpp
// and AnalizatoryOdpowiedzi.cpp.

#include "SerwerObrazowWarstw.h"
#include "Json.h"

#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkCookieJar;
class QNetworkReply;
class QNetworkRequest;
class QTimer;
class TSerwerWatekKolejkaZapytan;
class TWynikiStrumieniowe;

// What the server link asks of the windows. The GUI fills these; an empty hook
// does nothing (and a hook that answers gives false / nothing).
struct TInterfejsSerwera {
    // Wait window. Bar 1 is the queue bar, bar 2 the byte bar.
    std::function<bool()> OknoCzekaniaWidoczne;
    std::function<void(const QString &)> EdytujNapis;            // description of the running request
    std::function<void(const QString &)> ZmienNapisStatus;       // attempt number shown
    std::function<void(int Pasek, qint64 Wartosc)> PodniesMaksimumPaskaPostepu;
    std::function<void(int Pasek, qint64 Wartosc)> DodajDoWartosciPaskaPostepu;
    std::function<void(int Pasek)> WyzerujPasekPostepu;
    std::function<void()> UkryjOknoCzekania;                     // UkryjSerwerOknoCzekania
    std::function<void()> PrzeniesOknoCzekaniaNaWierzch;

    // Login window.
    std::function<bool()> OknoLogowaniaWidoczne;
    std::function<void(int)> UstawWynikLogowania;                // its WynikOperacji

    // The completion step of a task code, and bringing the active form to the front.
    std::function<void(int Zadanie)> ZakonczZadanie;
    std::function<void()> PrzeniesAktywneOknoNaWierzch;

    // Console window: DodajLinijkeDoMemo(Kierunek, Text).
    std::function<void(int Kierunek, const QString &)> DodajLinijkeDoKonsoli;
    // Communication page: ZrestartujSystem(Password).
    std::function<void(const QString &Haslo)> ZrestartujSystem;
    // Layer import window: its Id when the window exists and is showing.
    std::function<std::optional<int>()> IdWarstwyDoWyslania;
    // Objects-to-groups page: it exists and WykonalemZmianyWGrupach is set.
    std::function<bool()> NiezapisaneZmianyWGrupach;
    // Graphics page: a file of the library is being fetched (PodgladObrazkaIndex, spinner).
    std::function<void(qint32 IdPliku)> PobieranieObrazuGrafiki;

    // A certificate that no trust source vouches for: true when the user accepts it.
    std::function<bool(const QString &Host, int Port, const QString &OdciskSHA256, const QString &Opis)>
        ZaakceptujCertyfikat;
};

extern TInterfejsSerwera InterfejsSerwera;

// The worker class of a queued request; always TSerwerWatekZapytanieDoBazyDanych.
using TKlasaWatku = const QMetaObject *;

// One queued request.
struct TSerwerElementKolejkiZapytan {
    QString Opis;                                   // shown in the wait window while it runs
    TKlasaWatku Klasa = nullptr;
    QString ZapytanieStr;                           // the body as text; used when not empty
    std::shared_ptr<const Json::Value> ZapytanieJSON; // the body as a tree; null when none was built
    QString URL;                                    // path after the server address
    quint64 Numer = 0;                              // identity of the element in the queue
};

// The program-wide queue; element 0 is the head. It outlives the queue object.
extern QVector<TSerwerElementKolejkiZapytan> SerwerTablicaKojekaZapytan;

// One attempt of one queued request.
class TSerwerWatekZapytanieDoBazyDanych : public QObject {
    Q_OBJECT
public:
    TSerwerWatekZapytanieDoBazyDanych(TSerwerWatekKolejkaZapytan *Kolejka, quint64 NumerProby,
                                      const TSerwerElementKolejkiZapytan &Element);
    ~TSerwerWatekZapytanieDoBazyDanych() override;

    QString ZapytanieStr;
    std::shared_ptr<const Json::Value> ZapytanieJSON;
    QString URL;

    quint64 NumerProby() const { return NumerProby_; }
    quint64 NumerElementu() const { return NumerElementu_; }

    // The request's work: clears the upload headers, moves the queue bar and sends.
    void Execute();
    // Cuts the request; nothing of it reaches an analyser, a message or a window.
    void Anuluj();
    // The text body, or the JSON body as text.
    QString CialoZapytania() const;

signals:
    // The answer (or the failure) is in; the analysers run next.
    void OdpowiedzOdebrana();
    // The attempt has ended; the queue takes the next step.
    void Zakonczony(quint64 NumerProby);

private:
    enum class TMetoda { Post, Put, Get };
    void Wyslij();
    void PoOdpowiedzi();
    void ObsluzPost(bool Blad, int Status, const QString &Odpowiedz);
    void ObsluzPut(bool Blad, int Status, const QString &Odpowiedz);
    void ObsluzGet(bool Blad, int Status, const QByteArray &Tresc);
    void SciezkaAwarii(int Status);
    void OdlozZakonczenie();
    void Zakoncz();
    void OcenBledyTLS(const QList<QSslError> &Bledy);
    QString TekstZapytania() const;
    void Utracona();
    // Aborts the running reply, if any; its late signals reach nothing.
    void PorzucOdpowiedz();

    QPointer<TSerwerWatekKolejkaZapytan> Kolejka_;
    quint64 NumerProby_ = 0;
    quint64 NumerElementu_ = 0;
    TMetoda Metoda_ = TMetoda::Get;
    QNetworkReply *Odpowiedz_ = nullptr;
    QTimer *CzasPolaczenia_ = nullptr;
    class QFile *Plik_ = nullptr;
    qint64 Wyslane_ = 0;
    qint64 Odebrane_ = 0;
    bool Anulowany_ = false;
    bool Zakonczony_ = false;
    bool PrzekroczonyCzasPolaczenia_ = false;
    QString KomunikatTLS_; // a certificate refused as changed
};

class TSerwerWatekKolejkaZapytan : public QObject {
    Q_OBJECT
public:
    enum class TStan {
        Bezczynna,   // nothing runs
        ProbaTrwa,   // an attempt waits for its answer
        Analiza,     // the answer is being handled
        Wstrzymana,  // a message box of the queue is open
        Zakonczenie, // the completion step runs
    };

    explicit TSerwerWatekKolejkaZapytan(QObject *parent = nullptr);
    ~TSerwerWatekKolejkaZapytan() override;

    // Fields of one session.
    QTimer *TimerKonfiguratorSerweraTimeOut = nullptr; // answer time-out, one tick a second
    TSerwerObrazowWarstw HTTPServer;
    QNetworkAccessManager *HTTP = nullptr;
    QSslConfiguration SSL;
    QNetworkCookieJar *CookieManager = nullptr;
    QTimer *TimerSekunda = nullptr;                    // device check, one tick a second
    quint8 Licznik30Sekund = 0;
    QString SerwerAdresIP;
    QString SerwerPort;
    QString Login;
    QString Password;
    QString Token;
    QDateTime CzasWygasnieciaTokenu;
    bool KolejkaJestWTrakciePracy = false;
    quint8 SerwerWatekKolejkaTimeOutKtoryRaz = 0;
    quint8 SerwerWatekKolejkaTimeOutOdpowiedzi = 0;

    // Limits (tests shorten the timers' intervals and these).
    int LimitSekundOdpowiedzi = 10;   // a restart when the seconds waited pass this
    int LimitRestartow = 3;           // restarts of one request before it is given up
    int TikiSprawdzeniaUrzadzen = 30; // ticks of TimerSekunda between device checks
    int CzasNaPolaczenie = 10000;     // ms for connecting and the TLS handshake
    int CzasNaWylogowanie = 5000;     // ms that the log-out waits for its answer

    // Headers sent with every request: name and value, replaced by name.
    QList<QPair<QByteArray, QByteArray>> CustomHeaders;
    void UstawNaglowek(const QByteArray &Nazwa, const QByteArray &Wartosc);

    TStan Stan() const { return Stan_; }

    virtual void ZwolnijDostepDoInterfejsuPoTymZadaniu(int Zadanie);
    virtual void TimeOutTimer();
    virtual void SekundaTimer();
    virtual void HTTPEventOnReceive(qint64 Bajty);
    virtual void HTTPEventOnSend(qint64 Bajty);
    virtual void WyczyscKolejke();
    virtual void DodajDoKolejki(const QString &Opis, const QMetaObject &Watek, const QString &URL,
                                const QString &Zapytanie);
    virtual void DodajDoKolejki(const QString &Opis, const QMetaObject &Watek, const QString &URL,
                                std::shared_ptr<const Json::Value> Zapytanie);
    virtual bool WstawDoKolejki(int Indeks, const QString &Opis, const QMetaObject &Watek, const QString &URL,
                                const QString &Zapytanie);
    virtual void ZatrzymajKolejke();
    virtual void PobierzWszystkieZmienne();
    virtual void PobierzWszystkieZmienneWirtualnychObiektow();
    virtual void PobierzListeUrzadzen();
    virtual void PobierzListeKont();
    virtual void PobierzListeGrup();
    virtual void PobierzOgolne();
    virtual void PobierzObiekty();
    virtual void PobierzPrzypisanieObiektow();
    virtual void PobierzListeUrzadzenIdConfigCheck();
    virtual void PobierzSubGrupyPrzegladarkoweObiektowUzytkownika();
    virtual void PobierzListePlikowGraficznych();
    virtual void PobierzObrazPlikuGrafiki(qint32 Id);
    virtual void PobierzNastawyKartSieciowych();
    virtual bool UsunZKolejki(int Indeks);
    virtual QString WygenerujZapytanie(qint32 Zapytanie, const QString &Parametry);
    virtual std::shared_ptr<const Json::Value> WygenerujZapytanie(qint32 Zapytanie, Json::Value Parametry);
    virtual void TimerEnabled(bool Tryb);
    virtual void PobierzGeolokalizacjeObiektow();
    virtual void PobierzListeWarstw();
    virtual void PobierzSubGrupyObiektow();
    virtual void PobierzPrzypisaniaSubGrupyObiektow();
    // Answer analysers: (the JSON text of the body sent, the answer text). The
    // login's is in ObslugaSciezek.cpp, the others in AnalizatoryOdpowiedzi.cpp.
    virtual void AnalizujZapytanieDBForwarding(const QString &Request, const QString &Response);
    virtual void AnalizujZapytanieAuthorization(const QString &Request, const QString &Response);
    virtual void AnalizujZapytanieZQForwarding(const QString &Request, const QString &Response);
    virtual void AnalizujZapytanieURLStatistic(const QString &Request, const QString &Response);
    virtual void AnalizujZapytanieURLPut(const QString &URL, const QString &Response);
    virtual void AnalizujZapytanieURLgis_delete_layer(const QString &Request, const QString &Response);
    virtual void AnalizujZapytanieURLupdate_server_config(const QString &Request, const QString &Response);
    virtual void AnalizujZapytanieURL_gis_edit_layer(const QString &Request, const QString &Response);
    virtual void AnalizujZapytanieURL_get_device_info(const QString &Request, const QString &Response);
    virtual void AnalizujZapytanieURL_get_waiting_sources(const QString &Request, const QString &Response);
    virtual void AnalizujZapytanieURL_delete_source(const QString &Request, const QString &Response);
    virtual void AnalizujZapytanieURL_edit_source(const QString &Request, const QString &Response);
    virtual void AnalizujZapytanieURL_add_source(const QString &Request, const QString &Response);
    // The answer of a request of the current task was lost: the transport failed
    // after the login, the answer was empty or could not be read, or the request
    // was given up (Powiedz false: the give-up has said so itself). For a task
    // that the user started the wait window closes and the user is told once;
    // background fetches stay silent. In AnalizatoryOdpowiedzi.cpp.
    virtual void OdpowiedzUtracona(const QString &URL, const QString &Request, bool Powiedz = true);
    virtual void PobierzStatystyki();
    virtual void WyczyscCustomHeaders();
    virtual void PobierzDodatkiDoWarstwy(int Index);
    virtual void PobierzDodatkiWszystkichWarstw();

    void UstawPasekPostepu(qint64 Bajty);
    void HTTPEventConnected();
    void HTTPEventDisconnected();

    // The wait window's abort question. While paused the queue takes no step of
    // its own: no request starts, the time-out does not count, and a request that
    // ends is finished only after the pause.
    void WstrzymajKolejke();
    // The question was declined: the queue goes on.
    void WznowKolejke();
    // The abort was confirmed: the running request is cut, the connection dropped,
    // the queue cleared and the pause ended. When a request was running (or ended
    // during the question), the completion step of the current task follows on
    // the next turn of the event loop. During a login the window then also calls
    // ZwolnijKolejkeZapytan.
    void PrzerwijZadanie();
    bool KolejkaWstrzymana() const { return Pauza_; }

    // The answer parser and the file store of downloaded files; the request hands
    // them their data. While the parser runs, its queue hooks reach this queue.
    virtual void PrzeanalizujDane(const QString &Sekcja, const Json::Value &Wyniki);
    // The same for a section whose rows were read while its answer was parsed.
    virtual void PrzeanalizujDane(TWynikiStrumieniowe &Strumien, const Json::Value &Wyniki);
    virtual void ZapiszPobranyPlik(const QString &URL, const QByteArray &Tresc);

    // Runs Dzialanie once no foreground task is pending (no task code, nothing
    // queued, nothing running), the way the device check waits; at once when
    // that holds already. Nothing runs once Kontekst is gone.
    void GdyBezczynna(QObject *Kontekst, std::function<void()> Dzialanie);

    // The URL of a path on this session's server.
    QUrl AdresZapytania(const QString &Sciezka) const;
    // The session's port as a number, or 0 when it is not a valid port.
    int NumerPortu() const;
    // True when the port rule lets requests go out.
    bool WysylanieDozwolone() const;
    // Drops the client's connections.
    void ZerwijPolaczenie();
    // Runs the log-out of ZakonczKomunikacje on this session (cuts the request in
    // flight, posts "logout" and waits for at most CzasNaWylogowanie).
    void Wyloguj();
    bool WylogowanieTrwa() const { return WylogowanieWToku_; }

private:
    friend class TSerwerWatekZapytanieDoBazyDanych;
    friend void ZwolnijKolejkeZapytan();

    // A request to a path of this session with the headers every request carries.
    QNetworkRequest Zadanie(const QString &Sciezka, const QByteArray &TypTresci) const;
    // Stops the timers and cuts the attempt: nothing of this session runs any more.
    void Zatrzymaj();

    void Zaplanuj();
    void Krok();
    void UruchomProbe();
    void PoOdpowiedzi();
    void PoProbie(quint64 NumerProby);
    // The same element once more in a new attempt, when NumerProby still runs.
    void PonowProbe(quint64 NumerProby);
    void Zrezygnuj();
    void ZakonczElement();
    void AnulujProbe();
    void DodajElement(TSerwerElementKolejkiZapytan Element);
    // The element with its body as text or as a tree; a failure is logged.
    void DodajNowyElement(const QString &Opis, const QMetaObject &Watek, const QString &URL, const QString &Tekst,
                          std::shared_ptr<const Json::Value> Tresc);
    void DodajJSON(const QString &Opis, const QString &URL, qint32 Kod, Json::Value Parametry);
    void SprawdzUrzadzenia();
    bool Bezczynna() const;

    TStan Stan_ = TStan::Bezczynna;
    QPointer<TSerwerWatekZapytanieDoBazyDanych> Proba_;
    quint64 NumerProby_ = 0;
    quint64 NumerUruchomionegoElementu_ = 0;
    bool KrokZaplanowany_ = false;
    bool SprawdzenieCzeka_ = false;
    bool Wylogowanie_ = false;
    bool WylogowanieWToku_ = false;
    bool Pauza_ = false;
    bool KoniecPoPauzie_ = false; // a request ended while the queue was paused
    QList<QPair<QPointer<QObject>, std::function<void()>>> CzekajaceNaBezczynnosc_;
    void UruchomCzekajace();
};

// True when a lost answer of a request on path URL is said to the user: the
// current task is one that the user started and the path is no background one.
bool ZadanieUzytkownika(const QString &URL);
// True when the request (path and body text) changes the server: its answer
// counts in the task's record (PrzebiegZadania).
bool ZapytanieZmienia(const QString &URL, const QString &Request);

// The session's queue; empty when none exists.
extern TSerwerWatekKolejkaZapytan *SerwerWatekKolejkaZapytan;
// The attempt that runs at a moment.
extern QPointer<TSerwerWatekZapytanieDoBazyDanych> AktualnyWatekZapytania;

// Log-out and closing: posts "logout" (bounded wait), then stops and clears the
// queue and frees the session. Nothing happens when no session exists.
void ZakonczKomunikacje();

// Frees the session without a log-out (the wait window's abort during a login):
// stops and clears the queue, stops the image server and empties
// SerwerWatekKolejkaZapytan.
void ZwolnijKolejkeZapytan();
