#include "data/DataTestSupport.h"
#include "support/TestBoxes.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"

#include "platform/JobQueue.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "state/relay/ChunkedPayload.h"
#include "state/relay/RelayClient.h"
#include "state/relay/RelayFrames.h"
#include "state/relay/RelaySeams.h"
#include "state/relay/WakeUpExchange.h"
#include "support/RelayHead.h"

#include <QTest>

using Json = nlohmann::ordered_json;

// The catch-up after a fresh connection, against a stand-in head and a real store.
class TestRelayWakeup : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    std::unique_ptr<RelayClient> client;
    std::unique_ptr<RelayHead> head;

    // A ticket changed at `at` with one line, one modifier and one payment.
    void storeSale(const QString &id, qint64 at, bool training)
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = "PAID";
        t.updateAt = at;
        t.editedTerminal = 3;
        t.trainingMode = training;
        testBoxes(db).tickets->put(t);
        OrderObject o;
        o.orderId = id + "-1";
        o.ticketId = id;
        o.trainingMode = training;
        testBoxes(db).orders->put(o);
        OrderModifierObject m;
        m.ordermodifierId = id + "-1m";
        m.orderId = o.orderId;
        m.trainingMode = training;
        testBoxes(db).orderModifier->put(m);
        PaymentRecordObject p;
        p.recordId = id + "p";
        p.ticketId = id;
        p.date = at;
        p.trainingMode = training;
        testBoxes(db).paymentRecord->put(p);
    }
    void storeVoucher(const QString &id, bool training)
    {
        PaymentRecordObject p;
        p.recordId = id;
        p.reason = "Voucher Transaction";
        p.date = 5000;
        p.trainingMode = training;
        testBoxes(db).paymentRecord->put(p);
    }
    void connectNow()
    {
        runTask(client->loacSyncInit());
        QTRY_VERIFY(client->isLocalSyncConnected());
    }
    static QStringList ids(const Json &list, const char *key)
    {
        QStringList out;
        for (const Json &r : list) out.append(QString::fromStdString(r.value(key, std::string())));
        return out;
    }
    static Json decoded(const RelayHead::Frame &f) { return ChunkedPayload::decode(f.data).value(); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.002);
        runTask(Pref::setPref("TERMINAL_ID", "3"));
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        head = std::make_unique<RelayHead>();
        runTask(Pref::setPrefBool("LOCAL_SYNC", true));
        runTask(Pref::setPref("local_sync_endpoint", head->endpoint()));
        client = std::make_unique<RelayClient>();
        client->wakeUp().setRandomSource([] { return 9; });
        // The store's push reaches this client's queue.
        struct Forward : SlaveRelay {
            RelayClient *c;
            void emitSocketDataForSlaves(const QString &e, const nlohmann::ordered_json &d) override { c->emitSocketDataForSlaves(e, d); }
        };
        auto *forward = new Forward;
        forward->c = client.get();
        Get::put<SlaveRelay>(forward);
    }
    void cleanup()
    {
        client.reset();
        head.reset();
        env.reset();
        Timing::setScale(1);
    }

    void neverHeardFromTheClusterSendsNothing()
    {
        storeSale("T1", 2000, false);
        connectNow();
        QTest::qWait(Timing::scaled(WakeUpExchange::kRequestDelay) * 3);
        QVERIFY(head->receivedOf("WAKE_UP_DATA").isEmpty());
        QVERIFY(head->receivedOf("I_AM_AWAKE").isEmpty());
    }

    void pushCarriesWhatChangedSinceAndNoTrainingSale()
    {
        runTask(Pref::setPref("last_refresh", "1000"));
        storeSale("T1", 2000, false);
        storeSale("OLD", 500, false);
        storeSale("TR", 2000, true);
        storeVoucher("V1", false);
        storeVoucher("VTR", true);
        connectNow();
        QTRY_COMPARE(head->receivedOf("WAKE_UP_DATA").size(), 1);
        const Json push = decoded(head->receivedOf("WAKE_UP_DATA")[0]);
        QCOMPARE(ids(push["tickets"], "ticket_id"), QStringList{"T1"});
        QCOMPARE(push["order"].size(), std::size_t(1));
        QCOMPARE(push["order_modifiers"].size(), std::size_t(1));
        QCOMPARE(push["payment_records"].size(), std::size_t(2));  // the voucher first, then T1's payment
        QTRY_COMPARE(head->receivedOf("I_AM_AWAKE").size(), 1);
        const Json ask = head->receivedOf("I_AM_AWAKE")[0].data;
        QCOMPARE(ask["me"].get<int>(), 3);
        // Reaching back over the relay's spread, never before the epoch.
        QCOMPARE(ask["I_AM_AWAKE_UNTIL"].get<std::string>(), std::string("0"));
    }

    void trainingTerminalAsksButDoesNotPush()
    {
        runTask(Pref::setPref("last_refresh", "1000"));
        runTask(Pref::setPrefBool("TRAINING_MODE", true));
        storeSale("T1", 2000, false);
        connectNow();
        QTRY_COMPARE(head->receivedOf("I_AM_AWAKE").size(), 1);
        QTest::qWait(50);
        QVERIFY(head->receivedOf("WAKE_UP_DATA").isEmpty());
    }

    void frameDuringTheWaitLeavesTheAskedTimeUnchanged()
    {
        runTask(Pref::setPref("last_refresh", "1765000000000"));
        connectNow();
        TicketsObject t;
        t.ticketId = "R1";
        t.ticketStatus = "HOLD";
        head->sendToAll("TICKET", t.toJson());
        QTRY_VERIFY(Pref::getPref("last_refresh") != "1765000000000");
        QTRY_COMPARE(head->receivedOf("I_AM_AWAKE").size(), 1);
        // Five minutes before the mark read at connection.
        QCOMPARE(head->receivedOf("I_AM_AWAKE")[0].data["I_AM_AWAKE_UNTIL"].get<std::string>(), std::string("1764999700000"));
    }

    void trainingTerminalStillAnswersWithItsRealRecords()
    {
        runTask(Pref::setPrefBool("TRAINING_MODE", true));
        storeSale("T1", 2000, false);
        storeSale("TR", 2000, true);
        storeVoucher("V1", false);
        connectNow();
        head->sendToAll("I_AM_AWAKE", Json{{"me", 9}, {"I_AM_AWAKE_UNTIL", "0"}});
        QTest::qWait(Timing::scaled(std::chrono::seconds(9)) / 2);
        QVERIFY(head->receivedOf("I_AM_AWAKE_RESPONSE").isEmpty());  // after its random pause
        QTRY_COMPARE(head->receivedOf("I_AM_AWAKE_RESPONSE").size(), 1);
        const Json answer = decoded(head->receivedOf("I_AM_AWAKE_RESPONSE")[0]);
        QCOMPARE(answer["you"].get<int>(), 9);
        QCOMPARE(ids(answer["ticketsData"], "ticket_id"), QStringList{"T1"});
        QCOMPARE(answer["paymentRecords"].size(), std::size_t(2));
        QCOMPARE(answer["ordersData"].size(), std::size_t(1));
        QCOMPARE(answer["orderModifiers"].size(), std::size_t(1));
    }

    void answerAppliesExceptItsRejectedRecords_data()
    {
        QTest::addColumn<int>("you");
        QTest::addColumn<int>("stored");
        QTest::newRow("addressed here") << 3 << 2;
        QTest::newRow("addressed to another terminal") << 4 << 0;
    }
    void answerAppliesExceptItsRejectedRecords()
    {
        QFETCH(int, you);
        QFETCH(int, stored);
        TicketsObject a, b;
        a.ticketId = "A";
        b.ticketId = "B";
        OrderObject line;
        line.orderId = "A-1";
        line.ticketId = "A";
        // No "paymentRecords" list at all: it counts as empty.
        const Json answer{{"you", you}, {"ticketsData", Json::array({a.toJson(), Json{{"ticket_id", 5}}, b.toJson()})},
            {"ordersData", Json::array({Json("bad"), line.toJson()})}};
        client->frames().read(QString::fromStdString(Json{{"event", "I_AM_AWAKE_RESPONSE"}, {"data", ChunkedPayload::encode(answer).value()}}.dump()));
        QTRY_VERIFY(!client->frames().applyQueue().isRunning());
        QCOMPARE(testBoxes(db).tickets->count(), qint64(stored));
        QCOMPARE(testBoxes(db).orders->count(), qint64(stored ? 1 : 0));
    }
};

QTEST_GUILESS_MAIN(TestRelayWakeup)
#include "tst_relay_wakeup.moc"
