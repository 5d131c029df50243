// The controller base: one changed() a turn, the liveness token across a
// co_await, and detached work reported under the controller's name.
#include "shell/ScreenController.h"
#include "support/TestEnv.h"

#include <QCoro/QCoroSignal>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {
// Fires when the test says so: something a controller waits for.
class Trigger : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void fired();
};
}  // namespace

class CounterController : public ScreenController {
    Q_OBJECT
public:
    int value = 0;
    void bump(int times)
    {
        for (int i = 0; i < times; ++i) {
            ++value;
            notifyChanged();
        }
    }
    // Adds one once the trigger fires, unless the controller is gone by then.
    QCoro::Task<void> bumpLater(Trigger *trigger, std::shared_ptr<bool> resumedAlive)
    {
        const Alive alive = this->alive();
        co_await qCoro(trigger, &Trigger::fired);
        *resumedAlive = bool(alive);
        if (!alive) co_return;
        bump(1);
    }
    QCoro::Task<void> fail() { throw std::runtime_error("the store is gone"); co_return; }
};

class ScreenControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changesOfOneTurnGiveOneSignal_data()
    {
        QTest::addColumn<int>("changes");
        QTest::newRow("one") << 1;
        QTest::newRow("several") << 5;
    }
    void changesOfOneTurnGiveOneSignal()
    {
        QFETCH(int, changes);
        CounterController controller;
        QSignalSpy spy(&controller, &ScreenController::changed);
        controller.bump(changes);
        QCOMPARE(spy.count(), 0);  // not while the turn goes on
        QTRY_COMPARE(spy.count(), 1);
        QTest::qWait(20);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(controller.value, changes);

        controller.bump(1);  // a later turn signals again
        QTRY_COMPARE(spy.count(), 2);
    }

    void aDestroyedControllerSignalsNothing()
    {
        auto *controller = new CounterController();
        int signals_ = 0;
        QObject receiver;
        connect(controller, &ScreenController::changed, &receiver, [&] { ++signals_; });
        controller->bump(2);
        delete controller;
        QTest::qWait(20);
        QCOMPARE(signals_, 0);
    }

    void workResumedAfterAwaitSeesWhetherTheControllerLives_data()
    {
        QTest::addColumn<bool>("closeFirst");
        QTest::newRow("controller still there") << false;
        QTest::newRow("controller closed meanwhile") << true;
    }
    void workResumedAfterAwaitSeesWhetherTheControllerLives()
    {
        QFETCH(bool, closeFirst);
        Trigger trigger;
        QPointer<CounterController> controller = new CounterController();
        auto resumedAlive = std::make_shared<bool>(closeFirst);  // the opposite of what it must find
        QCoro::Task<void> work = controller->bumpLater(&trigger, resumedAlive);
        if (closeFirst) delete controller.data();
        QTimer::singleShot(0, &trigger, &Trigger::fired);
        runTask(std::move(work));
        QCOMPARE(*resumedAlive, !closeFirst);
        if (!closeFirst) {
            QCOMPARE(controller->value, 1);
            delete controller.data();
        }
    }

    void detachedWorkIsReportedUnderTheControllersName()
    {
        CounterController controller;
        QCOMPARE(controller.place("load"), QString("CounterController.load"));
        QTest::ignoreMessage(QtWarningMsg, "error at CounterController.load : the store is gone");
        controller.spawn(controller.fail(), QStringLiteral("load"));
        QCOMPARE(controller.value, 0);
    }
};

QTEST_MAIN(ScreenControllerTest)
#include "tst_screen_controller.moc"
