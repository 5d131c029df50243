#pragma once
// URL-safe base64 ("-" and "_"), written with "=" padding and read with or
// without it.
#include "platform/compression/CompressionResult.h"

#include <QByteArray>
#include <QByteArrayView>

namespace compression {

QByteArray toBase64Url(QByteArrayView data);
// An error for a character outside the URL-safe alphabet, padding anywhere
// but at the end, or a length no encoder writes.
Result<QByteArray> fromBase64Url(QByteArrayView text);

}  // namespace compression
