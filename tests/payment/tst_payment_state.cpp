#include "PaymentFixture.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "payment/CardTender.h"
#include "sales/Totals.h"
#include "shell/Pref.h"

// The payment screen's state over a real store: loading and the amount due,
// tenders full and part, selected lines, split parts, the drawer, the
// refused second tap and the bad-input checks.
class TestPaymentState : public QObject {
    Q_OBJECT
    PaymentFixture f;

    std::unique_ptr<PaymentScreenState> screen(const QString &id = "T1", bool nested = false)
    {
        auto s = std::make_unique<PaymentScreenState>(id, nested);
        runTask(s->loadData());
        return s;
    }

private Q_SLOTS:
    void init() { f.open(); }
    void cleanup() { f.close(); }

    void shortestDecimal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 20.0 << "20.0";
        QTest::newRow("ten") << 10.0 << "10.0";
        QTest::newRow("a half") << 12.5 << "12.5";
        QTest::newRow("negative") << -17.66 << "-17.66";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("a million and a half") << 1.5e6 << "1500000.0";
        QTest::newRow("huge") << 1e21 << "1e+21";
    }
    void shortestDecimal()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(utils::shortestDecimal(value), text);
    }

    void tender_data()
    {
        QTest::addColumn<QList<double>>("rates");
        QTest::addColumn<QList<double>>("percents");  // surcharge, gratuity, discount
        QTest::addColumn<double>("paidBefore");
        QTest::addColumn<QString>("shownTender");
        QTest::addColumn<QString>("tender");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("pickFirst");  // units of the first line picked; 0: no selection
        QTest::addColumn<bool>("drawerOnlyWhenPaid");
        QTest::addColumn<double>("recorded");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("drawers");

        const QList<double> none{0, 0, 0};
        QTest::newRow("cash over 17.75: balance cash-rounded, drawer once")
            << QList<double>{17.75} << none << 0.0 << "Cash" << "Cash" << "20" << 0 << false << 17.75 << "PAID" << "Balance" << "2.30" << 1;
        QTest::newRow("drawer only once paid in full")
            << QList<double>{17.75} << none << 0.0 << "Cash" << "Cash" << "20" << 0 << true << 17.75 << "PAID" << "Balance" << "2.30" << 1;
        QTest::newRow("quick cash with no tender chosen is not rounded")
            << QList<double>{17.75} << none << 0.0 << "" << "Cash" << "20" << 0 << false << 17.75 << "PAID" << "Balance" << "2.25" << 1;
        QTest::newRow("10 on 30: part payment")
            << QList<double>{30} << none << 0.0 << "Cash" << "Cash" << "10" << 0 << false << 10.0 << "UNPAID" << "Balance To Pay" << "-20.00" << 1;
        QTest::newRow("surcharge, gratuity and discount together")
            << QList<double>{100} << QList<double>{10, 5, 20} << 0.0 << "EFTPOS" << "EFTPOS" << "95" << 0 << false << 95.0 << "PAID" << "Balance" << "0.00" << 0;
        QTest::newRow("the rest after a part payment")
            << QList<double>{30} << none << 10.0 << "Cash" << "Cash" << "20" << 0 << false << 20.0 << "PAID" << "Balance" << "0.00" << 1;
        QTest::newRow("odd cents 0.1 + 0.2")
            << QList<double>{0.1, 0.2} << none << 0.0 << "EFTPOS" << "EFTPOS" << "0.3" << 0 << false << 0.3 << "PAID" << "Balance" << "0.00" << 0;
        QTest::newRow("100 / 3")
            << QList<double>{100.0 / 3} << none << 0.0 << "EFTPOS" << "EFTPOS" << "33.33" << 0 << false << 33.33 << "PAID" << "Balance" << "0.00" << 0;
        QTest::newRow("one cent short stays open")
            << QList<double>{100.0 / 3} << none << 0.0 << "EFTPOS" << "EFTPOS" << "33.32" << 0 << false << 33.32 << "UNPAID" << "Balance To Pay" << "-0.01" << 0;
        QTest::newRow("selected 12 with 20 cash: change due")
            << QList<double>{12, 8} << none << 0.0 << "Cash" << "Cash" << "20" << 1 << false << 12.0 << "UNPAID" << "Change Due" << "8.00" << 1;
    }
    void tender()
    {
        QFETCH(QList<double>, rates);
        QFETCH(QList<double>, percents);
        QFETCH(double, paidBefore);
        QFETCH(QString, shownTender);
        QFETCH(QString, tender);
        QFETCH(QString, entry);
        QFETCH(int, pickFirst);
        QFETCH(bool, drawerOnlyWhenPaid);
        QFETCH(double, recorded);
        QFETCH(QString, status);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QFETCH(int, drawers);

        runTask(Pref::setPrefBool("OpenDrawerOnlyOnFullyPaid", drawerOnlyWhenPaid));
        f.storeTicket("T1", percents[0], percents[1], percents[2], paidBefore);
        if (paidBefore > 0) {
            PaymentRecordObject r;
            r.recordId = "before";
            r.ticketId = "T1";
            r.amount = paidBefore;
            testBoxes(f.db).paymentRecord->put(r);
        }
        for (double rate : rates) f.storeLine("T1", rate);
        auto s = screen();
        s->tenderName = shownTender;
        s->amountEntry = entry;
        if (pickFirst > 0) {
            s->selection = {{s->lines[0], double(pickFirst)}};
            s->selectedAmount = QString::number(PaymentScreenState::getTotalAmountSplittable(s->selection));
        }
        runTask(s->paymentUpdate(tender));

        const auto records = f.records("T1");
        QCOMPARE(Money::toCents(records.back().amount), Money::toCents(recorded));
        QCOMPARE(records.back().name, tender);
        const TicketsObject t = f.ticketNow("T1");
        QCOMPARE(t.ticketStatus, std::optional<QString>(status));
        QCOMPARE(Money::toCents(t.paid), Money::toCents(paidBefore + recorded));
        QCOMPARE(Money::toCents(s->paid), Money::toCents(paidBefore + recorded));
        QCOMPARE(f.print->alerts.size(), size_t(1));
        QCOMPARE(f.print->alerts[0].title, title);
        QCOMPARE(f.print->alerts[0].content, shown);
        QCOMPARE(f.print->drawers, drawers);
        QCOMPARE(s->amountEntry, QString("0"));
        if (pickFirst > 0) {
            const auto line = testBoxes(f.db).orders->query(OrderObject_::orderId.equals(s->lines[0].id.value_or(QString()))).build().findFirst();
            QCOMPARE(line->paidcount, qint64(1));
        }
    }

    void forceClose_data()
    {
        QTest::addColumn<QList<double>>("rates");
        QTest::addColumn<bool>("voided");
        QTest::addColumn<double>("surcharge");
        QTest::addColumn<double>("recorded");
        QTest::addColumn<QString>("status");
        QTest::newRow("empty ticket") << QList<double>{} << false << 0.0 << 0.0 << "PAID";
        QTest::newRow("all lines voided") << QList<double>{10} << true << 0.0 << 0.0 << "PAID";
        QTest::newRow("records reach the subtotal, surcharge unpaid") << QList<double>{100} << false << 10.0 << 100.0 << "UNPAID";
        QTest::newRow("records reach the total") << QList<double>{100} << false << 10.0 << 110.0 << "PAID";
        QTest::newRow("0.1 + 0.2 paid as 0.3") << QList<double>{0.1, 0.2} << false << 0.0 << 0.3 << "PAID";
    }
    void forceClose()
    {
        QFETCH(QList<double>, rates);
        QFETCH(bool, voided);
        QFETCH(double, surcharge);
        QFETCH(double, recorded);
        QFETCH(QString, status);
        f.storeTicket("T1", surcharge);
        for (double rate : rates) {
            OrderObject o = f.storeLine("T1", rate);
            if (voided) {
                o.voidItem = 1;
                testBoxes(f.db).orders->put(o);
            }
        }
        if (recorded > 0) {
            PaymentRecordObject r;
            r.recordId = "r1";
            r.ticketId = "T1";
            r.amount = recorded;
            testBoxes(f.db).paymentRecord->put(r);
        }
        auto s = screen();
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>(status));
        QCOMPARE(f.records("T1").size(), size_t(recorded > 0 ? 1 : 0));  // closing books nothing
        QVERIFY(!s->busy);
    }

    void missingTicketClosesTheScreen()
    {
        PaymentScreenState s(QString("nope"), false);
        QCOMPARE(runTask(s.loadData()).kind, PaymentNavigation::Kind::Close);
    }

    void splitPartsAreMarkedAfterThePayment()
    {
        f.storeTicket("T1");
        f.storeLine("T1", 30);
        std::vector<PaymentSplitModel> parts(2);
        for (PaymentSplitModel &p : parts) {
            p.ticket_id = "T1";
            p.total_value = 30;
            p.splitted_value = 15;
            p.split_count = 2;
        }
        testBoxes(f.db).paymentSplitModels->putMany(parts);
        auto s = screen();
        QCOMPARE(s->paymentSplits.size(), size_t(2));
        s->paymentSplits[0].selected = true;
        s->amountEntry = "15";
        runTask(s->paymentUpdate("Cash"));
        const auto stored = f.db->tickets().getSplitPaymentRecords("T1");
        QCOMPARE(stored.size(), size_t(2));
        QVERIFY(stored[0].paid);
        QVERIFY(!stored[1].paid);
    }

    void secondTapWhileTheFirstWaitsIsRefused()
    {
        runTask(Pref::setPref("PAYMENT_TYPE", "EFTPOS"));
        runTask(Pref::setPref("IP", "127.0.0.1"));
        f.storeTicket("T1");
        f.storeLine("T1", 30);
        auto s = screen();
        s->amountEntry = "30";
        f.providers->hold = true;
        auto first = s->paymentUpdate("EFTPOS");
        QTRY_COMPARE(f.providers->calls.size(), qsizetype(1));
        QVERIFY(s->moneyBusy());
        s->amountEntry = "30";
        runTask(s->paymentUpdate("EFTPOS"));  // refused at once
        runTask(s->payLaterClicked());
        f.providers->hold = false;
        runTask(std::move(first));
        QCOMPARE(f.providers->calls.size(), qsizetype(1));
        QCOMPARE(f.records("T1").size(), size_t(1));
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>("PAID"));
        QVERIFY(!s->moneyBusy());
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("tender");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        for (const char *entry : {"abc", "."}) {
            QTest::addRow("Cash %s", entry) << "Cash" << entry << "Cant process this transaction";
            QTest::addRow("CRYPTO %s", entry) << "CRYPTO" << entry << "Cant process this transaction";
            QTest::addRow("EFTPOS %s", entry) << "EFTPOS" << entry << "Cant process zero in EFTPOS";
        }
        QTest::newRow("EFTPOS zero") << "EFTPOS" << "0" << "Cant process zero in EFTPOS";
    }
    void badInput()
    {
        QFETCH(QString, tender);
        QFETCH(QString, entry);
        QFETCH(QString, message);
        runTask(Pref::setPref("PAYMENT_TYPE", "EFTPOS"));
        runTask(Pref::setPref("IP", "127.0.0.1"));
        f.storeTicket("T1");
        f.storeLine("T1", 12);
        auto s = screen();
        s->amountEntry = entry;
        runTask(s->paymentUpdate(tender));
        QVERIFY(f.dialogTexts().contains(message));
        QVERIFY(f.providers->calls.isEmpty());
        QVERIFY(Pref::getPref("PAYMENT_STATUS").isEmpty());
        QCOMPARE(testBoxes(f.db).paymentRecord->count(), qint64(0));
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>("UNPAID"));
    }

    void onlineTenderIsAskedForWhatIsDue_data()
    {
        QTest::addColumn<QString>("tender");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("asked");
        QTest::newRow("CRYPTO") << "CRYPTO" << false << "pin 12.00";
        QTest::newRow("Razorpay") << "Razorpay" << false << "razorpay 12";
        QTest::newRow("CRYPTO on a selection") << "CRYPTO" << true << "pin 12.00";
    }
    void onlineTenderIsAskedForWhatIsDue()
    {
        QFETCH(QString, tender);
        QFETCH(bool, picked);
        QFETCH(QString, asked);
        f.storeTicket("T1");
        f.storeLine("T1", 12);
        if (picked) f.storeLine("T1", 8);
        auto s = screen();
        s->amountEntry = "20";
        if (picked) {
            s->selection = {{s->lines[0], 1.0}};
            s->selectedAmount = "12";
        }
        runTask(s->paymentUpdate(tender));
        QCOMPARE(f.providers->calls, QStringList{asked});
        const auto records = f.records("T1");
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].amount, 12.0);
        QCOMPARE(f.print->alerts.size(), size_t(1));
        QVERIFY(f.print->alerts[0].title != "Change Due");
        QVERIFY(f.print->alerts[0].content == "0.00" || f.print->alerts[0].content == "-8.00");
    }

    void navigation_data()
    {
        QTest::addColumn<bool>("nested");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("stayOnOrder");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("flag");
        QTest::newRow("nested") << true << "dining" << false << int(PaymentNavigation::Kind::Close) << false;
        QTest::newRow("dining") << false << "dining" << true << int(PaymentNavigation::Kind::Table) << false;
        QTest::newRow("takeout, stay on order") << false << "takeout" << true << int(PaymentNavigation::Kind::TableThenTill) << true;
        QTest::newRow("takeout") << false << "takeout" << false << int(PaymentNavigation::Kind::Table) << false;
    }
    void navigation()
    {
        QFETCH(bool, nested);
        QFETCH(QString, type);
        QFETCH(bool, stayOnOrder);
        QFETCH(int, kind);
        QFETCH(bool, flag);
        runTask(Pref::setPrefBool("STAY_ON_ORDER", stayOnOrder));
        f.storeTicket("T1", 0, 0, 0, 0, type);
        f.storeLine("T1", 10);
        auto s = screen("T1", nested);
        s->amountEntry = "10";
        const PaymentNavigation next = runTask(s->paymentUpdate("Cash"));
        QCOMPARE(int(next.kind), kind);
        QCOMPARE(next.deliveryOrTakeout, flag);
        if (next.kind == PaymentNavigation::Kind::TableThenTill) QCOMPARE(next.orderType, type);
        QCOMPARE(f.print->kitchen, QStringList{"T1"});
    }
};

QTEST_GUILESS_MAIN(TestPaymentState)
#include "tst_payment_state.moc"
