/*
 * Makes QtKeychain's asynchronous jobs look like blocking calls. Each method prepares a job, and
 * wykonaj starts it and runs a local event loop until the job finishes or the time limit passes.
 * Other events of the thread are handled meanwhile, so a caller can be re-entered while it waits.
 */
#include "SchowekSekretow.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <memory>

namespace {

struct TWynikZadania {
    bool Zakonczone = false;
    QKeychain::Error Blad = QKeychain::OtherError;
    QByteArray Dane;
};

// Starts the job and waits for it, at most Ms. The job frees itself; a late
// answer lands in the shared result and is dropped with it.
std::shared_ptr<TWynikZadania> wykonaj(QKeychain::Job *Zadanie, int Ms)
{
    auto wynik = std::make_shared<TWynikZadania>();
    QEventLoop petla;
    // With petla as the context object, its destruction on return cuts the connection, so a late
    // answer cannot call quit() on a dead loop.
    QObject::connect(Zadanie, &QKeychain::Job::finished, &petla, [wynik, &petla](QKeychain::Job *z) {
        wynik->Zakonczone = true;
        wynik->Blad = z->error();
        if (auto *odczyt = qobject_cast<QKeychain::ReadPasswordJob *>(z))
            wynik->Dane = odczyt->binaryData();
        petla.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &petla, &QEventLoop::quit);
    Zadanie->setAutoDelete(true);
    Zadanie->start();
    // A job may finish inside start(). A quit() sent before exec() has no effect, so entering the
    // loop then would wait out the whole limit.
    if (!wynik->Zakonczone) {
        limit.start(Ms);
        petla.exec();
    }
    return wynik;
}

} // namespace

TSchowekSekretowPulpitu::TSchowekSekretowPulpitu(QString Usluga) : Usluga_(std::move(Usluga)) {}

ISchowekSekretow::TWynik TSchowekSekretowPulpitu::Odczytaj(const QString &Klucz, QByteArray &Wartosc)
{
    auto *z = new QKeychain::ReadPasswordJob(Usluga_);
    z->setKey(Klucz);
    const auto w = wykonaj(z, CzasOczekiwania);
    if (!w->Zakonczone)
        return TWynik::Niedostepny;
    switch (w->Blad) {
    case QKeychain::NoError:
        Wartosc = w->Dane;
        return TWynik::Jest;
    case QKeychain::EntryNotFound:
        return TWynik::Brak;
    default:
        return TWynik::Niedostepny;
    }
}

bool TSchowekSekretowPulpitu::Zapisz(const QString &Klucz, const QByteArray &Wartosc)
{
    auto *z = new QKeychain::WritePasswordJob(Usluga_);
    z->setKey(Klucz);
    z->setBinaryData(Wartosc);
    const auto w = wykonaj(z, CzasOczekiwania);
    return w->Zakonczone && w->Blad == QKeychain::NoError;
}
