// Card sales and status rechecks against a fake Verifone-type terminal on
// loopback, with the periods scaled down (one case runs them in real time).
#include "terminals/PaymentStatusText.h"
#include "support/TestBoxes.h"
#include "terminals/PaymentUtil.h"
#include "terminals/VerifoneExchange.h"

#include "print/BillFixture.h"
#include "shell/DialogLink.h"
#include "shell/UtilDialogAsks.h"
#include "support/FakeCardTerminal.h"
#include "support/LogCapture.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>

Q_DECLARE_METATYPE(PaymentStatus)

using Reply = FakeCardTerminal::Reply;
using Fault = FakeCardTerminal::Fault;
using namespace std::chrono_literals;

namespace {
const QString kRef = QStringLiteral("1234567");
const QString kReceipt = QStringLiteral("VISA ****4242\nAPPROVED 10.50");

// The commands in order, a run of status requests counted as one: a tick may
// add one anywhere.
QStringList collapsed(const QStringList &commands)
{
    QStringList out;
    for (const QString &c : commands)
        if (out.isEmpty() || c != u"RS?" || out.back() != u"RS?") out.append(c);
    return out;
}

// The slip's lines up to the text's end, trimmed; the text must stand centred.
QStringList receiptLines(const DecodedSlip &slip, int textLines)
{
    QStringList out;
    const QStringList grids = slip.grids();
    for (int i = 0; i < qMin(grids.size(), 2 + textLines); ++i) {
        if (i >= 2 && !grids.at(i).startsWith(u' ')) out.append(QStringLiteral("not centred"));
        out.append(grids.at(i).trimmed());
    }
    return out;
}

const DialogAsking *waitingDialog(const ScriptedDialogHost &host)
{
    for (const DialogAsking &a : host.asked)
        if (a.is<LoadingDialogAsk>()) return &a;
    return nullptr;
}
}  // namespace

class TestVerifoneSale : public QObject {
    Q_OBJECT
    std::unique_ptr<BillFixture> f;
    std::unique_ptr<FakePrinter> printer;
    std::unique_ptr<FakeCardTerminal> terminal;

