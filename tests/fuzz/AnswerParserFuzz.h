/*
 * Runs one section of a server answer through the parser and checks the model it leaves. run()
 * copies the starting model, points the global DB at the copy, parses the JSON and hands key and
 * value to the parser, after which checkModel() tests the rules. The starting model, checkModel()
 * and broken() also serve the analyser harness, so a change to them affects both.
 */
#pragma once
// One input for the answer parser: the section key on the first line, the
// "results" JSON after it. The model starts each input from the same small
// configuration, and after it must still keep the rules that later code relies
// on; a broken rule aborts, so the fuzzer reports it.

#include "Json.h"
#include "KodyZapytan.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "StanProgramu.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace AnswerParserFuzz {

inline TDB startingModel()
{
    TDB db;
    TDev d;
    d.IdDevice = 5;
    d.IdConfig = 50;
    db.SerwerTablicaUrzadzen = {d};
    // Row 0 is real object 100 on device 5 with config 50; rows 1 and 2 are virtual objects 200
    // and 300 with no device. The variable below points at object 100, so the references agree
    // before parsing.
    for (int i = 0; i < 3; ++i) {
        TTObject o;
        o.IdObject = 100 * (i + 1);
        o.IdDevice = i == 0 ? 5 : 0;
        o.IdConfig = i == 0 ? 50 : 0;
        o.IsVirtual = i == 0 ? 0 : 1;
        o.Nazwa = QStringLiteral("Obiekt Łąka");
        db.SerwerTablicaObiektow.append(o);
    }
    TVariable v;
    v.ID = 77;
    v.IdDevice = 5;
    v.IdObject = 100;
    v.IdConfig = 50;
    db.SerwerTablicaZmiennych = {v};
    TGroup g;
    g.ID = 10;
    db.SerwerTablicaGrupUzytkownikow = {g};
    TUser u;
    u.IdUser = 1;
    u.IdUserGroup = 10;
    db.SerwerTablicaKont = {u};
    TLayer l;
    l.ID = 7;
    db.SerwerTablicaWarstw = {l};
    TSubGrupa s;
    s.ID = 4;
    db.SerwerTablicaSubGrup = {s};
    TFileGraphic f;
    f.ID = 1;
    TFileGraphic f2 = f;
    f2.ID = 2;
    db.SerwerTablicaGrafik = {f, f2};
    return db;
}

[[noreturn]] inline void broken(const char *rule)
{
    std::fprintf(stderr, "model rule broken: %s\n", rule);
    std::abort();
}

inline void checkModel(const TDB &db)
{
    const TStatystyki &s = db.SerwerStatystyki;
    // A count may be lower than its table but not higher: 3 passes for three rows, 4 aborts. Real
    // and virtual objects must add up exactly to the object count.
    if (s.IloscKont > db.SerwerTablicaKont.size() || s.IloscGrup > db.SerwerTablicaGrupUzytkownikow.size() ||
        s.IloscUrzadzen > db.SerwerTablicaUrzadzen.size() || s.IloscObiektow > db.SerwerTablicaObiektow.size() ||
        s.IloscObiektowRzeczywistych + s.IloscObiektowWirtualnych != s.IloscObiektow ||
        s.IloscZmiennych > db.SerwerTablicaZmiennych.size() ||
        s.IloscPlikowGraficznych > db.SerwerTablicaGrafik.size() || s.IloscWarstw > db.SerwerTablicaWarstw.size() ||
        s.IloscSubGrup > db.SerwerTablicaSubGrup.size() || s.IloscObiektowNaMapie > db.SerwerTablicaObiektow.size() ||
        db.SerwerPoczekalnia.Ilosc > db.SerwerPoczekalnia.Urzadzenie.size())
        broken("a count passes its table");
    for (const TTObject &o : db.SerwerTablicaObiektow) {
        if (o.AmmountCards != o.AssignedCards.size())
            broken("card count");
        // -1 is accepted as well as a valid row; with the single subgroup of the starting model,
        // only -1 and 0 pass.
        if (o.IdSubGrupyRejonu < -1 || o.IdSubGrupyRejonu >= db.SerwerTablicaSubGrup.size())
            broken("object group row outside its table");
    }
    // The count may exceed the listed users, but not fall below them: two listed users with a
    // count of 1 abort, with 5 they pass. An empty list is not checked.
    for (const TGroup &g : db.SerwerTablicaGrupUzytkownikow)
        if (g.AmmountUsers < g.AssignedUsers.size() && !g.AssignedUsers.isEmpty())
            broken("group user count");
    if (Json::RelaxedNulls::active())
        broken("relaxed nulls left on");
}

inline void run(const std::uint8_t *data, std::size_t size)
{
    static const TDB start = startingModel();
    static TDB db;
    db = start;
    DB = &db;
    AktualneZadanie = TKodZadania::WszystkieObrazy;
    InterfejsPobranychPlikow.UstawObrazekWRekordziePlikiGrafiki = [](int, const QString &) {};
    InterfejsPobranychPlikow.PobierzObrazPlikuGrafiki = [](qint32) {};
    InterfejsParsera.PrzeanalizujDaneNowegoUrzadzenia = [](const Json::Value &) {};

    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t end = input.find('\n');
    if (end == std::string_view::npos)
        return;
    Json::Value results;
    // Text that is not JSON stops here, whereas the analysers get their answer as raw text.
    if (!Json::parse(input.substr(end + 1), results))
        return;
    const QString key = QString::fromUtf8(input.data(), qsizetype(end));
    // No catch surrounds this call, so an exception from the parser counts as a failure.
    TServerFunctions::PrzeanalizujDaneOdebraneZBazyDanych(key, results);
    checkModel(db);
    DB = nullptr;
}

} // namespace AnswerParserFuzz
