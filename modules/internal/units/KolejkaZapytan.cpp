// The queue of requests: its array, its state machine (one attempt at a time,
// restarts, the give-up, the pause of the abort question), the device check and
// the end of a session.

#include "Communication.h"
#include "KodyZapytan.h"
#include "PomocnikiKolejki.h"

#include "Log.h"
#include "MessageBoxService.h"
#include "SerwerZaufanie.h"
#include "StanProgramu.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkRequest>
#include <QTimer>

using namespace PomocnikiKolejki;

TInterfejsSerwera InterfejsSerwera;
QVector<TSerwerElementKolejkiZapytan> SerwerTablicaKojekaZapytan;
TSerwerWatekKolejkaZapytan *SerwerWatekKolejkaZapytan = nullptr;
QPointer<TSerwerWatekZapytanieDoBazyDanych> AktualnyWatekZapytania;

namespace {

// Counted up before use, so the first element gets 1 and 0 can mean that no element is running.
quint64 g_numerElementu = 0;

// The completion step of a task, once the queue has run empty.
void zwolnijInterfejs(int Zadanie)
{
    // The task ends only when nothing is queued any more; with elements left, only the call after
    // this block is made.
    if (SerwerTablicaKojekaZapytan.isEmpty()) {
        try {
            wywolaj(InterfejsSerwera.ZakonczZadanie, Zadanie);
            // The login's wait window closes whatever the login's result.
            if (Zadanie == TKodZadania::Logowanie)
                wywolaj(InterfejsSerwera.UkryjOknoCzekania);
        } catch (...) {
            DodajBladDoLogu(QStringLiteral("Nie udało mi się zwolnić interfejsu po wykonaniu zadania!"));
        }
    }
    wywolaj(InterfejsSerwera.PrzeniesAktywneOknoNaWierzch);
}

} // namespace

// ---------------------------------------------------------------------------
// The queue.

TSerwerWatekKolejkaZapytan::TSerwerWatekKolejkaZapytan(QObject *parent)
    : QObject(parent)
{
    try {
        TimerKonfiguratorSerweraTimeOut = new QTimer(this);
        TimerKonfiguratorSerweraTimeOut->setInterval(1000);
        connect(TimerKonfiguratorSerweraTimeOut, &QTimer::timeout, this, [this] { TimeOutTimer(); });

        HTTP = new QNetworkAccessManager(this);
        // Redirects are followed only within the same scheme, host and port.
        HTTP->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        CookieManager = new QNetworkCookieJar(HTTP);
        HTTP->setCookieJar(CookieManager);
        SSL = SerwerZaufanie::KonfiguracjaTLS();

        TimerSekunda = new QTimer(this);
        TimerSekunda->setInterval(1000);
        connect(TimerSekunda, &QTimer::timeout, this, [this] { SekundaTimer(); });

        // A taken port is logged by the server and leaves the session without layer images.
        HTTPServer.Uruchom();
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udalo sie uruchomic watku kolejki Zapytan Do Serwera!"));
    }
}

TSerwerWatekKolejkaZapytan::~TSerwerWatekKolejkaZapytan()
{
    // Zatrzymaj() uses both timers without a check, and a constructor that failed early may have
    // left one unset.
    if (TimerKonfiguratorSerweraTimeOut && TimerSekunda)
        Zatrzymaj();
    HTTPServer.Zatrzymaj();
    Password.fill(QLatin1Char(' '));
    Token.fill(QLatin1Char(' '));
    // The global pointer may already be empty or hold another queue; only this one's own entry is
    // cleared.
    if (SerwerWatekKolejkaZapytan == this)
        SerwerWatekKolejkaZapytan = nullptr;
}

void TSerwerWatekKolejkaZapytan::Zatrzymaj()
{
    // Blocks Krok() and makes Bezczynna() false, so a step already scheduled ends without starting
    // anything. The array is left as it is; ZwolnijKolejkeZapytan() clears it.
    Wylogowanie_ = true;
    KolejkaJestWTrakciePracy = false;
    Pauza_ = false;
    KoniecPoPauzie_ = false;
    TimerKonfiguratorSerweraTimeOut->stop();
    TimerSekunda->stop();
    AnulujProbe();
    Stan_ = TStan::Bezczynna;
}

