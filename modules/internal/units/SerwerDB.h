/*
 * Plain value records and one class, TDB, which keeps them by value in public tables. Records
 * refer to each other through integer ids, while the operations that change an existing row take
 * its position, so a caller looks the row up first and passes its index. Accounts, groups and
 * objects carry nested lists, which disappear with the row that owns them. Rows can also be edited
 * directly through the public tables, and such code has to keep counters and lists in step itself.
 */
#pragma once
// The in-memory model of the connected server's configuration: the records,
// the tables of TDB and its operations. One global instance, DB.

#include "Json.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// A colour laid out as 0x00BBGGRR.
struct TColor {
    quint32 Value = 0;
    constexpr TColor() = default;
    // Explicit, so a bare integer can't silently become a colour. A number in 0xRRGGBB order
    // passed here would have red and blue exchanged.
    constexpr explicit TColor(quint32 v) : Value(v) {}
    // Red goes to the low byte: fromRgb(255, 128, 0) gives 255 + 128 * 256 = 33023, which is
    // 0x000080FF.
    static constexpr TColor fromRgb(quint8 r, quint8 g, quint8 b) { return TColor(quint32(r) | (quint32(g) << 8) | (quint32(b) << 16)); }
    constexpr quint8 red() const { return Value & 0xFF; }
    constexpr quint8 green() const { return (Value >> 8) & 0xFF; }
    constexpr quint8 blue() const { return (Value >> 16) & 0xFF; }
    // Compares all 32 bits, including the top byte that red(), green() and blue() leave out:
    // TColor(0x01000000) differs from TColor(0) although both read as 0, 0, 0.
    friend constexpr bool operator==(TColor a, TColor b) { return a.Value == b.Value; }
};

// A device with its main address and port and an alternative pair side by side; the record itself
// does not choose between them. Dates are kept as text, so comparing two of them compares
// characters, not moments in time.
struct TDev {
    QString State;
    qint32 IsMaster = 0;
    qint32 IdDevice = 0;
    QString Typ;
    qint32 IdConfig = 0;
    QString NazwaWyswietlana;
    QString AdresMAC;
    QString AdresIP;
    qint32 Port = 0;
    QString AlternatywnyAdresIP;
    qint32 AlternatywnyPort = 0;
    QString TrybPracyWyboruAdresuIP;
    QString OstatniaModyfikacja;
    qint32 Interwal = 0;
    QString NumerSeryjny;
    QString DataDodania;
    qint32 Aktywnosc = 0;
    QString QR;
    QString Opis;
    QString DataOstatniejKonfiguracji;
    QString MasterUserPasswordMD5;
};

// The same record serves both TUser and TGroup. It has no field for its owner: the list that holds
// it tells whose assignment it is.
struct TAssignedObjects {
    qint32 ID = 0;
    qint32 IdDevice = 0;
    qint32 IdObject = 0;
    qint32 IdGroupBrowser = 0;
    QString DisplayName;
    // A new record has position 0, 0, which can't be told apart from a real point at those
    // coordinates.
    double geoX = 0;
    double geoY = 0;
    quint8 IsVirtual = 0;
};

struct TBrowserGroups {
    qint32 IdGroup = 0;
    qint32 IdUser = 0;
    QString DisplayName;
    // Text here, unlike the TColor in TSubGrupa and TLayer, so moving a colour between them needs
    // a conversion.
    QString Color;
};

struct TUser {
    qint32 IdUser = 0;
    QString NazwaWyswietlana;
    QString Login;
    QString AdresEmail;
    QString Opis;
    QString Biuro;
    QString Telefon;
    QString Tytul;
    qint32 IdUserGroup = 0;
    // A new record holds an empty array, whereas the avatar setters of TDB turn an empty text into
    // the word "empty"; a test for a missing picture has to accept both.
    QByteArray Avatar;
    QVector<TAssignedObjects> AssignedObjects;
    QVector<TBrowserGroups> BrowserGroups;
};

