/*
 * Opens placeholder tabs in the main window. Each public procedure passes a fixed caption and
 * object name to pokazPustaKarte, which packs them into a TOtwieranaKarta and hands it to
 * OtworzKarte. The page widget is not created here: the description carries a function that makes
 * it when called.
 */
#include "KartyOknaGlownego.h"

#include "Log.h"
#include "SerwerOknoGlowne.h"

#include <QWidget>

namespace {

// An empty page in place of a page form that does not exist yet.
void pokazPustaKarte(const QString &Nazwa, const QString &Forma, bool Samouczek = true)
{
    // Without a main window the request ends in a log entry, and the caller gets no sign of it.
    if (!FormSerwerOknoGlowne) {
        DodajWpisDoLogu(QStringLiteral("ERROR_APP"),
                        QStringLiteral("Nie udało mi się dodać karty %1 - brak okna głównego!").arg(Nazwa));
        return;
    }
    TFormSerwerOknoGlowne::TOtwieranaKarta karta;
    karta.Nazwa = Nazwa;
    // Forma is captured by value because the function may run after this procedure has returned.
    // Each call makes a new widget without a parent, so whoever calls it has to take ownership.
    karta.Forma = [Forma] {
        auto *strona = new QWidget;
        strona->setObjectName(Forma);
        return strona;
    };
    karta.Samouczek = Samouczek;
    FormSerwerOknoGlowne->OtworzKarte(karta);
}

} // namespace

void PokazKarteDostepDoSystemu()
{
    pokazPustaKarte(QStringLiteral("Dostęp do systemu"), QStringLiteral("FormOknoDostepu"));
}

void PokazKarteGrupy()
{
    pokazPustaKarte(QStringLiteral("Grupy"), QStringLiteral("FormSerwerOknoGrupUzytkownikow"));
}

void PokazKartePowiazania()
{
    // The object name does not follow the caption here, so a search for one will not lead to the
    // other.
    pokazPustaKarte(QStringLiteral("Powiązania"), QStringLiteral("FormSerwerOknoObiekty"));
}

void PokazKarteObiektyRzeczywiste()
{
    pokazPustaKarte(QStringLiteral("Obiekty rzeczywiste"), QStringLiteral("FormSerwerObiektyRzeczywiste"));
}

void PokazKarteObiektyWirtualne()
{
    pokazPustaKarte(QStringLiteral("Obiekty wirtualne"), QStringLiteral("FormSerwerObiektyWirtualne"));
}

void PokazKartePliki()
{
    pokazPustaKarte(QStringLiteral("Pliki"), QStringLiteral("FormOknoPliki"));
}

void PokazKarteGrafiki()
{
    pokazPustaKarte(QStringLiteral("Grafiki"), QStringLiteral("FormSerwerPlikiGrafiki"));
}

void PokazKarteGIS()
{
    pokazPustaKarte(QStringLiteral("GIS"), QStringLiteral("FormOknoMapy"));
}

void PokazKarteLokalizacjaObiektow()
{
    pokazPustaKarte(QStringLiteral("Lokalizacja obiektów"), QStringLiteral("FormMapGeolocationObjectsList"));
}

void PokazKarteWarstwy()
{
    pokazPustaKarte(QStringLiteral("Warstwy"), QStringLiteral("FormMapLayersList"));
}

void PokazKarteInterfejsWWW()
{
    pokazPustaKarte(QStringLiteral("Interfejs WWW"), QStringLiteral("FormInterfaceWWW"));
}

// The statistics page does not choose a help card.
void PokazKarteStatystyki()
{
    pokazPustaKarte(QStringLiteral("Statystyki"), QStringLiteral("FormStatystyki"), false);
}
