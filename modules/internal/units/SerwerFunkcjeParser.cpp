/*
 * Takes one named section of a server answer and stores it in DB or hands it to a window hook. The
 * dispatcher at the end finds the name in kSections and runs its function; sections that refill a
 * table clear it and then add row by row. A failure is an exception: it ends the section, rows
 * stored before it stay, and the dispatcher logs it. Sections join rows by id with tables filled
 * by other sections, so accounts, groups, objects, variables and layers must be there before the
 * sections that refer to them. "Zmienne" can also arrive as a stream.
 */
#include "SerwerFunkcjeParser.h"

#include "Gzip.h"
#include "JsonRows.h"
#include "KodyZapytan.h"
#include "Log.h"
#include "SerwerDB.h"
#include "SerwerFunkcjeKonwersje.h"
#include "SerwerFunkcjePobranePliki.h"
#include "SerwerFunkcjeTeksty.h"
#include "SerwerFunkcjeWyszukiwanie.h"
#include "StanProgramu.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

TInterfejsParsera InterfejsParsera;

namespace {

using Json::Value;

// Stands in for an empty colour text only; a malformed colour throws in HtmlToColor.
constexpr TColor kDomyslnyKolor = TColor::fromRgb(0, 147, 255);

// Each section throws on a failure; the caller logs it and the section stops there.
[[noreturn]] void fail(const char *what) { throw Json::JsonError(what); }

template <typename Hook, typename... Args>
void call(const Hook &hook, Args &&...args)
{
    // An empty std::function throws when it is called, so this test lets a section run before its
    // window exists. The arguments are worked out by the caller even when the hook is empty.
    if (hook)
        hook(std::forward<Args>(args)...);
}

// The rows of a list section: none for null or an empty container.
const Json::Array &rowsOf(const Value &v)
{
    // Static, because a reference to it is returned and has to outlive the call.
    static const Json::Array none;
    if (!Json::hasMembers(v))
        return none;
    // An empty object passes above as "no rows"; only a value with content of the wrong kind ends
    // the section.
    if (!v.is_array())
        fail("not a list");
    return v.get_array();
}

// The members of an object section: none for null or an empty container.
const Json::Object &fieldsOf(const Value &v)
{
    static const Json::Object none;
    if (!Json::hasMembers(v))
        return none;
    if (!v.is_object())
        fail("not an object");
    return v.get_object();
}

// An object key that holds an id in decimal.
qint32 keyToInt(std::string_view key)
{
    const char *b = key.data();
    const char *e = b + key.size();
    // std::from_chars does not accept a leading "+", so it is skipped by hand.
    if (b != e && *b == '+')
        ++b;
    qint32 out = 0;
    const auto r = std::from_chars(b, e, out);
    // The whole key has to be used up: "12" is accepted, while "12a", an empty key, a lone "+" and
    // a number beyond 32 bits end the section.
    if (b == e || r.ec != std::errc() || r.ptr != e)
        fail("key is not an id");
    return out;
}

// The integral id held by a number or a numeric text, for value comparisons
// with ids; false when the value can equal no id.
bool idOf(const Value &v, qint64 &out)
{
    double d = 0;
    if (v.is_number()) {
        d = v.to_number<double>();
    } else if (v.is_string()) {
        const auto &s = v.get_string();
        const char *b = s.data();
        const char *e = b + s.size();
        if (b != e && *b == '+')
            ++b;
        const auto r = std::from_chars(b, e, d);
        if (b == e || r.ec != std::errc() || r.ptr != e)
            return false;
    } else {
        return false;
    }
    // from_chars also reads "inf" and "nan", and a fraction can equal no id, so "12.0" gives 12
    // and "12.5" gives false. The limit of 9.0e15 lies below 2 to the power 53, up to which a
    // double holds whole numbers exactly, and it keeps the cast below in range.
    if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9.0e15)
        return false;
    out = static_cast<qint64>(d);
    return true;
}

// 8-bit text: the bytes of a string as sent, a number as its decimal text.
QByteArray readBytes(const Value &obj, std::string_view name)
{
    const Value &v = Json::member(obj, name);
    // The bytes are copied by length without decoding, so 8-bit data and zero bytes come through
    // unchanged.
    if (v.is_string())
        return QByteArray(v.get_string().data(), qsizetype(v.get_string().size()));
    return Json::toText(v).toUtf8();
}

// Row position of the first record with each id: the look-ups of a section
// that looks up per row, built once.
class IdIndex {
public:
    template <typename T, typename Key>
    IdIndex(const QVector<T> &table, Key key)
    {
        map_.reserve(table.size());
        // insert() replaces an earlier entry, so walking backwards leaves the lowest position. For
        // the ids 5, 7, 5 the entry for 5 is first 2 and then 0.
        for (int i = int(table.size()) - 1; i >= 0; --i) // the first row of an id wins
            map_.insert(key(table.at(i)), i);
    }
    // Only the ids in `wanted`: cheaper when a section needs few rows of a large table.
    template <typename T, typename Key>
    IdIndex(const QVector<T> &table, Key key, const QSet<qint32> &wanted)
    {
        map_.reserve(wanted.size());
        // Backwards for the same reason as above, so both constructors agree on repeated ids.
        for (int i = int(table.size()) - 1; i >= 0; --i) {
            const qint32 id = key(table.at(i));
            if (wanted.contains(id))
                map_.insert(id, i);
        }
    }
    int operator()(qint32 id) const { return map_.value(id, -1); }

private:
    // A snapshot of positions that does not follow the table: build it after the table is filled,
    // and do not use it once rows have been removed or moved.
    QHash<qint32, int> map_;
};

IdIndex usersIndex(const TDB &db)
{
    return IdIndex(db.SerwerTablicaKont, [](const TUser &u) { return u.IdUser; });
}
IdIndex groupsIndex(const TDB &db)
{
    return IdIndex(db.SerwerTablicaGrupUzytkownikow, [](const TGroup &g) { return g.ID; });
}
IdIndex objectsIndex(const TDB &db)
{
    return IdIndex(db.SerwerTablicaObiektow, [](const TTObject &o) { return o.IdObject; });
}

// Base64 in the MIME form: lines of 76 characters separated by CR LF.
QString base64Mime(const QByteArray &bytes)
{
    const QByteArray plain = bytes.toBase64();
    QString out;
    out.reserve(plain.size() + plain.size() / 76 * 2);
    // For 160 characters the lines hold 76, 76 and 8. The separator goes before each line but the
    // first, so the text does not end with CR LF, and the reserve of 160 + 2 * 2 fits exactly.
    for (qsizetype i = 0; i < plain.size(); i += 76) {
        if (i)
            out += QLatin1String("\r\n");
        out += QLatin1String(plain.constData() + i, std::min<qsizetype>(76, plain.size() - i));
    }
    return out;
}

// Sections. -----------------------------------------------------------------

