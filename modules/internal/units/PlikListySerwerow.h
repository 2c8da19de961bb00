#pragma once
// The server list of service mode, E/dat/cfg/serverlist.cfg: a JSON list of
// {"header", "name", "url", "login", "password"} in list order, each password
// protected for the current user (Base64 of the protected bytes).

#include <QList>
#include <QString>

// One entry of the server list (password in clear).
struct TWpisListySerwerow {
    QString name;
    QString url;
    QString login;
    QString password;
};

namespace PlikListySerwerow {

// E + "dat\cfg\serverlist.cfg".
QString Sciezka();

// The entries in file order. A missing, locked or empty file gives none; a
// failure (not JSON, an element without one of the keys) ends the reading and
// keeps the entries read so far. A password that cannot be unprotected is
// taken as plain text.
QList<TWpisListySerwerow> Wczytaj();

// Replaces the file with the entries ("header" = position from 1), every
// password protected. False when the file was not written; a password that
// cannot be protected is written empty and logged.
bool Zapisz(const QList<TWpisListySerwerow> &Wpisy);

} // namespace PlikListySerwerow
