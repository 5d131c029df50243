// The pay-later list's search over a real store: its three branches, the
// refusals that leave the list as it was, the local-midnight period, the order
// by payment time, the selection and the portrait back rule, "Pay" and
// "Print bill" on the selected ticket.
#include "customers/PayLaterController.h"
#include "support/TestBoxes.h"
#include "customers/PayLaterTexts.h"
#include "customers/RecordingNavigation.h"
#include "data/DataTestSupport.h"
#include "payment/PaymentFixture.h"
#include "platform/Timing.h"
#include "sales/CustomerObject.h"
#include "support/AskedTexts.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"

#include <QTest>

namespace pt = paylatertexts;

namespace {
// The bills asked for, by ticket id.
struct BillPrints : RecordingPrintService {
    QStringList bills;
    QCoro::Task<void> printToPrinter(TicketsObject t, std::optional<PrinterObject>) override
    {
        bills << t.ticketId;
        co_return;
    }
};

qint64 at(const QString &day, int hour, int minute = 0)
{
    return QDateTime(QDate::fromString(day, Qt::ISODate), QTime(hour, minute)).toMSecsSinceEpoch();
}

QStringList idsOf(const std::vector<TicketsObject> &tickets)
{
    QStringList ids;
    for (const TicketsObject &t : tickets) ids << t.ticketId;
    return ids;
}

// Everything on pay later, oldest payment first, the one without a time first.
const QStringList allLater{"a-none", "a-0310", "b-0310", "x-0310", "a-0311"};
}  // namespace