struct TGroup {
    qint32 ID = 0;
    QString Nazwa;
    QString Descripion;
    qint32 AccessLevel = 0;
    // A number of its own, not derived from AssignedObjects.size(). Code that edits the list
    // directly has to update it separately; the same goes for AmmountUsers and AssignedUsers.
    qint32 AmmountObjects = 0;
    QByteArray Avatar;
    QVector<TAssignedObjects> AssignedObjects;
    // Whole account records held by value, so a change made in SerwerTablicaKont does not reach
    // them. DodajUzytkownikaDoGrupyUzytkownikow receives just the ids and a display name, not the
    // e-mail, avatar or other details.
    QVector<TUser> AssignedUsers;
    qint32 AmmountUsers = 0;
};

struct TVariable {
    qint32 ID = 0;
    qint32 IdDevice = 0;
    qint32 IdObject = 0;
    qint32 NoObject = 0;
    qint32 IdConfig = 0;
    qint32 Noumber = 0;
    QString DisplayName;
    QString UnitName;
    quint8 IsActive = 0;
    // The value is text while Min and Max are doubles, so a range check must convert it first and
    // handle text that is not a number.
    QString Value;
    qint32 HistoryIndex = 0;
    qint32 IdVariable = 0;
    qint32 IdSourceVariable = 0;
    quint32 VisibleInCards = 0;
    double Min = 0;
    double Max = 0;
    quint8 Typ = 0;
    quint8 Attribute = 0;
    bool SynopsisVisibility = false;
    double SynopsisX = 0;
    double SynopsisY = 0;
    // No operation of TDB takes these corner and size values as parameters; DodajZmiennaDoObiektu
    // accepts just SynopsisX, SynopsisY and the font. They start at 0 until other code sets them.
    double SynopsisX1 = 0;
    double SynopsisY1 = 0;
    double SynopsisX2 = 0;
    double SynopsisY2 = 0;
    double SynopsisWidth = 0;
    double SynopsisHeight = 0;
    double FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    QString FontColor;
};

// A variable record from its server fields; its synoptic placement and font stay blank.
TVariable RekordZmiennej(qint32 ID, qint32 IdDevice, qint32 IdObject, qint32 NoObject, qint32 IdConfig,
                         qint32 Noumber, const QString &DisplayName, const QString &UnitName, quint8 IsActive,
                         qint32 IdSourceVariable, const QString &Value, qint32 HistoryIndex, quint32 VisibleInCards,
                         quint8 Typ, quint8 Attribute, bool SynopsisVisibility, double Min, double Max,
                         qint32 IdVariable);

// Carries no object id: a card belongs to the object whose AssignedCards list holds it, so a card
// copied out of the list loses that link.
struct TCards {
    qint32 Noumber = 0;
    quint8 Activity = 0;
    QString DisplayName;
};

struct TTObject {
    qint32 IdObject = 0;
    qint32 IdDevice = 0;
    qint32 IdConfig = 0;
    qint32 NrObiektu = 0;
    QString Nazwa;
    qint32 IsVirtual = 0;
    QString Opis;
    qint32 NumerGrafiki = 0;
    double geoX = 0;
    double geoY = 0;
    // Starts at -1, as does IdSubGrupyRejonu, while IdPrzypisaniaSubGrupy between them starts at
    // 0. Resetting a record by zeroing all three would not restore its initial state.
    qint32 IdMarkera = -1;
    qint32 IdPrzypisaniaSubGrupy = 0;
    qint32 IdSubGrupyRejonu = -1;
    qint32 AmmountVariables = 0;
    QVector<TVariable> AssignedVariables;
    qint32 AmmountCards = 0;
    QVector<TCards> AssignedCards;
};

struct TFileGraphic {
    QString State;
    qint32 ID = 0;
    QString Name;
    QString Description;
    qint32 Size = 0;
    qint32 DecompressSize = 0;
    // QString::size() counts UTF-16 units, not bytes, so it need not agree with a byte count: "ż"
    // is one unit but two bytes in UTF-8.
    QString SVG;
    QString Date;
    QString Extension;
    qint32 Width = 0;
    qint32 Height = 0;
};

// A layer is filled in steps. DodajWarstwe supplies the description and the corners;
// UstawDodatkiWarstwy and UstawIDWarstwyPNG then add colour, width and PNG id by row index, so the
// row must exist before they are called.
struct TLayer {
    qint32 ID = 0;
    qint32 Activity = 0;
    qint32 StrokeWidth = 0;
    TColor Color;
    QString FileName;
    QString Extension;
    QString Description;
    QString Date;
    QString Typ;
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    qint32 IDWarstwyPNG = -1;
    qint32 IndexPlikuWarstwyPNG = 0;
    bool WykonujeZapytanieOWarstwe = false;
    QString LastPNGFileName;
    QByteArray LastPNGData;
};

