#include "platform/Clock.h"

#include <QDateTime>
#include <chrono>

namespace {
std::function<qint64()> g_source;
qint64 g_fixedUs = 0;
bool g_fixed = false;
}  // namespace

namespace Clock {
qint64 nowUs()
{
    if (g_fixed) return g_fixedUs;
    if (g_source) return g_source();
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

qint64 nowMs()
{
    const qint64 us = nowUs();
    return us >= 0 ? us / 1000 : -((-us + 999) / 1000);
}

void setSource(std::function<qint64()> epochMicros)
{
    g_fixed = false;
    g_source = std::move(epochMicros);
}

void setFixedMs(qint64 epochMs)
{
    g_fixed = true;
    g_fixedUs = epochMs * 1000;
}

void advanceMs(qint64 ms) { g_fixedUs += ms * 1000; }

void reset()
{
    g_fixed = false;
    g_source = nullptr;
}
}  // namespace Clock