void kontaUzytkownikow(TDB &db, const Value &dane)
{
    // Accounts are also entered in their groups below, so the group member lists are emptied
    // together with the account table, even when the answer has no rows.
    db.WyczyscUzytkownikowWszystkichGrupUzytkownikow();
    db.WyczyscSerwerTablicaKont();
    db.SerwerStatystyki.IloscKont = 0;
    const Json::Array &rows = rowsOf(dane);
    if (rows.empty())
        return;
    const IdIndex groups = groupsIndex(db);
    db.SerwerTablicaKont.reserve(qsizetype(rows.size()));
    for (const Value &row : rows) {
        // All fields are read before anything is stored, so a row with an unreadable field ends
        // the section without leaving half an account behind.
        const qint32 idUser = Json::readInt(row, "id_user");
        const QString displayName = Json::readText(row, "display_name");
        const QString login = Json::readText(row, "login");
        const QString email = Json::readText(row, "email");
        const QString opis = Json::readText(row, "descriptions");
        const QString biuro = Json::readText(row, "office");
        const QString telefon = Json::readText(row, "phone");
        const qint32 idGroup = Json::readInt(row, "id_user_group");
        const QString tytul = Json::readText(row, "title");
        // The avatar is passed empty because it comes in the section "AvatarUżytkownika". A
        // refused row is neither counted nor entered in a group.
        if (!db.DodajKontoDoSerwerTablicaKont(idUser, displayName, login, email, opis, biuro, telefon, idGroup,
                                              QByteArray(), tytul))
            continue;
        ++db.SerwerStatystyki.IloscKont;
        // An account whose group is not in the table is kept and counted, but no group lists it.
        // The groups therefore have to be loaded before the accounts.
        const int g = groups(idGroup);
        if (g >= 0)
            db.DodajUzytkownikaDoGrupyUzytkownikow(g, idUser, idGroup, displayName);
    }
}

void avatarUzytkownika(TDB &db, const Value &dane)
{
    if (fieldsOf(dane).empty())
        return;
    const int i = TServerLookups::getIndexInArrayOfIdUser(Json::readInt(dane, "id_user"));
    // An avatar for an account that is not in the table is dropped without a log entry.
    if (i >= 0)
        db.UstawAvatarWKoncie(i, readBytes(dane, "avatar"));
}

void grupyUzytkownikow(TDB &db, const Value &dane)
{
    db.WyczyscSerwerTablicaGrup();
    db.SerwerStatystyki.IloscGrup = 0;
    const Json::Array &rows = rowsOf(dane);
    db.SerwerTablicaGrupUzytkownikow.reserve(qsizetype(rows.size()));
    // Rows are added without members or objects; the account and assignment sections supply those
    // by looking groups up by id, so they have to run again after this one.
    for (const Value &row : rows) {
        const qint32 id = Json::readInt(row, "id_user_group");
        const QString nazwa = Json::readText(row, "display_name_user_group");
        const QString opis = Json::readText(row, "description");
        const qint32 level = Json::readInt(row, "access_objects_level");
        if (db.DodajGrupeDoTablicyGrup(id, nazwa, opis, level, QByteArray()))
            ++db.SerwerStatystyki.IloscGrup;
    }
    // Sorting moves rows, so positions of groups taken earlier no longer hold. A row that throws
    // ends the section before the sort.
    TServerLookups::PosortujGrupuWTablicyGrupWedlugID();
}

void avatarGrupy(TDB &db, const Value &dane)
{
    if (fieldsOf(dane).empty())
        return;
    const int i = TServerLookups::getIndexInArrayOfIdGroup(Json::readInt(dane, "id_user_group"));
    if (i >= 0)
        db.UstawAvatarWGrupie(i, readBytes(dane, "avatar"));
}

void urzadzeniaWPoczekalni(TDB &db, const Value &dane)
{
    db.WyczyscPoczekalnie();
    db.SerwerPoczekalnia.Ilosc = 0;
    // The section is an object and only its values are used; the keys are not read.
    for (const auto &m : fieldsOf(dane)) {
        const Value &d = m.value();
        const quint8 typ = Json::readByte(d, "hardware");
        const QString nazwa = Json::readText(d, "display_name_device");
        const QString mac = Json::readText(d, "mac_address");
        const QString sn = Json::readText(d, "sn");
        if (db.DodajUrzadzenieDoPoczekalni(typ, nazwa, mac, sn))
            ++db.SerwerPoczekalnia.Ilosc;
    }
}

// One "Zmienne" row into db's variable table; false when the row is skipped.
bool dodajZmienna(TDB &db, const Value &row)
{
    // Inactive rows and rows without settings are passed over before any other field is read, so a
    // malformed field in such a row does not end the section.
    if (!Json::hasMembers(row) || !Json::equalsNumber(Json::member(row, "isActive"), 1))
        return false;
    const Value &settings = Json::member(row, "settings");
    if (!Json::hasMembers(settings))
        return false;
    const qint32 id = Json::readInt(row, "id_record");
    const qint32 idDevice = Json::readInt(row, "id_device");
    const qint32 idObject = Json::readInt(row, "id_object");
    const qint32 noObject = Json::readInt(row, "object");
    const qint32 idConfig = Json::readInt(row, "id_config");
    const qint32 number = Json::readInt(row, "number");
    const QString displayName = Json::readText(row, "display_name");
    const QString unit = Json::readText(row, "unit");
    const quint8 isActive = Json::readByte(row, "isActive");
    const QString value = Json::readText(row, "value");
    const qint32 history = Json::readInt(row, "record_history_index");
    const quint8 typ = Json::readByte(settings, "Rodzaj");
    const quint8 attribute = Json::readByte(settings, "Atrybut");
    const bool onSynopsis = Json::readBool(settings, "onSynopsis");
    const double min = Json::readReal(settings, "AlarmLo");
    const double max = Json::readReal(settings, "AlarmHi");
    // Writes only to the `db` it was given. For streamed answers that is a table set of the stream
    // object, so this function must not reach for the global DB.
    return db.DodajZmiennaDoTablicyZmiennych(id, idDevice, idObject, noObject, idConfig, number, displayName, unit,
                                             isActive, 0, value, history, 0, typ, attribute, onSynopsis, min, max, 0);
}

void zmienne(TDB &db, const Value &dane)
{
    db.WyczyscSerwerTablicaZmiennych();
    db.SerwerStatystyki.IloscZmiennych = 0;
    const Json::Array &rows = rowsOf(dane);
    if (rows.empty())
        return;
    db.SerwerTablicaZmiennych.reserve(qsizetype(rows.size()));
    for (const Value &row : rows)
        if (dodajZmienna(db, row))
            ++db.SerwerStatystyki.IloscZmiennych;
    // Runs once, after the whole table is in place. An empty list returns earlier and a bad row
    // throws, so neither reaches this step.
    TServerLookups::PrzypiszZmienneDoObiektowRzeczywistych();
}

