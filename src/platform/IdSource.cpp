#include "platform/IdSource.h"

#include "platform/Clock.h"

#include <atomic>

namespace {
std::atomic<qint64> g_lastMs{0};
std::atomic<qint64> g_lastUs{0};

qint64 issueAfter(std::atomic<qint64> &last, qint64 now)
{
    qint64 prev = last.load();
    qint64 next;
    do {
        next = now > prev ? now : prev + 1;
    } while (!last.compare_exchange_weak(prev, next));
    return next;
}
}  // namespace

namespace IdSource {
qint64 nextMs() { return issueAfter(g_lastMs, Clock::nowMs()); }
qint64 nextUs() { return issueAfter(g_lastUs, Clock::nowUs()); }
void reset()
{
    g_lastMs = 0;
    g_lastUs = 0;
}
}  // namespace IdSource