struct TSubGrupa {
    // Three numbers must be kept apart: this id, the row in SerwerTablicaSubGrup and
    // PositionOnList. For a group with ID 7 stored in row 2, UstawSubGrupyObiektow expects 2.
    qint32 ID = 0;
    QString Name;
    TColor Color;
    qint32 PositionOnList = 0;
};

struct TWaitSource {
    quint8 Typ = 0;
    QString Nazwa;
    QString MAC;
    QString SN;
};

struct TWaitSources {
    // Stored beside the list rather than taken from Urzadzenie.size(), so code that changes the
    // list directly must adjust it too.
    qint32 Ilosc = 0;
    QVector<TWaitSource> Urzadzenie;
};

// Totals kept as independent numbers. Changing a table directly does not alter them, so they can
// differ from the table sizes.
struct TStatystyki {
    qint32 IloscKont = 0;
    qint32 IloscGrup = 0;
    qint32 IloscUrzadzen = 0;
    qint32 IloscObiektow = 0;
    qint32 IloscObiektowRzeczywistych = 0;
    qint32 IloscObiektowWirtualnych = 0;
    qint32 IloscPlikowGraficznych = 0;
    qint32 IloscZmiennych = 0;
    qint32 IloscObiektowNaMapie = 0;
    qint32 IloscWarstw = 0;
    qint32 IloscSubGrup = 0;
};

struct TZalogowalem {
    QString URL;
};

struct TLogo {
    QString Rozszerzenie;
    QString Sciezka;
    QString Obraz;
    QByteArray ObrazT;
    // Set ObrazStreamSet in the same step as these bytes: isEmpty() is true both for a stream of
    // zero length and for one that was not assigned, so the flag is what tells them apart.
    QByteArray ObrazStream;
    bool ObrazStreamSet = false; // an empty stream differs from none
};

struct TLan {
    QString Name;
    bool DHCP = false;
    QString IP;
    QString Maska;
    QString Brama;
    QString MAC;
};

// Repeats the fields of TLan and adds the SSID, but shares no base type with it, so code for both
// interfaces needs an overload or a template.
struct TWiFi {
    QString Name;
    bool DHCP = false;
    QString IP;
    QString Maska;
    QString Brama;
    QString MAC;
    QString SSID;
};

struct TSerwerNastawy {
    QString Nazwa;
    QString Jezyk;
    TLogo Logo;
    QString Lokalizacja;
    QString URLSerweraMap;
    QString Miasto;
    QString Kraj;
    qint32 MaxPingInDB = 0;
    // LAN and WiFi are present as members whatever this flag says; in a new record it is false and
    // both hold blank defaults.
    bool DaneSiecioweSaDostepne = false;
    TLan LAN;
    TWiFi WiFi;
};

// Adding to a QVector may move its storage, so a reference or pointer to a row must not be kept
// across an add. Keep the index or the id instead.
class TDB {
public:
    TWaitSources SerwerPoczekalnia;
    TStatystyki SerwerStatystyki;
    TZalogowalem SerwerStrefaZalogowania;
    TSerwerNastawy SerwerNastawy;
    QVector<TUser> SerwerTablicaKont;
    QVector<TGroup> SerwerTablicaGrupUzytkownikow;
    QVector<TTObject> SerwerTablicaObiektow;
    QVector<TDev> SerwerTablicaUrzadzen;
    // A flat table separate from the AssignedVariables inside each object. Both hold copies, so
    // updating a variable in one place leaves the other as it was.
    QVector<TVariable> SerwerTablicaZmiennych;
    QVector<TFileGraphic> SerwerTablicaGrafik;
    QVector<TLayer> SerwerTablicaWarstw;
    QVector<TSubGrupa> SerwerTablicaSubGrup;

    // Each operation returns true on success and logs a failure ("ERROR_APP")
    // instead of raising it. Every index is checked: an index outside its table
    // gives false, with the operation's failure line where it has one.

