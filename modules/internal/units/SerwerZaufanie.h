#pragma once
// Trust in the server's TLS certificate: the system's store, an optional CA file
// named in service.cfg, and certificates the user accepted once for a host and
// port, remembered by SHA-256 fingerprint in E/dat/cfg/trusted_certs.json.

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>

namespace SerwerZaufanie {

// The file of accepted certificates, relative to E.
inline constexpr const char *PlikZaufanych = "dat/cfg/trusted_certs.json";

// TLS 1.2 only, the peer verified against the system's store plus the CA file.
QSslConfiguration KonfiguracjaTLS();

// The certificates of the CA file from service.cfg ("ca_file"; a relative path is
// taken from E). Empty when none is named; an unreadable file is logged.
QList<QSslCertificate> CertyfikatyPlikuCA();

// "AB:CD:..." (upper-case hex of the SHA-256 digest of the DER form).
QString OdciskSHA256(const QSslCertificate &Certyfikat);

// The fingerprint accepted for host:port, or an empty text.
QString ZapamietanyOdcisk(const QString &Host, int Port);

// Remembers (or replaces) the fingerprint for host:port; the file is written
// atomically. A file that cannot be read as the list it should be is left as it
// is and the acceptance holds for this run only (returns false).
bool ZapamietajOdcisk(const QString &Host, int Port, const QString &Odcisk);

// Forgets every acceptance made in memory during this run (tests).
void WyczyscPamiec();

enum class TOcena {
    Zaakceptowany, // remembered for this host and port: the errors may be ignored
    Zmieniony,     // another certificate was accepted for this host and port
    Nieznany,      // never accepted: the user may be asked
};

// Judges a certificate that failed verification.
TOcena Ocen(const QString &Host, int Port, const QSslCertificate &Certyfikat);

// The Polish message for a certificate that changed.
QString KomunikatZmienionegoCertyfikatu(const QString &Host, int Port, const QString &Odcisk);

// The errors as one line for the log.
QString OpisBledow(const QList<QSslError> &Bledy);

} // namespace SerwerZaufanie
