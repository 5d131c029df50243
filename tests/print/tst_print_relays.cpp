// The relay frames between terminals against the real socket.io peer: a slave
// relays every copy (frame 2), a ticket for the main terminal goes as frame 3,
// a master prints a said frame 2 through its queue, and frame 1 leaves 4 s
// after it was asked for.
#include "PrintFixture.h"
#include "support/TestBoxes.h"
#include "data/DataSeams.h"
#include "events/EventController.h"
#include "print/RelayFrame.h"
#include "shell/Pref.h"
#include "support/SocketIoPeer.h"

#include <QElapsedTimer>

using json = nlohmann::ordered_json;
using namespace print;

namespace {
void setText(const QString &key, const QString &value) { QCoro::waitFor(Pref::setPref(key, value)); }
void setBool(const QString &key, bool value) { QCoro::waitFor(Pref::setPrefBool(key, value)); }

struct RecordingRelay : SlaveRelay {
    QList<QPair<QString, json>> frames;
    QElapsedTimer since;
    qint64 atMs = -1;
    void emitSocketDataForSlaves(const QString &event, const json &data) override
    {
        atMs = since.elapsed();
        frames.append({event, data});
    }
};

json frame(const std::string &host, const json &port, const json &bytes)
{
    return json{{"PRINTER_ID", host}, {"PRINTER_PORT", port}, {"BYTES", bytes}};
}
}  // namespace

class TestPrintRelays : public QObject {
    Q_OBJECT
    SocketIoPeer m_peer;
    std::unique_ptr<PrintFixture> f;
    std::unique_ptr<SocketIoControl> m_control;

