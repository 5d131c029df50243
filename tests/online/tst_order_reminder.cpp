// The pending-order reminder: opened by the 60 s check over the window, its
// one re-check 5 s later, a reply that comes late or finds it covered, a tap
// and the way to the online-order screen.
#include "app/WidgetDialogHost.h"
#include "online/OnlineOrderIntakeService.h"
#include "online/OnlineOrderReminderController.h"
#include "online/OrderScreenFixture.h"
#include "online/ui/OnlineOrderAlertDialog.h"
#include "online/ui/OnlineOrderReminder.h"
#include "online/ui/OnlineScreens.h"
#include "shell/ui/NavigatorRoutes.h"
#include "shell/ui/ScreenRegistry.h"
#include "state/KovraController.h"

#include <QTimer>

using namespace order_screens;

namespace reminder_test {
// The window's route names, as the terminal's root gives them to the intake.
class NavigatorNames : public RootNavigation {
public:
    explicit NavigatorNames(Navigator *nav) : m_nav(nav) {}
    QCoro::Task<std::optional<QVariant>> push(QString, QJsonObject, bool) override { co_return std::nullopt; }
    void replace(QString, QJsonObject) override {}
    bool isOpen(const QString &name) const override { return m_nav->routeNames().contains(name); }
    QString currentRouteName() const override { return m_nav->currentRouteName(); }

private:
    Navigator *m_nav;
};
}  // namespace reminder_test

class TestOrderReminder : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> f;

    QList<OnlineOrderReminder *> reminders() const
    {
        QList<OnlineOrderReminder *> out;
        for (auto *r : f->nav->findChildren<OnlineOrderReminder *>())
            if (f->nav->contains(r)) out << r;
        return out;
    }
    OnlineOrderReminder *open(int count)
    {
        OnlineOrderReminder::open(*f->nav, count);
        return reminders().isEmpty() ? nullptr : reminders().last();
    }
    int countRequests() const { return f->backend->requestsTo(FakeBackend::api("get_pending_order_count")).size(); }

