#include "platform/DailyScheduler.h"

#include "platform/Clock.h"
#include "platform/Timing.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>

namespace {
// The epoch ms of `at` on local date `day`, or of the first valid moment after
// it when that local time does not exist on that day.
qint64 localMoment(QDate day, QTime at)
{
    QDateTime dt(day, at, Qt::LocalTime);
    for (int minutes = 1; !dt.isValid() && minutes <= 24 * 60; ++minutes)
        dt = QDateTime(day, at.addSecs(minutes * 60), Qt::LocalTime);
    return dt.toMSecsSinceEpoch();
}
}  // namespace

DailyScheduler::DailyScheduler(QTime at, std::function<void()> job, QObject *parent)
    : QObject(parent), m_at(QTime(at.hour(), at.minute())), m_job(std::move(job))
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early: an hour on a 20-hour wait.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &DailyScheduler::fire);
}

qint64 DailyScheduler::nextRunAfter(qint64 afterMs, QTime at)
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(afterMs, Qt::LocalTime).date();
    for (int d = 0; d < 3; ++d) {
        const qint64 candidate = localMoment(today.addDays(d), at);
        if (candidate > afterMs) return candidate;
    }
    return localMoment(today.addDays(3), at);
}

void DailyScheduler::start() { arm(Clock::nowMs()); }

void DailyScheduler::stop()
{
    m_timer.stop();
    m_next = 0;
}

void DailyScheduler::arm(qint64 afterMs)
{
    m_next = nextRunAfter(afterMs, m_at);
    const qint64 wait = std::max<qint64>(0, m_next - Clock::nowMs());
    m_timer.start(Timing::scaled(wait));
}

void DailyScheduler::fire()
{
    // Re-arm from the run just due, not only from the clock: if the timer fires
    // a little early (or a test clock stands still) the same run must not repeat.
    const qint64 due = m_next;
    arm(std::max(Clock::nowMs(), due));
    if (m_job) m_job();
    emit ran();
}