    EventController *listening()
    {
        setText("USER_ID", "12");
        setText("TERMINAL_ID", "3");
        auto *controller = EventController::registerInLocator();
        controller->startListing();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(controller->socket().isConnected(), 10000); }();
        return controller;
    }
    json sentOn(const QString &name)
    {
        for (const json &e : m_control->events())
            if (e.at(0).get<std::string>() == name.toStdString()) return e.at(1);
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_peer.start(error), qPrintable(error));
    }
    void cleanupTestCase() { m_peer.stop(); }
    void init()
    {
        // A failed init skips cleanup: the last fixture goes before the next
        // one registers, or its teardown would take the new one's services.
        m_control.reset();
        f.reset();
        f = std::make_unique<PrintFixture>();  // real timings: the socket.io client keeps its own
        setText("HOST_EVENT_SERVER", m_peer.url().toString());
        m_control = std::make_unique<SocketIoControl>(m_peer.url());
        QVERIFY(m_control->waitConnected());
        QVERIFY(m_control->clearEvents());
    }
    void cleanup()
    {
        m_control.reset();
        f.reset();
    }

    void slaveRelaysEveryCopyAndPrintsNothing()
    {
        listening();
        setText("PRINTER_RELAY", "SLAVE");
        setText("PRINTER_RELAY_IP", "print_terminal_9");
        setBool("CASH_DRAWER_VIA_RECEIPT_PRINTER", false);
        PrinterObject usb = f->addPrinter("Grill", "USB", " null|Star|null|null ", "PRINTER_KITCHEN", "2");
        usb.openDrawer = true;
        QVERIFY(runTask(f->print->sentPrintFinal(usb, QByteArray("\x1b@\xff", 3), PrintFixture::lines(), std::nullopt, false)));
        QCOMPARE(f->fakes.calls(), 0);
        QCOMPARE(f->kotPrint(), 1);
        QCOMPARE(testBoxes(f->db).drawer->count(), 0);
        QTRY_COMPARE(int(m_control->events().size()), 2);
        const json expected = frame("null|Star|null|null", nullptr, json::array({27, 64, 255}));
        for (const json &e : m_control->events()) {
            QCOMPARE(QString::fromStdString(e.at(0).get<std::string>()), QString("print_terminal_9"));
            QCOMPARE(e.at(1), expected);
        }
    }

    // A slave with no one to relay to has printed nothing: its lines stay
    // unmarked for a retry and it says "Print Failed" (not on an unattended retry).
    void slaveWithoutATargetFails_data()
    {
        QTest::addColumn<QString>("target");  // "-": never stored
        QTest::addColumn<bool>("events");     // an event server on this terminal
        QTest::addColumn<bool>("autoPrint");
        QTest::addColumn<bool>("relayed");
        QTest::newRow("empty address") << "" << true << false << false;
        QTest::newRow("never stored: NONE") << "-" << true << false << false;
        QTest::newRow("stored NONE, unattended") << "NONE" << true << true << false;
        QTest::newRow("no event server") << "print_terminal_9" << false << false << false;
        QTest::newRow("a master's name") << "print_terminal_9" << true << false << true;
    }
    void slaveWithoutATargetFails()
    {
        QFETCH(QString, target);
        QFETCH(bool, events);
        QFETCH(bool, autoPrint);
        QFETCH(bool, relayed);
        if (events) listening();
        setText("PRINTER_RELAY", "SLAVE");
        if (target != "-") setText("PRINTER_RELAY_IP", target);
        const PrinterObject kitchen = f->addPrinter("Grill", "IP", "10.0.0.9", "PRINTER_KITCHEN", "2");
        if (!relayed) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not relayed"));
        const bool outcome = runTask(f->print->sentPrintFinal(kitchen, QByteArray("x"), PrintFixture::lines(), std::nullopt, false, autoPrint));
        QCOMPARE(outcome, relayed);
        QCOMPARE(f->kotPrint(), relayed ? 1 : 0);
        QCOMPARE(f->failureDialogs(), relayed || autoPrint ? 0 : 1);
        QCOMPARE(f->fakes.calls(), 0);
        if (relayed) QTRY_COMPARE(int(m_control->events().size()), 2);
        QTest::qWait(100);
        if (!relayed) QCOMPARE(int(m_control->events().size()), 0);
    }

    void ticketForTheMainTerminalGoesAsFrameThree()
    {
        listening();
        const PrinterObject main = f->addPrinter("Main", "PRINT_VIA_MAIN_POS", "12RO3", "PRINTER_KITCHEN");
        TicketsObject ticket;
        ticket.ticketId = "T1";
        runTask(f->print->sentPrint(main, QByteArray("x"), false, ticket, PrintFixture::lines()));
        QTRY_VERIFY(!sentOn("12RO3").is_null());
        const json sent = sentOn("12RO3");
        QCOMPARE(sent.at("data"), ticket.toJson());
        QCOMPARE(QString::fromStdString(sent.at("type").get<std::string>()), QString("PRINTER_KITCHEN"));
        QCOMPARE(f->fakes.calls(), 0);
        QCOMPARE(f->kotPrint(), 0);  // the main terminal marks them
    }

    void masterPrintsASaidFrame_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");  // "-": null
        QTest::addColumn<int>("lastByte");
        QTest::addColumn<int>("printedOn");  // 0: refused
        QTest::newRow("own printer record, empty port") << "127.0.0.1" << "" << 7 << 9100;
        QTest::newRow("private address") << "192.168.1.40" << "9101" << 7 << 9101;
        QTest::newRow("null port") << "10.1.2.3" << "-" << 7 << 9100;
        QTest::newRow("public address") << "8.8.8.8" << "9100" << 7 << 0;
        QTest::newRow("a name") << "printer.example" << "9100" << 7 << 0;
        QTest::newRow("a byte of 256") << "127.0.0.1" << "9100" << 256 << 0;
        QTest::newRow("port not a number") << "127.0.0.1" << "x" << 7 << 0;
    }
    void masterPrintsASaidFrame()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(int, lastByte);
        QFETCH(int, printedOn);
        f->addPrinter("Bar", "IP", "127.0.0.1");
        setText("PRINTER_RELAY", "MASTER");
        listening();
        if (!printedOn) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("relayed print refused"));
        const json bytes = json::array({65, 66, lastByte});
        QVERIFY(m_control->say("print_terminal_3", frame(host.toStdString(), port == "-" ? json(nullptr) : json(port.toStdString()), bytes)));
        if (!printedOn) {
            QTest::qWait(300);
            f->waitQueueIdle();
            QCOMPARE(f->fakes.tcp.size(), 0);
            return;
        }
        QTRY_COMPARE(f->fakes.tcp.size(), 1);
        const FakeCall &call = f->fakes.tcp.first();
        QCOMPARE(call.target, host);
        QCOMPARE(call.port, quint16(printedOn));
        QVERIFY(call.options.initialise);  // ESC @ first
        QCOMPARE(call.bytes, QByteArray("AB\x07"));
        QCOMPARE(f->failureDialogs(), 0);
    }

    void relayFrameLimits()
    {
        QString why;
        json big = json::array();
        for (int i = 0; i <= 1024 * 1024; ++i) big.push_back(0);
        QVERIFY(!readRelayFrame(frame("10.0.0.1", "", big), {}, PrintController::kMaxRelayBytes, &why));
        QVERIFY(!why.contains("0, 0"));
        big.erase(big.begin());
        QVERIFY(readRelayFrame(frame("10.0.0.1", "", big), {}, PrintController::kMaxRelayBytes, &why));
        QVERIFY(!readRelayFrame(frame("10.0.0.1", "65536", json::array()), {}, 10, &why));
        QVERIFY(!readRelayFrame(frame("172.32.0.1", "", json::array()), {}, 10, &why));
        QVERIFY(readRelayFrame(frame("172.31.0.1", "", json::array()), {}, 10, &why));
        QVERIFY(readRelayFrame(frame("169.254.3.4", "", json::array()), {}, 10, &why));
        QVERIFY(!readRelayFrame(frame("10.0.0.1", "", json::array({1.5})), {}, 10, &why));
        QVERIFY(!readRelayFrame(frame("010.0.0.1.2", "", json::array()), {}, 10, &why));
    }

    void frameOneLeavesFourSecondsLater()
    {
        auto *relay = new RecordingRelay();
        Get::put<SlaveRelay>(relay);
        setBool("RELAY_PRINT_TO_SUB_POS", true);
        const json payload{{"TYPE", "KITCHEN"}, {"TICKET_ID", "T1"}, {"reprintKot", true}, {"fromOnlineOrder", false}, {"PRINTED_FROM", "Bar"}};
        relay->since.start();
        f->print->printToSlave(true, payload);
        f->print->printToSlave(false, payload);
        QTRY_COMPARE_WITH_TIMEOUT(relay->frames.size(), 1, 6000);
        QVERIFY(relay->atMs >= 4000);
        QCOMPARE(relay->frames.first().first, QString("PRINT_DATA"));
        QCOMPARE(relay->frames.first().second, payload);
        QTest::qWait(100);
        QCOMPARE(relay->frames.size(), 1);  // none for the relayed one
    }

    void frameOneOnlyWhenRelayingIsOn()
    {
        auto *relay = new RecordingRelay();
        Get::put<SlaveRelay>(relay);
        Timing::setScale(1e-6);
        f->print->printToSlave(false, json::object());
        QTest::qWait(50);
        QVERIFY(relay->frames.isEmpty());
    }
};

QTEST_MAIN(TestPrintRelays)
#include "tst_print_relays.moc"
