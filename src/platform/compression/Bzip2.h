#pragma once
// bzip2 of byte arrays, through libbz2. The reader takes the concatenated
// streams the bzip2 tool itself accepts.
#include "platform/compression/CompressionResult.h"

#include <QByteArray>
#include <QByteArrayView>

namespace compression {

Result<QByteArray> bzip2Compress(QByteArrayView data);
// An error for a broken or truncated stream, trailing bytes that start no
// stream, or an output that would pass `maxOutputBytes`.
Result<QByteArray> bzip2Decompress(QByteArrayView data, qsizetype maxOutputBytes = kDefaultMaxOutput);

}  // namespace compression