// "Zmienne" row by row: the rows gather in a table of their own and replace
// DB's at the end, the same rows that zmienne() would leave there.
class TZmienneStrumieniowo : public TWynikiStrumieniowe {
public:
    TZmienneStrumieniowo() : TWynikiStrumieniowe(QStringLiteral("Zmienne")) {}

protected:
    void Wiersz(const Value &row) override
    {
        // Counts each row, the skipped ones included, because Zatwierdz needs to know whether the
        // list was empty and not whether a variable was stored.
        ++wiersze_;
        if (blad_)
            return;
        try {
            if (dodajZmienna(zebrane_, row))
                ++ilosc_;
        } catch (...) {
            // The exception is held back as a flag, so it does not interrupt the parser. Later
            // rows are ignored, which leaves the same rows as zmienne(), where the first bad row
            // ends the loop.
            blad_ = true;
        }
    }
    void Zatwierdz() override
    {
        // DB must not be null here; Zastosuj checks it before calling.
        TDB &db = *DB;
        db.WyczyscSerwerTablicaZmiennych();
        // The swap hands over the gathered rows without copying them, and DB keeps its old
        // variables until this point.
        db.SerwerTablicaZmiennych.swap(zebrane_.SerwerTablicaZmiennych);
        db.SerwerStatystyki.IloscZmiennych = ilosc_;
        // Comes after the swap on purpose: the rows before the bad one stay in DB and the failure
        // is logged, while the assignment to objects is left out, as when zmienne() throws.
        if (blad_)
            fail("row");
        if (wiersze_ > 0)
            TServerLookups::PrzypiszZmienneDoObiektowRzeczywistych();
    }

private:
    // Private to this answer, so an answer that is parsed but never applied leaves DB untouched.
    TDB zebrane_;
    qint32 ilosc_ = 0;
    qsizetype wiersze_ = 0;
    bool blad_ = false;
};

// One row of a virtual object's variables; false when its source variable is unknown.
bool dodajZmiennaWirtualna(TDB &db, int objectIndex, const Value &row, const IdIndex &variables)
{
    // An index miss gives -1 and has to be tested before at(). A stored variable with ID 0 counts
    // as unknown too.
    const int s = variables(Json::readInt(row, "id_source_variable"));
    if (s < 0 || db.SerwerTablicaZmiennych.at(s).ID == 0)
        return false;
    const TVariable &src = db.SerwerTablicaZmiennych.at(s);
    const qint32 idSource = Json::readInt(row, "id_source_variable");
    const quint32 cards = Json::readUInt(row, "cards");
    const qint32 idVariable = Json::readInt(row, "id_variable");

    // The settings text is small: its tree lives in a buffer of this frame.
    const Value &settingsText = Json::member(row, "synopsis_settings");
    // `t` only points at text, and `other` owns the bytes when the settings are not a string, so
    // `other` has to live until the parse is done.
    QByteArray other;
    std::string_view t;
    if (settingsText.is_string()) {
        t = std::string_view(settingsText.get_string().data(), settingsText.get_string().size());
    } else {
        other = Json::toText(settingsText).toUtf8();
        t = std::string_view(other.constData(), std::size_t(other.size()));
    }
    alignas(std::max_align_t) unsigned char buffer[4096];
    // The parser takes its memory from the 4096 bytes first and from the heap only when they run
    // out. The values of S live there, so S is declared after the resource and nothing may keep a
    // reference into it after return.
    boost::json::monotonic_resource resource(buffer, sizeof buffer);
    boost::json::parse_options options;
    options.max_depth = 256;
    // With an error code the parser does not throw, so broken settings text does not lose the row:
    // the variable is added with the defaults below.
    boost::system::error_code ec;
    const Value S = boost::json::parse(t, ec, &resource, options);
    const bool haveS = !ec && Json::hasMembers(S);
    const Value *T = haveS ? Json::findMember(S, "text") : nullptr;
    const bool haveT = T && Json::hasMembers(*T);

    quint8 attribute = 0;
    bool onSynopsis = false;
    // The limits of the source variable hold only for a row without usable settings; once there
    // are settings, both limits become 0 below.
    double min = src.Min, max = src.Max, x = 0, y = 0, fontSize = 0;
    bool bold = false, italic = false, underline = false;
    QString color = QStringLiteral("#000000");
    if (haveS) {
        attribute = Json::readByte(S, "Attribute");
        // This flag comes from the row and not from the settings text, yet it is read only when
        // there are settings; otherwise it stays false.
        onSynopsis = Json::readBool(row, "onSynopsis");
        min = max = 0;
        x = Json::readReal(S, "CoordX");
        y = Json::readReal(S, "CoordY");
    }
    if (haveT) {
        fontSize = TServerDisplayTexts::ZwrocInformacjeOCzcionceInt(4, Json::readText(*T, "font-size"));
        bold = TServerDisplayTexts::ZwrocInformacjeOCzcionceBool(1, Json::readText(*T, "font-weight"));
        italic = TServerDisplayTexts::ZwrocInformacjeOCzcionceBool(2, Json::readText(*T, "font-style"));
        underline = TServerDisplayTexts::ZwrocInformacjeOCzcionceBool(3, Json::readText(*T, "text-decoration"));
        color = Json::readText(*T, "color");
    }
    // Name, unit, value and device data are taken from the source variable as it is at this
    // moment, so "Zmienne" has to be stored before this section. Attribute, position and font come
    // from the row.
    db.DodajZmiennaDoObiektu(objectIndex, src.ID, src.IdDevice, src.IdObject, src.NoObject, src.IdConfig,
                             src.Noumber, src.DisplayName, src.UnitName, src.IsActive, idSource, src.Value,
                             src.HistoryIndex, cards, src.Typ, attribute, onSynopsis, min, max, idVariable, x, y,
                             fontSize, bold, italic, underline, color);
    return true;
}