void TSerwerWatekKolejkaZapytan::TimerEnabled(bool Tryb)
{
    if (Tryb)
        TimerKonfiguratorSerweraTimeOut->start();
    else
        TimerKonfiguratorSerweraTimeOut->stop();
}

// --- the queue array

void TSerwerWatekKolejkaZapytan::DodajElement(TSerwerElementKolejkiZapytan Element)
{
    // The number identifies the element for its whole stay in the queue, whatever index later
    // insertions give it.
    Element.Numer = ++g_numerElementu;
    SerwerTablicaKojekaZapytan.append(std::move(Element));
    wywolaj(InterfejsSerwera.PodniesMaksimumPaskaPostepu, 1, qint64(10000));
    Zaplanuj();
}

void TSerwerWatekKolejkaZapytan::DodajNowyElement(const QString &Opis, const QMetaObject &Watek, const QString &URL,
                                                  const QString &Tekst, std::shared_ptr<const Json::Value> Tresc)
{
    try {
        TSerwerElementKolejkiZapytan e;
        e.Opis = Opis;
        // Only the address is kept, so the meta-object must outlive the element; a class's
        // staticMetaObject does.
        e.Klasa = &Watek;
        e.ZapytanieStr = Tekst;
        e.ZapytanieJSON = std::move(Tresc);
        e.URL = URL;
        DodajElement(std::move(e));
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się dodać \"%1\" do kolejki!")
                                       .arg(QLatin1String(Watek.className())));
    }
}

void TSerwerWatekKolejkaZapytan::DodajDoKolejki(const QString &Opis, const QMetaObject &Watek, const QString &URL,
                                                const QString &Zapytanie)
{
    DodajNowyElement(Opis, Watek, URL, Zapytanie, nullptr);
}

void TSerwerWatekKolejkaZapytan::DodajDoKolejki(const QString &Opis, const QMetaObject &Watek, const QString &URL,
                                                std::shared_ptr<const Json::Value> Zapytanie)
{
    DodajNowyElement(Opis, Watek, URL, QString(), std::move(Zapytanie));
}

bool TSerwerWatekKolejkaZapytan::WstawDoKolejki(int Indeks, const QString &Opis, const QMetaObject &Watek,
                                                const QString &URL, const QString &Zapytanie)
{
    const int dlugosc = int(SerwerTablicaKojekaZapytan.size());
    // Insertion needs a queue that already holds something, and Indeks equal to the length
    // appends: with 3 elements, 0 to 3 are accepted and 4 is refused.
    if (dlugosc == 0 || Indeks < 0 || Indeks > dlugosc)
        return false;
    try {
        TSerwerElementKolejkiZapytan e;
        e.Opis = Opis;
        e.Klasa = &Watek;
        e.ZapytanieStr = Zapytanie;
        e.URL = URL;
        e.Numer = ++g_numerElementu;
        SerwerTablicaKojekaZapytan.insert(Indeks, std::move(e));
        wywolaj(InterfejsSerwera.PodniesMaksimumPaskaPostepu, 1, qint64(10000));
        DodajWpisDoLogu(QString(), (Indeks < dlugosc ? QStringLiteral("WSTAWIŁEM: ") : QStringLiteral("WSTADOD: "))
                                       + Json::maskedText(Zapytanie) + QStringLiteral(", I: ")
                                       + QString::number(dlugosc) + QStringLiteral(" - ") + Opis);
        Zaplanuj();
        return true;
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wstawić zapytania do kolejki!"));
        return false;
    }
}

bool TSerwerWatekKolejkaZapytan::UsunZKolejki(int Indeks)
{
    if (SerwerTablicaKojekaZapytan.isEmpty())
        return false;
    if (Indeks < 0 || Indeks >= SerwerTablicaKojekaZapytan.size()) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się usunąć wątku z kolejki SerwerTablicaKojekaZapytan!"));
        return false;
    }
    SerwerTablicaKojekaZapytan.removeAt(Indeks);
    return true;
}

void TSerwerWatekKolejkaZapytan::WyczyscKolejke()
{
    try {
        SerwerTablicaKojekaZapytan.clear();
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wyczyścić SerwerTablicaKojekaZapytan!"));
    }
}

