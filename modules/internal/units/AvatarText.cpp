/*
 * Turns a picture file into a data URI and takes such a URI apart again. In readFile the extension
 * selects the prefix, a bounded read fetches the bytes, isPicture checks them against the type,
 * and the URI is built last. typeOf and decodePayload go the other way and give the type and bytes
 * in the form isPicture takes. The functions share no state.
 */
#include "AvatarText.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QXmlStreamReader>

namespace AvatarText {

QString prefixForExtension(const QString &UpperExtension)
{
    if (UpperExtension == QLatin1String(".PNG"))
        return QStringLiteral("data:image/png;base64,");
    if (UpperExtension == QLatin1String(".BMP"))
        return QStringLiteral("data:image/bmp;base64,");
    // typeOf reads "XML" from this prefix and not "SVG", which is why isPicture takes both names.
    if (UpperExtension == QLatin1String(".SVG"))
        return QStringLiteral("data:image/xml+svg;base64,");
    return QString();
}

QString upperExtension(const QString &Path)
{
    const QString suffix = QFileInfo(Path).suffix();
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix.toUpper();
}

QString typeOf(const QByteArray &DataUri)
{
    const qsizetype slash = DataUri.indexOf('/');
    if (slash < 0)
        return QString();
    return QString::fromLatin1(DataUri.mid(slash + 1, 3)).toUpper();
}

QByteArray decodePayload(const QByteArray &DataUri)
{
    const qsizetype comma = DataUri.indexOf(',');
    if (comma < 0)
        return QByteArray();
    // Strict decoding: the default mode skips illegal characters and would return damaged bytes as
    // if they were good.
    const auto decoded =
        QByteArray::fromBase64Encoding(DataUri.mid(comma + 1), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

QString encode(const QByteArray &Bytes)
{
    QString text = QString::fromLatin1(Bytes.toBase64()).trimmed();
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

namespace {

bool isRaster(const QByteArray &Bytes, const char *Format)
{
    QBuffer buffer;
    buffer.setData(Bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, Format);
    // Without this the reader may pick a format by content, and a picture of another type could
    // pass under the wrong name.
    reader.setDecideFormatFromContent(false);
    if (!reader.canRead())
        return false;
    // Bounds the decoded size too: a small file may claim a huge picture.
    const QSize size = reader.size();
    // The largest accepted area is that of 4096 x 4096 pixels. The cast keeps the product from
    // overflowing int.
    if (size.isValid() && qint64(size.width()) * size.height() > 16LL * 1024 * 1024)
        return false;
    return !reader.read().isNull();
}

// Reads up to the first start element, so a declaration or comments before it do not matter. A
// parse error makes atEnd() true and gives false.
bool isSvg(const QByteArray &Bytes)
{
    QXmlStreamReader xml(Bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name() == QLatin1String("svg");
    }
    return false;
}

} // namespace

bool isPicture(const QByteArray &Bytes, const QString &Type)
{
    if (Bytes.isEmpty())
        return false;
    if (Type == QLatin1String("PNG"))
        return isRaster(Bytes, "png");
    if (Type == QLatin1String("BMP"))
        return isRaster(Bytes, "bmp");
    if (Type == QLatin1String("SVG") || Type == QLatin1String("XML"))
        return isSvg(Bytes);
    return false;
}

FileAvatar readFile(const QString &Path)
{
    FileAvatar a;
    a.extension = upperExtension(Path);
    a.prefix = prefixForExtension(a.extension);
    if (a.prefix.isEmpty()) {
        a.error = FileError::Format;
        return a;
    }
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) {
        a.error = FileError::Unreadable;
        return a;
    }
    // Read one byte past the bound, so a file that grows meanwhile is caught too.
    a.bytes = file.read(kMaxFileBytes + 1);
    if (a.bytes.size() > kMaxFileBytes) {
        a.error = FileError::TooLarge;
        a.bytes.clear();
        return a;
    }
    // A failed read can still return some bytes, so the error state is asked before they are used.
    if (file.error() != QFileDevice::NoError) {
        a.error = FileError::Unreadable;
        a.bytes.clear();
        return a;
    }
    // mid(1) drops the dot: ".PNG" is checked as "PNG".
    if (!isPicture(a.bytes, a.extension.mid(1))) {
        a.error = FileError::NotAPicture;
        a.bytes.clear();
        return a;
    }
    a.dataUri = a.prefix + encode(a.bytes);
    return a;
}

} // namespace AvatarText
