/*
 * Asks a version endpoint over HTTPS for the current release and downloads files to disk.
 * TSprawdzCzyJestNowaWersjaAplikacji posts the program name and emits the status and body, which
 * Ocen turns into a version and a link; WartoscWersji makes versions comparable and NazwaArchiwum
 * takes a file name from a link. TPobieraniePliku streams a link into a QSaveFile and reports
 * progress. Both classes work by signals and delete themselves after Zakonczone, so they must be
 * created on the heap and connected before Start.
 */
#include "SprawdzanieWersji.h"

#include "ServiceConfig.h"

#include "Json.h"
#include "SerwerZaufanie.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

namespace SprawdzanieWersji {

// A missing and a blank setting both give an empty QUrl; its scheme is not https, so a check
// started with it ends with status 0.
QUrl AdresSerweraWersji()
{
    const QString tekst = ServiceConfig::value(ServiceConfig::Key::UpdateUrl).value_or(QString()).trimmed();
    return tekst.isEmpty() ? QUrl() : QUrl(tekst);
}

std::optional<int> WartoscWersji(const QString &Wersja)
{
    if (Wersja.size() != 7)
        return std::nullopt;
    int wartosc = 0;
    for (const int i : {0, 2, 4, 6}) {
        const QChar c = Wersja.at(i);
        // Admits ASCII digits only; QChar::isDigit would also accept digits of other scripts, for
        // which the subtraction below gives wrong numbers.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        wartosc = wartosc * 10 + (c.unicode() - '0');
    }
    return wartosc;
}

// Takes the last 11 characters, so a link ending in "/app1234.zip" gives "app1234.zip". With a
// shorter last segment a slash falls within those characters and the result is empty.
QString NazwaArchiwum(const QString &Link)
{
    const QString nazwa = Link.right(11);
    if (nazwa.isEmpty() || nazwa.contains(QLatin1Char('/')) || nazwa.contains(QLatin1Char('\\'))
        || nazwa == QLatin1String(".") || nazwa == QLatin1String(".."))
        return {};
    return nazwa;
}

// Odpowiedz is written only on the way to Poprawna; after another verdict it keeps its earlier
// content.
TOcenaOdpowiedzi Ocen(const QByteArray &Tresc, TOdpowiedz &Odpowiedz)
{
    if (Tresc.isEmpty())
        return TOcenaOdpowiedzi::PustaLubBlad;
    Json::Value v;
    if (!Json::parse(Tresc, v) || !v.is_object())
        return TOcenaOdpowiedzi::Nieczytelna;
    const Json::Value *err = Json::findMember(v, "err");
    // An err member that is null counts as no error.
    if (err && !err->is_null())
        return TOcenaOdpowiedzi::PustaLubBlad;
    const Json::Value *wyniki = Json::findMember(v, "results");
    if (!wyniki || !wyniki->is_array() || wyniki->as_array().empty())
        return TOcenaOdpowiedzi::Nieczytelna;
    // Only the first result is read, whatever else the list holds.
    const Json::Value &pierwszy = wyniki->as_array().front();
    const Json::Value *wersja = Json::findMember(pierwszy, "version");
    const Json::Value *link = Json::findMember(pierwszy, "link_app");
    if (!wersja || !wersja->is_string() || !link || !link->is_string())
        return TOcenaOdpowiedzi::Nieczytelna;
    Odpowiedz.Wersja = Json::toText(*wersja);
    Odpowiedz.Link = Json::toText(*link);
    return TOcenaOdpowiedzi::Poprawna;
}

} // namespace SprawdzanieWersji

namespace {

QNetworkRequest zadanie(const QUrl &Adres, const QByteArray &UserAgent)
{
    QNetworkRequest r(Adres);
    r.setSslConfiguration(SerwerZaufanie::KonfiguracjaTLS());
    r.setHeader(QNetworkRequest::UserAgentHeader, UserAgent);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // Qt applies this timeout to a stretch without transferred data, not to the total time, so a
    // long download lasts as long as bytes keep coming.
    r.setTransferTimeout(TSprawdzCzyJestNowaWersjaAplikacji::CzasNaPolaczenie);
    return r;
}

} // namespace

TSprawdzCzyJestNowaWersjaAplikacji::TSprawdzCzyJestNowaWersjaAplikacji(const QUrl &Adres, const QString &Program,
                                                                       const QByteArray &UserAgent, QObject *parent)
    : QObject(parent), Adres_(Adres), Program_(Program), UserAgent_(UserAgent),
      HTTP_(new QNetworkAccessManager(this))
{
}

TSprawdzCzyJestNowaWersjaAplikacji::~TSprawdzCzyJestNowaWersjaAplikacji() = default;

