#include "platform/Get.h"

#include <QStringList>
#include <QTest>

namespace {
QStringList g_log;

struct Plain {
    ~Plain() { g_log << "~Plain"; }
};
struct WithInit {
    int inits = 0;
    void onInit() { ++inits; g_log << "init WithInit"; }
    ~WithInit() { g_log << "~WithInit"; }
};
struct LazyA {
    void onInit() { g_log << "init LazyA"; }
};
// Looks up LazyA while being built, as the controllers of the start-up do.
struct NeedsA {
    NeedsA() { g_log << "build NeedsA"; Get::find<LazyA>(); }
    void onInit() { g_log << "init NeedsA"; }
};
}  // namespace

class TestLocator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Get::reset(); g_log.clear(); }
    void cleanup() { Get::reset(); }

    void permanentRunsInitOnceAndStays()
    {
        auto *w = Get::put(new WithInit);
        QCOMPARE(w->inits, 1);
        QCOMPARE(Get::find<WithInit>(), w);
        QVERIFY(!Get::remove<WithInit>());
        QCOMPARE(Get::find<WithInit>(), w);
        // A second permanent registration keeps the first.
        Get::put(new WithInit);
        QCOMPARE(Get::find<WithInit>(), w);
        QCOMPARE(g_log, (QStringList{"init WithInit", "~WithInit"}));
    }

    void replaceableCanBeRemovedAndRegisteredAgain()
    {
        auto *first = Get::putReplaceable(new WithInit);
        QVERIFY(Get::remove<WithInit>());
        QCOMPARE(Get::find<WithInit>(), nullptr);
        auto *second = Get::putReplaceable(new WithInit);
        QCOMPARE(Get::find<WithInit>(), second);
        Q_UNUSED(first);
        QCOMPARE(g_log, (QStringList{"init WithInit", "~WithInit", "init WithInit"}));
    }

    void lazyIsBuiltAtFirstLookupDuringAnotherBuild()
    {
        int builds = 0;
        Get::lazyPut<LazyA>([&] { ++builds; g_log << "build LazyA"; return new LazyA; });
        QCOMPARE(builds, 0);
        QVERIFY(Get::isRegistered<LazyA>());
        Get::put(new NeedsA);
        QCOMPARE(g_log, (QStringList{"build NeedsA", "build LazyA", "init LazyA", "init NeedsA"}));
        Get::find<LazyA>();
        QCOMPARE(builds, 1);
    }

    void unknownTypeIsNull() { QCOMPARE(Get::find<Plain>(), nullptr); }

    void resetDeletesNewestFirst()
    {
        Get::put(new Plain);
        Get::put(new WithInit);
        g_log.clear();
        Get::reset();
        QCOMPARE(g_log, (QStringList{"~WithInit", "~Plain"}));
        QCOMPARE(Get::find<Plain>(), nullptr);
    }
};

QTEST_GUILESS_MAIN(TestLocator)
#include "tst_locator.moc"
