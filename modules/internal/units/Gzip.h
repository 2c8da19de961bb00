#pragma once
// Gzip members (RFC 1952) in memory, over zlib. Data from the server is always
// inflated with a bound, so a small stream cannot blow up into gigabytes.

#include <QByteArray>

namespace Gzip {

// The largest unpacked size any caller accepts.
constexpr qint64 MaxUnpacked = 64 * 1024 * 1024;

// Inflates the first gzip member of Packed into Unpacked. False, with Unpacked
// empty, for a broken or truncated stream or when the unpacked bytes would pass
// Limit. Bytes after the member are ignored.
bool inflate(const QByteArray &Packed, qint64 Limit, QByteArray &Unpacked);

// Data as one gzip member at zlib's default level, with the fixed header the
// server's uploads expect: flags, time, extra flags and system all 0, no name.
QByteArray deflate(const QByteArray &Data);

} // namespace Gzip
