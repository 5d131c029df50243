// The Verifone-type terminal's log-on, receipt switch and settlement against
// the fake terminal, a fake receipt printer and the driver service (the fake
// back-end on loopback), with what they may write to the log.
#include "print/BillFixture.h"
#include "shell/Config.h"
#include "support/AskedTexts.h"
#include "support/FakeBackend.h"
#include "support/FakeCardTerminal.h"
#include "support/LogCapture.h"
#include "terminals/PaymentStatusText.h"
#include "terminals/VerifoneAdmin.h"
#include "terminals/VerifoneFrame.h"

#include <QRegularExpression>

using Reply = FakeCardTerminal::Reply;

namespace {
const QString kReference = QStringLiteral("7654321");
const QString kReceipt = QStringLiteral("CARD 4111********1111 LOGON OK");

// "00", "??", "RP?", "PT?", "55": the terminal's answers to the status requests, in turn.
QList<Reply> repliesOf(const QString &spec)
{
    QList<Reply> out;
    for (const QString &step : spec.split(' ', Qt::SkipEmptyParts)) {
        if (step == "??") out << Reply::pending();
        else if (step == "RP?") out << Reply::askAck();
        else if (step == "PT?") out << Reply::print(kReceipt);
        else out << Reply::code(step);
    }
    return out;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) out.append(char(v));
    return out;
}

int shown(const ScriptedDialogHost &host, const QString &text)
{
    return int(dialogMessages(host).count(text));
}
}  // namespace

class TestVerifoneAdmin : public QObject {
    Q_OBJECT
    std::unique_ptr<BillFixture> f;
    std::unique_ptr<FakeCardTerminal> terminal;
    std::unique_ptr<FakePrinter> printer;