void zmienneWirtualnychObiektow(TDB &db, const Value &dane)
{
    // Without rows the virtual objects keep the variables they have; nothing is cleared before
    // this test.
    const Json::Array &rows = rowsOf(dane);
    if (rows.empty() || db.SerwerTablicaObiektow.isEmpty())
        return;

    // The rows of each object id, in list order, gathered once. A row whose
    // "id_object" cannot be read ends the section while the first virtual
    // object reads it, after the rows before it.
    std::unordered_map<qint64, std::vector<std::size_t>> rowsByObject;
    QSet<qint32> sources; // the source variables the rows name
    std::size_t broken = rows.size();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Value &row = rows[r];
        if (!Json::hasMembers(row))
            continue;
        const Value *id = Json::findMember(row, "id_object");
        // Remembers the first row without "id_object" and stops gathering, so only the rows before
        // it can be applied.
        if (!id) {
            broken = r;
            break;
        }
        qint64 key = 0;
        // An id that can equal no object id, such as 12.5, is left out quietly and does not end
        // the section.
        if (idOf(*id, key))
            rowsByObject[key].push_back(r);
        const Value *source = Json::findMember(row, "id_source_variable");
        // `key` is used again here, as the object id has been filed already. The range test is
        // needed because the index holds 32-bit ids and the cast could otherwise turn a large
        // number into the id of another variable.
        if (source && idOf(*source, key) && key >= std::numeric_limits<qint32>::min() &&
            key <= std::numeric_limits<qint32>::max())
            sources.insert(qint32(key));
    }
    const IdIndex variables(db.SerwerTablicaZmiennych, [](const TVariable &v) { return v.ID; }, sources);

    for (int o = 0; o < db.SerwerTablicaObiektow.size(); ++o) {
        if (db.SerwerTablicaObiektow.at(o).IsVirtual != 1)
            continue;
        // Each virtual object is emptied even when no row names it, so variables taken away on the
        // server disappear here as well.
        db.WyczyscZmienneObiektu(o);
        const auto it = rowsByObject.find(db.SerwerTablicaObiektow.at(o).IdObject);
        if (it != rowsByObject.end()) {
            db.SerwerTablicaObiektow[o].AssignedVariables.reserve(qsizetype(it->second.size()));
            for (std::size_t r : it->second)
                dodajZmiennaWirtualna(db, o, rows[r], variables);
        }
        // Thrown inside the loop, after the first virtual object has its rows. With virtual
        // objects A and B and row 4 broken, A gets its rows from 0 to 3 and B keeps its old
        // variables. Without a virtual object nothing is thrown.
        if (broken < rows.size())
            Json::member(rows[broken], "id_object"); // throws
    }
}

// One device row as sections 8 and 9 add it. True when it is counted.
bool dodajUrzadzenie(TDB &db, const Value &row, bool &bezKonfiguracji)
{
    // Noted before the "DELETE" test, so a deleted device without a configuration still sets
    // bezKonfiguracji for the caller.
    const bool nullConfig = Json::member(row, "id_config").is_null();
    if (nullConfig)
        bezKonfiguracji = true;
    if (Json::equalsText(Json::member(row, "state"), u"DELETE"))
        return false;
    const qint32 idDevice = Json::readInt(row, "id_device");
    const QString typ = Json::readText(row, "type");
    // A device without a configuration is stored with id 0. It appears in the table but is left
    // out of the count by the return value below.
    const qint32 idConfig = nullConfig ? 0 : Json::readInt(row, "id_config");
    const QString nazwa = Json::readText(row, "display_name_device");
    const QString mac = Json::readText(row, "mac_address");
    const QString ip = Json::readText(row, "ip");
    const qint32 port = Json::readInt(row, "port");
    const QString lastModify = Json::readText(row, "last_modify");
    const qint32 timer = Json::readInt(row, "timer");
    const QString sn = Json::readText(row, "sn");
    const QString addDate = Json::readText(row, "add_date");
    const qint32 activity = Json::readInt(row, "activity");
    const QString opis = Json::readText(row, "description");
    const QString ipAlt = Json::readText(row, "ip_alternative");
    const qint32 portAlt = Json::readInt(row, "port_alternative");
    const QString select = Json::readText(row, "select_connect");
    const qint32 isMaster = Json::readInt(row, "is_master");
    const QString state = Json::readText(row, "state");
    // This field may be missing and then gives an empty text, hence the search by pointer.
    const Value *access = Json::findMember(row, "access_master");
    const QString md5 = access ? Json::toText(*access) : QString();
    const bool added = db.DodajUrzadzenie(idDevice, typ, idConfig, nazwa, mac, ip, port, lastModify, timer, sn,
                                          addDate, activity, QString(), opis, opis, ipAlt, portAlt, select,
                                          isMaster, state, md5);
    return added && !nullConfig;
}

void dodajUrzadzenia(TDB &db, const Json::Array &rows, bool &bezKonfiguracji)
{
    // Does not clear the table; both callers do that first.
    db.SerwerTablicaUrzadzen.reserve(qsizetype(rows.size()));
    for (const Value &row : rows)
        if (dodajUrzadzenie(db, row, bezKonfiguracji))
            ++db.SerwerStatystyki.IloscUrzadzen;
}

void skonfigurowaneUrzadzenia(TDB &db, const Value &dane)
{
    db.WyczyscSerwerTablicaUrzadzen();
    db.SerwerStatystyki.IloscUrzadzen = 0;
    const Json::Array &rows = rowsOf(dane);
    if (rows.empty())
        return;
    bool bezKonfiguracji = false;
    dodajUrzadzenia(db, rows, bezKonfiguracji);
    // The hooks come after the rows, so a bad row that throws leaves the counter and the timer as
    // they were. The timer is switched on when at least one device has no configuration.
    call(InterfejsParsera.ZerujLicznik30Sekund);
    call(InterfejsParsera.UstawTimerSekunda, bezKonfiguracji);
}

void skonfigurowaneUrzadzeniaIdCheck(TDB &db, const Value &dane)
{
    // An empty answer leaves the device table alone, unlike the section above, which has cleared
    // it by this point.
    const Json::Array &rows = rowsOf(dane);
    if (rows.empty())
        return;
    bool otwarte = false;
    // A pass of its own over all rows, because the timer has to be set before the table is
    // refilled and each row can change the answer.
    for (const Value &row : rows)
        if (Json::member(row, "id_config").is_null())
            otwarte = true;
    const TInterfejsParsera &h = InterfejsParsera;
    if (otwarte) {
        call(h.UstawTimerSekunda, true);
    } else {
        call(h.ZerujLicznik30Sekund);
        call(h.UstawTimerSekunda, false);
    }
    db.WyczyscSerwerTablicaUrzadzen();
    db.SerwerStatystyki.IloscUrzadzen = 0;
    // dodajUrzadzenia reports the same condition that is already known in `otwarte`, so its result
    // is not used.
    bool ignored = false;
    dodajUrzadzenia(db, rows, ignored);
    if (otwarte)
        return;
    // Reached only when each row has a configuration. With the ids null and 7 the timer stays on
    // and nothing is requested; once they are 4 and 7 the timer goes off and the seven lists are
    // requested.
    call(h.PobierzListeGrup);
    call(h.PobierzListeKont);
    call(h.PobierzListeUrzadzen);
    call(h.PobierzObiekty);
    call(h.PobierzPrzypisanieObiektow);
    call(h.PobierzSubGrupyPrzegladarkoweObiektowUzytkownika);
    call(h.PobierzWszystkieZmienne);
}

