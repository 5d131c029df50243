// Delivery by connection kind on a real store: what each kind was sent, the
// print's result, "Print Failed", the kitchen marks and the drawer step; the
// copies rule, the queue, the beep and the cash drawer.
#include "PrintFixture.h"
#include "support/TestBoxes.h"
#include "platform/CrashReporter.h"
#include "print/DrawerHelpers.h"
#include "print/PrinterDialog.h"
#include "print/escpos/EscPosBuilder.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/FakePrinter.h"

#include <QElapsedTimer>

using namespace print;

namespace {
void setText(const QString &key, const QString &value) { QCoro::waitFor(Pref::setPref(key, value)); }
void setBool(const QString &key, bool value) { QCoro::waitFor(Pref::setPrefBool(key, value)); }

const QByteArray kSlip("\x1b@slip", 6);
const QByteArray kPulse("\x1bp030", 5);

// A dialog host that keeps the failure dialog open until the test closes it.
class HoldingDialogs : public DialogHost {
public:
    int shown = 0;
    bool released = false;
    QCoro::Task<std::any> open(DialogAsking) override
    {
        co_await hold();
        co_return std::any();
    }

private:
    QCoro::Task<void> hold()
    {
        ++shown;
        while (!released) co_await Timing::sleep(std::chrono::milliseconds(10));
        --shown;
    }
};
}  // namespace