class TestPayLaterList : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    RecordingNavigation *routes = nullptr;
    BillPrints *prints = nullptr;

    void customer(const QString &id, const QString &name, const QString &email, const QString &tel, qint64 deleted = 0)
    {
        CustomerObject c;
        c.customerId = id;
        c.name = name;
        c.email = email;
        c.tel = tel;
        c.isDelete = deleted;
        testBoxes(db).customer->put(c);
    }
    void ticket(const QString &id, const QString &status, const QString &customerId, std::optional<qint64> payAt)
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = status;
        t.customerId = customerId;
        t.payAt = payAt;
        t.ticketType = "dining";
        testBoxes(db).tickets->put(t);
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-6);
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        prints = static_cast<BillPrints *>(Get::put<PrintService>(new BillPrints));
        routes = new RecordingNavigation;
        Get::putReplaceable<RootNavigation>(routes);
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        customer("A", "Ann Lee", "ann@example.com", "0211111");
        customer("B", "Bob Stone", "bob@example.com", "0222222");
        customer("X", "Annette Gone", "x@example.com", "0233333", 1);
        // Stored out of order: the lists must sort them.
        ticket("a-0311", "LATER", "A", at("2026-03-11", 23, 30));
        ticket("b-0310", "LATER", "B", at("2026-03-10", 10));
        ticket("a-0310", "LATER", "A", at("2026-03-10", 9));
        ticket("a-none", "LATER", "A", std::nullopt);
        ticket("a-paid", "PAID", "A", at("2026-03-10", 8));
        ticket("x-0310", "LATER", "X", at("2026-03-10", 11));
    }
    void cleanup()
    {
        env.reset();
        db = nullptr;
    }

    void search_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("messages");
        const QStringList ok{pt::success};
        QTest::newRow("nothing filled: everything") << "" << "" << "" << allLater << ok;
        QTest::newRow("dates alone are not used") << "2026-03-11" << "2026-03-11" << "" << allLater << ok;
        QTest::newRow("customer alone, by name, any case, not deleted") << "" << "" << "ANN" << QStringList{"a-none", "a-0310", "a-0311"} << ok;
        QTest::newRow("customer by telephone") << "" << "" << "0222" << QStringList{"b-0310"} << ok;
        QTest::newRow("customer by e-mail, one date ignored") << "2026-03-10" << "" << "@example" << QStringList{"a-none", "a-0310", "b-0310", "a-0311"} << ok;
        QTest::newRow("one day covers the whole day") << "2026-03-11" << "2026-03-11" << "ann" << QStringList{"a-0311"} << ok;
        QTest::newRow("two days, oldest first") << "2026-03-10" << "2026-03-11" << "e" << QStringList{"a-0310", "b-0310", "a-0311"} << ok;
        QTest::newRow("no customer matches") << "" << "" << "zed" << QStringList{} << ok;
        QTest::newRow("start one day after end: one instant") << "2026-03-12" << "2026-03-11" << "ann" << QStringList{} << ok;
        QTest::newRow("start two days after end: refused") << "2026-03-13" << "2026-03-11" << "ann" << allLater
                                                          << QStringList{pt::startAfterEnd};
        QTest::newRow("unreadable start: silent") << "10/03/2026" << "2026-03-11" << "ann" << allLater << QStringList{};
        QTest::newRow("unreadable end: silent") << "2026-03-10" << "2026-02-30" << "ann" << allLater << QStringList{};
    }
    void search()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, customer);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, messages);
        PayLaterController c;
        runTask(c.load());
        QCOMPARE(idsOf(c.tickets()), allLater);
        QCOMPARE(c.selected()->ticketId, allLater.front());
        c.ticketClicked(c.tickets()[2]);
        c.startText = start;
        c.endText = end;
        c.customerText = customer;
        runTask(c.filterTickets());
        QCOMPARE(idsOf(c.tickets()), expected);
        QCOMPARE(dialogMessages(*dialogs), messages);
        if (!messages.contains(pt::success)) {
            QCOMPARE(c.selected()->ticketId, QString("b-0310"));  // a refusal changes nothing
        } else if (expected.isEmpty()) {
            QVERIFY(!c.selected());
        } else {
            QCOMPARE(c.selected()->ticketId, expected.front());
        }
    }

    // The end day's following midnight, also on a clock-change day.
    void periodEndsAtTheNextMidnight()
    {
        const auto range = PayLaterController::rangeOf("2026-03-10", "2026-03-10");
        QVERIFY(range);
        QCOMPARE(range->start, QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
        QCOMPARE(range->end, QDateTime(QDate(2026, 3, 11), QTime(0, 0)));
        QVERIFY(!PayLaterController::rangeOf("2026-3-10", "2026-03-10"));
        QVERIFY(!PayLaterController::rangeOf("", "2026-03-10"));
    }

    // Selecting shows the ticket; the back action returns to the list once,
    // then lets the page go. "Pay" goes to the payment screen, not nested;
    // "Print bill" prints the selected ticket's bill.
    void selectionBackPayAndBill()
    {
        PayLaterController c;
        runTask(c.load());
        QVERIFY(c.listShown());
        QVERIFY(!c.ticketShown());
        QVERIFY(!c.back());
        c.ticketClicked(c.tickets()[4]);
        QVERIFY(c.ticketShown());
        QVERIFY(!c.listShown());
        QVERIFY(c.back());
        QVERIFY(c.listShown());
        QVERIFY(!c.ticketShown());
        QVERIFY(!c.back());
        QCOMPARE(c.selected()->ticketId, QString("a-0311"));

        runTask(c.pay());
        QCOMPARE(routes->pushed, QStringList{"/PaymentScreen"});
        QCOMPARE(routes->arguments.back().value("ticketId").toString(), QString("a-0311"));
        QCOMPARE(routes->arguments.back().value("nested").toBool(true), false);
        runTask(c.printBill());
        QCOMPARE(prints->bills, QStringList{"a-0311"});
    }

    // Nothing on pay later: nothing selected, the actions do nothing.
    void emptyStore()
    {
        for (TicketsObject t : testBoxes(db).tickets->getAll()) {
            t.ticketStatus = "PAID";
            testBoxes(db).tickets->put(t);
        }
        PayLaterController c;
        runTask(c.load());
        QVERIFY(c.tickets().empty());
        QVERIFY(!c.selected());
        runTask(c.pay());
        runTask(c.printBill());
        QVERIFY(routes->pushed.isEmpty());
        QVERIFY(prints->bills.isEmpty());
    }
};

QTEST_MAIN(TestPayLaterList)
#include "tst_pay_later_list.moc"