// Only new steps are blocked. An attempt under way goes on, and its element is still removed by
// ZakonczElement().
void TSerwerWatekKolejkaZapytan::ZatrzymajKolejke() { KolejkaJestWTrakciePracy = false; }

// --- the state machine

void TSerwerWatekKolejkaZapytan::Zaplanuj()
{
    // Several calls before the event loop runs give one step. The step is queued, so the caller
    // finishes its own changes first and Krok() does not nest in it.
    if (KrokZaplanowany_)
        return;
    KrokZaplanowany_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the step so that Krok(), or what it calls, can schedule the next one.
            KrokZaplanowany_ = false;
            try {
                Krok();
            } catch (...) {
                // The queue stops for good; what is queued waits for the next login.
                DodajBladDoLogu(QStringLiteral("Wywaliłem się podczas pracy kolejki!"));
                KolejkaJestWTrakciePracy = false;
            }
        },
        Qt::QueuedConnection);
}

// Stricter than Stan_ alone: a task whose code is still set keeps the queue busy even when the
// array is empty.
bool TSerwerWatekKolejkaZapytan::Bezczynna() const
{
    return Stan_ == TStan::Bezczynna && SerwerTablicaKojekaZapytan.isEmpty() && AktualneZadanie == TKodZadania::Brak
        && KolejkaJestWTrakciePracy && !Wylogowanie_;
}

void TSerwerWatekKolejkaZapytan::Krok()
{
    if (!KolejkaJestWTrakciePracy || Wylogowanie_ || Pauza_ || Stan_ != TStan::Bezczynna)
        return;
    if (SerwerTablicaKojekaZapytan.isEmpty()) {
        UruchomCzekajace();
        if (SprawdzenieCzeka_ && TimerSekunda->isActive())
            SprawdzUrzadzenia();
        return;
    }
    const TSerwerElementKolejkiZapytan &glowa = SerwerTablicaKojekaZapytan.first();
    if (glowa.Klasa != &TSerwerWatekZapytanieDoBazyDanych::staticMetaObject)
        return;
    // Copied because the callbacks below may change the array and leave glowa dangling; they may
    // also destroy the queue, which ja detects.
    const QString opis = glowa.Opis;
    QPointer<TSerwerWatekKolejkaZapytan> ja(this);
    // The step is taken; nothing else may start while the texts are set.
    Stan_ = TStan::ProbaTrwa;
    wywolaj(InterfejsSerwera.EdytujNapis, opis);
    if (ja)
        wywolaj(InterfejsSerwera.ZmienNapisStatus, QString::number(SerwerWatekKolejkaTimeOutKtoryRaz + 1));
    if (!ja)
        return;
    // The callbacks may have cleared the array or stopped the queue. Without the reset of Stan_ no
    // later step would get past the first test.
    if (SerwerTablicaKojekaZapytan.isEmpty() || !KolejkaJestWTrakciePracy) {
        Stan_ = TStan::Bezczynna;
        return;
    }
    SerwerWatekKolejkaTimeOutOdpowiedzi = 0;
    SerwerWatekKolejkaTimeOutKtoryRaz = 0;
    TimerKonfiguratorSerweraTimeOut->start();
    UruchomProbe();
}

// Starts one attempt for the first element, which must exist. Krok() calls it for a new element,
// TimeOutTimer() and PonowProbe() for restarts. NumerProby_ grows with each attempt, so a signal
// of an abandoned one can be told from the current one's.
void TSerwerWatekKolejkaZapytan::UruchomProbe()
{
    const TSerwerElementKolejkiZapytan glowa = SerwerTablicaKojekaZapytan.first();
    NumerUruchomionegoElementu_ = glowa.Numer;
    auto *p = new TSerwerWatekZapytanieDoBazyDanych(this, ++NumerProby_, glowa);
    connect(p, &TSerwerWatekZapytanieDoBazyDanych::OdpowiedzOdebrana, this, [this, p] {
        if (p == Proba_)
            Stan_ = TStan::Analiza;
    });
    connect(p, &TSerwerWatekZapytanieDoBazyDanych::Zakonczony, this, &TSerwerWatekKolejkaZapytan::PoProbie);
    Proba_ = p;
    AktualnyWatekZapytania = p;
    Stan_ = TStan::ProbaTrwa;
    // Started last: a signal sent from inside Execute() then finds Proba_ and Stan_ already set.
    p->Execute();
}

