/*
 * Passes a stored avatar to the box and, when the box answers Pobierz, queues a request for the
 * thumbnail. AktualneZadanie is shared with other tasks, so a request that finds another task
 * there waits on a 100 ms timer. Nadeszlo ends the fetch and has the owner show its record again.
 */
#include "PobieranieAvatara.h"

#include "AvatarBox.h"
#include "Communication.h"
#include "KodyZapytan.h"
#include "Log.h"
#include "StanProgramu.h"
#include "StronaKont.h"

#include <QTimer>

TPobieranieAvatara::TPobieranieAvatara(TAvatarBox *Box, TZapytanie Zapytanie, std::function<bool(qint32)> Chciany,
                                       std::function<void()> PoOdpowiedzi, QObject *Rodzic)
    : QObject(Rodzic), Box_(Box), Zapytanie_(std::move(Zapytanie)), Chciany_(std::move(Chciany)),
      PoOdpowiedzi_(std::move(PoOdpowiedzi)), Timer_(new QTimer(this))
{
    Timer_->setSingleShot(true);
    Timer_->setInterval(100);
    connect(Timer_, &QTimer::timeout, this, [this] {
        // Pobierz may find the queue busy again and restart the timer; an id no longer wanted ends
        // the waiting.
        if (Chciany_(Czekajacy_))
            Pobierz(Czekajacy_);
    });
}

void TPobieranieAvatara::Zacznij()
{
    Pobrany_ = -1;
    Czekajacy_ = -1;
    Timer_->stop();
}

void TPobieranieAvatara::Nadeszlo()
{
    // Cleared before the callback, because a Pokaz called from it would otherwise take the fetch
    // as still running and leave the spinner on.
    Trwa_ = false;
    PoOdpowiedzi_();
}

void TPobieranieAvatara::Pokaz(qint32 Id, const QByteArray &Avatar)
{
    try {
        // A thumbnail asked for once in this opening and still not held is not asked again.
        if (Avatar.isEmpty() && (Pobrany_ == Id || Trwa_)) {
            // During a fetch the spinner stays.
            if (!Trwa_)
                Box_->PokazZastepczy();
            return;
        }
        if (Box_->PokazZapisany(Avatar) == TAvatarBox::TZapisany::Pobierz)
            Pobierz(Id);
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Bład w wyświetlaniu obrazka wczytanego z bazy danych!"));
    }
}

void TPobieranieAvatara::Pobierz(qint32 Id)
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka) {
        Box_->PokazZastepczy();
        return;
    }
    if (AktualneZadanie != TKodZadania::Brak && AktualneZadanie != Zapytanie_.Zadanie) {
        Czekajacy_ = Id;
        Timer_->start();
        return;
    }
    Czekajacy_ = -1;
    Pobrany_ = Id;
    Trwa_ = true;
    AktualneZadanie = Zapytanie_.Zadanie;
    Json::Array argv;
    argv.push_back(Id);
    WyslijDoBazy(kolejka, Zapytanie_.Opis, Zapytanie_.KodZapytania, Json::Value(std::move(argv)));
}
