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

QString odchron(const QString &Haslo)
{
    const auto bajty = QByteArray::fromBase64Encoding(Haslo.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (bajty && !Haslo.isEmpty())
        if (const auto jawne = OchronaDanych::biezaca().Odchron(*bajty))
            return QString::fromUtf8(*jawne);
    // Files from before the protection hold the password in clear.
    return Haslo;
}

} // namespace

QString Sciezka() { return ProgramFolder::path(QStringLiteral("dat\\cfg\\serverlist.cfg")); }

QList<TWpisListySerwerow> Wczytaj()
{
    QList<TWpisListySerwerow> wpisy;
    const QString plik = Sciezka();
    if (!QFileInfo::exists(plik) || TServerLocalFiles::IsFileInUse(plik))
        return wpisy;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return wpisy;
    const QByteArray tresc = f.read(16 * 1024 * 1024);
    if (tresc.isEmpty())
        return wpisy;
    try {
        Json::Value v;
        if (!Json::parse(tresc, v) || !v.is_array())
            return wpisy;
        for (const Json::Value &e : v.as_array()) {
            TWpisListySerwerow w;
            w.name = Json::readText(e, "name");
            w.url = Json::readText(e, "url");
            w.login = Json::readText(e, "login");
            w.password = odchron(Json::readText(e, "password"));
            wpisy.append(w);
        }
    } catch (const std::exception &) {
        // The entries read so far stay.
    }
    return wpisy;
}

bool Zapisz(const QList<TWpisListySerwerow> &Wpisy)
{
    Json::Array lista;
    int nr = 0;
    for (const TWpisListySerwerow &w : Wpisy) {
        QString haslo;
        if (const auto chronione = OchronaDanych::biezaca().Chron(w.password.toUtf8())) {
            haslo = QString::fromLatin1(chronione->toBase64());
        } else if (!w.password.isEmpty()) {
            DodajWpisDoLogu(QStringLiteral("ERROR_APP"),
                            QStringLiteral("Nie udało się zabezpieczyć hasła serwera %1 - hasło nie zostało zapisane")
                                .arg(w.name));
        }
        Json::Object o;
        o.emplace("header", Json::toJsonString(QString::number(++nr)));
        o.emplace("name", Json::toJsonString(w.name));
        o.emplace("url", Json::toJsonString(w.url));
        o.emplace("login", Json::toJsonString(w.login));
        o.emplace("password", Json::toJsonString(haslo));
        lista.emplace_back(std::move(o));
    }
    return TServerLocalFiles::saveStringToFile(Sciezka(), Json::writeText(Json::Value(std::move(lista))));
}

} // namespace PlikListySerwerow
