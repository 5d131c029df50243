#pragma once
#include <QtGlobal>

// Ids made on the terminal carry the epoch millisecond they were made in
// (terminal id + ms, payment and drawer keys, ...). Two made in one
// millisecond would collide, so every such id takes its millisecond from here:
// the clock's reading, or one past the last issued when the clock has not
// moved on (or went back). Thread-safe.
namespace IdSource {
qint64 nextMs();
// Microsecond variant for ids that keep microseconds; never repeats either.
qint64 nextUs();
// Tests: forget what was issued.
void reset();
}  // namespace IdSource
