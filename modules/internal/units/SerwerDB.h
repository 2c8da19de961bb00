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
    constexpr explicit TColor(quint32 v) : Value(v) {}
    static constexpr TColor fromRgb(quint8 r, quint8 g, quint8 b) { return TColor(quint32(r) | (quint32(g) << 8) | (quint32(b) << 16)); }
    constexpr quint8 red() const { return Value & 0xFF; }
    constexpr quint8 green() const { return (Value >> 8) & 0xFF; }
    constexpr quint8 blue() const { return (Value >> 16) & 0xFF; }
    friend constexpr bool operator==(TColor a, TColor b) { return a.Value == b.Value; }
};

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

struct TAssignedObjects {
    qint32 ID = 0;
    qint32 IdDevice = 0;
    qint32 IdObject = 0;
    qint32 IdGroupBrowser = 0;
    QString DisplayName;
    double geoX = 0;
    double geoY = 0;
    quint8 IsVirtual = 0;
};

struct TBrowserGroups {
    qint32 IdGroup = 0;
    qint32 IdUser = 0;
    QString DisplayName;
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
    QByteArray Avatar;
    QVector<TAssignedObjects> AssignedObjects;
    QVector<TBrowserGroups> BrowserGroups;
};

struct TGroup {
    qint32 ID = 0;
    QString Nazwa;
    QString Descripion;
    qint32 AccessLevel = 0;
    qint32 AmmountObjects = 0;
    QByteArray Avatar;
    QVector<TAssignedObjects> AssignedObjects;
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
    QString SVG;
    QString Date;
    QString Extension;
    qint32 Width = 0;
    qint32 Height = 0;
};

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
    qint32 Ilosc = 0;
    QVector<TWaitSource> Urzadzenie;
};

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
    bool DaneSiecioweSaDostepne = false;
    TLan LAN;
    TWiFi WiFi;
};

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
    QVector<TVariable> SerwerTablicaZmiennych;
    QVector<TFileGraphic> SerwerTablicaGrafik;
    QVector<TLayer> SerwerTablicaWarstw;
    QVector<TSubGrupa> SerwerTablicaSubGrup;

    // The 48 operations follow (SerwerDB.cpp). Each returns true on success and
    // logs a failure ("ERROR_APP") instead of raising it.
};

// The program-wide model; created by the main window.
extern TDB *DB;