    QString port() const { return QString::number(terminal->port()); }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<BillFixture>();
        printer = std::make_unique<FakePrinter>();
        terminal = std::make_unique<FakeCardTerminal>();
        f->addAt(*printer, "Front", "PRINTER_RECEIPT");
        Timing::setScale(0.05);
    }
    void cleanup()
    {
        terminal.reset();
        printer.reset();
        f.reset();
    }

    void sale_data()
    {
        QTest::addColumn<QList<Reply>>("replies");  // to the status requests for kRef
        QTest::addColumn<QString>("options");       // "recheck", "cashOut", "cashOutOnly", "receipts", "drop", "port x"
        QTest::addColumn<PaymentStatus>("status");
        QTest::addColumn<QStringList>("commands");  // collapsed
        QTest::addColumn<bool>("printed");
        const QStringList sale{"PR", "RS?"};
        QTest::newRow("approved") << QList<Reply>{Reply::code("00")} << "" << PaymentStatus::PAYMENT_SUCCESS << sale << false;
        QTest::newRow("declined") << QList<Reply>{Reply::code("55")} << "" << PaymentStatus::TRANSACTION_DECLINED << sale << false;
        QTest::newRow("signature") << QList<Reply>{Reply::code("09")} << "" << PaymentStatus::APPROVED_WITH_SIGNATURE << sale << false;
        QTest::newRow("?? then 00") << QList<Reply>{Reply::pending(), Reply::pending(), Reply::code("00")} << ""
                                    << PaymentStatus::PAYMENT_SUCCESS << sale << false;
        QTest::newRow("RP? acknowledged, then a status request")
            << QList<Reply>{Reply::askAck(), Reply::code("00")} << "" << PaymentStatus::PAYMENT_SUCCESS
            << QStringList{"PR", "RS?", "RP", "RS?"} << false;
        QTest::newRow("PT? printed with smart_pay_receipt")
            << QList<Reply>{Reply::print(kReceipt), Reply::code("00")} << "receipts" << PaymentStatus::PAYMENT_SUCCESS
            << QStringList{"PR", "RS?", "PT", "RS?"} << true;
        QTest::newRow("PT? acknowledged, not printed without")
            << QList<Reply>{Reply::print(kReceipt), Reply::code("00")} << "" << PaymentStatus::PAYMENT_SUCCESS
            << QStringList{"PR", "RS?", "PT", "RS?"} << false;
        QTest::newRow("recheck sends no PR, PC or CO") << QList<Reply>{Reply::pending(), Reply::code("00")} << "recheck"
                                                       << PaymentStatus::PAYMENT_SUCCESS << QStringList{"RS?"} << false;
        QTest::newRow("cashOutOnly without cashOut is a purchase")
            << QList<Reply>{Reply::code("00")} << "cashOutOnly" << PaymentStatus::PAYMENT_SUCCESS << sale << false;
        QTest::newRow("purchase with cash-out") << QList<Reply>{Reply::code("00")} << "cashOut"
                                                << PaymentStatus::PAYMENT_SUCCESS << QStringList{"PC", "RS?"} << false;
        QTest::newRow("cash-out alone") << QList<Reply>{Reply::code("00")} << "cashOut cashOutOnly"
                                        << PaymentStatus::PAYMENT_SUCCESS << QStringList{"CO", "RS?"} << false;
        // The purchase has left: the terminal may still approve it, so the
        // caller keeps the payment open.
        QTest::newRow("silent after the purchase") << QList<Reply>{Reply::silence()} << ""
                                                   << PaymentStatus::NO_RESPONSE << sale << false;
        QTest::newRow("silent recheck") << QList<Reply>{Reply::silence()} << "recheck" << PaymentStatus::NO_RESPONSE
                                        << QStringList{"RS?"} << false;
        QTest::newRow("connection dropped after the purchase") << QList<Reply>{Reply::code("00")} << "drop"
                                                               << PaymentStatus::NO_RESPONSE << QStringList{"PR"} << false;
        // Answers a little slower than the tick: it is working, not unreachable.
        QList<Reply> slow(14, Reply::pending().after(60));
        slow.append(Reply::code("00"));
        QTest::newRow("?? just slower than a tick") << slow << "" << PaymentStatus::PAYMENT_SUCCESS << sale << false;
        QTest::newRow("port x sends nothing") << QList<Reply>{Reply::code("00")} << "port x"
                                              << PaymentStatus::HOST_UNAVAILABLE << QStringList{} << false;
        QTest::newRow("result after an unreadable reply")
            << QList<Reply>{Reply::code("00").with(Fault::WrongLrc), Reply::code("55")} << ""
            << PaymentStatus::TRANSACTION_DECLINED << sale << false;
        QTest::newRow("split frame") << QList<Reply>{Reply::code("00").with(Fault::Split)} << ""
                                     << PaymentStatus::PAYMENT_SUCCESS << sale << false;
        QTest::newRow("two frames in one chunk") << QList<Reply>{Reply::pending().with(Fault::WithNext), Reply::code("00")}
                                                 << "" << PaymentStatus::PAYMENT_SUCCESS << sale << false;
        QTest::newRow("garbage before a frame") << QList<Reply>{Reply::code("91").with(Fault::Garbage)} << ""
                                                << PaymentStatus::HOST_UNAVAILABLE << sale << false;
        QTest::newRow("truncated frame, then a whole one")
            << QList<Reply>{Reply::code("00").with(Fault::Truncated), Reply::code("00")} << ""
            << PaymentStatus::PAYMENT_SUCCESS << sale << false;
    }
    void sale()
    {
        QFETCH(QList<Reply>, replies);
        QFETCH(QString, options);
        QFETCH(PaymentStatus, status);
        QFETCH(QStringList, commands);
        QFETCH(bool, printed);
        BillFixture::setBool("smart_pay_receipt", options.contains("receipts"));
        terminal->setOutcome(kRef, replies);
        terminal->setDropAfterPurchase(options.contains("drop"));
        std::optional<double> cashOut;
        if (options.contains("cashOut ") || options == u"cashOut") cashOut = 20.0;
        LogCapture log;
        terminals::PaymentUtil util;
        const QString portText = options.contains("port x") ? QStringLiteral("x") : port();
        const PaymentStatus got = runTask(util.triggerPayment(" 1050 ", " 127.0.0.1 ", portText, kRef, cashOut,
            options.contains("cashOutOnly"), false, options.contains("recheck")));
        QCOMPARE(paymentStatusText(got), paymentStatusText(status));
        QCOMPARE(collapsed(terminal->commands()), commands);
        if (commands.contains("PR")) QCOMPARE(terminal->received().at(0).payload, QString("PR,1234567,0,1050"));
        if (commands.contains("PC")) QCOMPARE(terminal->received().at(0).payload, QString("PC,1234567,0,1050,2000"));
        if (commands.contains("CO")) QCOMPARE(terminal->received().at(0).payload, QString("CO,1234567,0,2000"));
        QCOMPARE(terminal->unreadable(), 0);

        // Its own waiting dialog, closed by its own handle.
        const DialogAsking *dialog = waitingDialog(*f->dialogs);
        QVERIFY(dialog && dialog->place.link);
        QCOMPARE(dialog->as<LoadingDialogAsk>()->loadingText->text, QString("Please wait while we initiate payment transaction"));
        QVERIFY(dialog->place.link->isCloseRequested());

        if (printed) {
            const DecodedSlip slip = BillFixture::onlyJob(*printer, "terminal-receipt");
            QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
            // Two empty lines, the text centred, then the cut.
            QCOMPARE(receiptLines(slip, 2), QStringList({"", "", "VISA ****4242", "APPROVED 10.50"}));
            QCOMPARE(slip.eventsOf(DecodedEvent::Cut).size(), 1);
        } else {
            QTest::qWait(100);
            QVERIFY(printer->connections().isEmpty());
        }
        // The receipt's words never reach the log; its length does.
        QVERIFY2(!log.contains("4242"), qPrintable(log.dump()));
        if (replies.at(0).kind == Reply::Kind::Print) QVERIFY(log.contains(QString("printer %1").arg(kReceipt.size())));
        if (QTest::currentDataTag() == QByteArray("result after an unreadable reply")) QVERIFY(log.contains("wrong LRC"));
        if (QTest::currentDataTag() == QByteArray("garbage before a frame")) QVERIFY(log.contains("skipped"));
        // Every connection is closed at the end.
        QTRY_COMPARE(terminal->openConnections(), 0);
    }

    void pendingUntilTheGuard()
    {
        Timing::setScale(0.02);
        terminal->setOutcome(kRef, {Reply::pending()});
        terminals::PaymentUtil util;
        QElapsedTimer clock;
        clock.start();
        const PaymentStatus got = runTask(util.triggerPayment("1050", "127.0.0.1", port(), kRef, std::nullopt));
        QCOMPARE(got, PaymentStatus::NO_RESPONSE);
        QVERIFY(clock.elapsed() >= Timing::scaled(VerifoneTimings::kGuard));
        // A late result changes nothing and reaches nobody.
        QTRY_COMPARE(terminal->openConnections(), 0);
    }

    void refusedConnection()
    {
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        const QString deadPort = QString::number(closed.serverPort());
        closed.close();
        terminals::PaymentUtil util;
        QCOMPARE(runTask(util.triggerPayment("1050", "127.0.0.1", deadPort, kRef, std::nullopt)), PaymentStatus::HOST_UNAVAILABLE);
        QVERIFY(waitingDialog(*f->dialogs)->place.link->isCloseRequested());
        // A recheck learns nothing of its transaction from a failed connection.
        QCOMPARE(runTask(util.triggerPayment("1050", "127.0.0.1", deadPort, kRef, std::nullopt, false, false, true)),
            PaymentStatus::NO_RESPONSE);
    }

    void customerFacingDialog()
    {
        terminal->setOutcome(kRef, {Reply::code("00")});
        terminals::PaymentUtil util;
        runTask(util.triggerPayment("1050", "127.0.0.1", port(), kRef, std::nullopt, false, true));
        const DialogAsking *dialog = waitingDialog(*f->dialogs);
        QVERIFY(dialog);
        const std::optional<DisplayText> &text = dialog->as<LoadingDialogAsk>()->loadingText;
        QCOMPARE(text->text, QString("Please follow the eftpos machine to finish the payment.."));
        QCOMPARE(text->fontSize, 25);
        QVERIFY(text->bold);
    }

    void receiptWithoutAPrinter()
    {
        // The receipt printer goes; a label printer does not stand in.
        testBoxes(f->db).printerBox->removeAll();
        BillFixture::setBool("smart_pay_receipt", true);
        terminal->setOutcome(kRef, {Reply::print(kReceipt), Reply::silence(), Reply::code("00")});
        terminals::PaymentUtil util;
        const PaymentStatus got = runTask(util.triggerPayment("1050", "127.0.0.1", port(), kRef, std::nullopt));
        // No acknowledgement: the sale goes on by its ticks.
        QCOMPARE(got, PaymentStatus::PAYMENT_SUCCESS);
        QVERIFY(!terminal->commands().contains("PT"));
        int alerts = 0;
        for (const DialogAsking &a : f->dialogs->asked) alerts += a.message == u"No printer available.";
        QCOMPARE(alerts, 1);
    }

    void receiptControlBytesDropped()
    {
        QCoro::waitFor(Pref::setPrefBool("smart_pay_receipt", true));
        // An ESC @ and a GS V in the text would be commands to the printer.
        terminal->setOutcome(kRef, {Reply::raw("PT?,A\x1b@B\x1dV\x01\r\nC,0"), Reply::code("00")});
        terminals::PaymentUtil util;
        QCOMPARE(runTask(util.triggerPayment("1050", "127.0.0.1", port(), kRef, std::nullopt)), PaymentStatus::PAYMENT_SUCCESS);
        const DecodedSlip slip = BillFixture::onlyJob(*printer, "terminal-receipt-control");
        QVERIFY2(slip.error.isEmpty(), qPrintable(slip.error));
        QCOMPARE(receiptLines(slip, 2), QStringList({"", "", "A@BV", "C"}));
        QCOMPARE(slip.eventsOf(DecodedEvent::Reset).size(), 1);
    }

    void recheck_data()
    {
        QTest::addColumn<QList<Reply>>("replies");
        QTest::addColumn<PaymentStatus>("status");
        QTest::newRow("approved") << QList<Reply>{Reply::code("00")} << PaymentStatus::PAYMENT_SUCCESS;
        QTest::newRow("?? then declined") << QList<Reply>{Reply::pending(), Reply::code("55")} << PaymentStatus::TRANSACTION_DECLINED;
        // Field 4 alone: "RP?" is not asked for.
        QTest::newRow("RP? with a code") << QList<Reply>{Reply::askAck()} << PaymentStatus::PAYMENT_SUCCESS;
        QTest::newRow("busy") << QList<Reply>{Reply::code("BB")} << PaymentStatus::TERMINAL_BUSY;
        QTest::newRow("silent") << QList<Reply>{Reply::silence()} << PaymentStatus::NO_RESPONSE;
    }
    void recheck()
    {
        QFETCH(QList<Reply>, replies);
        QFETCH(PaymentStatus, status);
        terminal->setOutcome(kRef, replies);
        QObject screen;
        const PaymentStatus got =
            runTask(terminals::PaymentUtil::checkPaymentRequestStatus(&screen, " 127.0.0.1", port() + " ", kRef));
        QCOMPARE(paymentStatusText(got), paymentStatusText(status));
        QVERIFY(!terminal->commands().isEmpty());
        for (const QString &c : terminal->commands()) QCOMPARE(c, QString("RS?"));
        const DialogAsking *dialog = waitingDialog(*f->dialogs);
        QVERIFY(dialog);
        QCOMPARE(dialog->as<LoadingDialogAsk>()->loadingText->text, QString("Processing payment"));
        QCOMPARE(dialog->place.context.data(), &screen);
        QVERIFY(dialog->place.link->isCloseRequested());
    }

    void recheckWithoutAConnectionShowsNothing()
    {
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        const QString deadPort = QString::number(closed.serverPort());
        closed.close();
        const PaymentStatus got = runTask(terminals::PaymentUtil::checkPaymentRequestStatus(nullptr, "127.0.0.1", deadPort, kRef));
        QCOMPARE(got, PaymentStatus::NO_RESPONSE);
        QVERIFY(!waitingDialog(*f->dialogs));
    }

    // The outcome of a sale is kept per reference: a recheck on a new
    // connection finds what the terminal decided after the sale gave up.
    void approvalAfterTheSaleIsFoundByARecheck()
    {
        terminal->setOutcome(kRef, {Reply::silence()});
        terminals::PaymentUtil util;
        QCOMPARE(runTask(util.triggerPayment("1050", "127.0.0.1", port(), kRef, std::nullopt)), PaymentStatus::NO_RESPONSE);
        terminal->setOutcome(kRef, {Reply::code("00")});
        QCOMPARE(runTask(terminals::PaymentUtil::checkPaymentRequestStatus(nullptr, "127.0.0.1", port(), kRef)),
            PaymentStatus::PAYMENT_SUCCESS);
        QCOMPARE(terminal->connectionCount(), 2);
    }

    void realPeriods()
    {
        QCOMPARE(VerifoneTimings::kTick, 2000ms);
        QCOMPARE(VerifoneTimings::kGuard, 120000ms);
        QCOMPARE(VerifoneTimings::kPause, 1000ms);
        QCOMPARE(VerifoneTimings::kConnectTimeout, 30000ms);
        QCOMPARE(VerifoneTimings::kSilentTicks, 10);
        // In real time: the first status request goes unanswered, the tick's
        // repeat brings the result two seconds later.
        Timing::setScale(1.0);
        terminal->setOutcome(kRef, {Reply::silence(), Reply::code("00")});
        terminals::PaymentUtil util;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(runTask(util.triggerPayment("1050", "127.0.0.1", port(), kRef, std::nullopt)), PaymentStatus::PAYMENT_SUCCESS);
        QVERIFY2(clock.elapsed() >= 2000 && clock.elapsed() < 3500, qPrintable(QString::number(clock.elapsed())));
    }

    void referencesNeverRepeat()
    {
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const QString ref = terminals::PaymentUtil::newReference();
            QCOMPARE(ref.size(), 7);
            QVERIFY(!seen.contains(ref));
            seen.insert(ref);
        }
    }
};

QTEST_MAIN(TestVerifoneSale)
#include "tst_verifone_sale.moc"
