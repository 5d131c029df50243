#include "platform/Timing.h"

#include <QTimer>

#include <algorithm>
#include <coroutine>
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

namespace {
// The timer belongs to Qt, not to the waiting frame: the frame may end while
// the timer is still delivering its timeout.
struct PreciseSleep {
    int ms;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const
    {
        QTimer::singleShot(ms, Qt::PreciseTimer, [waiter] { waiter.resume(); });
    }
    void await_resume() const noexcept {}
};
}  // namespace

QCoro::Task<void> sleep(std::chrono::milliseconds real)
{
    const PreciseSleep sleeping{scaled(real)};
    co_await sleeping;
}
}  // namespace Timing
