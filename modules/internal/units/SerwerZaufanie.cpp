/*
 * Sets up TLS verification and remembers the certificate fingerprints a user has accepted.
 * KonfiguracjaTLS supplies the settings for normal verification; Ocen compares a presented
 * certificate with what ZapamietanyOdcisk returns, and ZapamietajOdcisk stores a new acceptance.
 * An acceptance enters a map in memory first and leaves it once the JSON file holds it; reads
 * consult the map before the file. The map has no lock, so callers must not use it from several
 * threads at once.
 */
#include "SerwerZaufanie.h"

#include "Json.h"
#include "Log.h"
#include "ProgramFolder.h"
#include "ServiceConfig.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QSsl>

namespace SerwerZaufanie {

namespace {

// Acceptances that could not be written to the file hold for this run.
QMap<QString, QString> &pamiec()
{
    static QMap<QString, QString> m;
    return m;
}

// The host is lowered so that letter case does not split entries: "SRV" and 443 become "srv|443".
// pasuje applies the same rule to entries of the file.
QString klucz(const QString &host, int port)
{
    return host.toLower() + QLatin1Char('|') + QString::number(port);
}

QString sciezkaPliku() { return ProgramFolder::path(QLatin1String(PlikZaufanych)); }

// The list of the file; false when the file exists but holds no such list.
bool wczytaj(Json::Array &lista)
{
    lista.clear();
    QFile f(sciezkaPliku());
    // A missing file counts as an empty list, which lets the first acceptance create it.
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    Json::Value v;
    if (!Json::parse(f.readAll(), v) || !v.is_array())
        return false;
    lista = std::move(v.get_array());
    return true;
}

// An entry whose host or port is missing or of the wrong type matches nothing, so ZapamietajOdcisk
// carries it over unchanged. The presence and type tests have to precede the reads of the values.
bool pasuje(const Json::Value &wpis, const QString &host, int port)
{
    const Json::Value *h = Json::findMember(wpis, "host");
    const Json::Value *p = Json::findMember(wpis, "port");
    return h && p && h->is_string() && p->is_int64()
        && Json::fromJsonString(h->get_string()).compare(host, Qt::CaseInsensitive) == 0
        && p->get_int64() == port;
}

} // namespace

QList<QSslCertificate> CertyfikatyPlikuCA()
{
    const auto nazwa = ServiceConfig::value(ServiceConfig::Key::CaFile);
    if (!nazwa)
        return {};
    const QString sciezka = QFileInfo(*nazwa).isAbsolute() ? *nazwa : ProgramFolder::path(*nazwa);
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly)) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się odczytać pliku certyfikatów CA: ") + sciezka);
        return {};
    }
    const QByteArray dane = f.readAll();
    QList<QSslCertificate> lista = QSslCertificate::fromData(dane, QSsl::Pem);
    // The format is found by trial on the same bytes, PEM first and then DER; the file is reported
    // only when both yield nothing.
    if (lista.isEmpty())
        lista = QSslCertificate::fromData(dane, QSsl::Der);
    if (lista.isEmpty())
        DodajBladDoLogu(QStringLiteral("Plik certyfikatów CA nie zawiera żadnego certyfikatu: ") + sciezka);
    return lista;
}

QSslConfiguration KonfiguracjaTLS()
{
    // This is a copy, so the application-wide default configuration stays unchanged.
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setProtocol(QSsl::TlsV1_2);
    c.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // The system's roots load on demand; a CA file replaces that with an explicit
    // list, so the system's roots (read once, which is slow) go into it too.
    const QList<QSslCertificate> plik = CertyfikatyPlikuCA();
    if (!plik.isEmpty()) {
        static const QList<QSslCertificate> systemowe = QSslConfiguration::systemCaCertificates();
        c.setCaCertificates(systemowe + plik);
    }
    // Offers HTTP/1.1 alone during the handshake, so HTTP/2 is not negotiated.
    c.setAllowedNextProtocols({QByteArrayLiteral("http/1.1")});
    return c;
}