void TSerwerWatekKolejkaZapytan::AnulujProbe()
{
    // deleteLater() leaves the attempt alive until control is back in the event loop, in case the
    // call comes from its own code. Once Proba_ is null, PoProbie() ignores what the attempt still
    // signals.
    if (Proba_) {
        Proba_->Anuluj();
        Proba_->deleteLater();
    }
    Proba_ = nullptr;
    AktualnyWatekZapytania = nullptr;
}

void TSerwerWatekKolejkaZapytan::TimeOutTimer()
{
    // Seconds count only while an answer is awaited; the analysis of a received answer and a pause
    // are not timed.
    if (Stan_ != TStan::ProbaTrwa || !Proba_ || Pauza_)
        return;
    if (SerwerWatekKolejkaTimeOutOdpowiedzi < 255)
        ++SerwerWatekKolejkaTimeOutOdpowiedzi;
    if (SerwerWatekKolejkaTimeOutKtoryRaz >= LimitRestartow) {
        Zrezygnuj();
        return;
    }
    // The comparison is strict: a limit of 30, for example, would restart at tick 31.
    if (SerwerWatekKolejkaTimeOutOdpowiedzi > LimitSekundOdpowiedzi && !SerwerTablicaKojekaZapytan.isEmpty()) {
        SerwerWatekKolejkaTimeOutOdpowiedzi = 0;
        ++SerwerWatekKolejkaTimeOutKtoryRaz;
        AnulujProbe();
        ZerwijPolaczenie();
        UruchomProbe();
        if (SerwerWatekKolejkaTimeOutKtoryRaz >= LimitRestartow) {
            // The give-up follows at the next look, right after the last restart.
            const quint64 numer = NumerProby_;
            // The number is compared because another attempt may have replaced this one before the
            // event loop gets here.
            QTimer::singleShot(0, this, [this, numer] {
                if (Stan_ == TStan::ProbaTrwa && Proba_ && NumerProby_ == numer && !Pauza_)
                    Zrezygnuj();
            });
        }
    }
}

// Repeats the current attempt without raising SerwerWatekKolejkaTimeOutKtoryRaz, so the repeat
// does not use up a restart. The call is ignored when the number is no longer current or the
// answer has already arrived.
void TSerwerWatekKolejkaZapytan::PonowProbe(quint64 NumerProby)
{
    if (Stan_ != TStan::ProbaTrwa || !Proba_ || Proba_->NumerProby() != NumerProby)
        return;
    SerwerWatekKolejkaTimeOutOdpowiedzi = 0;
    AnulujProbe();
    ZerwijPolaczenie();
    UruchomProbe();
}

// Gives up the running element: drops the attempt, tells the user, passes on the lost request,
// then lets ZakonczElement() remove the element and go on to the next one.
void TSerwerWatekKolejkaZapytan::Zrezygnuj()
{
    SerwerWatekKolejkaTimeOutOdpowiedzi = 0;
    SerwerWatekKolejkaTimeOutKtoryRaz = 0;
    TimerKonfiguratorSerweraTimeOut->stop();
    QString url, cialo;
    if (Proba_) {
        url = Proba_->URL;
        cialo = Proba_->CialoZapytania();
    }
    AnulujProbe();
    // Events may be handled while the message is open; in this state neither Krok() nor
    // TimeOutTimer() acts on them.
    Stan_ = TStan::Wstrzymana;
    QPointer<TSerwerWatekKolejkaZapytan> ja(this);
    Komunikat(kBlad, QStringLiteral("Aplikacja nie może wykonać tego zadania! Proszę spróbować ponownie."),
              MB_ICONERROR | MB_OK | MB_TOPMOST);
    if (!ja)
        return;
    if (!url.isEmpty())
        OdpowiedzUtracona(url, cialo, false);
    if (!ja)
        return;
    ZakonczElement();
}

void TSerwerWatekKolejkaZapytan::PoProbie(quint64 NumerProby)
{
    // An attempt that was cancelled or replaced no longer matches and must not remove the element
    // that is running now.
    if (!Proba_ || Proba_->NumerProby() != NumerProby)
        return;
    if (Pauza_) {
        // The request has ended; the queue finishes it once the question is answered.
        Proba_ = nullptr;
        AktualnyWatekZapytania = nullptr;
        // Stan_ may be Analiza by now. ProbaTrwa with a null Proba_ marks a finished attempt on
        // hold: WznowKolejke() tests for this pair, and PrzerwijZadanie() treats it as still
        // running.
        Stan_ = TStan::ProbaTrwa;
        KoniecPoPauzie_ = true;
        return;
    }
    ZakonczElement();
}

