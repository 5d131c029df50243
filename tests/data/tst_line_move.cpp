#include "DataTestSupport.h"
#include "support/TestBoxes.h"
#include "cart/TicketGate.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "store/LoggerModel.h"

#include "catalogue/ProductObject.h"
#include "platform/Clock.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "sync/SyncController.h"
#include "sync/UpSyncCalls.h"

#include <QTest>

// Moving chosen lines from one open ticket to another over a real store.
//
// S holds S1 (2 x 2.50), S2 (1 x 4.00, voided) and S3 (1 x 1.50); T holds
// T1 (3.00). Subtotals as stored are stale on purpose: the move recomputes.
class TestLineMove : public QObject, TicketWriteFixture {
    Q_OBJECT
    using Json = nlohmann::ordered_json;

    void storeTicket(const QString &id, double subtotal, const QString &status = "UNPAID")
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = status;
        t.subtotal = subtotal;
        t.isSync = 1;
        t.transId = QStringLiteral("old");
        t.editedTerminal = 99;
        testBoxes(db).tickets->put(t);
    }
    void storeLine(const QString &ticket, const QString &id, double rate, double count = 1, qint64 voided = 0)
    {
        OrderObject o;
        o.orderId = id;
        o.ticketId = ticket;
        o.productId = 1;
        o.tempRate = rate;
        o.productCount = count;
        o.voidItem = voided;
        o.isSync = 1;
        o.transId = QStringLiteral("old");
        o.editedTerminal = 99;
        testBoxes(db).orders->put(o);
    }
    TicketsObject ticketNow(const QString &id) { return storedTicket(*db, id); }
    OrderObject lineNow(const QString &id) { return *testBoxes(db).orders->query(OrderObject_::orderId.equals(id)).build().findFirst(); }