    // User groups and accounts.
    bool DodajGrupeDoTablicyGrup(qint32 ID, const QString &Nazwa, const QString &Opis, qint32 AccessLevel,
                                 const QByteArray &Avatar);
    bool WyczyscSerwerTablicaGrup();
    bool DodajKontoDoSerwerTablicaKont(qint32 IdUser, const QString &NazwaWyswietlana, const QString &Login,
                                       const QString &AdresEmail, const QString &Opis, const QString &Biuro,
                                       const QString &Telefon, qint32 IdUserGroup, const QByteArray &Avatar,
                                       const QString &Tytul);
    // Indexes found before a removal may afterwards point to another row or past the end; look the
    // row up again by id before the next call.
    bool UsunElementZSerwerTablicaKont(int IndeksElementu);
    bool WyczyscSerwerTablicaKont();

    // Objects and devices. Cards: a JSON list of cards, or nullptr when absent.
    bool DodajObiektDoSerwerTablicaObiektow(qint32 IdObject, qint32 IdDevice, qint32 IdConfig, qint32 NrObiektu,
                                            const QString &Nazwa, qint32 IsVirtual, const Json::Value *Cards,
                                            const QString &Opis, qint32 NrGrafiki);
    bool WyczyscSerwerTablicaObiektow();
    bool UsunElementZSerwerTablicaObiektow(int IndeksElementu);
    // Many neighbouring parameters share a type, so swapped arguments still compile. The order
    // also differs from TDev, which starts with State and IsMaster while this call takes them near
    // its end.
    bool DodajUrzadzenie(qint32 IdDevice, const QString &Typ, qint32 IdConfig, const QString &NazwaWyswietlana,
                         const QString &AdresMAC, const QString &AdresIP, qint32 Port,
                         const QString &OstatniaModyfikacja, qint32 Interwal, const QString &NumerSeryjny,
                         const QString &DataDodania, qint32 Aktywnosc, const QString &QR, const QString &Opis,
                         const QString &DataOstatniejKonfiguracji, const QString &AlternatywnyAdresIP,
                         qint32 AlternatywnyPort, const QString &TrybPracyAdresIP, qint32 IsMaster,
                         const QString &State, const QString &MasterUserPasswordMD5);
    bool UsunElementZSerwerTablicaUrzadzen(int IndeksElementu);
    bool WyczyscSerwerTablicaUrzadzen();

    // Objects and browser groups of an account.
    bool DodajObiektDoUzytkownika(qint32 ID, int IndeksElementu, qint32 IdDevice, qint32 IdObject,
                                  const QString &DisplayName, double geoX, double geoY, quint8 IsVirtual);
    // Appends a whole list at once; an account without objects shares it.
    bool DodajObiektyDoUzytkownika(int IndeksElementu, const QVector<TAssignedObjects> &Obiekty);
    bool WyczyscObiektyUzytkownika(int IndeksElementu);
    bool WyczyscObiektyWszystkichUzytkownikow();
    // IndeksElementu selects the account row and IdUser is a separate id. For account 40 in row 3,
    // pass 3 and 40; passing 40 as the index would fail the range check or reach a different
    // account.
    bool DodajGrupePrzegladarkowaDoUzytkownika(int IndeksElementu, qint32 IdGroup, qint32 IdUser,
                                               const QString &DisplayName, const QString &Color);
    bool WyczyscGrupePrzegladarkowaUzytkownika(int IndeksElementu);
    bool WyczyscGrupyPrzegladarkoweWszystkichUzytkownikow();

    // Objects and accounts of a user group.
    bool DodajObiektDoGrupyUzytkownikow(qint32 ID, int IndeksElementu, qint32 IdDevice, qint32 IdObject,
                                        const QString &DisplayName, double geoX, double geoY, quint8 IsVirtual);
    // As one call of the above per object, each object once.
    bool DodajObiektyDoGrupyUzytkownikow(int IndeksElementu, const QVector<TAssignedObjects> &Obiekty);
    bool WyczyscObiektyWszystkichGrupUzytkownikow();
    bool WyczyscObiektyGrupUzytkownika(int IndeksElementu);
    bool DodajUzytkownikaDoGrupyUzytkownikow(int IndeksElementu, qint32 IdUser, qint32 IdUserGroup,
                                             const QString &DisplayName);
    bool WyczyscUzytkownikowWszystkichGrupUzytkownikow();
    bool WyczyscUzytkownikowZGrupUzytkownika(int IndeksElementu);