void plikGraficznyObraz(TDB &db, const Value &dane)
{
    if (fieldsOf(dane).empty())
        return;
    // The image is stored in an existing row, so the list of graphics has to be loaded first; an
    // unknown id is dropped.
    const int index = TServerLookups::getIndexInArrayOfIdGraphic(Json::readInt(dane, "id_file"));
    if (index < 0)
        return;
    const Value &ext = Json::member(dane, "ext");
    const bool png = Json::equalsText(ext, u"png");
    if (!png && !Json::equalsText(ext, u"svg"))
        return;

    const QByteArray bytes = QByteArray::fromBase64(readBytes(dane, "file"));
    if (bytes.isEmpty())
        return; // nothing decoded: the chain stops here
    const qint32 decompressSize = Json::readInt(dane, "decompress_size");
    QByteArray content;
    bool haveContent = false;
    // 0 means the data is not packed and a positive size means gzip. A negative size leaves
    // haveContent false, so no image is stored.
    if (decompressSize == 0) {
        content = bytes;
        haveContent = true;
    } else if (decompressSize > 0) {
        // Unpacking is limited by the constant MaxUnpacked and not by the size named in the
        // answer.
        if (!Gzip::inflate(bytes, Gzip::MaxUnpacked, content))
            fail("gzip data broken or too large");
        haveContent = true;
    }

    if (png) {
        QString text;
        if (haveContent && !content.isEmpty())
            text = base64Mime(content);
        else
            DodajBladDoLogu(QStringLiteral("ERROR! Błąd kodowania pliku do base64"));
        // The text is stored before the image is decoded, so a PNG that cannot be rendered keeps
        // its data and only lacks new dimensions.
        if (!text.isEmpty())
            db.DodajGrafike(index, text);
        const QImage image = haveContent ? QImage::fromData(content, "PNG") : QImage();
        if (image.isNull()) {
            DodajBladDoLogu(QStringLiteral("ERROR! Błąd renderowania pliku PNG!"));
        } else {
            db.SerwerTablicaGrafik[index].Width = image.width();
            db.SerwerTablicaGrafik[index].Height = image.height();
        }
    } else if (haveContent && !content.isEmpty()) {
        // SVG is kept as one character per byte, so toLatin1 gives the received bytes back. Width
        // and Height are not set for it.
        db.DodajGrafike(index, QString::fromLatin1(content));
    }

    const TInterfejsPobranychPlikow &h = InterfejsPobranychPlikow;
    // The chain goes on only while all images are being fetched; an answer to a single request
    // ends here.
    if (AktualneZadanie != TKodZadania::WszystkieObrazy || !h.UstawObrazekWRekordziePlikiGrafiki)
        return;
    h.UstawObrazekWRekordziePlikiGrafiki(index, db.SerwerTablicaGrafik.at(index).SVG);
    // Each answer asks for the next row. With three graphics, index 0 asks for row 1 and index 1
    // for row 2, and index 2 ends the chain because 3 is not below 3.
    if (index + 1 < db.SerwerTablicaGrafik.size())
        call(h.PobierzObrazPlikuGrafiki, db.SerwerTablicaGrafik.at(index + 1).ID);
}

void plikiGraficzne(TDB &db, const Value &dane)
{
    db.WyczyscGrafiki();
    db.SerwerStatystyki.IloscPlikowGraficznych = 0;
    const Json::Array &rows = rowsOf(dane);
    db.SerwerTablicaGrafik.reserve(qsizetype(rows.size()));
    for (const Value &row : rows) {
        const Value &state = Json::member(row, "state");
        // Tested before the other fields are read, so a deleted row cannot end the section through
        // one of them.
        if (Json::equalsText(state, u"DELETE"))
            continue;
        const qint32 id = Json::readInt(row, "id_file");
        const QString description = Json::readText(row, "description");
        const qint32 size = Json::readInt(row, "size");
        const QString date = Json::readText(row, "date");
        const QString name = Json::readText(row, "filename");
        const qint32 decompressSize = Json::readInt(row, "decompress_size");
        const QString stateText = Json::toText(state);
        const QString ext = Json::readText(row, "ext");
        // The image content is left empty and arrives later through plikGraficznyObraz, so a
        // refill of this list also calls for the images to be fetched again.
        if (db.DodajGrafike(id, description, size, QString(), date, name, decompressSize, stateText, ext))
            ++db.SerwerStatystyki.IloscPlikowGraficznych;
    }
}

// What an object row holds that its own answer does not bring: the position,
// the group and its assignment come from other answers (and the marker from the
// map editor), so a refill of the objects keeps them by object id.
struct TPozaWierszem {
    double geoX = 0;
    double geoY = 0;
    // -1 stands for no marker, no group and no assignment.
    qint32 IdMarkera = -1;
    qint32 IdSubGrupyRejonu = -1;
    qint32 IdPrzypisaniaSubGrupy = -1;
};

void skonfigurowaneObiekty(TDB &db, const Value &dane)
{
    QHash<qint32, TPozaWierszem> poprzednie;
    poprzednie.reserve(db.SerwerTablicaObiektow.size());
    // Has to run before the table is cleared, as the old rows are the only source of these values
    // here.
    for (const TTObject &o : db.SerwerTablicaObiektow)
        poprzednie.insert(o.IdObject, {o.geoX, o.geoY, o.IdMarkera, o.IdSubGrupyRejonu, o.IdPrzypisaniaSubGrupy});
    db.WyczyscSerwerTablicaObiektow();
    TStatystyki &s = db.SerwerStatystyki;
    s.IloscObiektow = s.IloscObiektowRzeczywistych = s.IloscObiektowWirtualnych = 0;
    const Json::Array &rows = rowsOf(dane);
    db.SerwerTablicaObiektow.reserve(qsizetype(rows.size()));
    bool wirtualne = false;
    for (const Value &row : rows) {
        const qint32 idObject = Json::readInt(row, "id_object");
        const qint32 idDevice = Json::readInt(row, "id_device");
        const qint32 idConfig = Json::readInt(row, "id_config");
        const qint32 number = Json::readInt(row, "number");
        const QString nazwa = Json::readText(row, "display_name");
        const Value &isVirtualValue = Json::member(row, "isVirtual");
        const qint32 isVirtual = Json::toInt(isVirtualValue);
        // A missing "tabs" gives a null pointer and not an error. The pointer leads into the
        // answer's own tree.
        const Value *tabs = Json::findMember(row, "tabs");
        const QString opis = Json::readText(row, "description");
        const qint32 graphic = Json::readInt(row, "graphic");
        // A refused row has to be skipped here, because last() below would then be the object
        // before it and would get another object's position.
        if (!db.DodajObiektDoSerwerTablicaObiektow(idObject, idDevice, idConfig, number, nazwa, isVirtual, tabs,
                                                   opis, graphic))
            continue;
        // A new object has no assignment record yet; 0 would name one.
        const TPozaWierszem p = poprzednie.value(idObject);
        TTObject &o = db.SerwerTablicaObiektow.last();
        o.geoX = p.geoX;
        o.geoY = p.geoY;
        o.IdMarkera = p.IdMarkera;
        o.IdSubGrupyRejonu = p.IdSubGrupyRejonu;
        o.IdPrzypisaniaSubGrupy = p.IdPrzypisaniaSubGrupy;
        // The total always equals the sum of the two counters below, since each stored object
        // raises exactly one of them.
        ++s.IloscObiektow;
        if (Json::equalsNumber(isVirtualValue, 1)) {
            ++s.IloscObiektowWirtualnych;
            wirtualne = true;
        } else {
            ++s.IloscObiektowRzeczywistych;
        }
    }
    // Asked once after the loop, as the refill removed the virtual objects together with their
    // variables. A bad row that throws skips this request.
    if (wirtualne)
        call(InterfejsParsera.PobierzWszystkieZmienneWirtualnychObiektow);
}