class TestPrintDelivery : public QObject {
    Q_OBJECT
    std::unique_ptr<PrintFixture> f;

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<PrintFixture>();
        Timing::setScale(1e-6);
        // The drawer step opens the network drawer, seen at the TCP seam.
        setBool("CASH_DRAWER_VIA_RECEIPT_PRINTER", false);
    }
    void cleanup() { f.reset(); }

    void kinds_data()
    {
        QTest::addColumn<QString>("mech");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("autoPrint");
        QTest::addColumn<QString>("sentTo");  // the kind that got the bytes; empty: none
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<int>("kotPrint");
        QTest::addColumn<int>("drawers");
        const QString usb = "null|Star TSP|null|null";
        QTest::newRow("IP sent") << "IP" << "10.0.0.5" << false << false << "tcp" << true << 0 << 1 << 1;
        QTest::newRow("IP refused: true at once, the dialog when the job ran") << "IP" << "10.0.0.5" << true << false << "tcp" << true << 1 << 0 << 1;
        QTest::newRow("IP refused, autoPrint: quiet") << "IP" << "10.0.0.5" << true << true << "tcp" << true << 0 << 0 << 1;
        QTest::newRow("unlisted kind goes as IP") << "BROTHER" << "10.0.0.5" << false << false << "tcp" << true << 0 << 1 << 1;
        QTest::newRow("empty kind goes as IP") << "" << "10.0.0.5" << false << false << "tcp" << true << 0 << 1 << 1;
        QTest::newRow("USB sent") << "USB" << usb << false << false << "usb" << true << 0 << 1 << 0;
        QTest::newRow("USB send fails") << "USB" << usb << true << false << "usb" << false << 1 << 0 << 0;
        QTest::newRow("USB not attached") << "USB" << "null|Grill|null|null" << false << false << "" << false << 1 << 0 << 0;
        QTest::newRow("USB one-part address") << "USB" << "Star TSP" << false << false << "" << false << 1 << 0 << 0;
        QTest::newRow("USB not attached, autoPrint") << "USB" << "null|Grill|null|null" << false << true << "" << false << 0 << 0 << 0;
        QTest::newRow("BLUETOOTH sent") << "BLUETOOTH" << "00:11:22:33:44:55" << false << false << "bluetooth" << true << 0 << 1 << 1;
        QTest::newRow("BLUETOOTH off") << "BLUETOOTH" << "00:11:22:33:44:55" << true << false << "bluetooth" << false << 1 << 0 << 1;
        QTest::newRow("BLUETOOTH_LE off, autoPrint") << "BLUETOOTH_LE" << "00:11:22:33:44:55" << true << true << "bluetooth" << false << 0 << 0 << 1;
        QTest::newRow("WINDOWS_NETWORK 2xx") << "WINDOWS_NETWORK" << "10.0.0.5" << false << false << "service" << true << 0 << 1 << 1;
        QTest::newRow("WINDOWS_NETWORK fails, drawer still") << "WINDOWS_NETWORK" << "10.0.0.5" << true << false << "service" << false << 1 << 0 << 1;
        QTest::newRow("WINDOWS_USB OK") << "WINDOWS_USB" << "POS-80" << false << false << "spooler" << true << 0 << 1 << 1;
        QTest::newRow("WINDOWS_USB other answer") << "WINDOWS_USB" << "POS-80" << true << false << "spooler" << false << 1 << 0 << 0;
        QTest::newRow("WINDOWS_USB other answer, autoPrint shows") << "WINDOWS_USB" << "POS-80" << true << true << "spooler" << false << 1 << 0 << 0;
        QTest::newRow("IMIN_ANDROID sent") << "IMIN_ANDROID" << "" << false << false << "imin" << true << 0 << 1 << 1;
        QTest::newRow("IMIN_ANDROID error, drawer still") << "IMIN_ANDROID" << "" << true << false << "imin" << false << 1 << 0 << 1;
        QTest::newRow("SUSMI_PRINTER sent") << "SUSMI_PRINTER" << "" << false << false << "scale" << true << 0 << 1 << 0;
        QTest::newRow("SUSMI_PRINTER channel error") << "SUSMI_PRINTER" << "" << true << false << "scale" << false << 1 << 0 << 0;
        QTest::newRow("PRINT_VIA_MAIN_POS without a ticket goes as IP") << "PRINT_VIA_MAIN_POS" << "12RO3" << true << false << "tcp" << true << 1 << 0 << 1;
    }
    void kinds()
    {
        QFETCH(QString, mech);
        QFETCH(QString, address);
        QFETCH(bool, fails);
        QFETCH(bool, autoPrint);
        QFETCH(QString, sentTo);
        QFETCH(bool, result);
        QFETCH(int, dialogs);
        QFETCH(int, kotPrint);
        QFETCH(int, drawers);
        f->fakes.attachedUsb = {{"Star TSP", std::nullopt, "/dev/usb/lp0"}};
        if (fails) {
            const SendResult no = SendResult::failed(SendFailure::ConnectFailed, "off");
            f->fakes.tcpOutcome = f->fakes.usbOutcome = f->fakes.bluetoothOutcome = no;
            f->fakes.serviceOutcome = f->fakes.iminOutcome = f->fakes.scaleOutcome = no;
            f->fakes.spoolerAnswer = "";
        }
        PrinterObject printer = f->addPrinter("Grill", mech, address);
        printer.openDrawer = true;
        const bool printed = runTask(f->print->sentPrintFinal(printer, kSlip, PrintFixture::lines(), std::nullopt, false, autoPrint));
        QCOMPARE(printed, result);
        f->waitQueueIdle();

        QStringList kinds;
        for (const QString &call : f->fakes.order)
            if (!call.endsWith(":192.168.0.30")) kinds << call.section(':', 0, 0);
        QCOMPARE(kinds, sentTo.isEmpty() ? QStringList() : QStringList{sentTo});
        const QList<FakeCall> &calls = sentTo == "tcp" ? f->fakes.tcp : sentTo == "usb" ? f->fakes.usb
            : sentTo == "bluetooth" ? f->fakes.bluetooth : sentTo == "service" ? f->fakes.service
            : sentTo == "spooler" ? f->fakes.spooler : sentTo == "imin" ? f->fakes.imin : f->fakes.scale;
        if (!sentTo.isEmpty()) {
            QCOMPARE(calls.first().bytes, kSlip);
            if (sentTo != "imin" && sentTo != "scale") QCOMPARE(calls.first().target, sentTo == "usb" ? QString("Star TSP") : address);
        }
        if (sentTo == "spooler") QCOMPARE(f->fakes.spooler.first().jobName, QString("POS_PRINT"));
        if (sentTo == "tcp") {
            QCOMPARE(f->fakes.tcp.first().options.connectTimeout, std::chrono::milliseconds(5000));
            QVERIFY(!f->fakes.tcp.first().options.initialise);  // the layout's bytes as they are
        }
        QCOMPARE(f->failureDialogs(), dialogs);
        if (dialogs) QCOMPARE(f->dialogs->lastOf<PrintFailedAsk>()->message.text, QString("Print Failed"));
        QCOMPARE(f->kotPrint(), qint64(kotPrint));
        QCOMPARE(int(testBoxes(f->db).drawer->count()), drawers);
    }

    void ipPortRules_data()
    {
        QTest::addColumn<QString>("portNum");  // "-": none
        QTest::addColumn<int>("port");         // 0: nothing sent, the dialog
        QTest::newRow("missing") << "-" << 9100;
        QTest::newRow("empty") << "" << 9100;
        QTest::newRow("not a number") << "abc" << 9100;
        QTest::newRow("9101") << "9101" << 9101;
        QTest::newRow("out of range is never cut") << "75636" << 0;
        QTest::newRow("zero") << "0" << 0;
    }
    void ipPortRules()
    {
        QFETCH(QString, portNum);
        QFETCH(int, port);
        PrinterObject printer = f->addPrinter("Bar", "IP", " 10.0.0.7");
        if (portNum != "-") printer.portNum = portNum;
        QVERIFY(runTask(f->print->sentPrintFinal(printer, kSlip, std::nullopt, std::nullopt, std::nullopt)));
        f->waitQueueIdle();
        if (port == 0) {
            QVERIFY(f->fakes.tcp.isEmpty());
            QCOMPARE(f->failureDialogs(), 1);
            return;
        }
        QCOMPARE(f->fakes.tcp.size(), 1);
        QCOMPARE(f->fakes.tcp.first().port, quint16(port));
        QCOMPARE(f->fakes.tcp.first().target, QString(" 10.0.0.7"));  // as stored
    }

    void copies_data()
    {
        QTest::addColumn<QString>("copies");
        QTest::addColumn<int>("sent");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<int>("crashReports");
        QTest::newRow("0 counts as 1") << "0" << 1 << true << 0 << 0;
        QTest::newRow("2") << "2" << 2 << true << 0 << 0;
        QTest::newRow("-1 prints nothing") << "-1" << 0 << true << 0 << 0;
        QTest::newRow("x") << "x" << 0 << false << 1 << 1;
        QTest::newRow("no text") << "" << 0 << false << 1 << 1;
    }
    void copies()
    {
        QFETCH(QString, copies);
        QFETCH(int, sent);
        QFETCH(bool, result);
        QFETCH(int, dialogs);
        QFETCH(int, crashReports);
        FakeBackend backend;
        CrashReporter::start(QStringLiteral("http://key@127.0.0.1:%1/7").arg(backend.port()));
        backend.serve("/api/7/store/", Json::object());
        PrinterObject printer = f->addPrinter("Grill", "USB", "null|Star TSP|null|null", "PRINTER_KITCHEN", copies);
        printer.openDrawer = true;
        f->fakes.attachedUsb = {{"Star TSP", std::nullopt, "/dev/usb/lp0"}};
        if (crashReports) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("copies is not a whole number"));
        QCOMPARE(runTask(f->print->sentPrintFinal(printer, kSlip, PrintFixture::lines(), std::nullopt, false)), result);
        QCOMPARE(f->fakes.usb.size(), sent);
        QCOMPARE(f->failureDialogs(), dialogs);
        QTRY_COMPARE(backend.requestsTo("/api/7/store/").size(), crashReports);
        QTest::qWait(50);
        QCOMPARE(backend.requestsTo("/api/7/store/").size(), crashReports);
        CrashReporter::start(QString());
    }

    void twoQueuedCopiesAreTwoJobsTwoSecondsApart()
    {
        Timing::setScale(0);  // real time
        const PrinterObject printer = f->addPrinter("Bar", "IP", "10.0.0.7", "PRINTER_RECEIPT", "2");
        QVERIFY(runTask(f->print->sentPrintFinal(printer, kSlip, std::nullopt, std::nullopt, std::nullopt)));
        QCOMPARE(f->print->queueCount(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(f->fakes.tcp.size(), 2, 5000);
        QVERIFY(f->fakes.tcp.at(1).atMs - f->fakes.tcp.at(0).atMs >= 2000);
        QTRY_COMPARE_WITH_TIMEOUT(f->print->queueCount(), 0, 5000);
    }

    // "IP" over a real socket: the print answers at once, the job's outcome
    // comes when it runs.
    void realPrinter_data()
    {
        QTest::addColumn<int>("mode");  // FakePrinter::Mode
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("autoPrint");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<int>("atLeastMs");  // the job's failure comes no sooner
        QTest::newRow("200 KB arrives whole") << int(FakePrinter::Mode::Accept) << 200 * 1024 << false << true << 0 << 0;
        QTest::newRow("refused port") << int(FakePrinter::Mode::Refuse) << 64 << false << false << 1 << 0;
        QTest::newRow("refused port, unattended") << int(FakePrinter::Mode::Refuse) << 64 << true << false << 0 << 0;
        QTest::newRow("never answers: the real 5 s") << int(FakePrinter::Mode::Hang) << 64 << false << false << 1 << 5000;
    }
    void realPrinter()
    {
        QFETCH(int, mode);
        QFETCH(int, size);
        QFETCH(bool, autoPrint);
        QFETCH(bool, delivered);
        QFETCH(int, dialogs);
        QFETCH(int, atLeastMs);
        f.reset();
        f = std::make_unique<PrintFixture>(nullptr, true);
        setBool("CASH_DRAWER_VIA_RECEIPT_PRINTER", true);
        FakePrinter printer(static_cast<FakePrinter::Mode>(mode));
        PrinterObject record = f->addPrinter("Grill", "IP", FakePrinter::host());
        record.portNum = QString::number(printer.port());
        QByteArray job(size, '\0');
        for (int i = 0; i < size; ++i) job[i] = char(i * 7 + i / 251);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(runTask(f->print->sentPrintFinal(record, job, PrintFixture::lines(), std::nullopt, false, autoPrint)));
        QVERIFY(clock.elapsed() < 1000);  // queued, not waited for
        QCOMPARE(f->kotPrint(), qint64(0));
        QTRY_VERIFY_WITH_TIMEOUT(!f->print->queue().isRunning(), 20000);
        if (delivered) {
            QVERIFY(printer.waitForClosed(1));
            QCOMPARE(printer.connections().at(0).bytes, job);
        }
        QCOMPARE(f->kotPrint(), qint64(delivered ? 1 : 0));
        QCOMPARE(f->failureDialogs(), dialogs);
        if (dialogs) QVERIFY(clock.elapsed() >= atLeastMs);
    }

    void queueCountFollowsTheQueue()
    {
        QSignalSpy counts(f->print, &PrintController::queueCountChanged);
        const PrinterObject printer = f->addPrinter("Bar", "IP", "10.0.0.7");
        for (int i = 0; i < 3; ++i) runTask(f->print->sentPrintFinal(printer, kSlip, std::nullopt, std::nullopt, std::nullopt));
        f->waitQueueIdle();
        QList<int> seen;
        for (const QList<QVariant> &args : counts) seen << args.at(0).toInt();
        QCOMPARE(seen.first(), 1);
        QCOMPARE(seen.last(), 0);
        QCOMPARE(*std::max_element(seen.begin(), seen.end()), 3);
        QCOMPARE(f->print->queueCount(), 0);
    }

    void openFailureDialogHoldsTheQueueNotOtherKinds()
    {
        f.reset();
        auto *holding = new HoldingDialogs();
        f = std::make_unique<PrintFixture>(holding);
        f->fakes.tcpOutcome = SendResult::failed(SendFailure::ConnectFailed, "refused");
        f->fakes.attachedUsb = {{"Star TSP", std::nullopt, "/dev/usb/lp0"}};
        const PrinterObject ip = f->addPrinter("Bar", "IP", "10.0.0.7");
        const PrinterObject usb = f->addPrinter("Grill", "USB", "null|Star TSP|null|null");
        runTask(f->print->sentPrintFinal(ip, kSlip, std::nullopt, std::nullopt, std::nullopt));
        runTask(f->print->sentPrintFinal(ip, kSlip, std::nullopt, std::nullopt, std::nullopt));
        QTRY_COMPARE(holding->shown, 1);
        QVERIFY(runTask(f->print->sentPrintFinal(usb, kSlip, PrintFixture::lines(), std::nullopt, false)));
        QCOMPARE(f->fakes.usb.size(), 1);
        QTest::qWait(30);
        QCOMPARE(f->fakes.tcp.size(), 1);  // the second job waits behind the dialog
        holding->released = true;
        QTRY_COMPARE(f->fakes.tcp.size(), 2);
        f->waitQueueIdle();
    }

    void beep_data()
    {
        QTest::addColumn<QString>("meta");  // "-": none
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("3") << R"({"beep_count": 3})" << QByteArray("\x1b\x42\x03\x09", 4);
        QTest::newRow("text") << R"({"beep_count": "3"})" << QByteArray();
        QTest::newRow("15 caps at 9, once") << R"({"beep_count": 15})" << QByteArray("\x1b\x42\x09\x09", 4);
        QTest::newRow("0") << R"({"beep_count": 0})" << QByteArray();
        QTest::newRow("not JSON") << "beep" << QByteArray();
        QTest::newRow("none") << "-" << QByteArray();
    }
    void beep()
    {
        QFETCH(QString, meta);
        QFETCH(QByteArray, bytes);
        PrinterObject printer;
        if (meta != "-") printer.meta_data = meta;
        escpos::EscPosBuilder builder;
        QCOMPARE(PrintController::generateBEEP(printer, builder), bytes);
    }

    void drawer_data()
    {
        QTest::addColumn<bool>("viaReceipt");
        QTest::addColumn<QString>("blocker");  // a drawer setting turned on; empty: none
        QTest::addColumn<QString>("receiptCopies");  // "-": no receipt printer
        QTest::addColumn<QString>("port");           // DRAWER_PORT; "-": default
        QTest::addColumn<QStringList>("sent");       // "<host>:<port>:<initialise>" per TCP call
        QTest::addColumn<int>("noPrinterAlerts");
        const QByteArray unused;
        QTest::newRow("receipt printer") << true << "" << "1" << "-" << QStringList{"10.0.0.9:9100:0"} << 0;
        QTest::newRow("receipt printer, 2 copies") << true << "" << "2" << "-" << QStringList{"10.0.0.9:9100:0", "10.0.0.9:9100:0"} << 0;
        QTest::newRow("no receipt printer") << true << "" << "-" << "-" << QStringList{} << 1;
        QTest::newRow("network drawer, defaults") << false << "" << "-" << "-" << QStringList{"192.168.0.30:9100:1"} << 0;
        QTest::newRow("network drawer, port text") << false << "" << "-" << "x" << QStringList{} << 0;
        QTest::newRow("usb drawer") << false << "DRAWER_USB" << "-" << "-" << QStringList{} << 0;
        QTest::newRow("in built drawer") << false << "DRAWER_TYPE" << "-" << "-" << QStringList{} << 0;
        QTest::newRow("imin drawer v2") << false << "IMIN_CASH_V2" << "-" << "-" << QStringList{} << 0;
    }
    void drawer()
    {
        QFETCH(bool, viaReceipt);
        QFETCH(QString, blocker);
        QFETCH(QString, receiptCopies);
        QFETCH(QString, port);
        QFETCH(QStringList, sent);
        QFETCH(int, noPrinterAlerts);
        setBool("CASH_DRAWER_VIA_RECEIPT_PRINTER", viaReceipt);
        if (!blocker.isEmpty()) setBool(blocker, true);
        if (port != "-") setText("DRAWER_PORT", port);
        if (receiptCopies != "-") f->addPrinter("Front", "IP", "10.0.0.9", "PRINTER_RECEIPT", receiptCopies);
        if (port == "x") QTest::ignoreMessage(QtWarningMsg, QRegularExpression("DRAWER_PORT"));
        runTask(f->print->openDrawer(true));
        QTRY_COMPARE(int(testBoxes(f->db).drawer->count()), 1);  // stored whatever is reached
        f->waitQueueIdle();
        QStringList calls;
        for (const FakeCall &c : f->fakes.tcp) {
            calls << QString("%1:%2:%3").arg(c.target).arg(c.port).arg(int(c.options.initialise));
            // The receipt printer gets the slip set-up; the network drawer's connection resets itself.
            QCOMPARE(c.bytes, c.options.initialise ? kPulse : QByteArray("\x1b@\x1bM\x00", 5) + kPulse);
            QCOMPARE(c.options.connectTimeout, std::chrono::milliseconds(5000));
        }
        QCOMPARE(calls, sent);
        int alerts = 0;
        for (const DialogAsking &a : f->dialogs->asked) alerts += a.message == "No printer available.";
        QCOMPARE(alerts, noPrinterAlerts);
    }

    void networkDrawerWaitsHalfASecondThenTheQueuePause()
    {
        Timing::setScale(0);
        runTask(f->print->openDrawer(false));
        const PrinterObject printer = f->addPrinter("Bar", "IP", "10.0.0.7");
        runTask(f->print->sentPrintFinal(printer, kSlip, std::nullopt, std::nullopt, std::nullopt));
        QTRY_COMPARE_WITH_TIMEOUT(f->fakes.tcp.size(), 2, 6000);
        QCOMPARE(f->fakes.tcp.at(0).target, QString("192.168.0.30"));
        QVERIFY(f->fakes.tcp.at(1).atMs - f->fakes.tcp.at(0).atMs >= 2500);
        QCOMPARE(testBoxes(f->db).drawer->count(), 0);  // not logged
    }

    void paymentDrawerHelpers_data()
    {
        QTest::addColumn<bool>("onlyWhenPaid");
        QTest::addColumn<int>("partial");
        QTest::addColumn<int>("completed");
        QTest::newRow("each cash tender") << false << 1 << 0;
        QTest::newRow("only when fully paid") << true << 0 << 1;
    }
    void paymentDrawerHelpers()
    {
        QFETCH(bool, onlyWhenPaid);
        QFETCH(int, partial);
        QFETCH(int, completed);
        setBool("OpenDrawerOnlyOnFullyPaid", onlyWhenPaid);
        utils::openDrawerPartialTransaction();
        f->waitQueueIdle();
        QCOMPARE(f->fakes.tcp.size(), partial);
        utils::openDrawerCompletedPayment();
        f->waitQueueIdle();
        QCOMPARE(f->fakes.tcp.size(), partial + completed);
        QCOMPARE(testBoxes(f->db).drawer->count(), 0);
    }
};

QTEST_MAIN(TestPrintDelivery)
#include "tst_print_delivery.moc"
