/*
 * Supplies the object pages with their lists, selection helpers and requests. The two fill
 * functions read the tables in DB and add rows that carry the object's id as record id;
 * IdObiektuWiersza reads that id back, and UsunWirtualneObiekty sends such ids to the server. The
 * columns must be created before a list is filled, as rows are given by cell position.
 * PobierzDaneObiektow queues the downloads that bring the data.
 */
#include "app/objects/ListaObiektow.h"

#include "Communication.h"
#include "KodyZapytan.h"
#include "ListViewEx.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "PomocnikiStron.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"
#include "StronaListy.h"

#include <QAction>
#include <QHash>
#include <QItemSelection>

#include <limits>

TOknoWirtualnegoObiektu OknoWirtualnegoObiektu;
TOknoNowegoUzytkownika OknoNowegoUzytkownika;

namespace ListaObiektow {

namespace {

// Ends the update when the scope is left, so that no return between BeginUpdate and the end can
// leave the list frozen.
struct KoniecZmian {
    TListViewEx *l;
    ~KoniecZmian() { l->EndUpdate(); }
};

// Packs both ids into one hash key: device 2 with configuration 5 gives 0x0000000200000005. The
// step through quint32 keeps a negative IdConfig from spreading its sign bits over the device
// half.
quint64 klucz(qint32 IdDevice, qint32 IdConfig)
{
    return (quint64(quint32(IdDevice)) << 32) | quint32(IdConfig);
}

} // namespace

// The order must match the cells WypelnijObiektyRzeczywiste passes to AddRow. The id column's cell
// is left empty there, because the id travels as the row's record id.
void UtworzKolumnyRzeczywistych(TListViewEx *Lista)
{
    Lista->SetMultiSelect(true);
    Lista->AddColumn(QStringLiteral("Nr"), 50);
    Lista->AddColumn(QStringLiteral("IDObject"), 1, Qt::AlignLeft, true);
    Lista->AddColumn(QStringLiteral("Nr obiektu"), 70, Qt::AlignHCenter);
    Lista->AddColumn(QStringLiteral("Nazwa"), TListViewEx::AutoWidth);
    Lista->AddColumn(QStringLiteral("Opis"), TListViewEx::AutoWidth);
    Lista->SetIdColumn(RIdObject);
    Lista->SetColumnPadWidth(RNr, 10);
    Lista->SetGroupView(true);
}

// Matches the four cells of WypelnijObiektyWirtualne; this list has no groups.
void UtworzKolumnyWirtualnych(TListViewEx *Lista)
{
    Lista->SetMultiSelect(true);
    Lista->AddColumn(QStringLiteral("Nr"), 50);
    Lista->AddColumn(QStringLiteral("IdObject"), 0, Qt::AlignLeft, true);
    Lista->AddColumn(QStringLiteral("Nazwa obiektu"), TListViewEx::AutoWidth);
    Lista->AddColumn(QStringLiteral("Opis"), TListViewEx::AutoWidth);
    Lista->SetIdColumn(WIdObject);
    Lista->SetColumnPadWidth(WNr, 10);
}

// A missing DB or an empty device table is reported as BrakUrzadzen before the objects are looked
// at, so that result wins when both tables are empty. Wiersze only says that the objects were gone
// through: with nothing but virtual objects the list stays empty.
Wynik WypelnijObiektyRzeczywiste(TListViewEx *Lista)
{
    Lista->Clear();
    if (!DB || DB->SerwerTablicaUrzadzen.isEmpty())
        return Wynik::BrakUrzadzen;
    const QVector<TTObject> &obiekty = DB->SerwerTablicaObiektow;
    if (obiekty.isEmpty())
        return Wynik::BrakObiektow;
    const QVector<TDev> &urzadzenia = DB->SerwerTablicaUrzadzen;
    // One pass over the devices instead of a search at every change of device.
    QHash<quint64, int> poIdach;
    poIdach.reserve(urzadzenia.size());
    // Runs backwards because insert replaces an existing key: of two devices with the same ids the
    // one with the lower index stays, as a search from the front would find it.
    for (int i = urzadzenia.size() - 1; i >= 0; --i)
        poIdach.insert(klucz(urzadzenia.at(i).IdDevice, urzadzenia.at(i).IdConfig), i);

    Lista->BeginUpdate();
    KoniecZmian koniec{Lista};
    int grupy = 0;
    // Opens a group for the device and returns its number, counting from 0. Groups follow the
    // order of the objects, so a device that comes up again after another one gets a second group.
    auto otworzGrupe = [&](int IndeksUrzadzenia) {
        const TDev &u = urzadzenia.at(IndeksUrzadzenia);
        Lista->AddGroup(grupy, u.NazwaWyswietlana + QStringLiteral(" - ") + u.Opis,
                        u.Typ + QStringLiteral(" - ") + u.NumerSeryjny + QStringLiteral(" - ") + u.AdresMAC, true);
        return grupy++;
    };
    const TTObject &pierwszy = obiekty.first();
    // Stays -1 when the first object's device is unknown; the rows are then added with that value
    // as their group.
    int biezaca = -1;
    if (const auto it = poIdach.constFind(klucz(pierwszy.IdDevice, pierwszy.IdConfig)); it != poIdach.cend())
        biezaca = otworzGrupe(*it);
    qint32 poprzednieUrzadzenie = pierwszy.IdDevice, poprzedniaKonfiguracja = pierwszy.IdConfig;
    for (int i = 0; i < obiekty.size(); ++i) {
        const TTObject &o = obiekty.at(i);
        // Skipped before the previous ids are updated, so a virtual object between two real ones
        // does not count as a change of device.
        if (o.IsVirtual != 0)
            continue;
        bool dodaj = true;
        if (o.IdDevice != poprzednieUrzadzenie && o.IdConfig != poprzedniaKonfiguracja) {
            const auto it = o.IdDevice != 0 && o.IdConfig != 0 ? poIdach.constFind(klucz(o.IdDevice, o.IdConfig))
                                                               : poIdach.cend();
            if (it != poIdach.cend())
                biezaca = otworzGrupe(*it);
            else
                dodaj = false;
        }
        poprzednieUrzadzenie = o.IdDevice;
        poprzedniaKonfiguracja = o.IdConfig;
        // The number is the position in the whole table: if the second of three objects is
        // virtual, the rows show 1 and 3.
        if (dodaj)
            Lista->AddRow({QString::number(i + 1), QString(), QString::number(o.NrObiektu), o.Nazwa, o.Opis},
                          o.IdObject, -1, biezaca);
    }
    return Wynik::Wiersze;
}

bool WypelnijObiektyWirtualne(TListViewEx *Lista)
{
    // Cleared before the check of DB, so that no old rows remain when there is no data.
    Lista->Clear();
    if (!DB)
        return false;
    Lista->BeginUpdate();
    KoniecZmian koniec{Lista};
    int nr = 0;
    // Takes exactly the value 1, while the real list takes only 0; an object with another value
    // appears in neither. Unlike there, the rows are numbered 1, 2, 3 without gaps.
    for (const TTObject &o : DB->SerwerTablicaObiektow)
        if (o.IsVirtual == 1)
            Lista->AddRow({QString::number(++nr), QString(), o.Nazwa, o.Opis}, o.IdObject);
    return nr > 0;
}

// With groups the model is a tree, so the top rows and the children of each are added as separate
// ranges. They are gathered into one selection and applied in a single step, which replaces the
// old selection without a change signal per row.
void ZaznaczWszystkie(TListViewEx *Lista)
{
    QAbstractItemModel *m = Lista->model();
    if (!m || !Lista->selectionModel())
        return;
    QItemSelection zaznaczenie;
    const int kolumny = m->columnCount();
    const int gorne = m->rowCount();
    if (gorne > 0)
        zaznaczenie.select(m->index(0, 0), m->index(gorne - 1, kolumny - 1));
    for (int g = 0; g < gorne; ++g) {
        const QModelIndex rodzic = m->index(g, 0);
        if (const int dzieci = m->rowCount(rodzic); dzieci > 0)
            zaznaczenie.select(m->index(0, 0, rodzic), m->index(dzieci - 1, kolumny - 1, rodzic));
    }
    Lista->selectionModel()->select(zaznaczenie, QItemSelectionModel::ClearAndSelect);
}

// Strona is the context of both connections, so they end with the page; Lista is held as a bare
// pointer and has to live as long. PoZmianie runs after the selection has changed and thus sees
// the new state.
void PodlaczZaznaczanie(QWidget *Strona, TListViewEx *Lista, QAction *Zaznacz, QAction *Odznacz,
                        const std::function<void()> &PoZmianie)
{
    QObject::connect(Zaznacz, &QAction::triggered, Strona, [Lista, PoZmianie] {
        ZaznaczWszystkie(Lista);
        PoZmianie();
    });
    QObject::connect(Odznacz, &QAction::triggered, Strona, [Lista, PoZmianie] {
        Lista->clearSelection();
        PoZmianie();
    });
}

int IdObiektuWiersza(const TListViewEx *Lista, int Wiersz)
{
    if (Wiersz < 0 || Wiersz >= Lista->RowCount())
        return -1;
    const qint64 id = Lista->RecordId(Wiersz);
    // Record ids have 64 bits and object ids 32, so a negative id or one above 2147483647 becomes
    // -1 instead of being cut to a different object's id.
    return id < 0 || id > std::numeric_limits<qint32>::max() ? -1 : int(id);
}

// An index outside the device table, such as -1 for no device, gives an empty text.
QString TekstZrodla(int IndeksUrzadzenia)
{
    if (!DB || IndeksUrzadzenia < 0 || IndeksUrzadzenia >= DB->SerwerTablicaUrzadzen.size())
        return QString();
    const TDev &u = DB->SerwerTablicaUrzadzen.at(IndeksUrzadzenia);
    const QString s = QStringLiteral(" - ");
    return u.NazwaWyswietlana + s + u.Opis + s + u.Typ + s + u.NumerSeryjny + s + u.AdresMAC;
}

void PobierzDaneObiektow(bool ZOgolnymi)
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(OknoGlowne(nullptr));
    // Set before the requests are queued, so that the code is in place when they end. ZOgolnymi
    // puts one more request in front of the seven below.
    AktualneZadanie = TKodZadania::PobraneObiekty;
    if (ZOgolnymi)
        kolejka->PobierzOgolne();
    kolejka->PobierzListeGrup();
    kolejka->PobierzListeKont();
    kolejka->PobierzListeUrzadzen();
    kolejka->PobierzObiekty();
    kolejka->PobierzPrzypisanieObiektow();
    kolejka->PobierzSubGrupyPrzegladarkoweObiektowUzytkownika();
    kolejka->PobierzWszystkieZmienne();
}