void przypisaneObiekty(TDB &db, const Value &dane)
{
    db.WyczyscObiektyWszystkichGrupUzytkownikow();
    db.WyczyscObiektyWszystkichUzytkownikow();
    const Json::Array &rows = rowsOf(dane);
    if (rows.empty())
        return;
    // Built after the early return, so an empty answer does not pay for three indexes. All three
    // tables have to be loaded by now.
    const IdIndex users = usersIndex(db), objects = objectsIndex(db), groups = groupsIndex(db);
    for (const Value &row : rows) {
        const qint32 idObject = Json::readInt(row, "id_object");
        const int o = objects(idObject);
        // An object missing from the table does not stop the assignment: it is entered with an
        // empty name and as not virtual.
        const QString name = o < 0 ? QString() : db.SerwerTablicaObiektow.at(o).Nazwa;
        const quint8 isVirtual = o < 0 ? 0 : quint8(db.SerwerTablicaObiektow.at(o).IsVirtual & 0xFF);
        const int u = users(Json::readInt(row, "id_user"));
        if (u < 0)
            continue; // no account, so no account's group either
        const qint32 idGroup = db.SerwerTablicaKont.at(u).IdUserGroup;
        // The group is that of the account and is not sent in the row. Without a known group only
        // the account gets the object.
        const int g = idGroup < 0 ? -1 : groups(idGroup);
        const qint32 id = Json::readInt(row, "id");
        const qint32 idDevice = Json::readInt(row, "id_device");
        const double geoX = Json::readReal(row, "geoX");
        const double geoY = Json::readReal(row, "geoY");
        db.DodajObiektDoUzytkownika(id, u, idDevice, idObject, name, geoX, geoY, isVirtual);
        if (g >= 0)
            db.DodajObiektDoGrupyUzytkownikow(id, g, idDevice, idObject, name, geoX, geoY, isVirtual);
    }
}

// An object as the groups and accounts list it, without an assignment id or position.
TAssignedObjects assignedObject(const TTObject &obj)
{
    TAssignedObjects a;
    // This answer brings only object ids, so there is no assignment record to name.
    a.ID = -1;
    a.IdDevice = obj.IdDevice;
    a.IdObject = obj.IdObject;
    a.DisplayName = obj.Nazwa;
    a.IsVirtual = quint8(obj.IsVirtual & 0xFF);
    return a;
}

void przypisaneObiektyV2(TDB &db, const Value &dane)
{
    db.WyczyscObiektyWszystkichGrupUzytkownikow();
    db.WyczyscObiektyWszystkichUzytkownikow();
    // The keys are group ids and each value lists object ids. {"3":[10,11]} gives objects 10 and
    // 11 to group 3 and to each account whose IdUserGroup is 3.
    const Json::Object &fields = fieldsOf(dane);
    if (fields.empty())
        return;
    const IdIndex groups = groupsIndex(db), objects = objectsIndex(db);
    // The accounts of each group, in table order.
    std::unordered_map<qint32, std::vector<int>> accountsOfGroup;
    // Gathered once so that the account table is not searched again for each group.
    for (int a = 0; a < db.SerwerTablicaKont.size(); ++a)
        accountsOfGroup[db.SerwerTablicaKont.at(a).IdUserGroup].push_back(a);
    static const std::vector<int> noAccounts;

    for (const auto &m : fields) {
        const qint32 idGroup = keyToInt(m.key());
        const int g = groups(idGroup);
        // The list of an unknown group is not read at all, so wrong content in it does not matter.
        if (g < 0)
            continue;
        const Json::Array &ids = rowsOf(m.value());
        const auto acc = accountsOfGroup.find(idGroup);
        const std::vector<int> &accounts = acc == accountsOfGroup.end() ? noAccounts : acc->second;
        // The group's objects are built once; its accounts share that list.
        QVector<TAssignedObjects> rows;
        rows.reserve(qsizetype(ids.size()));
        // Used by both the normal and the failing path, so the group and its accounts always
        // receive the same list.
        const auto store = [&] {
            db.DodajObiektyDoGrupyUzytkownikow(g, rows);
            for (int a : accounts)
                db.DodajObiektyDoUzytkownika(a, rows);
        };
        try {
            for (const Value &idValue : ids) {
                const int o = objects(Json::toInt(idValue));
                // Objects missing from the table are left out here, whereas przypisaneObiekty
                // enters them without a name.
                if (o < 0)
                    continue;
                const TTObject &obj = db.SerwerTablicaObiektow.at(o);
                rows.append(assignedObject(obj));
            }
        } catch (...) {
            store(); // what came before a bad id stays, as the section stops there
            throw;
        }
        store();
    }
}

void geolokalizacjaObiektow(TDB &db, const Value &dane)
{
    // Positions are cleared first, so an object absent from the answer, or skipped below, ends up
    // without one.
    db.WyczyscGeoLokalizacjeObiektow();
    db.SerwerStatystyki.IloscObiektowNaMapie = 0;
    const Json::Object &fields = fieldsOf(dane);
    if (fields.empty())
        return;
    const IdIndex objects = objectsIndex(db);
    for (const auto &m : fields) {
        const int o = objects(keyToInt(m.key()));
        const Value &v = m.value();
        // Only an object with exactly two members is taken as a position; null, an empty list or a
        // value with more members is passed over.
        if (o < 0 || !v.is_object() || v.get_object().size() != 2)
            continue;
        const double x = Json::readReal(v, "geo_x");
        const double y = Json::readReal(v, "geo_y");
        db.UstawGeolokalizacjeObiektow(o, x, y);
        // The position is stored in each case, but it is counted only when both coordinates differ
        // from 0.
        if (x != 0 && y != 0)
            ++db.SerwerStatystyki.IloscObiektowNaMapie;
    }
}

double realWithDot(const QString &part)
{
    bool ok = false;
    const double d = part.trimmed().toDouble(&ok);
    if (!ok)
        fail("not a number");
    return d;
}

void listaWarstw(TDB &db, const Value &dane)
{
    db.WyczyscWarstwy();
    db.SerwerStatystyki.IloscWarstw = 0;
    for (const Value &row : rowsOf(dane)) {
        // Base layers are skipped before their "bbox" is read, so its form does not matter for
        // them.
        if (Json::equalsText(Json::member(row, "type"), u"base"))
            continue;
        QStringList parts;
        TServerConversions::Split(u',', Json::readText(row, "bbox").trimmed(), parts);
        double box[4] = {0, 0, 0, 0};
        // "14.1,49.0,24.2,54.9" fills the box in that order. Any other number of parts leaves four
        // zeros, while four parts with one that is no number end the section.
        if (parts.size() == 4)
            for (int i = 0; i < 4; ++i)
                box[i] = realWithDot(parts.at(i));
        const qint32 id = Json::readInt(row, "id_layer");
        const QString typ = Json::readText(row, "type");
        const QString description = Json::readText(row, "description");
        const QString date = Json::readText(row, "date");
        const QString fileName = Json::readText(row, "filename");
        const qint32 activity = Json::readInt(row, "activity");
        db.DodajWarstwe(id, typ, description, date, fileName, activity, box[0], box[1], box[2], box[3]);
        // A layer with a negative id is passed on for storing but not counted.
        if (id > -1)
            ++db.SerwerStatystyki.IloscWarstw;
    }
}

