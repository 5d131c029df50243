#pragma once
// Strict UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
#include <QByteArrayView>

namespace compression {

bool isValidUtf8(QByteArrayView bytes);

}  // namespace compression
