#include "platform/compression/Bzip2.h"

#include "platform/compression/BoundedOutput.h"

#include <bzlib.h>
#include <limits>

namespace compression {

namespace {
constexpr int kBlockSize100k = 9;  // the bzip2 tool's default
constexpr int kWorkFactor = 0;     // libbz2's default

bool fitsBzip2(QByteArrayView data) { return data.size() <= qsizetype(std::numeric_limits<unsigned int>::max() / 2); }
}  // namespace

Result<QByteArray> bzip2Compress(QByteArrayView data)
{
    if (!fitsBzip2(data)) return Error{QStringLiteral("bzip2: input too large")};
    // libbz2's own worst case: 1% more plus 600 bytes.
    unsigned int size = unsigned(data.size() + data.size() / 100 + 600);
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    char nothing = 0;  // libbz2 refuses a null source even when it is empty
    char *source = data.isEmpty() ? &nothing : const_cast<char *>(data.data());
    const int rc = BZ2_bzBuffToBuffCompress(out.data(), &size, source, unsigned(data.size()),
        kBlockSize100k, 0, kWorkFactor);
    if (rc != BZ_OK) return Error{QStringLiteral("bzip2: compression failed (%1)").arg(rc)};
    out.truncate(qsizetype(size));
    return out;
}

Result<QByteArray> bzip2Decompress(QByteArrayView data, qsizetype maxOutputBytes)
{
    if (!fitsBzip2(data)) return Error{QStringLiteral("bzip2: input too large")};
    if (data.isEmpty()) return Error{QStringLiteral("bzip2: empty stream")};
    struct Stream {
        bz_stream s{};
        bool open = false;
        bool start()
        {
            if (open) BZ2_bzDecompressEnd(&s);
            char *next = s.next_in;
            const unsigned left = s.avail_in;
            s = bz_stream{};
            s.next_in = next;
            s.avail_in = left;
            open = BZ2_bzDecompressInit(&s, 0, 0) == BZ_OK;
            return open;
        }
        ~Stream()
        {
            if (open) BZ2_bzDecompressEnd(&s);
        }
    } stream;
    bz_stream &s = stream.s;
    s.next_in = const_cast<char *>(data.data());
    s.avail_in = unsigned(data.size());
    const Error cannotStart{QStringLiteral("bzip2: cannot start the decompressor")};
    if (!stream.start()) return cannotStart;
    const Error tooLarge{QStringLiteral("bzip2: the output passes %1 bytes").arg(maxOutputBytes)};
    BoundedOutput out(data.size(), maxOutputBytes);
    for (;;) {
        if (!out.grow()) return tooLarge;
        const unsigned room = unsigned(std::min<qsizetype>(out.room(), std::numeric_limits<unsigned>::max()));
        s.next_out = out.space();
        s.avail_out = room;
        const unsigned inBefore = s.avail_in;
        const int rc = BZ2_bzDecompress(&s);
        out.advance(qsizetype(room - s.avail_out));
        if (rc == BZ_STREAM_END) {
            if (s.avail_in == 0) {
                if (out.exceeded()) return tooLarge;
                return out.take();
            }
            if (!stream.start()) return cannotStart;  // another stream follows where this one ended
            continue;
        }
        if (rc != BZ_OK) return Error{QStringLiteral("bzip2: broken stream (%1)").arg(rc)};
        // No input left, room for output, and no output: the stream stops short.
        if (s.avail_in == 0 && inBefore == 0 && s.avail_out == room)
            return Error{QStringLiteral("bzip2: the stream is truncated")};
    }
}

}  // namespace compression
