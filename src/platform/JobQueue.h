#pragma once
// A serial job queue: jobs run one at a time in the order they were added,
// with a fixed pause after each (a receipt printer needs its 2 s, online-order
// events 1 s, relay frames 100 ms). A job that throws is reported and the
// queue goes on with the next one.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <deque>
#include <functional>

class JobQueue : public QObject {
    Q_OBJECT
public:
    using Job = std::function<QCoro::Task<void>()>;

    // gap: the real pause after each job (taken through Timing::scaled when it
    // is waited); place: names the queue in reports.
    JobQueue(std::chrono::milliseconds gap, QString place, QObject *parent = nullptr);
    ~JobQueue() override;

    void add(Job job);

    std::chrono::milliseconds gap() const { return m_gap; }
    // Jobs not yet started.
    int pending() const { return static_cast<int>(m_jobs.size()); }
    // A job or its pause is in progress.
    bool isRunning() const { return m_running; }
    // Waiting plus running jobs; a job counts until its pause is over.
    int count() const { return pending() + (m_inProgress ? 1 : 0); }

signals:
    // count() after a job was added and after each job's pause.
    void countChanged(int count);
    // The last job and its pause are over and nothing is waiting.
    void idle();

private:
    static QCoro::Task<void> run(QPointer<JobQueue> self);

    std::chrono::milliseconds m_gap;
    QString m_place;
    std::deque<Job> m_jobs;
    bool m_running = false;
    bool m_inProgress = false;
};