QString OdciskSHA256(const QSslCertificate &Certyfikat)
{
    const QByteArray d = Certyfikat.digest(QCryptographicHash::Sha256).toHex().toUpper();
    QString out;
    // The 32 digest bytes give 64 hex digits and 31 colons, 95 characters in all; 64 + 32 = 96
    // covers them without a reallocation.
    out.reserve(d.size() + d.size() / 2);
    for (qsizetype i = 0; i < d.size(); i += 2) {
        if (i)
            out += QLatin1Char(':');
        out += QLatin1String(d.mid(i, 2));
    }
    return out;
}

QString ZapamietanyOdcisk(const QString &Host, int Port)
{
    // Memory wins because an acceptance remains there when the file could not be updated and may
    // still hold an older fingerprint.
    const auto it = pamiec().constFind(klucz(Host, Port));
    if (it != pamiec().constEnd())
        return *it;
    Json::Array lista;
    if (!wczytaj(lista)) {
        DodajBladDoLogu(QStringLiteral("Plik zaufanych certyfikatów jest uszkodzony: ") + sciezkaPliku());
        return {};
    }
    for (const auto &wpis : lista) {
        if (!pasuje(wpis, Host, Port))
            continue;
        // A matching entry without a text fingerprint is passed over and the search goes on.
        const Json::Value *o = Json::findMember(wpis, "sha256");
        if (o && o->is_string())
            return Json::fromJsonString(o->get_string());
    }
    return {};
}

bool ZapamietajOdcisk(const QString &Host, int Port, const QString &Odcisk)
{
    // Entering memory before any file work means that each failure return below leaves the
    // acceptance in force for this run.
    pamiec().insert(klucz(Host, Port), Odcisk);
    Json::Array lista;
    if (!wczytaj(lista)) {
        DodajBladDoLogu(QStringLiteral("Plik zaufanych certyfikatów jest uszkodzony i nie został zmieniony: ")
                            + sciezkaPliku());
        return false;
    }
    Json::Array nowa;
    // Drops all earlier entries for this host and port before one new entry is appended, so
    // accepting again replaces instead of duplicating.
    for (auto &wpis : lista)
        if (!pasuje(wpis, Host, Port))
            nowa.emplace_back(std::move(wpis));
    Json::Object o;
    o.emplace("host", Json::toJsonString(Host));
    o.emplace("port", Port);
    o.emplace("sha256", Json::toJsonString(Odcisk));
    nowa.emplace_back(std::move(o));

    const QString plik = sciezkaPliku();
    // QSaveFile does not create missing folders. Until its commit succeeds, the existing file
    // keeps its old content.
    QDir().mkpath(QFileInfo(plik).absolutePath());
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly) || f.write(Json::writeUtf8(nowa)) < 0 || !f.commit()) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się zapisać pliku zaufanych certyfikatów: ") + plik);
        return false;
    }
    pamiec().remove(klucz(Host, Port));
    return true;
}

void WyczyscPamiec() { pamiec().clear(); }

// No fingerprint on record gives Nieznany, and so does a list that cannot be read. With one on
// record, a null certificate or a different digest gives Zmieniony; the letter case of the hex
// digits does not matter.
TOcena Ocen(const QString &Host, int Port, const QSslCertificate &Certyfikat)
{
    const QString zapamietany = ZapamietanyOdcisk(Host, Port);
    if (zapamietany.isEmpty())
        return TOcena::Nieznany;
    if (!Certyfikat.isNull() && zapamietany.compare(OdciskSHA256(Certyfikat), Qt::CaseInsensitive) == 0)
        return TOcena::Zaakceptowany;
    return TOcena::Zmieniony;
}

QString KomunikatZmienionegoCertyfikatu(const QString &Host, int Port, const QString &Odcisk)
{
    // All four values go in through one arg call, so a percent sign inside the host is not taken
    // for a placeholder.
    return QStringLiteral("Certyfikat serwera %1:%2 jest inny niż zaakceptowany wcześniej (odcisk SHA-256: %3). "
                          "Połączenie zostało odrzucone. Jeśli zmiana certyfikatu jest zamierzona, usuń wpis tego "
                          "serwera z pliku %4.")
        .arg(Host, QString::number(Port), Odcisk, QLatin1String(PlikZaufanych));
}

QString OpisBledow(const QList<QSslError> &Bledy)
{
    QStringList teksty;
    for (const QSslError &b : Bledy)
        teksty << b.errorString();
    return teksty.join(QStringLiteral("; "));
}

} // namespace SerwerZaufanie