    QString port() const { return QString::number(terminal->port()); }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<BillFixture>();
        terminal = std::make_unique<FakeCardTerminal>();
        printer = std::make_unique<FakePrinter>();
        // The log-on's waits must stay well apart from its 120 s limit.
        Timing::setScale(1e-2);
    }
    void cleanup()
    {
        printer.reset();
        terminal.reset();
        f.reset();
    }

    void periods()
    {
        QCOMPARE(VerifoneAdmin::kLogonLimit, std::chrono::milliseconds(120'000));
        QCOMPARE(VerifoneAdmin::kSwitchLimit, std::chrono::milliseconds(15'000));
        QCOMPARE(VerifoneAdmin::kDriverWait, std::chrono::milliseconds(60'000));
    }

    void logon_data()
    {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<bool>("success");
        const QStringList start{"LO?", "RS?"};
        QTest::newRow("approved") << "00" << start << true;
        QTest::newRow("in progress, then approved") << "?? 00" << start + QStringList{"RS?"} << true;
        QTest::newRow("acknowledged, then approved") << "RP? 00" << start + QStringList{"RP", "RS?"} << true;
        QTest::newRow("receipt, then approved") << "PT? 00" << start + QStringList{"PT", "RS?"} << true;
        QTest::newRow("another code") << "55" << start << false;
        QTest::newRow("silent until the limit") << "" << start << false;
    }
    void logon()
    {
        QFETCH(QString, answers);
        QFETCH(QStringList, sent);
        QFETCH(bool, success);
        f->addAt(*printer, "Receipt");
        BillFixture::setBool("smart_pay_receipt", false);  // the log-on prints all the same
        terminal->setOutcome(kReference, repliesOf(answers));
        LogCapture log;

        runTask(VerifoneAdmin::verifoneLogon(" 127.0.0.1 ", port() + " ", kReference));

        QCOMPARE(terminal->commands(), sent);
        QCOMPARE(shown(*f->dialogs, "Logon Success"), success ? 1 : 0);
        if (success) QCOMPARE(askedTitle(f->dialogs->asked.back()), QString("Success"));
        QTRY_COMPARE(terminal->openConnections(), 0);
        if (answers == "55") QVERIFY2(log.contains("answered 55"), qPrintable(log.dump()));
        if (answers.startsWith("PT?")) {
            QVERIFY(printer->waitForClosed(1));
            QVERIFY(printer->connections().at(0).bytes.contains(kReceipt.toLatin1()));
            printer->saveJobs("verifoneLogon-receipt");
        }
        QVERIFY2(!log.contains(kReceipt), qPrintable(log.dump()));
    }

    void logonReceiptWithoutPrinter()
    {
        terminal->setOutcome(kReference, repliesOf("PT? 00"));
        runTask(VerifoneAdmin::verifoneLogon("127.0.0.1", port(), kReference));
        QCOMPARE(shown(*f->dialogs, "No printer available."), 1);
        // That reply is not acknowledged and claims nothing.
        QVERIFY(!terminal->commands().contains("PT"));
        QCOMPARE(shown(*f->dialogs, "Logon Success"), 0);
        QTRY_COMPARE(terminal->openConnections(), 0);
    }

    void logonWithoutTerminal()
    {
        const quint16 closed = terminal->port();
        terminal.reset();
        runTask(VerifoneAdmin::verifoneLogon("127.0.0.1", QString::number(closed), kReference));
        runTask(VerifoneAdmin::verifoneLogon("127.0.0.1", "x", kReference));
        QVERIFY(f->dialogs->asked.empty());
    }

    void receiptSwitch_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QByteArray>("frame");
        const QByteArray onFrame = bytes({0x56, 0x32, 0x00, 0x06, 0x43, 0x50, 0x3F, 0x2C, 0x4F, 0x4E, 0x01});
        const QByteArray offFrame = bytes({0x56, 0x32, 0x00, 0x07, 0x43, 0x50, 0x3F, 0x2C, 0x4F, 0x46, 0x46, 0x4F});
        // In real time a reply must end it: the 15 s limit would outlast the test.
        QTest::newRow("on, closed by the reply") << "ON" << true << 1.0 << onFrame;
        QTest::newRow("off, closed by the reply") << "OFF" << true << 1.0 << offFrame;
        QTest::newRow("on, silent terminal") << "ON" << false << 1e-3 << onFrame;
    }
    void receiptSwitch()
    {
        QFETCH(QString, on);
        QFETCH(bool, answers);
        QFETCH(double, scale);
        QFETCH(QByteArray, frame);
        Timing::setScale(scale);
        if (answers) terminal->script("CP?", {Reply::raw("CP,OK")});
        runTask(VerifoneAdmin::printStatusChange("127.0.0.1", port(), on, kReference));
        QCOMPARE(terminal->received().size(), 1);
        QCOMPARE(terminal->received().at(0).bytes, frame);
        QTRY_COMPARE(terminal->openConnections(), 0);
    }

    void settlement_data()
    {
        QTest::addColumn<QString>("driver");  // "200", "500", "silent", "absent"
        QTest::addColumn<int>("status");
        QTest::newRow("accepted") << "200" << int(PaymentStatus::PAYMENT_SUCCESS);
        QTest::newRow("accepted, no content") << "204" << int(PaymentStatus::PAYMENT_SUCCESS);
        QTest::newRow("refused") << "500" << int(PaymentStatus::PAYMENT_FAILED);
        QTest::newRow("silent") << "silent" << int(PaymentStatus::PAYMENT_FAILED);
        QTest::newRow("not running") << "absent" << int(PaymentStatus::PAYMENT_FAILED);
    }
    void settlement()
    {
        QFETCH(QString, driver);
        QFETCH(int, status);
        // The driver's minute in 1.2 s, its connect time-out in 200 ms: short
        // enough for the silent driver, long enough for a busy machine's loopback.
        Timing::setScale(2e-2);
        auto backend = std::make_unique<FakeBackend>();
        BillFixture::setText("PAYMENT_DRIVER_URL", backend->baseUrl() + "/paycheck");
        BillFixture::setText("TOKEN", "tok-secret-123");
        BillFixture::setText("IP", "127.0.0.1");
        BillFixture::setText("PORT", "20001");
        if (driver == "silent") backend->fail("/paycheck", FakeBackend::Failure::NoAnswer);
        else if (driver != "absent") backend->serve("/paycheck", Json::object(), driver.toInt());
        else backend.reset();
        LogCapture log;

        const PaymentStatus outcome = runTask(VerifoneAdmin::printSettlement());

        QCOMPARE(paymentStatusName(outcome), paymentStatusName(PaymentStatus(status)));
        QVERIFY2(!log.contains("tok-secret-123"), qPrintable(log.dump()));
        if (outcome == PaymentStatus::PAYMENT_FAILED) QVERIFY(log.contains(" payment failed msgg"));
        if (!backend) return;
        QCOMPARE(backend->requests().size(), 1);
        const FakeBackend::Request &request = backend->requests().first();
        QCOMPARE(request.method, QString("POST"));
        QVERIFY(request.headerValues("authorization").isEmpty());
        const Json body = request.json();
        QCOMPARE(body["ip"], Json("127.0.0.1"));
        QCOMPARE(body["port"], Json("20001"));  // text, not a number
        QByteArray frame;
        for (const Json &b : body["request"]) frame.append(char(b.get<int>()));
        VerifoneFrame::FrameReader reader("test");
        const QStringList payloads = reader.feed(frame);
        QCOMPARE(payloads.size(), 1);
        QVERIFY2(QRegularExpression("^SC,\\d{7},0$").match(payloads[0]).hasMatch(), qPrintable(payloads[0]));
    }

    void driverAddress_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("used");
        const QString fallback = "http://127.0.0.1:3000/paycheck";
        QTest::newRow("unset") << "" << fallback;
        QTest::newRow("this machine") << "http://127.0.0.1:4100/pay" << "http://127.0.0.1:4100/pay";
        QTest::newRow("localhost") << "http://localhost:3000/paycheck" << "http://localhost:3000/paycheck";
        QTest::newRow("IPv6 loopback") << "http://[::1]:3000/paycheck" << "http://[::1]:3000/paycheck";
        QTest::newRow("another machine") << "http://192.168.1.20:3000/paycheck" << fallback;
        QTest::newRow("not http") << "file:///tmp/paycheck" << fallback;
    }
    void driverAddress()
    {
        QFETCH(QString, setting);
        QFETCH(QString, used);
        BillFixture::setText("PAYMENT_DRIVER_URL", setting);
        QCOMPARE(Config::paymentDriverUrl(), used);
        QVERIFY(Config::deploymentSettingKeys().contains("PAYMENT_DRIVER_URL"));
    }
};

QTEST_MAIN(TestVerifoneAdmin)
#include "tst_verifone_admin.moc"
