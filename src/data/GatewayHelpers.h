#pragma once
// Small readings the gateway's files share.
#include "shell/Pref.h"

#include <QDateTime>
#include <chrono>

namespace gateway {
// The terminal this store belongs to (1 until the terminal is set up).
inline qint64 thisTerminal() { return Pref::getPrefInt(QStringLiteral("TERMINAL_ID"), 1); }
inline qint64 ms(const QDateTime &t) { return t.toMSecsSinceEpoch(); }
// A line relayed to the cluster head is read back after this long.
inline constexpr std::chrono::milliseconds kRelayReadBack{100};
}  // namespace gateway
