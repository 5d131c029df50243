#include "platform/Timing.h"

#include <QTimer>

#include <algorithm>
#include <coroutine>
#include <cmath>
#include <limits>
#include <memory>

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
// the timer is still delivering its timeout. Whichever comes first, the
// timeout or the owner's end, resumes the waiter; the other is then dropped
// (the timer goes with its owner, the owner's watch is disconnected).
struct PreciseSleep {
    int ms;
    const QObject *owner;  // alive when the wait begins, or null
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const
    {
        if (!owner) {
            QTimer::singleShot(ms, Qt::PreciseTimer, [waiter] { waiter.resume(); });
            return;
        }
        auto ownerGone = std::make_shared<QMetaObject::Connection>();
        QTimer::singleShot(ms, Qt::PreciseTimer, owner, [waiter, ownerGone] {
            QObject::disconnect(*ownerGone);
            waiter.resume();
        });
        *ownerGone = QObject::connect(owner, &QObject::destroyed, [waiter] { waiter.resume(); });
    }
    void await_resume() const noexcept {}
};
}  // namespace

QCoro::Task<void> sleep(std::chrono::milliseconds real, const QObject *owner)
{
    // A named awaiter: GCC 12 destroys the members of a braced temporary
    // awaiter twice.
    const PreciseSleep wait{scaled(real), owner};
    co_await wait;
}
}  // namespace Timing
