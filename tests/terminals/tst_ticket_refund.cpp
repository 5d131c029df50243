// The refund of a paid ticket on a real store, with a receipt printer on
// loopback and the fake Windcave service: what each way out of the dialogs
// writes, which refunds are refused before any dialog, when the drawer opens,
// and the card refund's outcomes, a lost answer included.
#include "print/BillFixture.h"
#include "support/TestBoxes.h"
#include "platform/Money.h"
#include "sales/PaymentTypeObject.h"
#include "shell/AlertBoxAsks.h"
#include "shell/DialogLink.h"
#include "shell/ToastAsk.h"
#include "shell/UtilDialogAsks.h"
#include "support/AskedTexts.h"
#include "support/FakeWindcave.h"
#include "support/LogCapture.h"
#include "terminals/OperationsController.h"
#include "terminals/RefundTender.h"
#include "terminals/TerminalsAsks.h"

#include <deque>

namespace {
const QByteArray kReceipt = "REFUND 4111 **** 1111 DECLINED BY THE ISSUER";

// The tender dialog: answers in turn, keeping what it showed.
struct ScriptedTender : RefundTenderPrompt {
    std::deque<std::optional<RefundTender::Pick>> picks;
    QStringList totals;
    QStringList types;
    QCoro::Task<std::optional<RefundTender::Pick>> pick(RefundTender *tender) override
    {
        totals << tender->totalText();
        types = tender->paymentTypes();
        if (picks.empty()) co_return std::nullopt;
        auto next = picks.front();
        picks.pop_front();
        co_return next;
    }
};

QStringList messages(const ScriptedDialogHost &host)
{
    return dialogMessages(host);
}

int pulses(const FakePrinter &printer)
{
    int n = 0;
    for (const FakePrinter::Connection &c : printer.connections())
        n += int(decodeEscPos(c.bytes).eventsOf(DecodedEvent::Pulse).size());
    return n;
}
}  // namespace

class TestTicketRefund : public QObject {
    Q_OBJECT
    std::unique_ptr<BillFixture> f;
    std::unique_ptr<FakePrinter> printer;
    std::unique_ptr<FakeWindcave> service;
    ScriptedTender *tender = nullptr;
    OperationsController *operations = nullptr;
    int done = 0;

    TicketsObject storeTicket(double paid)
    {
        TicketsObject t;
        t.ticketId = "T1";
        t.ticketStatus = "PAID";
        t.subtotal = paid;
        t.paid = paid;
        testBoxes(f->db).tickets->put(t);
        f->put(f->addLine("T1", "T1-1", 1, 1, paid));
        return t;
    }
    TicketsObject stored() const { return *testBoxes(f->db).tickets->query(TicketsObject_::ticketId.equals(QString("T1"))).build().findFirst(); }
    std::vector<PaymentRecordObject> refunds() const
    {
        return testBoxes(f->db).paymentRecord->query(PaymentRecordObject_::ticketId.equals(QString("T1"))).build().find();
    }
    void refund(const TicketsObject &ticket, double amount)
    {
        OperationsController::OnDone onDone = [this]() -> QCoro::Task<void> {
            ++done;
            co_return;
        };
        runTask(operations->refund(ticket, {}, {}, nullptr, onDone, amount));
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<BillFixture>();
        // A lost answer's 30 s in 600 ms, the connect time-out in 200 ms: room
        // for the service's loopback answers on a machine running many tests.
        Timing::setScale(2e-2);
        printer = std::make_unique<FakePrinter>();
        f->addAt(*printer, "Receipt");
        service = std::make_unique<FakeWindcave>();
        runTask(service->configure());
        tender = static_cast<ScriptedTender *>(Get::put<RefundTenderPrompt>(new ScriptedTender()));
        operations = Get::put(new OperationsController());
        PaymentTypeObject cash;
        cash.name = "CASH";
        cash.isPos = 1;
        testBoxes(f->db).paymentTypes->put(cash);
        done = 0;
    }
    void cleanup()
    {
        service.reset();
        printer.reset();
        f.reset();
    }

    void refusedBeforeAnyDialog_data()
    {
        QTest::addColumn<double>("amount");
        QTest::newRow("nothing") << 0.0;
        QTest::newRow("less than nothing") << -5.0;
        QTest::newRow("a cent above paid") << 30.01;
    }
    void refusedBeforeAnyDialog()
    {
        QFETCH(double, amount);
        const TicketsObject ticket = storeTicket(30);
        refund(ticket, amount);
        QCOMPARE(messages(*f->dialogs), QStringList{"Cannot Refund"});
        QVERIFY(f->dialogs->asked.front().is<ToastAsk>());
        QCOMPARE(f->dialogs->asked.front().as<ToastAsk>()->durationSeconds, 3);
        QVERIFY(tender->totals.isEmpty());
        QCOMPARE(stored().paid, 30.0);
        QVERIFY(refunds().empty());
        QCOMPARE(done, 0);
    }

