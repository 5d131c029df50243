#pragma once
// The display's small rules, each a pure function: which code it answers to,
// which relay address a typed or given text means.
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace customer_display {

inline constexpr quint16 kRelayPort = 3456;
// Codes are drawn from 0 .. 9 999 999.
inline constexpr quint32 kCodeRange = 10'000'000;

struct SettledCode {
    QString code;
    bool store = false;  // write it under "KEY"
};

// The host's code wins (and is stored); else a stored non-empty code; else a
// fresh draw from `draw` (0 .. kCodeRange - 1), plain decimal, stored.
SettledCode settleCode(const std::optional<QString> &hostCode, const QString &stored, const std::function<quint32()> &draw);
// A draw from the system's random source.
quint32 drawCode();

// The relay address a text names: "ws://" or "wss://" at its start is a full
// address with its own port; any other non-empty text is a host, reached at
// ws://<host>:3456. None for an empty text or one that makes no address.
std::optional<QUrl> relayAddress(const QString &text);

}  // namespace customer_display
