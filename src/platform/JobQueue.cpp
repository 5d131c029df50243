#include "platform/JobQueue.h"

#include "platform/CrashReporter.h"
#include "platform/Timing.h"

#include <QCoro/QCoroTimer>
#include <QPointer>
#include <QtDebug>
#include <exception>

JobQueue::JobQueue(std::chrono::milliseconds gap, QString place, QObject *parent)
    : QObject(parent), m_gap(gap), m_place(std::move(place))
{
}

JobQueue::~JobQueue() = default;

void JobQueue::add(Job job)
{
    if (!job) return;
    m_jobs.push_back(std::move(job));
    emit countChanged(count());
    if (m_running) return;
    m_running = true;
    // The runner holds only a guarded pointer: the queue may be destroyed while
    // a job or a pause is in progress, and the runner then just ends.
    run(QPointer<JobQueue>(this));
}

QCoro::Task<void> JobQueue::run(QPointer<JobQueue> self)
{
    while (self && !self->m_jobs.empty()) {
        // The job object stays alive in this frame until its task is over: a
        // coroutine lambda reads its captures through the closure.
        Job job = std::move(self->m_jobs.front());
        self->m_jobs.pop_front();
        self->m_inProgress = true;
        const QString place = self->m_place;
        try {
            co_await job();
        } catch (const std::exception &e) {
            qWarning().noquote() << "job failed in" << place << ":" << e.what();
            CrashReporter::capture(e, place);
        } catch (...) {
            qWarning().noquote() << "job failed in" << place << ": unknown exception";
            CrashReporter::captureMessage(QStringLiteral("unknown exception"), place);
        }
        if (!self) co_return;
        co_await Timing::sleep(self->m_gap, self.data());
        if (!self) co_return;
        self->m_inProgress = false;
        emit self->countChanged(self->count());
    }
    if (!self) co_return;
    self->m_running = false;
    emit self->idle();
}
