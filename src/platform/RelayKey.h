#pragma once
// The key a member presents to join the cluster head's relay. Made on the
// head, read out to staff in groups of four and typed on each member, so it
// uses a base-32 alphabet without look-alike letters and ignores case,
// blanks and dashes wherever it is entered or checked.
#include <QByteArray>
#include <QString>
#include <optional>

namespace RelayKey {
// Characters of a key in its normal form.
inline constexpr int kLength = 26;
// "0123456789ABCDEFGHJKMNPQRSTVWXYZ": no I, L, O or U.
extern const char kAlphabet[33];

// 128 bits from the system's random source, in the normal form.
QString generate();
// Upper case without blanks or dashes; none when that is not a key.
std::optional<QString> normalise(const QString &text);
// "ABCD-EFGH-..." for reading out; the text as it is when it is not a key.
QString grouped(const QString &key);
// The value of an "Authorization" header ("Bearer <key>") against the stored
// key, in time that does not depend on where they differ. An empty or
// malformed stored key matches nothing.
bool matches(const QByteArray &authorization, const QString &storedKey);
}  // namespace RelayKey