private Q_SLOTS:
    void init()
    {
        openTicketStore();
        storeTicket("S", 99);
        storeLine("S", "S1", 2.5, 2);
        storeLine("S", "S2", 4.0, 1, 1);
        storeLine("S", "S3", 1.5);
        storeTicket("T", 99);
        storeLine("T", "T1", 3.0);
    }
    void cleanup() { closeTicketStore(); }

    void moves_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<double>("source");
        QTest::addColumn<double>("target");
        QTest::addColumn<QString>("sourceStatus");
        QTest::addColumn<QStringList>("moved");
        QTest::newRow("every line") << QStringList{"S1", "S2", "S3"} << 0.0 << 13.5 << "MERGED" << QStringList{"S1", "S2", "S3"};
        QTest::newRow("some lines") << QStringList{"S1"} << 5.5 << 8.0 << "UNPAID" << QStringList{"S1"};
        // A voided line still counts in the value it carries.
        QTest::newRow("a voided line") << QStringList{"S2"} << 6.5 << 7.0 << "UNPAID" << QStringList{"S2"};
        QTest::newRow("a line no longer stored") << QStringList{"gone", "S3"} << 9.0 << 4.5 << "UNPAID" << QStringList{"S3"};
        QTest::newRow("a line of another ticket") << QStringList{"T1", "S3"} << 9.0 << 4.5 << "UNPAID" << QStringList{"S3"};
    }
    void moves()
    {
        QFETCH(QStringList, chosen);
        QFETCH(double, source);
        QFETCH(double, target);
        QFETCH(QString, sourceStatus);
        QFETCH(QStringList, moved);
        const qint64 before = Clock::nowMs();
        QVERIFY(runTask(db->tickets().moveLinesToTicket(chosen, "S", "T")));

        const TicketsObject s = ticketNow("S");
        const TicketsObject t = ticketNow("T");
        QCOMPARE(s.subtotal, source);
        QCOMPARE(t.subtotal, target);
        QCOMPARE(s.ticketStatus, std::optional<QString>(sourceStatus));
        QCOMPARE(t.ticketStatus, std::optional<QString>("UNPAID"));
        for (const TicketsObject &ticket : {s, t}) {
            // Marked for the up-sync and for a terminal that wakes up by updateAt.
            QCOMPARE(ticket.isSync.value_or(-1), qint64(0));
            QVERIFY(ticket.transId != "old");
            QCOMPARE(ticket.editedTerminal, qint64(7));
            QVERIFY(ticket.updateAt >= before);
        }
        for (const QString &id : QStringList{"S1", "S2", "S3", "T1"}) {
            const OrderObject line = lineNow(id);
            const bool moves = moved.contains(id);
            QCOMPARE(line.ticketId, moves ? QString("T") : QString(id.front()));
            QCOMPARE(line.isSync, moves ? qint64(0) : qint64(1));
            if (moves) QVERIFY(line.transId != "old" && line.editedTerminal == 7 && line.updateAt >= before);
        }
        QCOMPARE(reloads->tables, 1);
        QTRY_COMPARE(framesOf("TICKET"), 2);
        QTRY_COMPARE(framesOf("ORDER"), int(moved.size()));
        QVERIFY(dialogs->asked.empty());
    }

    void refusedMoveChangesNothing_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("write refused") << "trigger";
        QTest::newRow("target paid meanwhile") << "paid";
        QTest::newRow("target not stored") << "gone";
    }
    void refusedMoveChangesNothing()
    {
        QFETCH(QString, cause);
        QString target = "T";
        if (cause == "trigger") QVERIFY(refuseTicketUpdates(*env));
        if (cause == "paid") {
            storeTicket("P", 4, "PAID");
            target = "P";
        }
        if (cause == "gone") target = "gone";
        const qint64 auditBefore = testBoxes(db).loggerModel->count();
        QVERIFY(!runTask(TicketGate::moveLinesToTicket(*db, {"S1", "S3"}, "S", target)));

        QCOMPARE(ticketNow("S").transId, std::optional<QString>("old"));
        QCOMPARE(lineNow("S1").ticketId, QString("S"));
        QCOMPARE(lineNow("S1").transId, std::optional<QString>("old"));
        QCOMPARE(dialogs->asked.size(), size_t(1));
        QCOMPARE(dialogs->asked.front().message, QString("Something went wrong please try again"));
        QCOMPARE(reloads->tables, 0);
        QTest::qWait(20);
        QVERIFY(relay->frames.isEmpty());
        QCOMPARE(testBoxes(db).loggerModel->count(), auditBefore);
    }

    void theMoveGoesUp()
    {
        Timing::setScale(1.0);  // the request's own time-outs
        FakeBackend backend;
        runTask(backend.configureTerminal());
        DatabaseController *gateway = Get::putReplaceable<DatabaseController>(db.release());
        QVERIFY(runTask(gateway->tickets().moveLinesToTicket({"S1", "S2", "S3"}, "S", "T")));
        backend.serve(FakeBackend::api("up-sync"), Json{{"status", true}, {"ticket_trans_ids", Json::array()}, {"order_trans_ids", Json::array()}});
        SyncController sync;
        QVERIFY(runTask(sync.upSyncs().allUpsync()));

        const Json data = backend.requestsTo(FakeBackend::api("up-sync")).first().json()["data"];
        QMap<QString, QString> sent;
        for (const Json &line : data["orders"]) sent[QString::fromStdString(line["order_id"].get<std::string>())] = QString::fromStdString(line["ticket_id"].get<std::string>());
        QCOMPARE(sent, (QMap<QString, QString>{{"S1", "T"}, {"S2", "T"}, {"S3", "T"}}));
        QMap<QString, QString> tickets;
        for (const Json &t : data["ticket"]) tickets[QString::fromStdString(t["ticket_id"].get<std::string>())] = QString::fromStdString(t["ticket_status"].get<std::string>());
        QCOMPARE(tickets, (QMap<QString, QString>{{"S", "MERGED"}, {"T", "UNPAID"}}));
    }
};

QTEST_MAIN(TestLineMove)
#include "tst_line_move.moc"