void UsunWirtualneObiekty(const QList<int> &Ids, bool NaWierzchu)
{
    // Nothing is built or sent until the user confirms.
    if (!TServerFunctions::Komunikat(
            QStringLiteral("Pytanie"),
            QStringLiteral("Czy na pewno chcesz usunąć zaznaczone wirtualne obiekty? Po te operacji zniknie również "
                           "ich przypisanie do poszczególnych grup użytkowników."),
            MB_OKCANCEL | MB_ICONINFORMATION | (NaWierzchu ? MB_TOPMOST : 0)))
        return;
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    try {
        // The deletion fills only the first of three arguments: for ids 4 and 9 the value is
        // [{"objects":[4,9]},[],[]].
        Json::Array ids;
        for (const int id : Ids)
            ids.emplace_back(id);
        Json::Object obiekty;
        obiekty.emplace("objects", std::move(ids));
        Json::Array argv;
        argv.emplace_back(std::move(obiekty));
        argv.emplace_back(Json::Array());
        argv.emplace_back(Json::Array());
        auto tresc = kolejka->WygenerujZapytanie(TKodZapytania::EdytujWirtualneObiekty, Json::Value(std::move(argv)));
        StronaListy::WyslijZCzekaniem(*kolejka, nullptr, TKodZadania::UsunieteWirtualneObiekty,
                                      QStringLiteral("Usuwanie wirtualnych obiektów"), QStringLiteral("DBForwarding"),
                                      std::move(tresc));
    } catch (const std::exception &) {
        // An exception while the request is built or handed over ends here: it is logged and does
        // not reach the caller.
        DodajBladDoLogu(QStringLiteral("Nie udało mi się usunąć wirtualnych obiektów!"));
    }
}

} // namespace ListaObiektow
