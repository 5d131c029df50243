#include "platform/RelayKey.h"

#include <QRandomGenerator>
#include <array>
#include <cstring>

namespace RelayKey {
const char kAlphabet[33] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

QString generate()
{
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    // 128 bits, five at a time from the top; the last character holds three.
    QString key;
    key.reserve(kLength);
    for (int i = 0; i < kLength; ++i) {
        int value = 0;
        for (int b = 0; b < 5; ++b) {
            const int bit = i * 5 + b;
            value <<= 1;
            if (bit < 128) value |= (words[bit / 32] >> (31 - bit % 32)) & 1U;
        }
        key.append(QLatin1Char(kAlphabet[value]));
    }
    return key;
}

std::optional<QString> normalise(const QString &text)
{
    QString key;
    key.reserve(kLength);
    for (const QChar c : text) {
        if (c.isSpace() || c == u'-') continue;
        const QChar upper = c.toUpper();
        if (upper.unicode() > 127 || !std::strchr(kAlphabet, char(upper.unicode())) || upper.unicode() == 0) return std::nullopt;
        key.append(upper);
        if (key.size() > kLength) return std::nullopt;
    }
    if (key.size() != kLength) return std::nullopt;
    return key;
}

QString grouped(const QString &key)
{
    const std::optional<QString> normal = normalise(key);
    if (!normal) return key;
    QStringList groups;
    for (int i = 0; i < kLength; i += 4) groups.append(normal->mid(i, 4));
    return groups.join(u'-');
}

bool matches(const QByteArray &authorization, const QString &storedKey)
{
    const std::optional<QString> stored = normalise(storedKey);
    if (!stored) return false;
    static const QByteArray scheme("bearer ");
    if (authorization.size() < scheme.size() || authorization.left(scheme.size()).toLower() != scheme) return false;
    const std::optional<QString> presented = normalise(QString::fromUtf8(authorization.mid(scheme.size())));
    if (!presented) return false;
    // Both are kLength characters of the alphabet: compare every one.
    unsigned diff = 0;
    for (int i = 0; i < kLength; ++i) diff |= unsigned(stored->at(i).unicode() ^ presented->at(i).unicode());
    return diff == 0;
}
}  // namespace RelayKey
