#include "data/DataTestSupport.h"
#include "support/TestBoxes.h"
#include "data/DatabaseHelper.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "shell/PrintService.h"

#include "platform/JobQueue.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "shell/TerminalHelpers.h"
#include "state/relay/ChunkedPayload.h"
#include "state/relay/RelayClient.h"
#include "state/relay/RelayFrames.h"
#include "support/LogCapture.h"
#include "support/RelayHead.h"

#include <QSignalSpy>
#include <QTest>

using Json = nlohmann::ordered_json;

namespace {
// What reached the print engine; every other entry point is unused here.
struct RecordingPrints : PrintService {
    QList<std::pair<std::optional<QString>, KitchenPrintOptions>> kitchen;
    QStringList receipts;
    QList<QByteArray> reports;

    QCoro::Task<void> init() override { co_return; }
    int queueCount() const override { return 0; }
    QCoro::Task<void> sentPrint(PrinterObject, QByteArray, std::optional<bool>, std::optional<TicketsObject>, std::optional<OrderLines>, bool) override { co_return; }
    QCoro::Task<bool> sentPrintFinal(PrinterObject, QByteArray, std::optional<OrderLines>, std::optional<TicketsObject>, std::optional<bool>, bool) override { co_return true; }
    QCoro::Task<void> openDrawer(bool) override { co_return; }
    void printToSlave(bool, nlohmann::ordered_json) override {}
    void sentPrintFromEvent(nlohmann::ordered_json) override {}
    void relayedOrder(nlohmann::ordered_json) override {}
    QCoro::Task<void> printToKitchen(std::optional<QString> id, KitchenPrintOptions options) override
    {
        kitchen.append({id, options});
        co_return;
    }
    QCoro::Task<void> printToPrinter(TicketsObject ticket, std::optional<PrinterObject>) override
    {
        receipts.append(ticket.ticketId);
        co_return;
    }
    QCoro::Task<void> reportPrint(QByteArray bytes, bool receipt) override
    {
        if (receipt) reports.append(bytes);
        co_return;
    }
    QCoro::Task<void> messagePrint(QString) override { co_return; }
    QCoro::Task<void> sendMessageToKitchen(QString) override { co_return; }
    QCoro::Task<bool> printLabel(ProductObject, QVariantMap) override { co_return true; }
    QCoro::Task<void> printSmartPosReceipt(QString) override { co_return; }
    QCoro::Task<void> printWincavePosReceipt(QString) override { co_return; }
    QCoro::Task<bool> printAlert(DisplayText, std::optional<double>, std::optional<TicketsObject>, DisplayText, std::function<void()>) override { co_return true; }
    QCoro::Task<void> printVoucher(Voucher) override { co_return; }
    QCoro::Task<void> printSingle(PaymentRecordObject, double) override { co_return; }
};

QString frame(const QString &event, const Json &data) { return QString::fromStdString(Json{{"event", event.toStdString()}, {"data", data}}.dump()); }
}  // namespace