// Common end of an element that finished or was given up. It also works after the array was
// cleared: the search then finds nothing and the task is ended as usual.
void TSerwerWatekKolejkaZapytan::ZakonczElement()
{
    TimerKonfiguratorSerweraTimeOut->stop();
    SerwerWatekKolejkaTimeOutOdpowiedzi = 0;
    SerwerWatekKolejkaTimeOutKtoryRaz = 0;
    Proba_ = nullptr;
    AktualnyWatekZapytania = nullptr;
    // The element that ran leaves the queue once, wherever it stands now.
    for (int i = 0; i < SerwerTablicaKojekaZapytan.size(); ++i)
        if (SerwerTablicaKojekaZapytan.at(i).Numer == NumerUruchomionegoElementu_) {
            // If element 7 runs at index 0 and another is inserted at 0, number 7 is found at
            // index 1 and removed there.
            UsunZKolejki(i);
            break;
        }
    NumerUruchomionegoElementu_ = 0;
    if (SerwerTablicaKojekaZapytan.isEmpty()) {
        // The completion callbacks may queue new elements; this state keeps Krok() from starting
        // them until the old task has ended.
        Stan_ = TStan::Zakonczenie;
        QPointer<TSerwerWatekKolejkaZapytan> ja(this);
        ZwolnijDostepDoInterfejsuPoTymZadaniu(AktualneZadanie);
        if (!ja)
            return;
    }
    Stan_ = TStan::Bezczynna;
    Zaplanuj();
}

// The work lies in a free function so that PrzerwijZadanie() can end a task even after the queue
// object is gone.
void TSerwerWatekKolejkaZapytan::ZwolnijDostepDoInterfejsuPoTymZadaniu(int Zadanie) { zwolnijInterfejs(Zadanie); }

// Sets only the flag: a running attempt continues, its seconds are not counted and its end is held
// back by PoProbie().
void TSerwerWatekKolejkaZapytan::WstrzymajKolejke() { Pauza_ = true; }

void TSerwerWatekKolejkaZapytan::WznowKolejke()
{
    if (!Pauza_)
        return;
    Pauza_ = false;
    if (KoniecPoPauzie_) {
        KoniecPoPauzie_ = false;
        // Not from inside the wait window's own close.
        QTimer::singleShot(0, this, [this] {
            // PrzerwijZadanie() may have run in between. It sets Stan_ to Bezczynna, and the
            // element must not be finished a second time.
            if (Stan_ == TStan::ProbaTrwa && !Proba_)
                ZakonczElement();
        });
        return;
    }
    Zaplanuj();
}

void TSerwerWatekKolejkaZapytan::PrzerwijZadanie()
{
    // Read before the cleanup, which resets Stan_. Only an awaited answer is dropped here; one in
    // analysis goes on to ZakonczElement(), which then ends the task on the emptied array.
    const bool trwala = Stan_ == TStan::ProbaTrwa;
    Pauza_ = false;
    KoniecPoPauzie_ = false;
    if (trwala)
        AnulujProbe();
    ZerwijPolaczenie();
    WyczyscKolejke();
    if (!trwala)
        return;
    TimerKonfiguratorSerweraTimeOut->stop();
    SerwerWatekKolejkaTimeOutOdpowiedzi = 0;
    SerwerWatekKolejkaTimeOutKtoryRaz = 0;
    NumerUruchomionegoElementu_ = 0;
    Stan_ = TStan::Bezczynna;
    // The stopped request still ends its task; the session may be gone by then.
    QPointer<TSerwerWatekKolejkaZapytan> ja(this);
    // The application is the context, so the call runs even if the queue is destroyed first.
    // AktualneZadanie is read when the call runs, not when it is scheduled.
    QTimer::singleShot(0, QCoreApplication::instance(), [ja] {
        if (ja)
            ja->ZwolnijDostepDoInterfejsuPoTymZadaniu(AktualneZadanie);
        else
            zwolnijInterfejs(AktualneZadanie);
    });
}