void dodatkiWarstw(TDB &db, const Value &dane)
{
    const Json::Array &rows = rowsOf(dane);
    if (rows.empty())
        return;
    const IdIndex layers(db.SerwerTablicaWarstw, [](const TLayer &l) { return l.ID; });
    for (const Value &row : rows) {
        const qint32 id = Json::readInt(row, "id_layer");
        // Only positive ids are looked up. Nothing is cleared in this section, so layers without a
        // row keep their colour and width.
        const int l = id > 0 ? layers(id) : -1;
        if (l < 0)
            continue;
        const Value &styles = Json::member(row, "styles");
        // An empty colour gives the default; a malformed one ends the section, and the layers
        // after it stay unchanged.
        const TColor color = TServerConversions::HtmlToColor(Json::readText(styles, "color"), kDomyslnyKolor);
        const qint32 width = Json::readInt(styles, "width");
        db.UstawDodatkiWarstwy(l, color, width);
    }
}

void grupyPrzegladarkowe(TDB &db, const Value &dane)
{
    db.WyczyscGrupyPrzegladarkoweWszystkichUzytkownikow();
    const Json::Array &rows = rowsOf(dane);
    if (rows.empty())
        return;
    const IdIndex users = usersIndex(db);
    for (const Value &row : rows) {
        const qint32 idUser = Json::readInt(row, "id_user");
        const int u = users(idUser);
        // Groups of an unknown account are dropped, so the accounts have to be loaded first.
        if (u < 0)
            continue;
        const qint32 idGroup = Json::readInt(row, "id_group");
        const QString name = Json::readText(row, "display_name_group");
        const QString color = Json::readText(row, "color_group");
        db.DodajGrupePrzegladarkowaDoUzytkownika(u, idGroup, idUser, name, color);
    }
}

void subGrupyWPrzegladarce(TDB &db, const Value &dane)
{
    db.WyczyscSubGrupy();
    db.SerwerStatystyki.IloscSubGrup = 0;
    for (const Value &row : rowsOf(dane)) {
        const qint32 id = Json::readInt(row, "id_group");
        const QString name = Json::readText(row, "display_name_group");
        // Converted to a colour here, so a malformed text ends the section; grupyPrzegladarkowe
        // keeps its colour as text and has no such check.
        const TColor color = TServerConversions::HtmlToColor(Json::readText(row, "color_group"), kDomyslnyKolor);
        const qint32 position = Json::readInt(row, "position_on_list");
        db.DodajSubGrupe(id, name, color, position);
        if (id > -1)
            ++db.SerwerStatystyki.IloscSubGrup;
    }
}

void przypisaniaObiektowSubGrup(TDB &db, const Value &dane)
{
    // The old assignments go even when the answer is empty or has no "objects".
    db.WyczyscSubGrupyObiektow();
    if (fieldsOf(dane).empty())
        return;
    const Json::Array &rows = rowsOf(Json::member(dane, "objects"));
    if (rows.empty())
        return;
    const IdIndex objects = objectsIndex(db);
    const IdIndex subGroups(db.SerwerTablicaSubGrup, [](const TSubGrupa &s) { return s.ID; });
    for (const Value &row : rows) {
        if (!Json::hasMembers(row))
            continue;
        const int o = objects(Json::readInt(row, "id_object"));
        if (o < 0)
            continue;
        // Both the object and the group have to be known already, so this section follows the
        // lists of objects and of subgroups. A row that misses either is dropped.
        const int s = subGroups(Json::readInt(row, "id_group"));
        if (s < 0)
            continue;
        db.UstawSubGrupyObiektow(o, s, Json::readInt(row, "id"));
    }
}

void nastawySieciowe(TDB &db, const Value &dane)
{
    db.WyczyscNastawySieciowe();
    if (fieldsOf(dane).empty())
        return;
    TSerwerNastawy &n = db.SerwerNastawy;
    // Set as soon as the answer has content, so it stays true when both cards are inactive or a
    // read below fails.
    n.DaneSiecioweSaDostepne = true;
    // Each card is read whole before it is stored.
    const Value &lan = Json::member(dane, "LAN");
    if (Json::hasMembers(lan) && Json::readBool(lan, "is_active")) {
        // Filled as a copy and stored at the end, so a field that throws leaves the card in `n` as
        // it was.
        TLan l = n.LAN;
        l.DHCP = Json::readBool(lan, "dhcp");
        l.MAC = Json::readText(lan, "mac_address").toUpper();
        const Value &ipv4 = Json::member(lan, "ipv4");
        // Without "ipv4" the copy keeps the three address fields it started with, while DHCP and
        // MAC are still updated.
        if (Json::hasMembers(ipv4)) {
            l.IP = Json::readText(ipv4, "address");
            l.Maska = Json::readText(ipv4, "subnet_mask");
            l.Brama = Json::readText(ipv4, "gateway");
        }
        n.LAN = l;
    }
    const Value &wifi = Json::member(dane, "WiFi");
    if (Json::hasMembers(wifi) && Json::readBool(wifi, "is_active")) {
        TWiFi w = n.WiFi;
        w.Name = Json::readText(wifi, "name");
        w.IP = Json::readText(wifi, "ip");
        w.Maska = Json::readText(wifi, "netmask");
        w.MAC = Json::readText(wifi, "mac").toUpper();
        w.Brama = Json::readText(wifi, "gateway");
        w.DHCP = Json::readBool(wifi, "dhcp");
        n.WiFi = w;
    }
}

