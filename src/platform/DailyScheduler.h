#pragma once
// "Every day at HH:MM local time". The next run is computed afresh from the
// clock and the local calendar after every run, so a day of 23 or 25 hours
// (daylight saving) still runs at the wall-clock time.
#include <QObject>
#include <QTime>
#include <QTimer>
#include <functional>

class DailyScheduler : public QObject {
    Q_OBJECT
public:
    DailyScheduler(QTime at, std::function<void()> job, QObject *parent = nullptr);

    // Arms the timer for the next run after now (Clock::nowMs()).
    void start();
    void stop();
    bool isActive() const { return m_timer.isActive(); }

    QTime at() const { return m_at; }
    // Epoch ms of the next armed run; 0 when stopped.
    qint64 nextRunMs() const { return m_next; }

    // The first moment strictly after afterMs (epoch ms) whose local time is
    // `at`. A time that a spring-forward day skips runs at the first valid
    // moment after the gap on that day.
    static qint64 nextRunAfter(qint64 afterMs, QTime at);

signals:
    void ran();

private:
    void arm(qint64 afterMs);
    void fire();

    QTime m_at;
    std::function<void()> m_job;
    QTimer m_timer;
    qint64 m_next = 0;
};
