#pragma once
// The stored avatar of the record a dialog edits, shown in its avatar box, and
// the fetch of its thumbnail: asked for at most once per opening, and never in
// the place of a task that is still pending (it waits for the queue instead and
// is dropped when the dialog no longer wants it).

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QTimer;
class TAvatarBox;

class TPobieranieAvatara : public QObject {
public:
    struct TZapytanie {
        int Zadanie;      // the task code of the fetch
        int KodZapytania; // the request code
        QString Opis;     // the queue's text
    };
    // Chciany tells whether the dialog still wants the thumbnail of that id;
    // PoOdpowiedzi shows the dialog's record again once a thumbnail has come.
    TPobieranieAvatara(TAvatarBox *Box, TZapytanie Zapytanie, std::function<bool(qint32)> Chciany,
                       std::function<void()> PoOdpowiedzi, QObject *Rodzic);

    // A new opening: nothing asked for, nothing waiting.
    void Zacznij();
    // The answer of the fetch has come.
    void Nadeszlo();
    // Shows the stored avatar of the record with that id, or asks for its
    // thumbnail; a failure is logged.
    void Pokaz(qint32 Id, const QByteArray &Avatar);
    // Queues the thumbnail; no wait window.
    void Pobierz(qint32 Id);

private:
    TAvatarBox *Box_;
    TZapytanie Zapytanie_;
    std::function<bool(qint32)> Chciany_;
    std::function<void()> PoOdpowiedzi_;
    QTimer *Timer_;
    qint32 Pobrany_ = -1;   // asked for in this opening
    qint32 Czekajacy_ = -1; // waiting for the queue
    bool Trwa_ = false;
};
