#pragma once
// A terminal for the online-order screens: a temporary store with the
// online-order catalogue (OnlineOrderStore.h), the fake back end, a recording
// sound player and print service, a set clock (kNow) in a set zone (UTC+10),
// and a window (a navigator over one page) the screens open on. Dialogs are
// scripted (ScriptedDialogHost) or the real ones.
#include "app/WidgetDialogHost.h"
#include "data/TicketStore.h"
#include "online/AlertNotification.h"
#include "online/OnlineOrderController.h"
#include "online/OnlineOrderStore.h"
#include "payment/PaymentFixture.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/Pref.h"
#include "shell/ui/Page.h"
#include "shell/ui/UiUtil.h"
#include "state/GlobalStateController.h"
#include "support/FakeBackend.h"
#include "support/RecordingAudioPlayer.h"
#include "support/ScriptedDialogHost.h"
#include "support/SettleEvents.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <ctime>
#include <memory>

namespace order_screens {
// 2026-12-14 08:00 UTC, 18:00 in the test's zone.
inline const qint64 kNow = QDateTime(QDate(2026, 12, 14), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
constexpr qint64 kMinute = 60'000;

inline void setZone()
{
    qputenv("TZ", "AEST-10");
    tzset();
}

// An order of two lines (10.00 x 2, and 5.00 with two add-ons of 0.50): 26.00.
inline Json order(const QString &id, const QString &type = QStringLiteral("PICKUP"))
{
    Json j = Json::parse(R"({"browserId": "b", "payment_type": "card", "server_secret": "x", "payment_status": "UNPAID",
        "total": "26.00", "discount": 0, "surcharge": "0", "delivery_type": "SCHEDULED",
        "customer_name": "Ana", "customer_email": "ana@example.com", "customer_phone": "0400",
        "customer_address": "1 Main St", "notes": "ring twice", "deliver_time": "2026-12-14T09:05:00Z",
        "data": [{"count": 2, "price": "10.00", "product_id": 1, "kitchen_note": "no salt"},
                 {"count": 1, "price": 5, "product_id": 2, "kitchen_note": "",
                  "modifiers": [{"count": 2, "price": 1, "addOnId": 30, "groupId": 3, "addOnName": "Cheese"}]}]})");
    j["online_order_id"] = id.toStdString();
    j["order_type"] = type.toStdString();
    return j;
}

// One record of the back-end's online-order list around order(id).
inline Json listRow(const QString &id, const QString &status, const QString &type = QStringLiteral("PICKUP"))
{
    return Json{{"id", 1}, {"order_id", id.toStdString()}, {"res_id", 7}, {"orderData", order(id, type)},
        {"payment_status", "UNPAID"}, {"created_at", "2026-12-14 07:50:00"}, {"updated_at", "2026-12-14 07:50:00"},
        {"order_status", status.toStdString()}, {"payment_type", "card"}};
}

inline void themeColumns()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark") << true;
    QTest::newRow("light") << false;
}
inline QString themeOf(bool dark) { return dark ? QStringLiteral("dark") : QStringLiteral("light"); }

class Fixture {
public:
    enum class Dialogs { Scripted, Real };
    explicit Fixture(Dialogs dialogs = Dialogs::Scripted, bool dark = true)
    {
        env = std::make_unique<TestEnv>(Flavor::KOVRA);
        Clock::setFixedMs(kNow);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        backend->serve(FakeBackend::api("update_online_status"), Json{{"status", true}});
        backend->serve(FakeBackend::api("get_online_list"), Json{{"status", true}, {"data", Json::array()}});
        backend->serve(FakeBackend::api("getonlineMetadata"), Json{{"status", true}, {"data", Json::object()}});
        backend->serve(FakeBackend::api("get_pending_order_count"), Json{{"count", 1}});
        backend->serve(FakeBackend::api("mark_as_ready"), Json{{"status", true}});
        backend->serve(FakeBackend::api("outfor"), Json{{"status", true}});
        backend->serve(FakeBackend::node("uber/rejectOrder"), Json{{"status", true}});
        sounds = std::make_shared<QStringList>();
        AlertNotification::registerIn(std::make_unique<RecordingAudioPlayer>(sounds));
        if (dialogs == Dialogs::Scripted)
            scripted = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        else
            Get::put<DialogHost>(new WidgetDialogHost());
        print = static_cast<RecordingPrintService *>(Get::put<PrintService>(new RecordingPrintService));
        state = Get::put(new GlobalStateController());
        runTask(state->setTheme(dark));
        UiUtil::applyToApplication();
        Get::put(new SyncController());
        orders = Get::put(new OnlineOrderController());
        db = Get::put(onlineOrderStore(*env).release());
        runTask(Pref::setPref("TOKEN", "tok"));
        nav = std::make_unique<Navigator>();
        nav->resize(1280, 800);
        nav->show();
        auto *page = new Page(QStringLiteral("below"));
        page->setTitle(QStringLiteral("Orders"));
        page->label(QStringLiteral("The page below"), 28, QStringLiteral("text"));
        ::spawn(nav->push(page), "test");
        QTest::qWait(5);
    }
    ~Fixture()
    {
        // The reports and reloads started unawaited end before the back end goes.
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        nav.reset();
        settleEvents(20);
        Get::reset();
        backend.reset();
        env.reset();
        Clock::reset();
        Timing::setScale(1.0);
    }

    template <class W = QWidget>
    W *find(const QString &name) const
    {
        return nav->findChild<W *>(name);
    }
    // Shown, on the stack (a closed route may wait for its deletion).
    bool shown(const QString &name) const
    {
        QWidget *w = find(name);
        return w && w->isVisible();
    }
    QString text(const QString &name) const
    {
        auto *l = find<QLabel>(name);
        return l ? l->text() : QStringLiteral("<none: %1>").arg(name);
    }
    bool tap(const QString &name)
    {
        QWidget *w = find(name);
        if (!w || !w->isVisible() || !w->isEnabled()) return false;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QTest::qWait(1);
        return true;
    }
    void tapOutside()
    {
        const QList<NavigatorBarrier *> barriers = nav->findChildren<NavigatorBarrier *>();
        for (auto it = barriers.rbegin(); it != barriers.rend(); ++it)
            if ((*it)->isVisible()) {
                QTest::mouseClick(*it, Qt::LeftButton, {}, QPoint(5, 5));
                break;
            }
        QTest::qWait(1);
    }
    bool stored(const QString &id) const { return runTask(db->tickets().getTicketByIdSync(id)).has_value(); }
    QList<Json> bodiesTo(const QString &path) const
    {
        QList<Json> out;
        for (const FakeBackend::Request &r : backend->requestsTo(path)) out << r.json();
        return out;
    }
    void shoot(const QString &name) { ::shoot(nav.get(), name); }

    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::shared_ptr<QStringList> sounds;
    ScriptedDialogHost *scripted = nullptr;
    RecordingPrintService *print = nullptr;
    GlobalStateController *state = nullptr;
    OnlineOrderController *orders = nullptr;
    DatabaseController *db = nullptr;
    std::unique_ptr<Navigator> nav;
};
}  // namespace order_screens
