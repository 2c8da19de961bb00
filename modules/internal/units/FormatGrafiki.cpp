#include "FormatGrafiki.h"

#include "SerwerFunkcjeKonwersje.h"

#include <zlib.h>

namespace FormatGrafiki {

QByteArray SpakujGzip(const QByteArray &Dane)
{
    z_stream zs{};
    // Raw deflate: the header and the trailer are written here, with fixed fields.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out;
    out.append("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x00", 10);
    const qsizetype naglowek = out.size();
    out.resize(naglowek + qsizetype(deflateBound(&zs, uLong(Dane.size()))));
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(Dane.constData()));
    zs.avail_in = uInt(Dane.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data() + naglowek);
    zs.avail_out = uInt(out.size() - naglowek);
    const int rc = deflate(&zs, Z_FINISH);
    const qsizetype spakowane = qsizetype(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END)
        return {};
    out.resize(naglowek + spakowane);
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(Dane.constData()), uInt(Dane.size()));
    const quint32 rozmiar = quint32(quint64(Dane.size()) & 0xFFFFFFFFu);
    for (int i = 0; i < 4; ++i)
        out.append(char((crc >> (8 * i)) & 0xFF));
    for (int i = 0; i < 4; ++i)
        out.append(char((rozmiar >> (8 * i)) & 0xFF));
    return out;
}

Json::Object ObiektGrafiki(qint32 IdPliku, const QString &Nazwa, const QString &Opis, bool ZPlikiem,
                           qint64 RozmiarPrzedKompresja, const QByteArray &Spakowany)
{
    Json::Object u;
    if (IdPliku >= 0)
        u.emplace("id_file", IdPliku);
    u.emplace("name", Json::toJsonString(Nazwa));
    u.emplace("description", Json::toJsonString(Opis));
    if (ZPlikiem) {
        u.emplace("ext", "svg.gz");
        u.emplace("decompress_size", RozmiarPrzedKompresja);
        Json::Array bajty;
        bajty.reserve(size_t(Spakowany.size()));
        for (const char b : Spakowany)
            bajty.emplace_back(int(quint8(b)));
        u.emplace("file", std::move(bajty));
    }
    return u;
}

QString DodajViewBox(const QString &Tekst, QString *Wstawiony)
{
    if (Wstawiony)
        Wstawiony->clear();
    if (Tekst.contains(QLatin1String("viewBox=\"")))
        return Tekst;
    const qsizetype c = Tekst.indexOf(QLatin1String("height=\""));
    if (c < 0)
        return Tekst;
    const QString szerokosc = TServerConversions::GetValueOfKeyInStr(QStringLiteral("width"), Tekst);
    const QString wysokosc = TServerConversions::GetValueOfKeyInStr(QStringLiteral("height"), Tekst);
    if (szerokosc.isEmpty() || wysokosc.isEmpty())
        return Tekst;
    // After the quote that closes the height value.
    const qsizetype cudzyslow = Tekst.indexOf(QLatin1Char('"'), c + 8);
    if (cudzyslow < 0)
        return Tekst;
    const QString wstaw = QStringLiteral("\r\nviewBox=\"0 0 ") + szerokosc + QLatin1Char(' ') + wysokosc
                          + QLatin1Char('"');
    if (Wstawiony)
        *Wstawiony = wstaw;
    QString wynik = Tekst;
    wynik.insert(cudzyslow + 1, wstaw);
    return wynik;
}

QString OpakowaniePNG(qint32 Szerokosc, qint32 Wysokosc, const QString &Base64)
{
    const QString w = QString::number(Szerokosc), h = QString::number(Wysokosc);
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                          "viewBox=\"0 0 ")
           + w + QLatin1Char(' ') + h + QStringLiteral("\" width=\"") + w + QStringLiteral("\" height=\"") + h
           + QStringLiteral("\"><image width=\"") + w + QStringLiteral("\" height=\"") + h
           + QStringLiteral("\" xlink:href=\"data:image/png;base64,") + Base64 + QStringLiteral("\"/></svg>");
}

QString DwaMiejsca(double Liczba)
{
    return QString::number(Liczba, 'f', 2);
}

QString RozmiarKB(qint64 Bajty)
{
    return DwaMiejsca(double(Bajty) / 1024.0) + QStringLiteral(" KB");
}

} // namespace FormatGrafiki
