// The kitchen display's controller over a real store: the window and the
// category filter, the per-terminal marks, "Clear All", overlapping reloads,
// the kitchen sound and the order-relay records on both transports.
#include "data/DataTestSupport.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "events/EventController.h"
#include "kds/KdsController.h"
#include "kds/KdsStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/socketio/Client.h"
#include "sales/OrderModel.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "shell/UiSeams.h"
#include "state/GlobalStateController.h"
#include "support/RelayHead.h"
#include "support/SettleEvents.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"

#include <QSignalSpy>
#include <QTest>

namespace {
using Json = nlohmann::ordered_json;
using kdsstore::kNow;

struct CountingSound : AlertSound {
    int kitchen = 0;
    QCoro::Task<void> successAlert() override { co_return; }
    void platKds() override { ++kitchen; }
};
}  // namespace

class TestKdsController : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    KdsController *kds = nullptr;
    int nextLine = 0;

    void setPref(const QString &key, const QString &value) { runTask(Pref::setPref(key, value)); }
    void setBool(const QString &key, bool value) { runTask(Pref::setPrefBool(key, value)); }

    void ticket(const QString &id, QList<qint64> categories, double updatedHoursAgo = 0, qint64 minutesAgo = 5,
        QStringList writeKds = {}, QStringList markOrder = {})
    {
        kdsstore::ticket(*db, &nextLine, id, categories, updatedHoursAgo, minutesAgo, writeKds, markOrder);
    }
    // The event server on loopback with this terminal listening on it, and a
    // control client that has heard nothing yet; none when either fails.
    std::unique_ptr<SocketIoControl> eventServer(SocketIoPeer &peer)
    {
        QString error;
        if (!peer.start(error)) {
            qWarning().noquote() << error;
            return nullptr;
        }
        setPref("HOST_EVENT_SERVER", peer.url().toString());
        auto *events = EventController::registerInLocator();
        events->startListing();
        if (!QTest::qWaitFor([&] { return events->socket().isConnected(); }, 10'000)) return nullptr;
        auto control = std::make_unique<SocketIoControl>(peer.url());
        if (!control->waitConnected() || !control->clearEvents()) return nullptr;
        return control;
    }
    void reload() { runTask(kds->loadData()); }
    static QStringList ids(const KdsTickets &list)
    {
        QStringList out;
        for (const KdsTicket &t : list) out << t->ticketId;
        return out;
    }
    KdsTicket find(const KdsTickets &list, const QString &id)
    {
        for (const KdsTicket &t : list)
            if (t->ticketId == id) return t;
        return nullptr;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>(Flavor::KDS);
        Clock::setFixedMs(kNow);
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        setPref("TERMINAL_ID", "3");
        kds = KdsController::registerIn();
        nextLine = 0;
    }
    void cleanup()
    {
        env.reset();
        Clock::reset();
    }

    void windowBounds_data()
    {
        QTest::addColumn<QString>("hold");
        QTest::addColumn<double>("updatedHoursAgo");
        QTest::addColumn<bool>("listed");
        QTest::newRow("23 h back") << "24" << 23.0 << true;
        QTest::newRow("25 h back") << "24" << 25.0 << false;
        QTest::newRow("23.9 h ahead") << "24" << -23.9 << true;
        QTest::newRow("25 h ahead") << "24" << -25.0 << false;
        QTest::newRow("hold not a number: 24") << "soon" << 23.0 << true;
        QTest::newRow("hold 2 h") << "2" << 3.0 << false;
    }
    void windowBounds()
    {
        QFETCH(QString, hold);
        QFETCH(double, updatedHoursAgo);
        QFETCH(bool, listed);
        setPref("ORDER_HOLD_STATUS", hold);
        ticket("T1", {3}, updatedHoursAgo);
        reload();
        QCOMPARE(ids(kds->pendingTickets()), listed ? QStringList{"T1"} : QStringList{});
    }

    void categoryFilter_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<qint64>>("categories");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QList<qint64>>("shown");
        QTest::newRow("3,7 keeps 3 of 3 and 5") << "3,7" << QList<qint64>{3, 5} << true << QList<qint64>{3};
        QTest::newRow("3,7 with only 5") << "3,7" << QList<qint64>{5} << false << QList<qint64>{};
        QTest::newRow("empty filters nothing") << "" << QList<qint64>{3, 5} << true << QList<qint64>{3, 5};
        QTest::newRow("text filters nothing") << "abc" << QList<qint64>{3, 5} << true << QList<qint64>{3, 5};
        QTest::newRow("0,5 keeps 5") << "0,5" << QList<qint64>{3, 5} << true << QList<qint64>{5};
        QTest::newRow("no line at all") << "" << QList<qint64>{} << false << QList<qint64>{};
    }
    void categoryFilter()
    {
        QFETCH(QString, setting);
        QFETCH(QList<qint64>, categories);
        QFETCH(bool, running);
        QFETCH(QList<qint64>, shown);
        setPref("exclusion_categories", setting);
        ticket("T1", categories);
        ticket("C1", categories, 0, 5, {"3"});
        reload();
        QCOMPARE(ids(kds->pendingTickets()), running ? QStringList{"T1"} : QStringList{});
        // Without the Ready step every ticket not completed here stays on that list.
        QCOMPARE(ids(kds->preparedTickets()), QStringList{"T1"});
        // A completed ticket is listed whatever its lines.
        QCOMPARE(ids(kds->completedTickets()), QStringList{"C1"});
        QList<qint64> got;
        for (const OrderModel &o : kds->completedTickets().first()->orders) got << o.menu.categoryId.value_or(-1);
        QCOMPARE(got, shown);
    }

    void listsPerTerminalAndOrder()
    {
        setBool("ORDER_STATUS_CONTROL", true);
        ticket("B", {3}, 0, 20);
        ticket("A", {3}, 0, 30);
        ticket("R", {3}, 0, 40, {}, {"3"});
        ticket("D4", {3}, 0, 10, {"4"});  // completed only on terminal 4
        ticket("C", {3}, 0, 50, {"3"});
        ticket("C2", {3}, 0, 5, {"3"});
        reload();
        QCOMPARE(ids(kds->pendingTickets()), (QStringList{"A", "B", "D4"}));
        QCOMPARE(ids(kds->preparedTickets()), QStringList{"R"});
        // The Ready ticket is given its lines like the others.
        QCOMPARE(kds->preparedTickets().first()->orders.size(), 1);
        QCOMPARE(ids(kds->getTickets("COMPLETED")), (QStringList{"C2", "C"}));
        QCOMPARE(ids(kds->getTickets("ANY")), (QStringList{"C2", "C"}));
    }

    // Another display's mark relayed after this one's reload survives its "Done".
    void markRelayedMeanwhileIsKept()
    {
        ticket("T1", {3});
        reload();
        const KdsTicket mine = kds->pendingTickets().first();
        TicketsObject relayed = storedTicket(*db, "T1");
        relayed.writeKds = {"4"};
        testBoxes(db).tickets->put(relayed);
        runTask(kds->changeTicketStatus("COMPLETED", mine, true));
        QCOMPARE(storedTicket(*db, "T1").writeKds, (QStringList{"4", "3"}));
        QCOMPARE(mine->writeKds, (QStringList{"4", "3"}));
    }

    void doubleDoneIsUndoneByOnePending()
    {
        ticket("T1", {3});
        reload();
        const KdsTicket first = kds->pendingTickets().first();
        const KdsTicket stale = std::make_shared<TicketsObject>(*first);
        runTask(kds->changeTicketStatus("COMPLETED", first, true));
        runTask(kds->changeTicketStatus("COMPLETED", stale, true));
        QCOMPARE(storedTicket(*db, "T1").writeKds, QStringList{"3"});
        runTask(kds->changeTicketStatus("PENDING", first));
        QCOMPARE(storedTicket(*db, "T1").writeKds, QStringList{});
        QTRY_COMPARE(ids(kds->pendingTickets()), QStringList{"T1"});
    }

    void pendingReturnsPreparedToReady()
    {
        setBool("ORDER_STATUS_CONTROL", true);
        ticket("T1", {3});
        reload();
        runTask(kds->changeTicketStatus("PREPARED", kds->pendingTickets().first(), true));
        reload();
        QCOMPARE(ids(kds->preparedTickets()), QStringList{"T1"});
        runTask(kds->changeTicketStatus("COMPLETED", kds->preparedTickets().first(), true));
        reload();
        runTask(kds->changeTicketStatus("PENDING", kds->completedTickets().first(), true));
        reload();
        QCOMPARE(ids(kds->preparedTickets()), QStringList{"T1"});
        QVERIFY(kds->pendingTickets().isEmpty());
    }

    void statusOfAnUnstoredTicketChangesOnlyTheObject()
    {
        auto ghost = std::make_shared<TicketsObject>();
        ghost->ticketId = "nowhere";
        runTask(kds->changeTicketStatus("COMPLETED", ghost, true));
        QCOMPARE(ghost->writeKds, QStringList{"3"});
        QCOMPARE(testBoxes(db).tickets->count(), 0);
    }

    void clearAllCommitsOnceAndReloadsOnce()
    {
        ticket("T1", {3});
        ticket("T2", {});  // kept off Running, still cleared
        ticket("T3", {3}, 0, 5, {"3"});
        reload();
        QCOMPARE(kds->preparedTickets().size(), 2);
        QSignalSpy commits(&db->store(), &objectstore::Store::changed);
        QSignalSpy reloads(kds, &KdsController::listsChanged);
        runTask(kds->clearAll());
        const quint32 ticketsEntity = commits.isEmpty() ? 0 : commits.first().first().toUInt();
        int ticketCommits = 0;
        for (const QList<QVariant> &c : commits) ticketCommits += c.first().toUInt() == ticketsEntity;
        QCOMPARE(ticketCommits, 1);
        settleEvents(100);
        QCOMPARE(reloads.count(), 1);
        QCOMPARE(ids(kds->completedTickets()).size(), 3);
        QCOMPARE(storedTicket(*db, "T2").writeKds, QStringList{"3"});
    }

    // A burst of callers shares reloads, each installs whole lists, and every caller ends.
    void burstOfLoadsInstallsWholeLists()
    {
        for (int i = 0; i < 6; ++i) ticket("T" + QString::number(i), {3, 4});
        int ended = 0;
        bool halfBuilt = false;
        connect(kds, &KdsController::listsChanged, this, [&] {
            for (const KdsTicket &t : kds->pendingTickets()) halfBuilt = halfBuilt || t->orders.size() != 2;
        });
        QSignalSpy installs(kds, &KdsController::listsChanged);
        for (int i = 0; i < 10; ++i)
            spawn([](KdsController *c, int *count) -> QCoro::Task<void> {
                co_await c->loadData();
                ++*count;
            }(kds, &ended), "burst");
        QTRY_COMPARE(ended, 10);
        QVERIFY(!halfBuilt);
        QCOMPARE(installs.count(), 1);
        QCOMPARE(kds->pendingTickets().size(), 6);
    }

    void soundFollowsTheRunningCount()
    {
        auto *sound = new CountingSound();
        Get::put<AlertSound>(sound);
        ticket("T1", {3});
        reload();
        QCOMPARE(sound->kitchen, 1);  // the first reload that finds one
        reload();
        QCOMPARE(sound->kitchen, 1);
        runTask(kds->changeTicketStatus("COMPLETED", kds->pendingTickets().first(), true));
        reload();
        QCOMPARE(sound->kitchen, 2);  // the last one left
        QCOMPARE(kds->lastPendingCount(), 0);
    }

    void relayRecordOnTheEventServer()
    {
        setPref("ORDER_RELAY", "STATUS7");
        SocketIoPeer peer;
        auto stopPeer = qScopeGuard([&] { peer.stop(); });
        std::unique_ptr<SocketIoControl> listening = eventServer(peer);
        QVERIFY(listening);
        SocketIoControl &control = *listening;
        auto *events = Get::find<EventController>();
        ticket("T1", {3}, 0, 5);
        reload();
        runTask(kds->changeTicketStatus("COMPLETED", kds->pendingTickets().first(), true));
        TicketsObject fresh = storedTicket(*db, "T1");
        runTask(kds->emitOrderRelay(fresh));
        Json sent;
        QTRY_VERIFY_WITH_TIMEOUT((sent = control.events()).size() >= 2, 10'000);
        QCOMPARE(QString::fromStdString(sent[0][0].get<std::string>()), QString("STATUS7"));
        QCOMPARE(QString::fromStdString(sent[0][1].dump()),
            QString(R"({"ticket_id":"T1","order_id":"#T1","kitchenStatus":"REMOVED","createdAt":%1,"statusScreenId":"STATUS7"})")
                .arg(kNow - 5 * 60'000));
        QCOMPARE(QString::fromStdString(sent[1][1]["kitchenStatus"].get<std::string>()), QString("PREPARING"));
        QCOMPARE(sent[1][1]["createdAt"].get<qint64>(), kNow);
        events->socket().close();
    }

    void relayRecordOnTheLanReachesTheHeadOnly()
    {
        SocketIoPeer peer;
        auto stopPeer = qScopeGuard([&] { peer.stop(); });
        std::unique_ptr<SocketIoControl> listening = eventServer(peer);
        QVERIFY(listening);
        SocketIoControl &control = *listening;
        auto *events = Get::find<EventController>();

        RelayHead head;
        setBool("LOCAL_SYNC", true);
        setPref("local_sync_endpoint", head.endpoint());
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        auto *state = Get::find<GlobalStateController>();
        runTask(state->loacSyncInit());
        QTRY_VERIFY(state->isLocalSyncConnected());
        ticket("T1", {3});
        reload();
        runTask(kds->changeTicketStatus("PREPARED", kds->pendingTickets().first(), true));
        QTRY_COMPARE(head.receivedOf("ORDER_STATUS_EMIT").size(), 1);
        const Json record = head.receivedOf("ORDER_STATUS_EMIT").first().data;
        QCOMPARE(QString::fromStdString(record["kitchenStatus"].get<std::string>()), QString("PREPARED"));
        QCOMPARE(QString::fromStdString(record["statusScreenId"].get<std::string>()), QString(""));
        settleEvents(300);
        QCOMPARE(control.events().size(), std::size_t(0));
        events->socket().close();
    }

    void noAnnouncementWithoutAStatusScreen()
    {
        SocketIoPeer peer;
        auto stopPeer = qScopeGuard([&] { peer.stop(); });
        std::unique_ptr<SocketIoControl> listening = eventServer(peer);
        QVERIFY(listening);
        SocketIoControl &control = *listening;
        auto *events = Get::find<EventController>();
        ticket("T1", {3});
        runTask(kds->emitOrderRelay(storedTicket(*db, "T1")));
        settleEvents(300);
        QCOMPARE(control.events().size(), std::size_t(0));
        events->socket().close();
    }

    // The daily housekeeping drops the done flags of lines gone from the store;
    // unticking removes the flag at once.
    void doneFlagsDoNotGrow()
    {
        ticket("T1", {3});
        db->tickets().markOrderAsCompleted(true, "L1");
        db->tickets().markOrderAsCompleted(true, "gone");
        settleEvents(20);
        QVERIFY(Pref::getPrefBool("L1ORDER_ID"));
        runTask(db->tickets().dropStaleDoneFlags());
        QVERIFY(Pref::getPreferenceValues().contains("L1ORDER_ID"));
        QVERIFY(!Pref::getPreferenceValues().contains("goneORDER_ID"));
        db->tickets().markOrderAsCompleted(false, "L1");
        settleEvents(20);
        QVERIFY(!Pref::getPreferenceValues().contains("L1ORDER_ID"));
    }

    void damagedTicketIsSkipped()
    {
        ticket("T1", {3});
        ticket("T2", {3});
        sqlite3 *raw = nullptr;
        QCOMPARE(sqlite3_open((QDir(env->dir()).filePath("obj") + "/objects.db").toUtf8().constData(), &raw), SQLITE_OK);
        char *message = nullptr;
        const int rc = sqlite3_exec(raw, "UPDATE TicketsObject SET data = x'0102' WHERE id = 1", nullptr, nullptr, &message);
        sqlite3_free(message);
        sqlite3_close(raw);
        QCOMPARE(rc, SQLITE_OK);
        reload();
        QCOMPARE(ids(kds->pendingTickets()), QStringList{"T2"});
    }
};

QTEST_GUILESS_MAIN(TestKdsController)
#include "tst_kds_controller.moc"