void TSprawdzCzyJestNowaWersjaAplikacji::Start()
{
    if (Adres_.scheme() != QLatin1String("https")) {
        // Queued, so the signal arrives after Start has returned, just as with a real reply.
        QMetaObject::invokeMethod(this, [this] {
            emit Zakonczone(0, QByteArray());
            deleteLater();
        }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest r = zadanie(Adres_, UserAgent_);
    r.setRawHeader("Accept", "application/json");
    r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    r.setRawHeader("Content-Encoding", "utf-8");
    Json::Object cialo;
    cialo.emplace("software", Json::toJsonString(Program_));
    QNetworkReply *o = HTTP_->post(r, QByteArray::fromStdString(Json::write(Json::Value(std::move(cialo)))));
    connect(o, &QNetworkReply::finished, this, [this, o] {
        o->deleteLater();
        // Qt gives HTTP failures error codes from ContentAccessDenied upwards, so a 404 still
        // passes on its status and body. Lower codes are network or proxy failures and give 0 with
        // an empty body.
        const int status = o->error() == QNetworkReply::NoError || o->error() >= QNetworkReply::ContentAccessDenied
                               ? o->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()
                               : 0;
        const QByteArray tresc = status ? o->read(MaksymalnaOdpowiedz) : QByteArray();
        emit Zakonczone(status, tresc);
        deleteLater();
    });
}

TPobieraniePliku::TPobieraniePliku(const QUrl &Link, const QString &Plik, const QByteArray &UserAgent,
                                   QObject *parent)
    : QObject(parent), Link_(Link), Plik_(Plik), UserAgent_(UserAgent), HTTP_(new QNetworkAccessManager(this))
{
}

TPobieraniePliku::~TPobieraniePliku()
{
    // abort can run the finished handler at once, and Koncz then deletes the output and sets it to
    // null, so the delete has to come after it.
    if (Odpowiedz_)
        Odpowiedz_->abort();
    delete Wyjscie_;
}

// When this returns false, no Zakonczone follows and the object does not delete itself, so that is
// left to the caller.
bool TPobieraniePliku::Start()
{
    if (Link_.scheme() != QLatin1String("https") || !Link_.isValid())
        return false;
    Wyjscie_ = new QSaveFile(Plik_);
    if (!Wyjscie_->open(QIODevice::WriteOnly))
        return false;
    QNetworkRequest r = zadanie(Link_, UserAgent_);
    // The link may name another host than the version endpoint; no token goes along.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    emit Postep(Szukanie, 0, 0);
    Odpowiedz_ = HTTP_->get(r);
    QNetworkReply *o = Odpowiedz_;
    connect(o, &QNetworkReply::encrypted, this, [this] { emit Postep(Laczenie, 0, 0); });
    connect(o, &QNetworkReply::readyRead, this, [this, o] {
        if (!Zaczete_) {
            Zaczete_ = true;
            emit Postep(Poczatek, 0, 0);
        }
        const QByteArray kawalek = o->readAll();
        // The size is tested before the write, so a chunk that would pass the limit is not stored.
        // Aborting leads to the finished handler, which ends in Koncz(false).
        if (Wyjscie_->pos() + kawalek.size() > MaksymalnyRozmiar || Wyjscie_->write(kawalek) != kawalek.size()) {
            o->abort();
            return;
        }
    });
    connect(o, &QNetworkReply::downloadProgress, this, [this](qint64 odebrane, qint64 razem) {
        // Stops on the announced size, before that much data has arrived.
        if (razem > MaksymalnyRozmiar && Odpowiedz_) {
            Odpowiedz_->abort();
            return;
        }
        // Qt passes -1 when the total is unknown; receivers of Postep get 0 instead.
        if (odebrane > 0)
            emit Postep(Odbieranie, odebrane, razem < 0 ? 0 : razem);
    });
    connect(o, &QNetworkReply::finished, this, [this, o] {
        o->deleteLater();
        const int status = o->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (o->error() != QNetworkReply::NoError || status != 200) {
            Koncz(false);
            return;
        }
        // Takes what arrived since the last readyRead before commit moves the temporary file to
        // Plik_.
        const QByteArray reszta = o->readAll();
        if (Wyjscie_->write(reszta) != reszta.size() || !Wyjscie_->commit()) {
            Koncz(false);
            return;
        }
        emit Postep(Koniec, QFileInfo(Plik_).size(), QFileInfo(Plik_).size());
        Koncz(true);
    });
    return true;
}

// Ends the download once; the flag turns later calls into no-ops. The output is deleted before the
// signal, so receivers find the file closed, and deleteLater lets the handler that is running
// finish first.
void TPobieraniePliku::Koncz(bool Ok)
{
    if (Zakonczone_)
        return;
    Zakonczone_ = true;
    if (!Ok && Wyjscie_)
        Wyjscie_->cancelWriting();
    delete Wyjscie_;
    Wyjscie_ = nullptr;
    emit Zakonczone(Ok);
    deleteLater();
}