// Frames relayed by the other terminals, applied to a real store.
class TestRelayFrames : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    CountingReloads *reloads = nullptr;
    RecordingPrints *prints = nullptr;
    std::unique_ptr<RelayClient> client;
    int tableEvents = 0;

    static TicketsObject ticket(const QString &id, const QString &status, qint64 updateAt = 100)
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = status;
        t.editedTerminal = 3;
        t.updateAt = updateAt;
        return t;
    }
    std::optional<TicketsObject> stored(const QString &id) const
    {
        return testBoxes(db).tickets->query(TicketsObject_::ticketId.equals(id)).build().findFirst();
    }
    void read(const QString &event, const Json &data) { client->frames().read(frame(event, data)); }
    void settle()
    {
        QTRY_VERIFY(!client->frames().applyQueue().isRunning());
        QCoreApplication::processEvents();  // the bus delivers queued
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.001);
        runTask(Pref::setPref("TERMINAL_ID", "3"));
        reloads = static_cast<CountingReloads *>(Get::put<TablePlanReload>(new CountingReloads));
        prints = static_cast<RecordingPrints *>(Get::put<PrintService>(new RecordingPrints));
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        client = std::make_unique<RelayClient>();
        tableEvents = 0;
        DatabaseHelper::databaseEvents().on<TableChangedEvent>(client.get(), [this](const TableChangedEvent &) { ++tableEvents; });
    }
    void cleanup()
    {
        client.reset();
        env.reset();
        Timing::setScale(1);
    }

    void recordFramesApplyOrAreRejected_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("data");  // "ticket:<status>" for a ticket T1 in that state
        QTest::addColumn<QString>("storedBefore");
        QTest::addColumn<QString>("statusAfter");
        QTest::addColumn<int>("tableChanged");
        QTest::newRow("new ticket") << "TICKET" << "ticket:UNPAID" << "" << "UNPAID" << 1;
        QTest::newRow("unpaid copy of a paid ticket") << "TICKET" << "ticket:UNPAID" << "PAID" << "PAID" << 1;
        QTest::newRow("void of a paid ticket") << "TICKET" << "ticket:VOID" << "PAID" << "VOID" << 1;
        QTest::newRow("ticket of the wrong shape") << "TICKET" << "[1]" << "HOLD" << "HOLD" << 0;
        QTest::newRow("line of the wrong shape: silent") << "ORDER" << R"({"order_id": 5})" << "HOLD" << "HOLD" << 0;
        QTest::newRow("empty split plan") << "PAYMENT_SPLIT" << R"({"data": []})" << "HOLD" << "HOLD" << 1;
        QTest::newRow("unhandled event") << "TABLE" << "{}" << "HOLD" << "HOLD" << 0;
    }
    void recordFramesApplyOrAreRejected()
    {
        QFETCH(QString, event);
        QFETCH(QString, data);
        QFETCH(QString, storedBefore);
        QFETCH(QString, statusAfter);
        QFETCH(int, tableChanged);
        if (!storedBefore.isEmpty()) testBoxes(db).tickets->put(ticket("T1", storedBefore));
        const Json payload = data.startsWith("ticket:") ? ticket("T1", data.mid(7)).toJson() : Json::parse(data.toStdString());
        read(event, payload);
        settle();
        QCOMPARE(stored("T1")->ticketStatus.value_or(QString()), statusAfter);
        QCOMPARE(tableEvents, tableChanged);
        // Every handled record frame marks when this terminal last heard from the cluster.
        const bool handled = event != "TABLE";
        QCOMPARE(Pref::getPref("last_refresh", "0") != "0", handled);
    }

    void badMessageThenGoodFrameApplies_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("logged");  // empty: not checked
        QTest::newRow("not JSON") << "{not json" << "not JSON";
        QTest::newRow("not an object") << "[1,2]" << "";
        QTest::newRow("rejected ticket") << frame("TICKET", Json{{"ticket_id", 7}}) << "relay frame TICKET:";
        // Copying or printing these took the terminal down.
        const QString deep = QString(100000, u'[') + QString(100000, u']');
        const QString tooDeep = QStringLiteral("nested deeper than 512 levels");
        QTest::newRow("ticket 100,000 deep") << R"({"event":"TICKET","data":)" + deep + u'}' << tooDeep;
        QTest::newRow("table mapping 100,000 deep") << R"({"event":"TABLE_MAPPING","data":{"data":)" + deep + "}}" << tooDeep;
        QTest::newRow("short number answer 100,000 deep")
            << R"({"event":"GET_ME_SHORT_ID_RESPONSE","data":{"RequestedAt":1,"batch_id":)" + deep + "}}" << tooDeep;
    }
    void badMessageThenGoodFrameApplies()
    {
        QFETCH(QString, first);
        QFETCH(QString, logged);
        LogCapture log;
        client->frames().read(first);
        if (!logged.isEmpty()) QTRY_VERIFY2(log.contains(logged), qPrintable(log.dump()));
        read("TICKET", ticket("T2", "HOLD").toJson());
        settle();
        QVERIFY(stored("T2"));
        QCOMPARE(testBoxes(db).tickets->count(), qint64(1));
    }

    void tableMappingWritesOnlyTableEdges_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");  // JSON
        QTest::addColumn<QString>("written");  // empty: nothing written
        QTest::newRow("left edge of table 12") << "12LEFT" << R"("40.0")" << "40.0";
        QTest::newRow("bottom edge, a JSON number") << "7BOTTOM" << "180.5" << "180.5";
        QTest::newRow("token") << "TOKEN" << R"("abc")" << "";
        QTest::newRow("relay host") << "local_sync_endpoint" << R"("ws://10.0.0.9:3456")" << "";
        QTest::newRow("word inside a name") << "DEPARTMENT_NAME_IN_BOTTOM" << R"("1")" << "";
        QTest::newRow("not a number") << "12TOP" << R"("left")" << "";
        QTest::newRow("infinite") << "12TOP" << R"("1e999")" << "";
        QTest::newRow("not finite text") << "12TOP" << R"("nan")" << "";
        QTest::newRow("key not a text") << "" << R"("5")" << "";
        QTest::newRow("key with a final newline") << "7LEFT\n" << R"("5")" << "";
        QTest::newRow("key with a leading newline") << "\n7LEFT" << R"("5")" << "";
        QTest::newRow("value with a final newline") << "7LEFT" << R"("5\n")" << "";
    }
    void tableMappingWritesOnlyTableEdges()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, written);
        QSignalSpy notified(client.get(), &RelayClient::observersNotified);
        Json entry{{"key", key.isEmpty() ? Json(5) : Json(key.toStdString())}, {"value", Json::parse(value.toStdString())}};
        read("TABLE_MAPPING", Json{{"data", Json::array({entry, Json{{"key", "1RIGHT"}, {"value", "9"}}})}});
        QTRY_COMPARE(notified.count(), 1);
        // The good entry after it is written either way.
        QCOMPARE(Pref::getPref("1RIGHT"), QString("9"));
        if (!key.isEmpty()) QCOMPARE(Pref::getPref(key, "(none)"), written.isEmpty() ? QString("(none)") : written);
    }

    void upSyncSendsOnlyTablePositionKeys()
    {
        RelayHead head;
        runTask(Pref::setPrefBool("LOCAL_SYNC", true));
        runTask(Pref::setPref("local_sync_endpoint", head.endpoint()));
        runTask(Pref::setPref("12LEFT", "40"));
        runTask(Pref::setPref("DEPARTMENT_NAME_IN_BOTTOM", "x"));
        runTask(Pref::setPref("3BOTTOM", "120"));
        runTask(client->loacSyncInit());
        QTRY_VERIFY(client->isLocalSyncConnected());
        client->frames().upSyncTableMapping();
        QTRY_COMPARE(head.receivedOf("TABLE_MAPPING").size(), 1);
        const Json list = head.receivedOf("TABLE_MAPPING")[0].data["data"];
        QCOMPARE(list.size(), std::size_t(2));
        for (const Json &e : list) QVERIFY(RelayFrames::isTableMappingKey(QString::fromStdString(e["key"].get<std::string>())));
    }

    void printFrames_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("kitchen");
        QTest::addColumn<int>("receipts");
        QTest::addColumn<QString>("report");  // hex of the printed report, "-" for none
        QTest::newRow("kitchen") << R"({"TYPE":"KITCHEN","TICKET_ID":"T1","reprintKot":true,"fromOnlineOrder":false,"PRINTED_FROM":"Bar"})" << 1 << 0 << "-";
        QTest::newRow("kitchen with a text flag") << R"({"TYPE":"KITCHEN","TICKET_ID":"T1","reprintKot":"yes","fromOnlineOrder":false,"PRINTED_FROM":"Bar"})" << 0 << 0 << "-";
        QTest::newRow("kitchen with a numeric id") << R"({"TYPE":"KITCHEN","TICKET_ID":5,"reprintKot":false,"fromOnlineOrder":false,"PRINTED_FROM":"Bar"})" << 0 << 0 << "-";
        QTest::newRow("receipt of a stored ticket") << R"({"TYPE":"RECEIPT","TICKET_ID":"T1"})" << 0 << 1 << "-";
        QTest::newRow("receipt of an unknown ticket") << R"({"TYPE":"RECEIPT","TICKET_ID":"T9"})" << 0 << 0 << "-";
        QTest::newRow("report bytes") << R"({"TYPE":"REPORT","receipt":[27,64,0,255]})" << 0 << 0 << "1b4000ff";
        QTest::newRow("report byte 256") << R"({"TYPE":"REPORT","receipt":[27,256]})" << 0 << 0 << "-";
        QTest::newRow("report byte -1") << R"({"TYPE":"REPORT","receipt":[-1]})" << 0 << 0 << "-";
        QTest::newRow("report byte a text") << R"({"TYPE":"REPORT","receipt":["27"]})" << 0 << 0 << "-";
        QTest::newRow("unknown type") << R"({"TYPE":"LABEL"})" << 0 << 0 << "-";
    }
    void printFrames()
    {
        QFETCH(QString, data);
        QFETCH(int, kitchen);
        QFETCH(int, receipts);
        QFETCH(QString, report);
        testBoxes(db).tickets->put(ticket("T1", "PAID"));
        read("PRINT_DATA", Json::parse(data.toStdString()));
        QTest::qWait(Timing::scaled(RelayFrames::kKitchenPrintDelay) * 5 + 20);
        QCOMPARE(prints->kitchen.size(), kitchen);
        if (kitchen) {
            QCOMPARE(prints->kitchen[0].first, std::optional<QString>("T1"));
            QVERIFY(prints->kitchen[0].second.fromRelayPos);  // not relayed again
            QVERIFY(prints->kitchen[0].second.reprintKot);
            QVERIFY(!prints->kitchen[0].second.fromOnlineOrder);
        }
        QCOMPARE(prints->receipts.size(), receipts);
        QCOMPARE(prints->reports.isEmpty() ? QString("-") : QString(prints->reports[0].toHex()), report);
        QVERIFY(Pref::getPref("last_refresh", "0") != "0");
    }

    void kitchenPrintWaitsFourSeconds()
    {
        Timing::setScale(0.05);  // 200 ms
        read("PRINT_DATA", Json{{"TYPE", "KITCHEN"}, {"TICKET_ID", "T1"}, {"reprintKot", false}, {"fromOnlineOrder", true}, {"PRINTED_FROM", "Bar"}});
        QTest::qWait(Timing::scaled(RelayFrames::kKitchenPrintDelay) / 2);
        QVERIFY(prints->kitchen.isEmpty());
        QTRY_COMPARE(prints->kitchen.size(), 1);
        QVERIFY(prints->kitchen[0].second.fromOnlineOrder);
    }

    void largeAnswerThenNewerTicketEndsWithTheNewerCopy()
    {
        Json tickets = Json::array();
        tickets.push_back(ticket("T1", "UNPAID", 100).toJson());
        for (int i = 0; i < 400; ++i) tickets.push_back(ticket(QString("A%1").arg(i), "PAID", 100).toJson());
        const Json answer{{"you", 3}, {"ticketsData", tickets}, {"paymentRecords", Json::array()}, {"orderModifiers", Json::array()},
            {"ordersData", Json::array()}};
        const auto encoded = ChunkedPayload::encode(answer);
        QVERIFY(encoded.ok());
        read("I_AM_AWAKE_RESPONSE", encoded.value());
        read("TICKET", ticket("T1", "HOLD", 200).toJson());
        settle();
        QCOMPARE(stored("T1")->updateAt, qint64(200));
        QCOMPARE(testBoxes(db).tickets->count(), qint64(401));
    }

    void catchUpReloadsTheFloorOnce_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("answer") << "I_AM_AWAKE_RESPONSE";
        QTest::newRow("push") << "WAKE_UP_DATA";
    }
    void catchUpReloadsTheFloorOnce()
    {
        QFETCH(QString, event);
        Json tickets = Json::array();
        for (int i = 0; i < 50; ++i) tickets.push_back(ticket(QString("B%1").arg(i), "UNPAID").toJson());
        const Json payload = event == "WAKE_UP_DATA" ? Json{{"tickets", tickets}} : Json{{"you", 3}, {"ticketsData", tickets}};
        read(event, ChunkedPayload::encode(payload).value());
        settle();
        QCOMPARE(testBoxes(db).tickets->count(), qint64(50));
        QCOMPARE(reloads->tables, 1);
    }
};

QTEST_GUILESS_MAIN(TestRelayFrames)
#include "tst_relay_frames.moc"
