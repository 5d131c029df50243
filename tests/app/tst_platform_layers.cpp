#include "platform/Get.h"
#include "print/transports/BridgeConnectors.h"
#include "support/RecordingPlatform.h"
#include "support/TestEnv.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {
// Counts the log lines that match, while it lives.
class LogCount {
public:
    explicit LogCount(QString pattern) : m_pattern(std::move(pattern))
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCount::handle);
    }
    ~LogCount()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    int count = 0;

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (s_current && QRegularExpression(s_current->m_pattern).match(message).hasMatch()) ++s_current->count;
    }
    static inline LogCount *s_current = nullptr;
    QString m_pattern;
    QtMessageHandler m_previous = nullptr;
};
}  // namespace

class TestPlatformLayers : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void aScalePrinterPrintsThroughTheScaleBridge_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the bridge takes it") << true;
        QTest::newRow("the bridge refuses") << false;
    }
    void aScalePrinterPrintsThroughTheScaleBridge()
    {
        QFETCH(bool, accepted);
        auto *scale = new RecordingScaleBridge();
        Get::put<ScaleBridge>(scale);
        if (!accepted) {
            scale->reply = {false, {}, QStringLiteral("port closed")};
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"PRINT\" on the scale channel failed: port closed"));
        }
        const QByteArray ticket("\x1b@Table 4\n\x1dV\x00", 13);
        const print::SendResult result = runTask(print::PrinterTransports::system().scale->print(ticket));
        QCOMPARE(scale->calls.size(), 1);
        QCOMPARE(scale->calls.first().first, QString("PRINT"));
        QCOMPARE(scale->calls.first().second.toByteArray(), ticket);
        QCOMPARE(result.ok(), accepted);
        if (!accepted) {
            QCOMPARE(result.failure, print::SendFailure::Unavailable);
            QCOMPARE(result.detail, QString("channel error: port closed"));
        }
    }

    void withoutAScaleChannelEveryCallFailsAndOneIsLogged()
    {
        NoScaleChannel channel;
        LogCount said("no scale channel");
        for (const QString &method : {ScaleBridge::resetScale, ScaleBridge::startA0Scale, ScaleBridge::print}) {
            const ScaleBridge::Reply reply = runTask(channel.invoke(method));
            QVERIFY(!reply.ok);
            QVERIFY(!reply.error.isEmpty());
        }
        QCOMPARE(said.count, 1);
    }

    void theRegisteredLayerTakesThisMachinesPlace()
    {
        QVERIFY(dynamic_cast<NoScaleChannel *>(&ScaleBridge::current()));
        QVERIFY(dynamic_cast<NoKioskLock *>(&KioskLock::current()));
        QVERIFY(dynamic_cast<DesktopWakeLock *>(&ScreenWakeLock::current()));
        QVERIFY(dynamic_cast<PlainWindowEffects *>(&WindowEffects::current()));
        auto *kiosk = new RecordingKioskLock();
        auto *wake = new RecordingWakeLock();
        auto *effects = new RecordingWindowEffects();
        Get::put<KioskLock>(kiosk);
        Get::put<ScreenWakeLock>(wake);
        Get::put<WindowEffects>(effects);
        KioskLock::current().setLocked(true);
        ScreenWakeLock::current().keepAwake();
        runTask(WindowEffects::current().initialise());
        QCOMPARE(kiosk->states, QList<bool>{true});
        QCOMPARE(wake->asked, 1);
        QCOMPARE(effects->initialised, 1);
    }

    void aWakeLockWithoutABusDoesNothing()
    {
        LogCount said("No session bus");
        DesktopWakeLock lock(QStringLiteral("unix:path=/nonexistent/kovra-bus"));
        lock.keepAwake();
        lock.keepAwake();
        QVERIFY(!lock.isHeld());
        QCOMPARE(said.count, 1);
    }

    void aWakeLockOnADesktopWithoutTheInhibitGoesOn()
    {
        // A bus of our own with no screensaver on it: the request is refused.
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        if (daemon.isEmpty()) QSKIP("no dbus-daemon on this machine");
        QProcess bus;
        bus.start(daemon, {"--session", "--nofork", "--print-address"});
        QVERIFY(bus.waitForStarted());
        QVERIFY(bus.waitForReadyRead(10000));
        const QString address = QString::fromUtf8(bus.readLine()).trimmed();
        QVERIFY(address.startsWith("unix:"));
        {
            LogCount said("offers no screensaver inhibit");
            DesktopWakeLock lock(address);
            lock.keepAwake();
            QTRY_COMPARE_WITH_TIMEOUT(said.count, 1, 10000);
            QVERIFY(!lock.isHeld());
        }
        bus.terminate();
        QVERIFY(bus.waitForFinished(5000));
    }
};

QTEST_MAIN(TestPlatformLayers)
#include "tst_platform_layers.moc"
