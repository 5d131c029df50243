#include "CountingAnnouncer.h"
#include "data/DownloadStore.h"
#include "support/TestBoxes.h"
#include "DataTestSupport.h"
#include "sales/PaymentRecordObject.h"
#include "sales/PaymentSplitModel.h"
#include "sales/TicketsObject.h"
#include "store/LoggerModel.h"

#include "platform/Timing.h"
#include "shell/Config.h"
#include "shell/Pref.h"

#include <QTest>

using Json = nlohmann::ordered_json;

// Records relayed by the other terminals of the venue, and the wake-up answer.
class TestDatabaseApplied : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;
    CountingReloads *reloads = nullptr;
    RecordingRelay *relay = nullptr;

    static TicketsObject ticket(const QString &id, const QString &status, qint64 editedTerminal = 1, qint64 updateAt = 100)
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = status;
        t.editedTerminal = editedTerminal;
        t.updateAt = updateAt;
        return t;
    }
    static PaymentSplitModel split(const QString &ticketId, double amount)
    {
        PaymentSplitModel p;
        p.ticket_id = ticketId;
        p.splitted_value = amount;
        return p;
    }
    QString storedStatus(const QString &ticketId) const
    {
        const auto t = testBoxes(db).tickets->query(TicketsObject_::ticketId.equals(ticketId)).build().findFirst();
        return t ? t->ticketStatus.value_or(QString()) : QString();
    }
    // Audit rows are written behind the caller, in write order: a marker put
    // after them lands once they are all stored.
    qint64 auditRows() const
    {
        const qint64 marker = runTask(testBoxes(db).loggerModel->putAsync(LoggerModel{}));
        testBoxes(db).loggerModel->remove(marker);
        return testBoxes(db).loggerModel->count();
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        reloads = static_cast<CountingReloads *>(Get::put<TablePlanReload>(new CountingReloads));
        relay = static_cast<RecordingRelay *>(Get::put<SlaveRelay>(new RecordingRelay));
        db = openGateway(*env);
        Timing::setScale(0.05);
    }
    void cleanup()
    {
        db.reset();
        env.reset();
        Config::appFlavor = Flavor::KOVRA;
    }

    void paidTicketIsNeverReopened_data()
    {
        QTest::addColumn<QString>("stored");  // empty: not stored
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("after");
        QTest::newRow("paid against hold") << "PAID" << "HOLD" << "PAID";
        QTest::newRow("paid against unpaid") << "PAID" << "UNPAID" << "PAID";
        QTest::newRow("paid then void") << "PAID" << "VOID" << "VOID";
        QTest::newRow("paid then refund") << "PAID" << "REFUND" << "REFUND";
        QTest::newRow("unpaid then paid") << "UNPAID" << "PAID" << "PAID";
        QTest::newRow("hold then unpaid") << "HOLD" << "UNPAID" << "UNPAID";
        QTest::newRow("new ticket") << "" << "HOLD" << "HOLD";
    }
    void paidTicketIsNeverReopened()
    {
        QFETCH(QString, stored);
        QFETCH(QString, received);
        QFETCH(QString, after);
        if (!stored.isEmpty()) testBoxes(db).tickets->put(ticket("T1", stored));
        const qint64 rowsBefore = auditRows();
        runTask(db->downloads().updateTicketFromLocalSync(ticket("T1", received)));
        QCOMPARE(storedStatus("T1"), after);
        QCOMPARE(testBoxes(db).tickets->count(), qint64(1));
        const bool refused = stored == "PAID" && (received == "HOLD" || received == "UNPAID");
        QCOMPARE(auditRows() - rowsBefore, refused ? 0 : 1);
        QCOMPARE(reloads->tables, refused ? 0 : 1);
    }

    void kitchenDisplayAnnouncesANewTicketOnce()
    {
        Config::appFlavor = Flavor::KDS;
        auto *kds = static_cast<CountingAnnouncer *>(Get::put<KitchenOrderAnnouncer>(new CountingAnnouncer));
        runTask(db->downloads().updateTicketFromLocalSync(ticket("T1", "UNPAID")));
        runTask(db->downloads().updateTicketFromLocalSync(ticket("T1", "PAID")));
        QCOMPARE(kds->announced, QStringList{"T1"});
        QCOMPARE(reloads->tables, 2);
    }

    void splitPlanReplacesTheStoredPlanOfItsTicket()
    {
        std::vector<PaymentSplitModel> stored{split("T1", 1), split("T1", 2), split("T1", 3), split("T2", 9)};
        testBoxes(db).paymentSplitModels->putMany(stored);
        runTask(db->downloads().updatepaymentSplitIntoDbFromLocalSync({split("T1", 4), split("T1", 2)}));
        const auto t1 = testBoxes(db).paymentSplitModels->query(PaymentSplitModel_::ticket_id.equals("T1")).build().find();
        QCOMPARE(t1.size(), std::size_t(2));
        QCOMPARE(t1[0].splitted_value + t1[1].splitted_value, 6.0);
        QCOMPARE(testBoxes(db).paymentSplitModels->count(), qint64(3));
        // An empty plan changes nothing.
        runTask(db->downloads().updatepaymentSplitIntoDbFromLocalSync({}));
        QCOMPARE(testBoxes(db).paymentSplitModels->count(), qint64(3));
    }

    void rejectedRecordStoresNothingAndLaterFramesApply_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("data");
        QTest::newRow("ticket not an object") << "TICKET" << "[1, 2]";
        QTest::newRow("line with a numeric key") << "ORDER" << R"({"order_id": 5})";
        QTest::newRow("split plan with a bad part") << "PAYMENT_SPLIT" << R"({"data": [{"ticket_id": "T1"}, 7]})";
        QTest::newRow("split plan not a list") << "PAYMENT_SPLIT" << R"({"data": {}})";
        QTest::newRow("unknown event") << "TABLE" << "{}";
    }
    void rejectedRecordStoresNothingAndLaterFramesApply()
    {
        QFETCH(QString, event);
        QFETCH(QString, data);
        testBoxes(db).paymentSplitModels->put(split("T1", 5));
        QVERIFY(!runTask(db->downloads().applyRelayedRecord(event, Json::parse(data.toStdString()))));
        QCOMPARE(testBoxes(db).orders->count(), qint64(0));
        QCOMPARE(testBoxes(db).tickets->count(), qint64(0));
        QCOMPARE(testBoxes(db).paymentSplitModels->count(), qint64(1));
        QVERIFY(runTask(db->downloads().applyRelayedRecord("TICKET", ticket("T9", "UNPAID").toJson())));
        QCOMPARE(storedStatus("T9"), QString("UNPAID"));
    }

    void wakeUpAnswerSelection()
    {
        runTask(Pref::setPref("TERMINAL_ID", QString("2")));
        testBoxes(db).tickets->put(ticket("edited-on-1", "UNPAID", 1, 500));
        testBoxes(db).tickets->put(ticket("edited-on-2", "UNPAID", 2, 500));
        testBoxes(db).tickets->put(ticket("edited-on-3", "PAID", 3, 500));
        testBoxes(db).tickets->put(ticket("old-on-3", "PAID", 3, 50));
        QStringList ids;
        for (const auto &t : runTask(db->downloads().getTicketsForHim(0))) ids << t.ticketId;
        QCOMPARE(ids, (QStringList{"edited-on-2", "edited-on-3", "old-on-3"}));
        ids.clear();
        for (const auto &t : runTask(db->downloads().getTicketsForHim(500))) ids << t.ticketId;
        QCOMPARE(ids, (QStringList{"edited-on-2", "edited-on-3"}));

        auto record = [](const QString &id, const QString &reason, qint64 date) {
            PaymentRecordObject r;
            r.recordId = id;
            r.reason = reason;
            r.date = date;
            return r;
        };
        testBoxes(db).paymentRecord->put(record("32342170000000001", "float", 100));
        testBoxes(db).paymentRecord->put(record("9001", "Voucher Transaction", 100));
        testBoxes(db).paymentRecord->put(record("9002", "", 100));
        testBoxes(db).paymentRecord->put(record("32342170000000002", "", 10));
        ids.clear();
        for (const auto &r : runTask(db->downloads().otherPaymentRecordsawakeAt(100))) ids << r.recordId;
        QCOMPARE(ids, (QStringList{"32342170000000001", "9001"}));
    }

    void wakeUpDataIsSentOutsideTrainingModeOnly()
    {
        runTask(Pref::setPrefBool("TRAINING_MODE", true));
        runTask(db->downloads().relayWakeupDataToSlave(Json{{"tickets", Json::array()}}));
        QVERIFY(relay->frames.isEmpty());
        runTask(Pref::setPrefBool("TRAINING_MODE", false));
        runTask(db->downloads().relayWakeupDataToSlave(Json{{"tickets", Json::array()}}));
        QCOMPARE(relay->frames.size(), 1);
        QCOMPARE(relay->frames[0].first, QString("WAKE_UP_DATA"));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseApplied)
#include "tst_database_applied.moc"
