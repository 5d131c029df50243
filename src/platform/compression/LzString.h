#pragma once
// LZ-string in its base64 form: an LZW-style dictionary over UTF-16 code
// units, packed into 6-bit symbols of the standard base64 alphabet with "="
// padding. Other terminals of the venue read and write this form, so its
// output must match theirs character for character. Any UTF-16 sequence
// round-trips, lone surrogates included.
#include "platform/compression/CompressionResult.h"

#include <QString>
#include <QStringView>

namespace compression {

QString compressToBase64(QStringView text);

// An error for a character outside the alphabet, a stream that ends before its
// end mark, a code the dictionary does not hold yet, or an output that would
// pass `maxOutputBytes` (two bytes per UTF-16 unit).
Result<QString> decompressFromBase64(QStringView base64, qsizetype maxOutputBytes = kDefaultMaxOutput);

}  // namespace compression
