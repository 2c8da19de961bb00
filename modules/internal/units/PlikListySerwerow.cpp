/*
 * Reads the server list from its JSON file and writes it back, with each password passed through
 * OchronaDanych in both directions. Wczytaj tells through Caly whether the whole file was
 * understood, and the caller has to heed that before Zapisz, which replaces the file completely.
 * The stored form of each password travels with its entry, so one that cannot be read here
 * survives a rewrite.
 */
#include "PlikListySerwerow.h"

#include "Json.h"
#include "Log.h"
#include "OchronaDanych.h"
#include "ProgramFolder.h"
#include "SerwerFunkcjePliki.h"

#include <QFile>
#include <QFileInfo>

namespace PlikListySerwerow {

namespace {


// The password of a stored value. A value in the protected form that cannot
// be read back here is kept as it is and gives no password.
void odchron(TWpisListySerwerow &w, const QString &Zapisane)
{
    w.ZapisaneHaslo = Zapisane;
    // Text counts as protected only if it is valid Base64 and its bytes have the marker and the
    // least length. A clear password such as "abcd" does decode, but to three bytes without a
    // marker, so it is taken as it stands.
    const auto bajty = QByteArray::fromBase64Encoding(Zapisane.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!Zapisane.isEmpty() && bajty && OchronaDanych::WygladaNaChronione(*bajty)) {
        if (const auto jawne = OchronaDanych::biezaca().Odchron(*bajty)) {
            w.password = QString::fromUtf8(*jawne);
        } else {
            w.HasloNieczytelne = true;
            DodajBladDoLogu(QStringLiteral("Nie udało się odczytać hasła serwera %1 - trzeba je wpisać")
                                           .arg(w.name));
        }
        return;
    }
    // Files from before the protection hold the password in clear.
    w.password = Zapisane;
}

bool kopiuj(const QString &Z, const QString &Do)
{
    // QFile::copy does not overwrite an existing file, so the earlier copy has to go first.
    QFile::remove(Do);
    return QFile::copy(Z, Do);
}

} // namespace

QString Sciezka() { return ProgramFolder::path(QStringLiteral("dat\\cfg\\serverlist.cfg")); }
QString SciezkaKopii() { return Sciezka() + QStringLiteral(".bak"); }

QList<TWpisListySerwerow> Wczytaj(bool *Caly)
{
    QList<TWpisListySerwerow> wpisy;
    bool caly = false;
    const QString plik = Sciezka();
    const auto koniec = [&] {
        if (Caly)
            *Caly = caly;
        return wpisy;
    };
    if (!QFileInfo::exists(plik)) {
        // A missing file counts as read whole, so a first list may be written.
        caly = true;
        return koniec();
    }
    if (TServerLocalFiles::IsFileInUse(plik))
        return koniec();
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return koniec();
    constexpr qint64 kLimit = 16 * 1024 * 1024;
    // One byte over the limit is asked for, which tells a file of exactly 16 MiB, still accepted,
    // from a larger one.
    const QByteArray tresc = f.read(kLimit + 1);
    if (tresc.isEmpty()) {
        // Nothing read means an empty file only if the end was reached; otherwise the list is not
        // reported as whole.
        caly = f.atEnd();
        return koniec();
    }
    if (tresc.size() > kLimit)
        return koniec();
    try {
        Json::Value v;
        if (!Json::parse(tresc, v) || !v.is_array())
            return koniec();
        for (const Json::Value &e : v.as_array()) {
            TWpisListySerwerow w;
            w.name = Json::readText(e, "name");
            w.url = Json::readText(e, "url");
            w.login = Json::readText(e, "login");
            odchron(w, Json::readText(e, "password"));
            wpisy.append(w);
        }
        // Reached only after the last element, so an exception on the way leaves the flag false.
        caly = true;
    } catch (const std::exception &) {
        // The entries read so far stay.
    }
    return koniec();
}

TWynikZapisu Zapisz(const QList<TWpisListySerwerow> &Wpisy)
{
    TWynikZapisu wynik;
    Json::Array lista;
    int nr = 0;
    for (const TWpisListySerwerow &w : Wpisy) {
        QString haslo;
        // Tested first because the password is empty in this case: protecting it would replace the
        // stored form with that of an empty password.
        if (w.HasloNieczytelne) {
            haslo = w.ZapisaneHaslo;
        } else if (const auto chronione = OchronaDanych::biezaca().Chron(w.password.toUtf8())) {
            haslo = QString::fromLatin1(chronione->toBase64());
        } else {
            // Better the old stored form than none: the password is not lost.
            haslo = w.ZapisaneHaslo;
            wynik.NiezabezpieczoneHasla << w.name;
            DodajBladDoLogu(QStringLiteral("Nie udało się zabezpieczyć hasła serwera %1 - zostaje "
                                                      "poprzednio zapisane")
                                           .arg(w.name));
        }
        Json::Object o;
        // Numbered afresh from 1 at each save, so the numbers follow the present order of the
        // list.
        o.emplace("header", Json::toJsonString(QString::number(++nr)));
        o.emplace("name", Json::toJsonString(w.name));
        o.emplace("url", Json::toJsonString(w.url));
        o.emplace("login", Json::toJsonString(w.login));
        o.emplace("password", Json::toJsonString(haslo));
        lista.emplace_back(std::move(o));
    }
    const QString plik = Sciezka();
    // An empty or missing file is not copied, so it cannot push out a good earlier copy. If the
    // copying fails, the function returns with Zapisany still false and the list file untouched.
    if (QFileInfo(plik).size() > 0) {
        if (!kopiuj(plik, SciezkaKopii())) {
            DodajBladDoLogu(QStringLiteral("Nie udało się zachować kopii listy serwerów %1 - lista nie "
                                                      "została zapisana")
                                           .arg(SciezkaKopii()));
            return wynik;
        }
        DodajWpisDoLogu(QStringLiteral("INFO"), QStringLiteral("Poprzednia lista serwerów zachowana w pliku %1")
                                                    .arg(SciezkaKopii()));
    }
    wynik.Zapisany =
        TServerLocalFiles::saveStringToFile(plik, Json::writeText(Json::Value(std::move(lista))));
    return wynik;
}

void ZachowajNieczytelny()
{
    const QString plik = Sciezka();
    if (!QFileInfo::exists(plik))
        return;
    // Both outcomes are logged as errors; only the first message names the copy, as there is none
    // to point to in the second.
    if (kopiuj(plik, SciezkaKopii()))
        DodajBladDoLogu(QStringLiteral("Lista serwerów %1 nie została odczytana w całości i nie zostanie "
                                                  "zastąpiona; jej kopia: %2")
                                       .arg(plik, SciezkaKopii()));
    else
        DodajBladDoLogu(QStringLiteral("Lista serwerów %1 nie została odczytana w całości i nie zostanie "
                                                  "zastąpiona")
                                       .arg(plik));
}

} // namespace PlikListySerwerow
