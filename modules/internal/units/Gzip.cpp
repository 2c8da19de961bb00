/*
 * Packs and unpacks whole buffers through zlib streams. Unpacking goes chunk by chunk because the
 * final size is unknown; packing asks zlib for an upper bound and finishes in one call. Both end
 * the stream before they hand out a result.
 */
#include "Gzip.h"

#include <zlib.h>

#include <limits>

namespace {

// Window bits that make zlib read and write the gzip wrapper.
constexpr int GzipWindowBits = 16 + MAX_WBITS;
constexpr int Chunk = 64 * 1024;

} // namespace

namespace Gzip {

bool inflate(const QByteArray &Packed, qint64 Limit, QByteArray &Unpacked)
{
    // Packed must be a different object, since this clears the output before the input is read.
    Unpacked.clear();
    if (Packed.isEmpty() || qint64(Packed.size()) > qint64(std::numeric_limits<uInt>::max()))
        return false;

    z_stream zs{};
    if (inflateInit2(&zs, GzipWindowBits) != Z_OK)
        return false;
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(Packed.constData()));
    zs.avail_in = uInt(Packed.size());

    QByteArray out;
    char buffer[Chunk];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef *>(buffer);
        zs.avail_out = Chunk;
        rc = ::inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END)
            break;
        const qint64 produced = Chunk - zs.avail_out;
        // Checked before appending, so "out" never passes Limit; exactly Limit bytes are accepted.
        // The error code set here makes the check after the loop fail.
        if (qint64(out.size()) + produced > Limit) {
            rc = Z_BUF_ERROR;
            break;
        }
        out.append(buffer, qsizetype(produced));
        // A truncated member ends here: the next call makes no progress (Z_BUF_ERROR).
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END)
        return false;
    Unpacked = std::move(out);
    return true;
}

QByteArray deflate(const QByteArray &Data)
{
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // zlib keeps only the pointer, so the header must live until deflate() has written it.
    gz_header header{}; // os 0 instead of zlib's own system code
    if (deflateSetHeader(&zs, &header) != Z_OK) {
        deflateEnd(&zs);
        return {};
    }
    QByteArray out;
    // Called after the header is set, so the bound covers it and a single Z_FINISH has enough
    // room.
    out.resize(qsizetype(deflateBound(&zs, uLong(Data.size()))));
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(Data.constData()));
    zs.avail_in = uInt(Data.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    const int rc = ::deflate(&zs, Z_FINISH);
    out.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);
    // Even empty Data yields a header and trailer, so an empty result means failure.
    return rc == Z_STREAM_END ? out : QByteArray();
}

} // namespace Gzip
