#pragma once
#include <QtGlobal>
#include <functional>

// The one source of "now". Every time read of the program goes through here so
// tests can set the clock (day changes, purges, timeouts) without waiting.
namespace Clock {
qint64 nowMs();  // epoch milliseconds
qint64 nowUs();  // epoch microseconds

// Tests: a fixed or moving clock. Passing nullptr restores the system clock.
void setSource(std::function<qint64()> epochMicros);
void setFixedMs(qint64 epochMs);
void advanceMs(qint64 ms);  // only meaningful with a fixed clock
void reset();
}  // namespace Clock
