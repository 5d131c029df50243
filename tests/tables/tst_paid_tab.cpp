#include "TicketListFixture.h"
#include "shell/UtilDialogAsks.h"
#include "support/FakeBackend.h"
#include "tables/PaidTabController.h"
#include "tables/TicketListTexts.h"

#include "shell/DialogLink.h"
#include "sync/SyncController.h"

#include "platform/Timing.h"

#include <QTest>
#include <QCoro/QCoroTimer>

// The paid list over a real store: today's tickets, the period a search
// covers (local midnights, a clock-change day whole), its messages, loads
// that overlap, and a ticket fetched from the back-end by its id.
class TestPaidTab : public QObject {
    Q_OBJECT
    TicketListFixture f;

    static qint64 at(const QDate &day, int hour, int minute = 0)
    {
        return QDateTime(day, QTime(hour, minute)).toMSecsSinceEpoch();
    }
    static QStringList idsOf(const std::vector<TicketsObject> &tickets)
    {
        QStringList ids;
        for (const TicketsObject &t : tickets) ids << t.ticketId;
        return ids;
    }
    // Answers "ticket_one" with the one ticket, paid at `payAt`.
    static Json downloadAnswer(const QString &id, qint64 payAt)
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = "PAID";
        t.payAt = payAt;
        t.paid = 8;
        Json data = Json::object();
        for (const char *key : {"payment_record", "orders", "ordermodifier", "attendance", "printer", "customer", "open_drawer"})
            data[key] = Json::array();
        data["ticket"] = Json::array({t.toJson()});
        return data;
    }