    // A caller that skips the dialogs is held to the stored paid amount too,
    // as another terminal may have refunded meanwhile.
    void confirmedRefundAboveWhatIsLeft()
    {
        TicketsObject ticket = storeTicket(30);
        ticket.paid = 50;  // the caller's copy is out of date
        runTask(operations->refundConfirmed(ticket, {}, {}, "Cash", {}, 40));
        QCOMPARE(messages(*f->dialogs), QStringList{"Cannot Refund"});
        QVERIFY(refunds().empty());
    }

    void waysOut_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<std::optional<bool>>("confirm");
        QTest::addColumn<QString>("pick");  // "" none; "other:NAME" under Others
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("status");  // the ticket's after
        QTest::addColumn<double>("paid");
        QTest::addColumn<QString>("record");  // the refund record's name, "" for none
        QTest::addColumn<int>("drawer");
        QTest::addColumn<QString>("message");  // the last message shown, "" for none
        QTest::newRow("the whole paid amount") << 30.0 << std::optional<bool>(true) << "Cash" << "WINCAVE" << "REFUND" << 0.0 << "Cash" << 0 << "";
        QTest::newRow("less keeps the status") << 12.5 << std::optional<bool>(true) << "Cash" << "WINCAVE" << "PAID" << 17.5 << "Cash" << 0 << "";
        QTest::newRow("CASH under Others opens the drawer") << 10.0 << std::optional<bool>(true) << "other:CASH" << "CASH" << "PAID" << 20.0 << "CASH" << 1 << "";
        QTest::newRow("cancelled") << 10.0 << std::optional<bool>(false) << "Cash" << "CASH" << "PAID" << 30.0 << "" << 0 << "";
        QTest::newRow("confirmation closed") << 10.0 << std::optional<bool>() << "Cash" << "CASH" << "PAID" << 30.0 << "" << 0 << "";
        QTest::newRow("tender dialog closed") << 10.0 << std::optional<bool>(true) << "" << "CASH" << "PAID" << 30.0 << "" << 0 << "";
        QTest::newRow("EFTPOS on the Verifone terminal") << 10.0 << std::optional<bool>(true) << "EFTPOS" << "EFTPOS" << "PAID" << 30.0 << "" << 0
                                                         << "Sorry we cannot process this refund method now";
        QTest::newRow("EFTPOS on SmartPay") << 10.0 << std::optional<bool>(true) << "EFTPOS" << "smartConnect" << "PAID" << 30.0 << "" << 0
                                            << "Sorry we cannot process this refund method now";
    }
    void waysOut()
    {
        QFETCH(double, amount);
        QFETCH(std::optional<bool>, confirm);
        QFETCH(QString, pick);
        QFETCH(QString, provider);
        QFETCH(int, drawer);
        QFETCH(QString, record);
        QFETCH(QString, message);
        BillFixture::setText("PAYMENT_TYPE", provider);
        const TicketsObject ticket = storeTicket(30);
        if (confirm) f->dialogs->answer<ConfirmAlertAsk>(*confirm);
        if (!pick.isEmpty()) {
            const bool other = pick.startsWith("other:");
            tender->picks.push_back(RefundTender::Pick{other ? pick.mid(6) : pick, other});
        }

        refund(ticket, amount);

        QVERIFY(f->dialogs->asked.front().is<ConfirmAlertAsk>());
        QCOMPARE(f->dialogs->asked.front().message, QString("Are you sure you want to refund?"));
        if (confirm.value_or(false)) {
            QCOMPARE(tender->totals, QStringList{"Total Refund Amount : $" + Money::text(amount)});
            QCOMPARE(tender->types, QStringList{"CASH"});
        }
        QTEST(stored().ticketStatus.value_or(""), "status");
        QTEST(stored().paid, "paid");
        const auto written = refunds();
        QCOMPARE(written.size(), size_t(record.isEmpty() ? 0 : 1));
        if (!record.isEmpty()) {
            QCOMPARE(written[0].name, record);
            QCOMPARE(written[0].amount, -amount);
            QCOMPARE(written[0].refund, qint64(1));
        }
        QCOMPARE(done, record.isEmpty() ? 0 : 1);
        if (drawer) QVERIFY(printer->waitForClosed(1));
        else QTest::qWait(50);
        QCOMPARE(pulses(*printer), drawer);
        QCOMPARE(testBoxes(f->db).drawer->count(), 0);  // the refund's drawer keeps no log
        if (!message.isEmpty()) QCOMPARE(messages(*f->dialogs).last(), message);
        QVERIFY(service->receivedOf("Refund").isEmpty());
    }

    void cardRefund_data()
    {
        QTest::addColumn<QList<QByteArray>>("statuses");
        QTest::addColumn<bool>("lost");  // the Refund request's answer never comes
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("last");  // the last message shown
        QTest::newRow("approved") << QList<QByteArray>{FakeWindcave::unfinished("PRESENT CARD"), FakeWindcave::approved()} << false << true
                                  << "APPROVED  ";
        QTest::newRow("declined, its receipt printed")
            << QList<QByteArray>{FakeWindcave::scr({{"Complete", "1"}, {"TxnStatusId", "8"}, {"StatusId", "6"}, {"DL1", "DECLINED"},
                   {"Result.AP", "0"}, {"Result.RT", "DECLINED"}, {"Rcpt", QString::fromLatin1(kReceipt)}})}
            << false << false << "Something went wrong";
        // Approved by a sale's fields, but not with the refund's response text.
        QTest::newRow("not APPROVED") << QList<QByteArray>{FakeWindcave::scr({{"Complete", "1"}, {"TxnStatusId", "8"}, {"StatusId", "6"},
                                             {"Result.AP", "1"}, {"Result.RT", "ACCEPTED"}, {"DL1", "ACCEPTED"}})}
                                      << false << false << "Something went wrong";
        QTest::newRow("lost answer, then approved") << QList<QByteArray>{FakeWindcave::approved()} << true << true << "APPROVED  ";
        QTest::newRow("lost answer, unreadable status") << QList<QByteArray>{QByteArray("<html>")} << true << false << "Something went wrong";
    }
    void cardRefund()
    {
        QFETCH(QList<QByteArray>, statuses);
        QFETCH(bool, lost);
        QFETCH(bool, written);
        QFETCH(QString, last);
        BillFixture::setText("PAYMENT_TYPE", "WINCAVE");
        BillFixture::setBool("smart_pay_receipt", true);
        service->setStatuses(QString(), statuses);
        service->loseRefundAnswer(lost);
        const TicketsObject ticket = storeTicket(30);
        f->dialogs->answer<ConfirmAlertAsk>(true);
        tender->picks.push_back(RefundTender::Pick{"EFTPOS", false});
        LogCapture log;

        refund(ticket, 10);

        // Sent once, also when its answer is lost.
        const auto sent = service->receivedOf("Refund");
        QCOMPARE(sent.size(), 1);
        const QString reference = sent.first().value("TxnRef");
        QCOMPARE(sent.first().value("Amount"), QString("10.0"));
        QCOMPARE(sent.first().value("MRef"), QString("MyReference"));
        QCOMPARE(sent.first().value("Station"), QString("2140"));
        for (const FakeWindcave::Received &r : service->receivedOf("Status")) QCOMPARE(r.value("TxnRef"), reference);
        QVERIFY(f->dialogs->asked[1].is<LoadingDialogAsk>());
        QCOMPARE(f->dialogs->asked[1].as<LoadingDialogAsk>()->loadingText->text, QString("Please wait while we initiate payment refund"));
        QCOMPARE(messages(*f->dialogs).last(), last);
        const auto records = refunds();
        QCOMPARE(records.size(), size_t(written ? 1 : 0));
        if (written) QCOMPARE(records[0].name, QString("EFTPOS"));
        QCOMPARE(stored().paid, written ? 20.0 : 30.0);
        for (const DialogAsking &a : f->dialogs->asked)
            if (a.place.link && !a.is<ToastAsk>()) QVERIFY(!a.place.link->isOpen());
        if (QTest::currentDataTag() == QByteArray("declined, its receipt printed")) {
            QVERIFY(printer->waitForClosed(1));
            QVERIFY(printer->connections().at(0).bytes.contains(kReceipt.left(27)));
        }
        // The key travels in every request: no log line may hold it.
        QVERIFY2(!log.contains("windcave-key-9f2"), qPrintable(log.dump()));
        if (lost && !written) {
            QVERIFY2(log.contains(reference) && log.contains("10.00"), qPrintable(log.dump()));
        }
    }
};

QTEST_MAIN(TestTicketRefund)
#include "tst_ticket_refund.moc"
