/*
 * Drives one answer analyser per input on a request queue that is built once and kept for the
 * whole process. run() splits the input at its first two newlines, picks the analyser by exact
 * path, resets the model, points the global DB at it and installs do-nothing windows before the
 * call. Afterwards checkModel() and a pass over the queued requests abort on a broken rule. Only
 * then are the request queue and timers cleared and DB set to null, so that one input does not
 * carry over into the next.
 */
#pragma once
// One input for the answer analysers: the path on the first line ("DBForwarding",
// "ZQForwarding", a dedicated path, or "PUT " and the path of an upload), the
// request body on the second, the answer after it. The answer goes through the
// analyser and the real parser into the small model of AnswerParserFuzz.h, with
// every window present and every message answered; the model must keep its rules.

#include "AnswerParserFuzz.h"
#include "Communication.h"
#include "KodyZapytan.h"
#include "MessageBoxService.h"
#include "ZakonczenieZadania.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimer>

#include <exception>

namespace AnalysersFuzz {

// Answers at once without opening anything, so an analyser that asks a question never waits for a
// user.
class OkBoxes : public IMessageBoxService {
public:
    MessageBoxAnswer show(const QString &, const QString &, int, bool) override { return MessageBoxAnswer::Ok; }
};

// Windows that take whatever they are given.
inline void installWindows()
{
    // Each assignment replaces the whole callback set of a window in the global; a callback not
    // named here goes back to its default.
    TCeleZakonczenia &c = CeleZakonczenia;
    const auto setInt = [](int) {};
    c.FormSerwerNowyUzytkownik = TCelSerwerNowyUzytkownik{.UstawWynikOperacji = setInt};
    c.FormSerwerNoweUrzadzenie =
        TCelSerwerNoweUrzadzenie{.UstawWynikOperacji = setInt, .PrzeniesNaWierzch = [](bool) {}};
    c.FormSerwerEdytujUrzadzenie = TCelSerwerEdytujUrzadzenie{.UstawWynikOperacji = setInt};
    c.FormSerwerNowyWirtualnyObiekt = TCelSerwerNowyWirtualnyObiekt{.UstawWynikOperacji = [](const QString &) {}};
    c.FormSerwerOknoObiekty = TCelSerwerOknoObiekty{.ZwrocIloscWygenerowanychWpisow = [](int, const QString &) { return 0; },
                                                   .UkryjSymbolZapisuNaJednejGrupie = [](int, const QString &) {}};
    c.FormOknoEdycjaMapy = TCelOknoEdycjaMapy{.UstawWynikOperacji = setInt};
    c.FormMapEditGroup = TCelMapEditGroup{.UstawWynikOperacji = setInt};
    c.FormDefaultSubGroupsEditGroup = TCelDefaultSubGroupsEditGroup{.UstawWynikOperacji = setInt};
    c.FormDefaultSubGroupsEditor = TCelDefaultSubGroupsEditor{.UstawWynikOperacji = setInt};
    c.FormAddLayer = TCelAddLayer{.UstawWynikOperacji = setInt, .UstawId = setInt};
    c.FormEditLayer = TCelEditLayer{.UstawWynikOperacji = setInt};
    c.FormMapEditorEditLayer = TCelMapEditorEditLayer{.UstawWynikOperacji = setInt};
    c.FormStatystyki = TCelStatystyki{.WyswietlDane = [](const QString &) {}};
}

inline TSerwerWatekKolejkaZapytan &queue()
{
    static int argc = 1;
    static char name[] = "fuzz_analysers";
    static char *argv[] = {name, nullptr};
    // The replay tests already have an application from their test main, while under libFuzzer
    // none exists and one is made here. It keeps references to argc and argv, so both must be
    // static.
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    static OkBoxes boxes;
    MessageBoxes::setService(&boxes);
    // Built on the first call, after the application object exists, and never deleted. Its
    // HTTPServer is stopped once, before any analyser runs.
    static TSerwerWatekKolejkaZapytan *q = [] {
        auto *k = new TSerwerWatekKolejkaZapytan;
        k->HTTPServer.Zatrzymaj();
        return k;
    }();
    return *q;
}

inline void run(const std::uint8_t *data, std::size_t size)
{
    using K = TSerwerWatekKolejkaZapytan;
    using TAnalizator = void (K::*)(const QString &, const QString &);
    // The keys are matched whole and case-sensitively, so a path with a query or a leading slash
    // finds no analyser and the input is skipped.
    static const QHash<QString, TAnalizator> analysers = {
        {QStringLiteral("DBForwarding"), &K::AnalizujZapytanieDBForwarding},
        {QStringLiteral("ZQForwarding"), &K::AnalizujZapytanieZQForwarding},
        {QStringLiteral("get_statistic"), &K::AnalizujZapytanieURLStatistic},
        {QStringLiteral("gis_delete_layer"), &K::AnalizujZapytanieURLgis_delete_layer},
        {QStringLiteral("update_server_config"), &K::AnalizujZapytanieURLupdate_server_config},
        {QStringLiteral("gis_edit_layer"), &K::AnalizujZapytanieURL_gis_edit_layer},
        {QStringLiteral("get_device_info"), &K::AnalizujZapytanieURL_get_device_info},
        {QStringLiteral("get_waiting_sources"), &K::AnalizujZapytanieURL_get_waiting_sources},
        {QStringLiteral("delete_source"), &K::AnalizujZapytanieURL_delete_source},
        {QStringLiteral("edit_source"), &K::AnalizujZapytanieURL_edit_source},
        {QStringLiteral("add_source"), &K::AnalizujZapytanieURL_add_source},
    };
    // Built once and only copied from; db is assigned from it for each input that reaches an
    // analyser, which undoes the changes of the one before.
    static const TDB start = AnswerParserFuzz::startingModel();
    static TDB db;

    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    // For "add_source\n\n{}" first is 10 and second is 11, which gives the path "add_source", an
    // empty request and the answer "{}". Later newlines belong to the answer. With fewer than two
    // newlines the input is dropped before any global is touched.
    const qsizetype first = input.indexOf('\n');
    const qsizetype second = first < 0 ? -1 : input.indexOf('\n', first + 1);
    if (second < 0)
        return;
    const QString path = QString::fromUtf8(input.left(first));
    const QString request = QString::fromUtf8(input.mid(first + 1, second - first - 1));
    const QString answer = QString::fromUtf8(input.mid(second + 1));
    const bool put = path.startsWith(QLatin1String("PUT "));
    const auto analyser = analysers.constFind(path);
    if (!put && analyser == analysers.constEnd())
        return;

    K &q = queue();
    db = start;
    DB = &db;
    AktualneZadanie = TKodZadania::WszystkieObrazy;
    InterfejsPobranychPlikow.UstawObrazekWRekordziePlikiGrafiki = [](int, const QString &) {};
    InterfejsPobranychPlikow.PobierzObrazPlikuGrafiki = [](qint32) {};
    InterfejsParsera.PrzeanalizujDaneNowegoUrzadzenia = [](const Json::Value &) {};
    installWindows();
    // An analyser may throw on a bad answer, but the model is still checked below, so a throw
    // halfway through must leave the rules intact too. An exception not derived from
    // std::exception escapes and ends the run.
    try {
        if (put)
            q.AnalizujZapytanieURLPut(path.mid(4), answer);
        else
            (q.*analyser.value())(request, answer);
    } catch (const std::exception &) {
        // The request logs it.
    }
    AnswerParserFuzz::checkModel(db);
    // The worker class is compared by its meta-object address, so a subclass would fail as well.
    for (const TSerwerElementKolejkiZapytan &e : SerwerTablicaKojekaZapytan)
        if (e.URL.isEmpty() || e.Klasa != &TSerwerWatekZapytanieDoBazyDanych::staticMetaObject)
            AnswerParserFuzz::broken("a queued request without its path or worker");
    SerwerTablicaKojekaZapytan.clear();
    q.TimerSekunda->stop();
    q.TimerEnabled(false);
    q.Licznik30Sekund = 0;
    DB = nullptr;
}

} // namespace AnalysersFuzz
