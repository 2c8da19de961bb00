#pragma once
// The text form of an avatar (TUser::Avatar, TGroup::Avatar) and the reading of
// a picture file into it.
//
// A stored avatar is empty (not fetched yet), "empty" (none) or a data URI:
// "data:image/png;base64,", "data:image/bmp;base64," or
// "data:image/xml+svg;base64," followed by Base64 without line breaks.

#include <QByteArray>
#include <QString>

namespace AvatarText {

// Pictures larger than this are refused: the avatar travels inside one request body.
constexpr qint64 kMaxFileBytes = 2 * 1024 * 1024;

// The data-URI prefix of an upper-case extension (".PNG", ".BMP", ".SVG"); empty
// for any other.
QString prefixForExtension(const QString &UpperExtension);

// The file's extension, upper-cased with its dot (".PNG"); empty when it has none.
QString upperExtension(const QString &Path);

// The picture type of a data URI: the three characters after the first "/",
// upper-cased ("PNG", "BMP", "XML"); empty when there is no "/".
QString typeOf(const QByteArray &DataUri);

// The decoded bytes after the first ","; empty when there is no "," or the
// Base64 text is broken.
QByteArray decodePayload(const QByteArray &DataUri);

// The Base64 text of the bytes, without spaces or line breaks.
QString encode(const QByteArray &Bytes);

// True when the bytes are a picture of that type ("PNG", "BMP" or "SVG").
bool isPicture(const QByteArray &Bytes, const QString &Type);

enum class FileError { None, Format, TooLarge, Unreadable, NotAPicture };

struct FileAvatar {
    FileError error = FileError::None;
    QString extension; // ".PNG", ".BMP" or ".SVG"
    QString prefix;    // the data-URI prefix
    QString dataUri;   // prefix + Base64
    QByteArray bytes;  // the file as read
};

// Reads a picture file as an avatar: the extension decides the type; a file
// over kMaxFileBytes, one that cannot be read, or one whose content is not a
// picture of that type is refused.
FileAvatar readFile(const QString &Path);

} // namespace AvatarText
