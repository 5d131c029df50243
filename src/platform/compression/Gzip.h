#pragma once
// gzip (RFC 1952) of byte arrays, through zlib. The reader takes the
// concatenated members the gzip tool itself accepts.
#include "platform/compression/CompressionResult.h"

#include <QByteArray>
#include <QByteArrayView>

namespace compression {

Result<QByteArray> gzipCompress(QByteArrayView data);
// An error for a broken or truncated stream, trailing bytes that start no
// member, or an output that would pass `maxOutputBytes`.
Result<QByteArray> gzipDecompress(QByteArrayView data, qsizetype maxOutputBytes = kDefaultMaxOutput);

}  // namespace compression