// Runs Dzialanie before returning if the queue is idle and no earlier action holds it up;
// otherwise it waits for a later step or second tick. An action whose Kontekst is null or
// destroyed when its turn comes is dropped.
void TSerwerWatekKolejkaZapytan::GdyBezczynna(QObject *Kontekst, std::function<void()> Dzialanie)
{
    if (!Dzialanie)
        return;
    CzekajaceNaBezczynnosc_.append({QPointer<QObject>(Kontekst), std::move(Dzialanie)});
    UruchomCzekajace();
}

void TSerwerWatekKolejkaZapytan::UruchomCzekajace()
{
    QPointer<TSerwerWatekKolejkaZapytan> ja(this);
    // Idleness is tested again before each action, because the one before may have started a task
    // or destroyed the queue. takeFirst() removes the action before it runs, so a nested call
    // cannot run it twice.
    while (ja && !CzekajaceNaBezczynnosc_.isEmpty() && Bezczynna()) {
        auto [kontekst, dzialanie] = CzekajaceNaBezczynnosc_.takeFirst();
        if (kontekst)
            dzialanie();
    }
}

// --- device check

void TSerwerWatekKolejkaZapytan::SekundaTimer()
{
    UruchomCzekajace();
    // Stops at 255 instead of wrapping to 0, which would restart the wait while a check is
    // overdue.
    if (Licznik30Sekund < 255)
        ++Licznik30Sekund;
    if (Licznik30Sekund < TikiSprawdzeniaUrzadzen)
        return;
    SprawdzUrzadzenia();
}

void TSerwerWatekKolejkaZapytan::SprawdzUrzadzenia()
{
    // A pending task keeps its code: the check waits until the queue is idle.
    if (!Bezczynna()) {
        // Krok() sees this flag once the array is empty and tries the check again.
        SprawdzenieCzeka_ = true;
        return;
    }
    SprawdzenieCzeka_ = false;
    // Reset before the question, so after a refusal a whole period passes before the next one.
    Licznik30Sekund = 0;
    if (zapytaj(InterfejsSerwera.NiezapisaneZmianyWGrupach)) {
        QPointer<TSerwerWatekKolejkaZapytan> ja(this);
        const bool dalej = Komunikat(QStringLiteral("Uwaga!"),
                                     QStringLiteral("Po tej operacji dotychczasowe zmiany dotyczące przypisania "
                                                    "obiektów zostaną utracone. Czy mimo to chcesz kontynuować?"),
                                     MB_OKCANCEL | MB_ICONQUESTION);
        if (!ja || !dalej)
            return;
        // A task may have started while the question was open. The counter is put at the
        // threshold, so the next tick tries again; qBound() keeps it within quint8.
        if (!Bezczynna()) {
            SprawdzenieCzeka_ = true;
            Licznik30Sekund = quint8(qBound(0, TikiSprawdzeniaUrzadzen, 255));
            return;
        }
    }
    // Set before the request is made: it makes Bezczynna() false, and ZakonczElement() passes it
    // on when the task ends.
    AktualneZadanie = TKodZadania::SprawdzenieUrzadzen;
    PobierzListeUrzadzenIdConfigCheck();
}

// --- end of a session

void ZwolnijKolejkeZapytan()
{
    TSerwerWatekKolejkaZapytan *k = SerwerWatekKolejkaZapytan;
    if (!k)
        return;
    // Cleared first, so code called during the shutdown finds no queue. deleteLater() lets a
    // caller that is itself a method of the queue return before the object goes.
    SerwerWatekKolejkaZapytan = nullptr;
    k->HTTPServer.Zatrzymaj();
    k->Zatrzymaj();
    k->WyczyscKolejke();
    k->deleteLater();
}

void ZakonczKomunikacje()
{
    TSerwerWatekKolejkaZapytan *k = SerwerWatekKolejkaZapytan;
    if (!k || k->WylogowanieTrwa())
        return;
    QPointer<TSerwerWatekKolejkaZapytan> ja(k);
    k->Wyloguj();
    // Wyloguj() may have destroyed this queue or released it already; only a queue that is still
    // the current one is released here.
    if (ja && SerwerWatekKolejkaZapytan == k)
        ZwolnijKolejkeZapytan();
}