    // Variables.
    bool DodajZmiennaDoObiektu(int IndeksElementu, qint32 ID, qint32 IdDevice, qint32 IdObject, qint32 NoObject,
                               qint32 IdConfig, qint32 Noumber, const QString &DisplayName, const QString &UnitName,
                               quint8 IsActive, qint32 IdSourceVariable, const QString &Value, qint32 HistoryIndex,
                               quint32 VisibleInCards, quint8 Typ, quint8 Attribute, bool SynopsisVisibility,
                               double Min, double Max, qint32 IdVariable, double SynopsisX, double SynopsisY,
                               double FontSize, bool FontBold, bool FontItalic, bool FontUnderline,
                               const QString &FontColor);
    bool WyczyscZmienneWszystkichObiektow();
    bool WyczyscZmienneObiektu(int IndeksElementu);
    // Takes no row index and no placement or font values, unlike DodajZmiennaDoObiektu. The object
    // is named just by the ids in the record.
    bool DodajZmiennaDoTablicyZmiennych(qint32 ID, qint32 IdDevice, qint32 IdObject, qint32 NoObject,
                                        qint32 IdConfig, qint32 Noumber, const QString &DisplayName,
                                        const QString &UnitName, quint8 IsActive, qint32 IdSourceVariable,
                                        const QString &Value, qint32 HistoryIndex, quint32 VisibleInCards,
                                        quint8 Typ, quint8 Attribute, bool SynopsisVisibility, double Min,
                                        double Max, qint32 IdVariable);
    bool WyczyscSerwerTablicaZmiennych();

    // Cards of an object.
    bool DodajKarteDoObiektu(int IndeksElementu, qint32 Noumber, quint8 Activity, const QString &DisplayName);
    bool WyczyscKartyObiektu(int IndeksElementu);

    // Graphics files.
    bool DodajGrafike(qint32 ID, const QString &Description, qint32 Size, const QString &SVG, const QString &Date,
                      const QString &Name, qint32 DecompressSize, const QString &State, const QString &Extension);
    // Works on a row that already exists, so the longer overload has to add the graphic first.
    // Just the SVG text is passed, not the sizes or the date.
    bool DodajGrafike(int IndeksElementu, const QString &SVG);
    bool WyczyscGrafiki();

    // Settings and the waiting room.
    bool WyczyscNastawySieciowe();
    bool WyczyscPoczekalnie();
    bool DodajUrzadzenieDoPoczekalni(quint8 Typ, const QString &Nazwa, const QString &MAC, const QString &SN);

    // Map data: positions, layers, object groups.
    bool WyczyscGeoLokalizacjeObiektow();
    bool UstawGeolokalizacjeObiektow(int IndeksElementu, double X, double Y);
    bool WyczyscWarstwy();
    bool DodajWarstwe(qint32 ID, const QString &Typ, const QString &Description, const QString &Date,
                      const QString &FileName, qint32 Activity, double X1, double Y1, double X2, double Y2);
    bool UstawDodatkiWarstwy(int Index, TColor Color, qint32 Width);
    bool UstawIDWarstwyPNG(int Index, qint32 ID);
    bool WyczyscSubGrupyObiektow();
    bool WyczyscSubGrupy();
    // PozycjaNaLiscie is a value of the group, not the place where its row is stored. Row numbers
    // obtained before WyczyscSubGrupy must be looked up again once the table has been refilled.
    bool DodajSubGrupe(qint32 ID, const QString &Name, TColor Color, qint32 PozycjaNaLiscie);
    // SubGrupa is a row number of SerwerTablicaSubGrup, not a group id.
    bool UstawSubGrupyObiektow(int IndeksElementu, qint32 SubGrupa, qint32 IdPrzypisaniaSubGrupy);

    // Avatars: an empty text is stored as "empty".
    bool UstawAvatarWKoncie(int Index, const QByteArray &Avatar);
    bool UstawAvatarWGrupie(int Index, const QByteArray &Avatar);
};

// The program-wide model; created by the main window.
extern TDB *DB;
