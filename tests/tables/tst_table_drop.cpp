#include "data/DataTestSupport.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "shell/AlertBoxAsks.h"
#include "shell/UtilDialogAsks.h"
#include "store/TableModelObject.h"
#include "tables/TableDrop.h"

#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "sync/NetworkUtil.h"

#include <QTest>

// What a drop of one table on another and a double tap do, over a real store
// with scripted answers. Tables: "T1" with tickets A (20 / paid 0, line A1)
// and B (5 / 0, line B1), "T2" with C (10 / paid 5, line C1, a record of 5),
// "T3" free.
class TestTableDrop : public QObject {
    Q_OBJECT
    using Json = nlohmann::ordered_json;
    using Outcome = TableDrop::Outcome;
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    RecordingRelay *relay = nullptr;
    CountingReloads *reloads = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    QMap<QString, qint64> tableIds;

    qint64 addTable(const QString &name, const QString &status = {})
    {
        TableModelObject t;
        t.name = name;
        if (!status.isNull()) t.status = status;
        return tableIds[name] = testBoxes(db).table->put(t);
    }
    void addTicket(const QString &id, const QString &table, double subtotal, double paid, const QString &line)
    {
        TicketsObject t;
        t.ticketId = id;
        t.tableId = tableIds.value(table);
        t.ticketStatus = "UNPAID";
        t.ticketType = "dining";
        t.guest = 3;
        t.subtotal = subtotal;
        t.paid = paid;
        t.isSync = 1;
        t.transId = QStringLiteral("old");
        testBoxes(db).tickets->put(t);
        OrderObject o;
        o.orderId = line;
        o.ticketId = id;
        o.productId = 1;
        o.productCount = 1;
        testBoxes(db).orders->put(o);
    }
    TableDataModel model(const QString &table)
    {
        TableDataModel m;
        m.table = *testBoxes(db).table->get(tableIds.value(table));
        for (const TicketsObject &t : testBoxes(db).tickets->getAll())
            if (t.tableId == m.table.id && t.ticketStatus == u"UNPAID") m.tickets << t;
        return m;
    }
    TicketsObject ticketNow(const QString &id) { return storedTicket(*db, id); }
    QString lineTicket(const QString &id)
    {
        return testBoxes(db).orders->query(OrderObject_::orderId.equals(id)).build().findFirst()->ticketId;
    }
    int ticketFrames(const QString &id) const
    {
        int n = 0;
        for (const auto &[event, data] : relay->frames)
            n += event == u"TICKET" && data.value("ticket_id", std::string()) == id.toStdString();
        return n;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-6);
        reloads = new CountingReloads;
        Get::put<TablePlanReload>(reloads);
        relay = static_cast<RecordingRelay *>(Get::put<SlaveRelay>(new RecordingRelay));
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        runTask(Pref::setPref("TERMINAL_ID", "7"));
        tableIds.clear();
        addTable("T1");
        addTable("T2");
        addTable("T3");
        addTicket("A", "T1", 20, 0, "A1");
        addTicket("B", "T1", 5, 0, "B1");
        addTicket("C", "T2", 10, 5, "C1");
        storePaymentRecord(*db, "C", 5);
    }
    void cleanup()
    {
        Get::reset();
        env.reset();
        Timing::setScale(0);
    }

    void drops_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("onto");
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("question");
        QTest::newRow("a free table does nothing") << "T3" << "T2" << std::optional<bool>(true) << int(Outcome::Nothing) << "";
        QTest::newRow("busy on busy merges") << "T1" << "T2" << std::optional<bool>(true) << int(Outcome::Merged)
                                             << "Would you like to merge Order from T1 into T2 ?";
        QTest::newRow("merge declined") << "T1" << "T2" << std::optional<bool>(false) << int(Outcome::Declined)
                                        << "Would you like to merge Order from T1 into T2 ?";
        QTest::newRow("merge question closed") << "T1" << "T2" << std::optional<bool>() << int(Outcome::Declined)
                                               << "Would you like to merge Order from T1 into T2 ?";
        QTest::newRow("on itself merges") << "T1" << "T1" << std::optional<bool>(true) << int(Outcome::Merged)
                                          << "Would you like to merge Order from T1 into T1 ?";
        QTest::newRow("onto a free table moves") << "T1" << "T3" << std::optional<bool>(true) << int(Outcome::Moved)
                                                 << "Would you like to move Order from T1 into T3 ?";
        QTest::newRow("move declined") << "T1" << "T3" << std::optional<bool>(false) << int(Outcome::Declined)
                                       << "Would you like to move Order from T1 into T3 ?";
    }
    void drops()
    {
        QFETCH(QString, from);
        QFETCH(QString, onto);
        QFETCH(std::optional<bool>, answer);
        QFETCH(int, outcome);
        QFETCH(QString, question);
        if (answer) dialogs->answer<ConfirmAlertAsk>(*answer);
        const Outcome got = runTask(TableDrop::drop(model(from), model(onto)));
        QCOMPARE(int(got), outcome);

        if (question.isEmpty()) {
            QVERIFY(dialogs->asked.empty());
            QCOMPARE(reloads->tables, 0);
        } else {
            QVERIFY(dialogs->asked.front().is<ConfirmAlertAsk>());
            QCOMPARE(dialogs->asked.front().message, question);
            QVERIFY(reloads->tables >= 1);  // the closing reload, whatever the answer
        }
        switch (Outcome(outcome)) {
        case Outcome::Merged:
            if (onto == "T2") {
                QCOMPARE(ticketNow("C").subtotal, 35.0);
                QCOMPARE(ticketNow("C").paid, 5.0);
                QCOMPARE(ticketNow("A").ticketStatus, std::optional<QString>("MERGED"));
                QCOMPARE(lineTicket("A1"), QString("C"));
            } else {
                QCOMPARE(ticketNow("A").subtotal, 25.0);
                QCOMPARE(ticketNow("A").ticketStatus, std::optional<QString>("UNPAID"));
                QCOMPARE(ticketNow("B").ticketStatus, std::optional<QString>("MERGED"));
                QCOMPARE(ticketNow("C").transId, std::optional<QString>("old"));
            }
            QCOMPARE(lineTicket("B1"), onto == "T2" ? QString("C") : QString("A"));
            break;
        case Outcome::Moved: {
            // Only the first ticket moves, marked for upload and relayed.
            const TicketsObject a = ticketNow("A");
            QCOMPARE(a.tableId, std::optional<qint64>(tableIds["T3"]));
            QCOMPARE(a.isSync.value_or(-1), qint64(0));
            QVERIFY(a.transId != "old");
            QCOMPARE(a.guest, std::optional<qint64>(3));
            QCOMPARE(a.ticketType, QString("dining"));
            QTRY_COMPARE(ticketFrames("A"), 1);
            QCOMPARE(ticketNow("B").tableId, std::optional<qint64>(tableIds["T1"]));
            QCOMPARE(ticketNow("B").transId, std::optional<QString>("old"));
            break;
        }
        default:
            for (const QString &id : QStringList{"A", "B", "C"}) QCOMPARE(ticketNow(id).transId, std::optional<QString>("old"));
            QCOMPARE(lineTicket("A1"), QString("A"));
        }
    }

    void failedMergeSaysSoAndStillReloads()
    {
        TableDataModel onto = model("T2");
        runTask(db->tickets().voidTicket("C", "gone"));  // closed on another screen meanwhile
        reloads->tables = 0;
        dialogs->answer<ConfirmAlertAsk>(true);
        QCOMPARE(int(runTask(TableDrop::drop(model("T1"), onto))), int(Outcome::Failed));
        QCOMPARE(dialogs->asked.back().message, QString("Something went wrong please try again"));
        QCOMPARE(lineTicket("A1"), QString("A"));
        QCOMPARE(reloads->tables, 1);
    }

    void doubleTap_data()
    {
        QTest::addColumn<QString>("status");  // the table's own; "-" for none
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("reply");  // the back-end's body; "timeout" for none
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("sent");  // empty: nothing sent
        QTest::addColumn<bool>("stores");
        const QString off = "Do you want to De Activate T1";
        QTest::newRow("inactive, activated") << "inactive" << true << R"({"status":true})" << "Do you want to activate T1" << "active" << true;
        QTest::newRow("active, deactivated") << "active" << true << R"({"status":true})" << off << "inactive" << true;
        QTest::newRow("empty status counts as active") << "" << true << R"({"status":true})" << off << "inactive" << true;
        QTest::newRow("no status counts as active") << "-" << true << R"({"status":true})" << off << "inactive" << true;
        QTest::newRow("refused") << "active" << true << R"({"status":false})" << off << "inactive" << false;
        QTest::newRow("status as text") << "active" << true << R"({"status":"true"})" << off << "inactive" << false;
        QTest::newRow("no status") << "active" << true << R"({"message":"ok"})" << off << "inactive" << false;
        QTest::newRow("not an object") << "active" << true << R"([true])" << off << "inactive" << false;
        QTest::newRow("time-out") << "active" << true << "timeout" << off << "inactive" << false;
        QTest::newRow("declined") << "active" << false << R"({"status":true})" << off << "" << false;
    }
    void doubleTap()
    {
        QFETCH(QString, status);
        QFETCH(bool, answer);
        QFETCH(QString, reply);
        QFETCH(QString, question);
        QFETCH(QString, sent);
        QFETCH(bool, stores);
        FakeBackend backend;
        runTask(backend.configureTerminal());
        const QString path = FakeBackend::api("table_edit_status");
        Timing::setScale(1e-2);  // the request's time-outs, scaled
        if (reply == "timeout") {
            Timing::setScale(2e-3);
            backend.fail(path, FakeBackend::Failure::NoAnswer);
        } else {
            backend.serve(path, Json::parse(reply.toStdString()));
        }
        TableModelObject t = *testBoxes(db).table->get(tableIds["T1"]);
        if (status == "-") t.status.reset();
        else t.status = status;
        testBoxes(db).table->put(t);
        TableDataModel m = model("T1");
        m.table.status = t.status;
        dialogs->answer<ConfirmAlertAsk>(answer);

        QCOMPARE(runTask(TableDrop::toggleActive(m)), stores);
        QCOMPARE(dialogs->asked.front().message, question);
        const auto requests = backend.requestsTo(path);
        if (sent.isEmpty()) {
            QVERIFY(requests.isEmpty());
            QCOMPARE(dialogs->asked.size(), size_t(1));
        } else {
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests.first().json(), (Json{{"id", tableIds["T1"]}, {"status", sent.toStdString()}}));
            // The loading dialog was closed through its own handle, answer or not.
            const DialogAsking &loading = dialogs->asked.at(1);
            QVERIFY(loading.is<LoadingDialogAsk>());
            QVERIFY(loading.place.link && loading.place.link->isCloseRequested() && !loading.place.link->isOpen());
        }
        const TableModelObject now = *testBoxes(db).table->get(tableIds["T1"]);
        QCOMPARE(now.status, stores ? std::optional<QString>(sent) : t.status);
        QCOMPARE(reloads->tables, stores ? 1 : 0);
    }
};

QTEST_MAIN(TestTableDrop)
#include "tst_table_drop.moc"