void ustawieniaSerwera(TDB &db, const Value &dane)
{
    TSerwerNastawy &n = db.SerwerNastawy;
    // Nothing is cleared here: a setting whose row is missing keeps its value.
    for (const Value &row : rowsOf(dane)) {
        const Value &name = Json::member(row, "name");
        // Read only when a known name asks for it, so rows with other names are not checked for a
        // "value".
        const auto value = [&]() -> const Value & { return Json::member(row, "value"); };
        if (Json::equalsText(name, u"_MAX_PING_IN_DB")) {
            // null leaves the current number in place, and "language" below does the same; the
            // logo, website name and map address are reset by null instead.
            if (!value().is_null())
                n.MaxPingInDB = Json::toInt(value());
        } else if (Json::equalsText(name, u"language")) {
            if (!value().is_null())
                n.Jezyk = Json::toText(value());
        } else if (Json::equalsText(name, u"logo")) {
            if (value().is_null()) {
                n.Logo.Sciezka = QStringLiteral("/corporation_logo?color");
                n.Logo.Rozszerzenie = QStringLiteral(".svg");
            } else {
                const QString path = Json::toText(value());
                // The last four characters serve as the extension with its dot. For
                // "../img/logo.png" they are ".png", and the path without its first three
                // characters is "img/logo.png". A path without "/" is kept whole.
                n.Logo.Rozszerzenie = path.right(4);
                n.Logo.Sciezka = path.contains(u'/') ? path.mid(3) : path;
            }
        } else if (Json::equalsText(name, u"location")) {
            if (value().is_null())
                continue;
            const QString location = Json::toText(value());
            n.Lokalizacja = location;
            QStringList parts;
            TServerConversions::Split(u',', location.trimmed(), parts);
            // "Warszawa, Polska" gives the city "Warszawa" and the country "Polska". Without a
            // comma only the city changes, and the country keeps its old value.
            if (parts.size() >= 1)
                n.Miasto = parts.at(0).trimmed();
            if (parts.size() >= 2)
                n.Kraj = parts.at(1).trimmed();
        } else if (Json::equalsText(name, u"website_name")) {
            n.Nazwa = value().is_null() ? QStringLiteral("BRAK NAZWY SYSTEMU!") : Json::toText(value());
        } else if (Json::equalsText(name, u"url_geoserver")) {
            n.URLSerweraMap = value().is_null() ? QString() : Json::toText(value());
        }
    }
}

// Accepts the answer and uses nothing of it. Its entry in the table keeps the name from being
// logged as unknown.
void odczytEEPROM(TDB &, const Value &) {}

// Hands the tree on by reference and stores nothing, so it also works without DB.
void informacjeOUrzadzeniu(TDB &, const Value &dane)
{
    if (Json::hasMembers(dane))
        call(InterfejsParsera.PrzeanalizujDaneNowegoUrzadzenia, dane);
}

struct Section {
    QStringView key;
    void (*run)(TDB &, const Value &);
    // False only for functions that do not touch the TDB they receive; the dispatcher may then run
    // them without a model.
    bool needsModel;
};

// The names are compared exactly and the first match is the only one run, so each name may stand
// here once.
const Section kSections[] = {
    {u"SkonfigurowaneKontaUżytkowników", kontaUzytkownikow, true},
    {u"AvatarUżytkownika", avatarUzytkownika, true},
    {u"SkonfigurowaneGrupyUżytkowników", grupyUzytkownikow, true},
    {u"AvatarGrupy", avatarGrupy, true},
    {u"UrzadzeniaWPoczekalni", urzadzeniaWPoczekalni, true},
    {u"Zmienne", zmienne, true},
    {u"ZmienneWirtualnychObiektow", zmienneWirtualnychObiektow, true},
    {u"SkonfigurowaneUrządzenia", skonfigurowaneUrzadzenia, true},
    {u"SkonfigurowaneUrządzeniaIdCheck", skonfigurowaneUrzadzeniaIdCheck, true},
    {u"PlikGraficznyObraz", plikGraficznyObraz, true},
    {u"PlikiGraficzne", plikiGraficzne, true},
    {u"SkonfigurowaneObiekty", skonfigurowaneObiekty, true},
    {u"PrzypisaneObiekty", przypisaneObiekty, true},
    {u"PrzypisaneObiekty_v2", przypisaneObiektyV2, true},
    {u"GeolokalizacjaObiektow", geolokalizacjaObiektow, true},
    {u"ListaWarstw", listaWarstw, true},
    {u"DodatkiWarstw", dodatkiWarstw, true},
    {u"GrupyPrzegladarkowe", grupyPrzegladarkowe, true},
    {u"SubGrupyWPrzegladarce", subGrupyWPrzegladarce, true},
    {u"PrzypisaniaObiektowSubGrupyWPrzegladarce", przypisaniaObiektowSubGrup, true},
    {u"NastawySieciowe", nastawySieciowe, true},
    {u"UstawieniaSerwera", ustawieniaSerwera, true},
    {u"ZQForwarding_OdczytEEPROM", odczytEEPROM, false},
    {u"get_device_info", informacjeOUrzadzeniu, false},
};

} // namespace

void TServerAnswerParser::PrzeanalizujDaneOdebraneZBazyDanych(const QString &CoMamAnalizowac,
                                                              const Json::Value &DaneJSON)
{
    // Lives until the method returns and so covers each read of the section. Parsuj and Zastosuj
    // hold one of their own, so streamed rows are read under the same conditions.
    const Json::RelaxedNulls relaxed;
    for (const Section &s : kSections) {
        if (CoMamAnalizowac != s.key)
            continue;
        try {
            // Gives `run` something to refer to when there is no DB. Only sections with needsModel
            // false can receive it, as the test below stops the others.
            static TDB none;
            if (s.needsModel && !DB)
                fail("no model");
            s.run(DB ? *DB : none, DaneJSON);
        } catch (...) {
            // Catches JSON errors, conversion errors and all others alike, so no exception leaves
            // this method. The caller gets no result; the log entry is the only sign of a failure.
            DodajBladDoLogu(QStringLiteral("ERROR Nie udało mi się analizować danych ") + CoMamAnalizowac);
        }
        return;
    }
    DodajBladDoLogu(QStringLiteral("Brak analizy funkcji = ") + CoMamAnalizowac);
}

std::unique_ptr<TWynikiStrumieniowe> TWynikiStrumieniowe::Dla(const QString &CoMamAnalizowac)
{
    // Any other section gives null, and the caller then has to take the route through the whole
    // parsed tree.
    if (CoMamAnalizowac == u"Zmienne")
        return std::make_unique<TZmienneStrumieniowo>();
    return nullptr;
}

bool TWynikiStrumieniowe::Parsuj(std::string_view Tekst, Json::Value &Odpowiedz)
{
    // Rows are turned into variables during the parse, inside Wiersz, so the guard is needed here
    // and not only in Zastosuj.
    const Json::RelaxedNulls relaxed;
    return Json::parseStreamingRows(
        Tekst, "results", [this](const Value &row) { Wiersz(row); }, Odpowiedz, Strumieniowane_);
}

void TWynikiStrumieniowe::Zastosuj(const Json::Value &Wyniki)
{
    // Strumieniowane_ is passed to the parser in Parsuj, so Parsuj has to run first. When the rows
    // did not go through Wiersz, the ordinary dispatcher gets them as a tree.
    if (!Strumieniowane_) {
        TServerAnswerParser::PrzeanalizujDaneOdebraneZBazyDanych(Sekcja_, Wyniki);
        return;
    }
    const Json::RelaxedNulls relaxed;
    try {
        // Checked only now, because parsing and gathering need no DB. Without one the gathered
        // rows are not applied and the failure is logged.
        if (!DB)
            fail("no model");
        Zatwierdz();
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("ERROR Nie udało mi się analizować danych ") + Sekcja_);
    }
}
