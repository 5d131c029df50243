#include "platform/Timing.h"

#include <QCoro/QCoroTimer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
double g_scale = 1.0;
}

namespace Timing {
void setScale(double factor) { g_scale = factor > 0 ? factor : 1.0; }
double scale() { return g_scale; }

int scaled(qint64 realMs)
{
    if (realMs <= 0) return 0;
    const double v = std::ceil(static_cast<double>(realMs) * g_scale);
    const double clamped = std::clamp(v, 1.0, static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(clamped);
}

QCoro::Task<void> sleep(std::chrono::milliseconds real)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(scaled(real));
    co_await qCoro(timer).waitForTimeout();
}
}  // namespace Timing
