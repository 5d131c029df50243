#pragma once
// Small readings the gateway's files share.
#include "platform/objectstore/Codec.h"
#include "shell/Pref.h"

#include <QDateTime>
#include <chrono>

namespace gateway {
// The terminal this store belongs to (`fallback` until the terminal is set up).
inline qint64 thisTerminal(qint64 fallback = 1) { return Pref::getPrefInt(QStringLiteral("TERMINAL_ID"), fallback); }
inline qint64 ms(const QDateTime &t) { return t.toMSecsSinceEpoch(); }
// A line relayed to the cluster head is read back after this long.
inline constexpr std::chrono::milliseconds kRelayReadBack{100};

// Whether the stored row is still the one that was sent, `mark` (its sync
// mark) made alike on both: a change made since it was read for the upload
// keeps it unsent.
template <class T, class Mark>
bool unchangedSinceSent(T stored, T sent, Mark mark)
{
    mark(stored);
    mark(sent);
    return objectstore::encodeRecord(stored) == objectstore::encodeRecord(sent);
}
}  // namespace gateway
