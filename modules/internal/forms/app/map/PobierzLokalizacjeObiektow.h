#pragma once
// The automatic location search of the map editor: one structured geocoding
// query per object without a position (its name as the street, the server's
// city and country), one after another, behind the progress window.

#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class TFormOknoEdycjaMapy;

class TPobierzLokalizacjeObiektow : public QObject {
    Q_OBJECT
public:
    explicit TPobierzLokalizacjeObiektow(TFormOknoEdycjaMapy *Edytor);
    ~TPobierzLokalizacjeObiektow() override;

    // Starts the search over the editor; the object frees itself at its end.
    // Null while another search has not ended yet (also after it was told to
    // stop): one search at a time.
    static TPobierzLokalizacjeObiektow *Uruchom(TFormOknoEdycjaMapy *Edytor);
    // The search that has not ended yet, or null.
    static TPobierzLokalizacjeObiektow *Trwajace() { return Trwajace_; }

    int I = 0;          // current object position
    int Ile = 0;        // objects still unlocated at the end
    int IleListuje = 0; // names listed in the failure message
    QString Komunikat;

    // While paused (the abort question is open) no next object is begun.
    void Wstrzymaj(bool Tak);
    // Stops before the next object; the positions found so far stay, the
    // answer under way is dropped and the ending step follows at once.
    void Zatrzymaj();

    // The failure message for the objects still unlocated.
    static QString TekstKomunikatu();

private:
    void Nastepny();
    void PoOdpowiedzi(bool Blad, const QByteArray &Odpowiedz);
    void Zakoncz();

    QPointer<TFormOknoEdycjaMapy> Edytor_;
    QNetworkAccessManager *Klient_;
    bool Wstrzymany_ = false;
    bool Zatrzymany_ = false;
    bool CzekaNaWznowienie_ = false;
    bool Zakonczony_ = false;
    static inline QPointer<TPobierzLokalizacjeObiektow> Trwajace_;
};