private Q_SLOTS:
    void init() { f.open(); }
    void cleanup() { f.close(); }

    void opensOnTodayWithTheNewestSelected()
    {
        const QDate today = QDate::currentDate();
        f.ticket("paid", "PAID", 5, at(today, 0, 0));
        f.ticket("later", "LATER", 0, at(today, 9));
        f.ticket("refund", "REFUND", 0, at(today, 10));
        f.ticket("void", "VOID", 0, at(today, 11));
        f.ticket("yesterday", "PAID", 5, at(today.addDays(-1), 23, 59));
        f.ticket("open", "UNPAID", 0, at(today, 12));
        f.line("void", "L1", 4, 1);
        PaidTabController tab;
        runTask(tab.loadData());
        QCOMPARE(idsOf(tab.tickets()), (QStringList{"void", "refund", "later", "paid"}));
        QCOMPARE(tab.selected()->ticketId, QString("void"));
        QCOMPARE(tab.lines().size(), size_t(1));
        QCOMPARE(tab.cart()->ticket().ticketId, QString("void"));
        QCOMPARE(tab.startText, today.toString(Qt::ISODate) + "T00:00:00");
        QCOMPARE(tab.endText, today.toString(Qt::ISODate) + "T23:59:59");
        QVERIFY(f.messages().isEmpty());

        // A second first draw keeps the selection.
        tab.ticketClicked(tab.tickets()[2]);
        runTask(tab.loadData());
        QCOMPARE(tab.selected()->ticketId, QString("later"));
    }

    void periodRunsFromMidnightToMidnight_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<qint64>("hours");
        QTest::newRow("one day, picked") << "2026-06-10" << "2026-06-10" << qint64(24);
        QTest::newRow("one day, as the tab opens") << "2026-06-10T00:00:00" << "2026-06-10T23:59:59" << qint64(24);
        QTest::newRow("two days") << "2026-06-10" << "2026-06-11" << qint64(48);
        // CTest runs this test in Europe/Berlin.
        QTest::newRow("clocks go forward") << "2026-03-29" << "2026-03-29" << qint64(23);
        QTest::newRow("clocks go back") << "2026-10-25" << "2026-10-25" << qint64(25);
    }
    void periodRunsFromMidnightToMidnight()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(qint64, hours);
        const auto span = PaidTabController::period(start, end);
        QVERIFY(span);
        QCOMPARE(span->first.time(), QTime(0, 0));
        QCOMPARE(span->first.date(), QDate::fromString(start.left(10), Qt::ISODate));
        QCOMPARE(span->second.time(), QTime(0, 0));
        QCOMPARE(span->first.msecsTo(span->second), hours * 3600 * 1000);
    }

    void aClockChangeDayIsSearchedWhole()
    {
        const QDate day(2026, 10, 25);
        f.ticket("first", "PAID", 1, at(day, 0, 0));
        f.ticket("last", "PAID", 1, at(day, 23, 59));
        f.ticket("next", "PAID", 1, at(day.addDays(1), 0, 1));
        PaidTabController tab;
        tab.startText = PaidTabController::dayText(day);
        tab.endText = PaidTabController::dayText(day);
        QCOMPARE(tab.startText, QString("2026-10-25"));
        runTask(tab.filterTicket());
        QCOMPARE(idsOf(tab.tickets()), (QStringList{"last", "first"}));
        QCOMPARE(f.messages(), QStringList{TicketListTexts::success});
    }

    void searchMessages_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("no start") << "" << "2026-06-10" << TicketListTexts::selectDate;
        QTest::newRow("no end") << "2026-06-10" << "" << TicketListTexts::selectDate;
        QTest::newRow("start after end") << "2026-06-11" << "2026-06-10" << TicketListTexts::startAfterEnd;
    }
    void searchMessages()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        const QDate today = QDate::currentDate();
        f.ticket("T1", "PAID", 1, at(today, 9));
        PaidTabController tab;
        runTask(tab.loadData());
        f.dialogs->asked.clear();
        tab.startText = start;
        tab.endText = end;
        runTask(tab.filterTicket());
        QCOMPARE(f.messages(), QStringList{message});
        QCOMPARE(idsOf(tab.tickets()), QStringList{"T1"});  // unchanged
    }

    void filtersAndSwitches()
    {
        const QDate today = QDate::currentDate();
        f.ticket("T-void", "VOID", 0, at(today, 9));
        f.ticket("T-paid", "PAID", 1, at(today, 10));
        PaidTabController tab;
        runTask(tab.loadData());
        tab.ticketClicked(tab.tickets()[1]);
        tab.setSwitch(TicketListTexts::paidSwitch, false);
        QCOMPARE(tab.tickets().size(), size_t(2));  // a checkbox only changes the filter
        runTask(tab.filterTicket());
        QCOMPARE(idsOf(tab.tickets()), QStringList{"T-void"});
        QCOMPARE(tab.selected()->ticketId, QString("T-void"));  // the first, always
        tab.setSwitch(TicketListTexts::voidSwitch, false);
        tab.setSwitch(TicketListTexts::refundSwitch, false);
        runTask(tab.filterTicket());
        QVERIFY(tab.tickets().empty());
        QVERIFY(!tab.selected());
        QVERIFY(!tab.offersDownload());
        tab.invoiceText = "T-x";
        QVERIFY(tab.offersDownload());
        QCOMPARE(f.messages().count(TicketListTexts::success), 2);  // an empty list too
    }

    void theNewerLoadSetsTheList()
    {
        int calls = 0;
        PaidTabController tab(
            [&calls](PaidTabController::Filters filters) -> QCoro::Task<std::vector<TicketsObject>> {
                const int call = ++calls;
                TicketsObject t;
                t.ticketId = call == 1 ? "older" : "newer";
                const auto wait = std::chrono::milliseconds(call == 1 ? 60 : 5);
                co_await QCoro::sleepFor(wait);
                (void)filters;
                co_return std::vector<TicketsObject>{t};
            },
            nullptr);
        tab.startText = tab.endText = "2026-06-10";
        auto first = tab.filterTicket();
        auto second = tab.filterTicket();
        runTask(std::move(second));
        runTask(std::move(first));
        QCOMPARE(idsOf(tab.tickets()), QStringList{"newer"});
    }

    void refundFromTheListSearchesAgain()
    {
        const QDate today = QDate::currentDate();
        f.ticket("T1", "PAID", 10, at(today, 9));
        f.line("T1", "L1", 10, 1);
        PaidTabController tab;
        runTask(tab.loadData());
        QVERIFY(tab.cart()->showsRefund());
        f.dialogs->asked.clear();
        runTask(tab.cart()->refund());
        QCOMPARE(f.refunds->amounts, QList<double>{10});
        QCOMPARE(storedTicket(*f.db, "T1").ticketStatus, std::optional<QString>("REFUND"));
        QCOMPARE(tab.selected()->ticketStatus, std::optional<QString>("REFUND"));  // searched again
        QCOMPARE(f.messages(), QStringList{TicketListTexts::success});
    }

    void noRefundDialogNoRefundButton()
    {
        f.close();
        f.open(false);
        f.ticket("T1", "PAID", 10, at(QDate::currentDate(), 9));
        PaidTabController tab;
        runTask(tab.loadData());
        QVERIFY(!tab.cart()->showsRefund());
        QVERIFY(tab.cart()->showsReprintKitchen());
    }

    void printsTheSelectedTicket()
    {
        f.ticket("T1", "PAID", 10, at(QDate::currentDate(), 9));
        PaidTabController tab;
        runTask(tab.printReceipt());  // nothing selected yet
        runTask(tab.loadData());
        runTask(tab.printReceipt());
        runTask(tab.printKitchen());
        QCOMPARE(f.prints->bills, QStringList{"T1"});
        QCOMPARE(f.prints->kitchen, QStringList{"T1+all"});
    }

    void narrowBackKey()
    {
        f.ticket("T1", "PAID", 10, at(QDate::currentDate(), 9));
        PaidTabController tab;
        runTask(tab.loadData());
        QVERIFY(!tab.back());  // the list shows: the screen goes
        tab.ticketClicked(tab.tickets()[0]);
        QVERIFY(!tab.listShown() && tab.detailShown());
        QVERIFY(tab.back());
        QVERIFY(tab.listShown() && !tab.detailShown());
    }

    void downloadFromServer_data()
    {
        QTest::addColumn<QString>("invoice");
        QTest::addColumn<int>("dayOffset");   // of the downloaded ticket's payment
        QTest::addColumn<QString>("failure");  // "", "500", "broken"
        QTest::addColumn<bool>("listed");
        QTest::newRow("in the period") << "A&b=c#1" << 0 << "" << true;
        QTest::newRow("outside the period") << "A&b=c#1" << -2 << "" << false;
        QTest::newRow("no answer") << "A&b=c#1" << 0 << "500" << false;
        QTest::newRow("not the envelope") << "A&b=c#1" << 0 << "broken" << false;
    }
    void downloadFromServer()
    {
        QFETCH(QString, invoice);
        QFETCH(int, dayOffset);
        QFETCH(QString, failure);
        QFETCH(bool, listed);
        // Real time: the request's time-out is scaled with everything else.
        Timing::setScale(0);
        FakeBackend backend;
        runTask(backend.configureTerminal());
        Get::put<SyncController>(new SyncController);
        const QString path = FakeBackend::api("ticket_one");
        if (failure == "500")
            backend.fail(path, FakeBackend::Failure::Status500);
        else if (failure == "broken")
            backend.serve(path, Json{{"ticket", "none"}});
        else
            backend.serve(path, downloadAnswer(invoice, at(QDate::currentDate().addDays(dayOffset), 12)));

        PaidTabController tab;
        runTask(tab.loadData());
        tab.invoiceText = invoice;
        QVERIFY(tab.offersDownload());
        f.dialogs->asked.clear();
        runTask(tab.downloadFromServer());

        QCOMPARE(backend.requests().size(), 1);
        const FakeBackend::Request &asked = backend.requests()[0];
        QCOMPARE(asked.query.queryItems().size(), 1);
        QCOMPARE(asked.queryValue("ticket_id"), invoice);
        QCOMPARE(idsOf(tab.tickets()), listed ? QStringList{invoice} : QStringList{});
        // Stored whatever the period, when it read.
        QCOMPARE(testBoxes(f.db).tickets->count(), qint64(failure.isEmpty() ? 1 : 0));
        // The spinner went by its own handle; "Success" only after a search.
        const DialogAsking &loading = f.dialogs->asked.front();
        QVERIFY(loading.is<LoadingDialogAsk>());
        QVERIFY(loading.place.link && loading.place.link->isCloseRequested());
        QCOMPARE(f.messages().contains(TicketListTexts::success), failure.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPaidTab)
#include "tst_paid_tab.moc"