private Q_SLOTS:
    void initTestCase() { setZone(); }
    void init()
    {
        f = std::make_unique<Fixture>();
        Timing::setScale(0.01);
    }
    void cleanup() { f.reset(); }

    void recheckTimerIsFiveSeconds()
    {
        Timing::setScale(1.0);
        OnlineOrderReminder *r = open(3);
        QVERIFY(r);
        auto *timer = r->findChild<QTimer *>("reminder.recheck");
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 5000);
        QVERIFY(timer->isSingleShot());
    }

    // What the one re-check does with the back end's answer.
    void recheck_data()
    {
        QTest::addColumn<QString>("answer");  // "down": no answer
        QTest::addColumn<bool>("closes");
        QTest::newRow("nothing pending") << R"({"count": 0})" << true;
        QTest::newRow("still two") << R"({"count": 2})" << false;
        QTest::newRow("a text zero") << R"({"count": "0"})" << false;
        QTest::newRow("no count") << R"({})" << false;
        QTest::newRow("back end down") << "down" << false;
    }
    void recheck()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        if (answer == "down")
            f->backend->fail(FakeBackend::api("get_pending_order_count"), FakeBackend::Failure::Status500);
        else
            f->backend->serve(FakeBackend::api("get_pending_order_count"), Json::parse(answer.toStdString()));
        OnlineOrderReminder *r = open(3);
        QVERIFY(r);
        QSignalSpy rechecked(r->controller(), &OnlineOrderReminderController::rechecked);
        QCOMPARE(f->text("reminder.count"), QStringLiteral("You have 3 Orders"));
        QCOMPARE(f->sounds->last(), QStringLiteral("loop:on"));
        if (closes) {
            QTRY_VERIFY(reminders().isEmpty());
            QCOMPARE(f->sounds->last(), QStringLiteral("stop"));
        } else {
            QVERIFY(rechecked.wait(5000));
            QTest::qWait(20);
            QCOMPARE(reminders(), QList<OnlineOrderReminder *>{r});
            // The count it opened with, not the new one.
            QCOMPARE(f->text("reminder.count"), QStringLiteral("You have 3 Orders"));
        }
        QCOMPARE(countRequests(), 1);
    }

    // The answer comes once the reminder is covered by a new order's pop-up,
    // or after it was closed: it closes the reminder alone, or nothing.
    void lateAnswer_data()
    {
        QTest::addColumn<bool>("closedFirst");
        QTest::newRow("covered by a pop-up") << false;
        QTest::newRow("closed by a tap first") << true;
    }
    void lateAnswer()
    {
        QFETCH(bool, closedFirst);
        QPointer<OnlineOrderReminder> r = open(3);
        QVERIFY(r);
        f->backend->answerWith(FakeBackend::api("get_pending_order_count"), [&](const FakeBackend::Request &) {
            if (closedFirst && r) QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(5, 5));
            OnlineOrderAlertDialog::open(*f->nav, Json{{"data", order("OOT-1")}});
            return FakeBackend::Reply{Json{{"count", 0}}};
        });
        QTRY_COMPARE(countRequests(), 1);
        QTRY_VERIFY(reminders().isEmpty());
        QTest::qWait(30);
        QVERIFY(f->shown("orderAlert"));
        QCOMPARE(f->nav->depth(), 2);
    }

    void tapCloses()
    {
        Timing::setScale(1.0);  // no re-check meanwhile
        OnlineOrderReminder *r = open(2);
        QVERIFY(r);
        QTest::mouseClick(f->find("reminder.title"), Qt::LeftButton);
        QTRY_VERIFY(reminders().isEmpty());
        QCOMPARE(f->sounds->last(), QStringLiteral("stop"));
        QCOMPARE(f->nav->currentRouteName(), QStringLiteral("/Page"));
    }

    // "View Pending Orders" shows only once the online-order screen is on the terminal.
    void viewPending_data()
    {
        QTest::addColumn<bool>("screen");
        QTest::newRow("screen registered") << true;
        QTest::newRow("no screen yet") << false;
    }
    void viewPending()
    {
        QFETCH(bool, screen);
        Timing::setScale(1.0);
        if (screen) {
            RouteTable table;
            table["/OnlineOrder"] = [](const QJsonObject &) -> QWidget * { return new Page("onlineOrder"); };
            f->nav->setRouteTable(table);
        }
        QVERIFY(open(4));
        QTRY_VERIFY(f->find("reminder.view"));
        QTest::qWait(5);
        QCOMPARE(f->shown("reminder.view"), screen);
        if (!screen) return;
        QVERIFY(f->tap("reminder.view"));
        QTRY_COMPARE(f->nav->currentRouteName(), QStringLiteral("/OnlineOrder"));
        QVERIFY(reminders().isEmpty());
        QCOMPARE(f->sounds->last(), QStringLiteral("stop"));
    }

    // On the running terminal: the 60 s check opens the reminder over the
    // window, and the next check replaces it with a fresh one.
    void pendingCheckOpensIt()
    {
        Timing::setScale(1.0);
        ScreenRegistry screens;
        registerOnlineScreens(screens);
        screens.putWindowSeams();
        Get::put<WindowRoutes>(new NavigatorRoutes());
        Get::put<RootNavigation>(new reminder_test::NavigatorNames(f->nav.get()));
        auto *intake = OnlineOrderIntakeService::registerIn();
        f->backend->serve(FakeBackend::api("get_pending_order_count"), Json{{"count", 2}});
        runTask(intake->pendingCheck());
        QTRY_COMPARE(reminders().size(), 1);
        QCOMPARE(f->nav->currentRouteName(), QStringLiteral("/OnlineOrderReminder"));
        QCOMPARE(f->text("reminder.count"), QStringLiteral("You have 2 Orders"));
        f->backend->serve(FakeBackend::api("get_pending_order_count"), Json{{"count", 5}});
        runTask(intake->pendingCheck());
        QTRY_COMPARE(reminders().size(), 1);
        QTRY_COMPARE(f->text("reminder.count"), QStringLiteral("You have 5 Orders"));
        QCOMPARE(f->nav->depth(), 2);
    }

    void screenshots_data() { themeColumns(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        f.reset();
        f = std::make_unique<Fixture>(Fixture::Dialogs::Scripted, dark);
        RouteTable table;
        table["/OnlineOrder"] = [](const QJsonObject &) -> QWidget * { return new Page("onlineOrder"); };
        f->nav->setRouteTable(table);
        QVERIFY(open(3));
        QTest::qWait(10);
        f->shoot("orderReminder-" + themeOf(dark));
    }
};

QTEST_MAIN(TestOrderReminder)
#include "tst_order_reminder.moc"
