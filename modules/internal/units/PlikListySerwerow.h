#pragma once
// The server list of service mode, E/dat/cfg/serverlist.cfg: a JSON list of
// {"header", "name", "url", "login", "password"} in list order, each password
// protected for the current user (Base64 of the protected bytes).

#include <QList>
#include <QString>
#include <QStringList>

// One entry of the server list (password in clear).
struct TWpisListySerwerow {
    QString name;
    QString url;
    QString login;
    QString password;
    // The "password" value as the file holds it; written back as it is when
    // the password cannot be protected, and while HasloNieczytelne holds.
    QString ZapisaneHaslo;
    // The stored password is protected but cannot be unprotected here (a lost
    // key, another user's entry): `password` is empty, the stored form stays.
    bool HasloNieczytelne = false;

    bool operator==(const TWpisListySerwerow &) const = default;
};

namespace PlikListySerwerow {

// E + "dat\cfg\serverlist.cfg".
QString Sciezka();
// The copy of the previous file made before every rewrite.
QString SciezkaKopii();

// The entries in file order. A missing, locked or empty file gives none; a
// failure (not JSON, an element without one of the keys) ends the reading and
// keeps the entries read so far, and *Caly (when given) becomes false: such a
// file must not be written over. A password in clear (files from before the
// protection) is taken as it is.
QList<TWpisListySerwerow> Wczytaj(bool *Caly = nullptr);

struct TWynikZapisu {
    bool Zapisany = false;
    // Names of the entries whose password could not be protected; their
    // previous stored form was kept.
    QStringList NiezabezpieczoneHasla;
};

// Replaces the file with the entries ("header" = position from 1), every
// password protected, after copying the previous file to SciezkaKopii().
TWynikZapisu Zapisz(const QList<TWpisListySerwerow> &Wpisy);

// Keeps a copy of a file that could not be read whole; the file itself stays.
void ZachowajNieczytelny();

} // namespace PlikListySerwerow
