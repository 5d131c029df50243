#include "platform/AsyncLock.h"
#include "platform/Clock.h"
#include "platform/DailyScheduler.h"
#include "platform/EventBus.h"
#include "platform/JobQueue.h"
#include "platform/Timing.h"
#include "support/TestEnv.h"

#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimeZone>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {
struct Ping {
    int n;
};
struct Other {
    QString text;
};

qint64 berlin(const QString &localText)
{
    return QDateTime::fromString(localText, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toMSecsSinceEpoch();
}
}  // namespace

class TestAsync : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void initTestCase()
    {
        // Local time is part of what the scheduler computes: pin a zone with
        // daylight saving so the 23- and 25-hour days are known.
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    // --- AsyncLock ---------------------------------------------------------

    void lockIsFifoAndHoldersNeverOverlap()
    {
        AsyncLock lock;
        QStringList log;
        int inside = 0;
        int maxInside = 0;
        auto worker = [&](int id, std::chrono::milliseconds hold) -> QCoro::Task<void> {
            auto guard = co_await lock.lock();
            ++inside;
            maxInside = std::max(maxInside, inside);
            log << QStringLiteral("in%1").arg(id);
            co_await QCoro::sleepFor(hold);
            log << QStringLiteral("out%1").arg(id);
            --inside;
        };
        // The later workers hold the lock for a shorter time: only the queue
        // order can make them run after the first.
        auto a = worker(0, 40ms);
        auto b = worker(1, 1ms);
        auto c = worker(2, 0ms);
        QCOMPARE(lock.waiting(), 2);
        QTRY_COMPARE(log.size(), 6);
        QCOMPARE(log, (QStringList{"in0", "out0", "in1", "out1", "in2", "out2"}));
        QCOMPARE(maxInside, 1);
        QVERIFY(!lock.isLocked());
    }

    void releasedLockGoesToTheWaiterNotToABargingTryLock()
    {
        AsyncLock lock;
        auto held = lock.tryLock();
        QVERIFY(held.has_value());
        QVERIFY(lock.isLocked());
        QVERIFY(!lock.tryLock().has_value());

        bool waiterRan = false;
        // Named, so the captures outlive the coroutine that reads them.
        auto waitForLock = [&]() -> QCoro::Task<void> {
            auto guard = co_await lock.lock();
            waiterRan = true;
        };
        auto waiter = waitForLock();
        held->unlock();
        // Handed over, not yet resumed: still taken.
        QVERIFY(lock.isLocked());
        QVERIFY(!lock.tryLock().has_value());
        QTRY_VERIFY(waiterRan);
        QVERIFY(!lock.isLocked());
        QVERIFY(lock.tryLock().has_value());
    }

    // --- JobQueue ----------------------------------------------------------

    void jobsRunInOrderWithTheGapAndSurviveAThrow()
    {
        Timing::setScale(0.05);  // 2 s -> 100 ms
        JobQueue queue(2000ms, QStringLiteral("test queue"));
        QCOMPARE(queue.gap(), 2000ms);
        QElapsedTimer clock;
        clock.start();
        QList<int> order;
        QList<qint64> starts, ends;
        int running = 0;
        bool overlapped = false;
        for (int i = 0; i < 4; ++i) {
            queue.add([&, i]() -> QCoro::Task<void> {
                overlapped = overlapped || running > 0;
                ++running;
                order << i;
                starts << clock.elapsed();
                co_await QCoro::sleepFor(10ms);
                ends << clock.elapsed();
                --running;
                if (i == 1) throw std::runtime_error("boom");
            });
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("job failed in test queue.*boom"));
        QSignalSpy idle(&queue, &JobQueue::idle);
        QVERIFY(queue.isRunning());
        QVERIFY(idle.wait(5000));
        QCOMPARE(order, (QList<int>{0, 1, 2, 3}));
        QVERIFY(!overlapped);
        for (int i = 1; i < 4; ++i) {
            const qint64 pause = starts[i] - ends[i - 1];
            QVERIFY2(pause >= 95, qPrintable(QStringLiteral("pause %1 ms after job %2").arg(pause).arg(i - 1)));
        }
        QVERIFY(!queue.isRunning());
        QCOMPARE(queue.pending(), 0);
    }

    void jobAddedDuringTheLastPauseWaitsForIt()
    {
        Timing::setScale(0.05);
        JobQueue queue(2000ms, QStringLiteral("test queue"));
        QElapsedTimer clock;
        clock.start();
        qint64 firstEnd = -1, secondStart = -1;
        queue.add([&]() -> QCoro::Task<void> {
            firstEnd = clock.elapsed();
            co_return;
        });
        QTest::qWait(20);  // into the pause, not at its start
        QVERIFY(queue.isRunning());
        queue.add([&]() -> QCoro::Task<void> {
            secondStart = clock.elapsed();
            co_return;
        });
        QTRY_VERIFY(secondStart >= 0);
        QVERIFY2(secondStart - firstEnd >= 95, qPrintable(QString::number(secondStart - firstEnd)));
    }

    void queueDestroyedMidJobDropsTheRest()
    {
        auto queue = std::make_unique<JobQueue>(0ms, QStringLiteral("test queue"));
        bool secondRan = false;
        bool firstFinished = false;
        queue->add([&]() -> QCoro::Task<void> {
            co_await QCoro::sleepFor(20ms);
            firstFinished = true;
        });
        queue->add([&]() -> QCoro::Task<void> {
            secondRan = true;
            co_return;
        });
        queue.reset();
        QTRY_VERIFY(firstFinished);
        QTest::qWait(30);  // the second would have run by now
        QVERIFY(!secondRan);
    }

    // A queue destroyed in its pause takes its runner with it: no frame waits
    // on for a timer that may never fire (the process may be ending).
    void queueDestroyedInItsPauseEndsItsRunner()
    {
        auto queue = std::make_unique<JobQueue>(1h, QStringLiteral("test queue"));
        auto held = std::make_shared<int>(0);
        const std::weak_ptr<int> job = held;
        bool ran = false;
        queue->add([held = std::move(held), &ran]() -> QCoro::Task<void> {
            ran = true;
            co_return;
        });
        QTRY_VERIFY(ran);
        QVERIFY(queue->isRunning());
        QVERIFY(!job.expired());  // the runner holds the job through its pause
        queue.reset();
        QVERIFY(job.expired());
    }

    // --- Timing ------------------------------------------------------------

    // An owned sleep ends once, by whichever comes first: its time or its owner's end.
    void anOwnedSleepEndsOnceByTimeOrByItsOwner_data()
    {
        QTest::addColumn<bool>("ownerFirst");
        QTest::newRow("owner goes first") << true;
        QTest::newRow("time passes first") << false;
    }
    void anOwnedSleepEndsOnceByTimeOrByItsOwner()
    {
        QFETCH(bool, ownerFirst);
        Timing::setScale(1);
        auto owner = std::make_unique<QObject>();
        int woke = 0;
        auto sleeper = [](const QObject *o, std::chrono::milliseconds wait, int &count) -> QCoro::Task<void> {
            co_await Timing::sleep(wait, o);
            ++count;
        }(owner.get(), ownerFirst ? std::chrono::milliseconds(1h) : 10ms, woke);
        if (ownerFirst) {
            QCOMPARE(woke, 0);
            owner.reset();
            QCOMPARE(woke, 1);
        } else {
            QTRY_COMPARE(woke, 1);
            owner.reset();
        }
        QTest::qWait(20);
        QCOMPARE(woke, 1);
        QVERIFY(sleeper.isReady());
    }

    // --- EventBus ----------------------------------------------------------

    void eventsReachListenersOfTheirTypeOnTheListenersThread()
    {
        EventBus bus;
        QThread worker;
        worker.start();
        QObject onWorker;
        onWorker.moveToThread(&worker);
        QObject onMain;

        QAtomicInt workerSum = 0;
        QThread *workerSeenOn = nullptr;
        QList<int> mainSeen;
        QStringList others;
        bus.on<Ping>(&onWorker, [&](const Ping &p) {
            workerSeenOn = QThread::currentThread();
            workerSum += p.n;
        });
        bus.on<Ping>(&onMain, [&](const Ping &p) { mainSeen << p.n; });
        bus.on<Other>(&onMain, [&](const Other &o) { others << o.text; });

        bus.post(Ping{1});
        bus.post(Ping{2});
        bus.post(Other{QStringLiteral("x")});
        QVERIFY(mainSeen.isEmpty());  // never inside post()
        QTRY_COMPARE(mainSeen, (QList<int>{1, 2}));
        QTRY_COMPARE(workerSum.loadRelaxed(), 3);
        QCOMPARE(workerSeenOn, &worker);
        QCOMPARE(others, QStringList{"x"});

        worker.quit();
        worker.wait();
    }

    void aDeadContextHearsNothingMoreEvenWhatWasQueued()
    {
        EventBus bus;
        int heard = 0;
        int heardByLiving = 0;
        auto context = std::make_unique<QObject>();
        QObject living;
        bus.on<Ping>(context.get(), [&](const Ping &) { ++heard; });
        bus.on<Ping>(&living, [&](const Ping &) { ++heardByLiving; });
        bus.post(Ping{1});  // queued for both
        context.reset();
        bus.post(Ping{2});
        QTRY_COMPARE(heardByLiving, 2);
        QCOMPARE(heard, 0);
    }

    // --- DailyScheduler ----------------------------------------------------

    void nextRun_data()
    {
        QTest::addColumn<QString>("now");  // Berlin local time
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("expectedUtc");
        QTest::newRow("later today") << "2024-03-10 05:00:00.000" << "06:00" << "2024-03-10T05:00:00Z";
        QTest::newRow("exactly now -> tomorrow") << "2024-03-10 06:00:00.000" << "06:00" << "2024-03-11T05:00:00Z";
        QTest::newRow("already past today -> tomorrow") << "2024-03-10 06:00:00.001" << "06:00"
                                                        << "2024-03-11T05:00:00Z";
        QTest::newRow("late evening") << "2024-03-10 23:59:59.999" << "06:00" << "2024-03-11T05:00:00Z";
        QTest::newRow("23-hour day") << "2024-03-30 07:00:00.000" << "06:00" << "2024-03-31T04:00:00Z";
        QTest::newRow("25-hour day") << "2024-10-26 07:00:00.000" << "06:00" << "2024-10-27T05:00:00Z";
        QTest::newRow("time skipped by the clock change") << "2024-03-31 01:00:00.000" << "02:30"
                                                          << "2024-03-31T01:00:00Z";
        QTest::newRow("year end") << "2024-12-31 18:00:00.000" << "06:00" << "2025-01-01T05:00:00Z";
    }
    void nextRun()
    {
        QFETCH(QString, now);
        QFETCH(QString, at);
        QFETCH(QString, expectedUtc);
        const qint64 next = DailyScheduler::nextRunAfter(berlin(now), QTime::fromString(at, QStringLiteral("HH:mm")));
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(next, QTimeZone::utc()), QDateTime::fromString(expectedUtc, Qt::ISODate));
    }

    void runsAtTheTimeAndRearmsForTheNextDay()
    {
        Clock::setFixedMs(berlin("2024-03-10 05:59:59.950"));
        int runs = 0;
        DailyScheduler scheduler(QTime(6, 0), [&] { ++runs; });
        scheduler.start();
        QCOMPARE(scheduler.nextRunMs(), berlin("2024-03-10 06:00:00.000"));
        // The test clock stands still: a re-arm from "now" alone would run again at once.
        QTRY_COMPARE(runs, 1);
        QCOMPARE(scheduler.nextRunMs(), berlin("2024-03-11 06:00:00.000"));
        QVERIFY(scheduler.isActive());
        QTest::qWait(100);  // a second run would have come by now
        QCOMPARE(runs, 1);
        scheduler.stop();
        QVERIFY(!scheduler.isActive());
    }

    void waitsThroughTheTimingSeam()
    {
        Timing::setScale(1e-6);  // a day -> ~86 ms
        Clock::setFixedMs(berlin("2024-03-10 06:00:00.000"));
        int runs = 0;
        DailyScheduler scheduler(QTime(6, 0), [&] { ++runs; });
        QSignalSpy ran(&scheduler, &DailyScheduler::ran);
        scheduler.start();
        QCOMPARE(scheduler.nextRunMs(), berlin("2024-03-11 06:00:00.000"));
        QVERIFY(ran.wait(2000));
        QCOMPARE(runs, 1);
        QCOMPARE(scheduler.nextRunMs(), berlin("2024-03-12 06:00:00.000"));
    }
};

QTEST_GUILESS_MAIN(TestAsync)
#include "tst_async.moc"
