#include "platform/compression/Gzip.h"

#include "platform/compression/BoundedOutput.h"

#include <limits>
#include <zlib.h>

namespace compression {

namespace {
// zlib's window bits plus 16: a gzip header and trailer instead of zlib's.
constexpr int kGzipWindow = 15 + 16;

bool fitsZlib(QByteArrayView data) { return data.size() <= qsizetype(std::numeric_limits<uInt>::max()); }
}  // namespace

Result<QByteArray> gzipCompress(QByteArrayView data)
{
    if (!fitsZlib(data)) return Error{QStringLiteral("gzip: input too large")};
    z_stream s{};
    if (deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return Error{QStringLiteral("gzip: cannot start the compressor")};
    // deflateBound covers zlib's own header; the gzip header needs 12 more.
    QByteArray out(qsizetype(deflateBound(&s, uLong(data.size())) + 32), Qt::Uninitialized);
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    s.avail_in = uInt(data.size());
    s.next_out = reinterpret_cast<Bytef *>(out.data());
    s.avail_out = uInt(out.size());
    const int rc = deflate(&s, Z_FINISH);
    const qsizetype written = qsizetype(s.total_out);
    deflateEnd(&s);
    if (rc != Z_STREAM_END) return Error{QStringLiteral("gzip: compression failed (%1)").arg(rc)};
    out.truncate(written);
    return out;
}

Result<QByteArray> gzipDecompress(QByteArrayView data, qsizetype maxOutputBytes)
{
    if (!fitsZlib(data)) return Error{QStringLiteral("gzip: input too large")};
    if (data.isEmpty()) return Error{QStringLiteral("gzip: empty stream")};
    struct Stream {
        z_stream s{};
        bool open = false;
        ~Stream()
        {
            if (open) inflateEnd(&s);
        }
    } stream;
    z_stream &s = stream.s;
    if (inflateInit2(&s, kGzipWindow) != Z_OK) return Error{QStringLiteral("gzip: cannot start the decompressor")};
    stream.open = true;
    const Error tooLarge{QStringLiteral("gzip: the output passes %1 bytes").arg(maxOutputBytes)};
    BoundedOutput out(data.size(), maxOutputBytes);
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    s.avail_in = uInt(data.size());
    for (;;) {
        if (!out.grow()) return tooLarge;
        const uInt room = uInt(std::min<qsizetype>(out.room(), std::numeric_limits<uInt>::max()));
        s.next_out = reinterpret_cast<Bytef *>(out.space());
        s.avail_out = room;
        const int rc = inflate(&s, Z_NO_FLUSH);
        out.advance(qsizetype(room - s.avail_out));
        if (rc == Z_STREAM_END) {
            if (s.avail_in == 0) {
                if (out.exceeded()) return tooLarge;
                return out.take();
            }
            inflateReset(&s);  // another member follows
            continue;
        }
        if (rc == Z_OK) continue;
        // There was room for output, so no progress means no input is left.
        if (rc == Z_BUF_ERROR && s.avail_in == 0) return Error{QStringLiteral("gzip: the stream is truncated")};
        return Error{QStringLiteral("gzip: broken stream (%1)").arg(QString::fromLatin1(s.msg ? s.msg : "error"))};
    }
}

}  // namespace compression
