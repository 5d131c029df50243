#include "platform/Clock.h"
#include "platform/IdSource.h"

#include <QTest>
#include <set>
#include <thread>
#include <vector>

class TestIdSource : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { IdSource::reset(); }
    void cleanup()
    {
        Clock::reset();
        IdSource::reset();
    }

    void sameMillisecondMovesToTheNextOne()
    {
        Clock::setFixedMs(1'700'000'000'000);
        QCOMPARE(IdSource::nextMs(), 1'700'000'000'000);
        QCOMPARE(IdSource::nextMs(), 1'700'000'000'001);
        QCOMPARE(IdSource::nextMs(), 1'700'000'000'002);
        // The clock catching up does not give an issued millisecond again.
        Clock::advanceMs(2);
        QCOMPARE(IdSource::nextMs(), 1'700'000'000'003);
        Clock::advanceMs(10);
        QCOMPARE(IdSource::nextMs(), 1'700'000'000'012);
    }

    void clockGoingBackNeverRepeats()
    {
        Clock::setFixedMs(2'000'000);
        QCOMPARE(IdSource::nextMs(), 2'000'000);
        Clock::setFixedMs(1'000'000);
        QCOMPARE(IdSource::nextMs(), 2'000'001);
        QCOMPARE(IdSource::nextUs(), 1'000'000'000);
        QCOMPARE(IdSource::nextUs(), 1'000'000'001);
    }

    void threadsNeverShareAnId()
    {
        Clock::setFixedMs(5'000);
        constexpr int perThread = 20'000;
        std::vector<std::vector<qint64>> got(4);
        std::vector<std::thread> threads;
        for (auto &out : got)
            threads.emplace_back([&out] {
                out.reserve(perThread);
                for (int i = 0; i < perThread; ++i) out.push_back(IdSource::nextMs());
            });
        for (auto &t : threads) t.join();
        std::set<qint64> all;
        for (const auto &out : got) all.insert(out.begin(), out.end());
        QCOMPARE(all.size(), size_t(4 * perThread));
    }
};

QTEST_APPLESS_MAIN(TestIdSource)
#include "tst_id_source.moc"
