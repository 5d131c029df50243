#pragma once
// nlohmann's parser keeps its own stack, but copying, printing or comparing a
// parsed value recurses once per level: text from outside that nests deeper
// than any real message is refused on the raw text, before it is parsed.
#include <QByteArrayView>
#include <QStringView>

inline constexpr int kMaxJsonDepth = 512;

// True when more than kMaxJsonDepth arrays and objects open inside one another;
// brackets inside strings do not count. UTF-8 and UTF-16 text alike.
bool nestsTooDeep(QByteArrayView text);
bool nestsTooDeep(QStringView text);
