// The serial scale driver on a pseudo-terminal: the test holds the master and
// plays the scale. CTest preloads tests/support/pty_serial_shim.c so that
// libserialport takes the pty as a serial port.
#include "platform/Spawn.h"
#include "settings/DigitalScale.h"
#include "shell/Pref.h"
#include "support/LogCapture.h"
#include "support/PtyScale.h"
#include "support/TestEnv.h"

#include <QTest>
#include <dlfcn.h>

namespace {
// Generous: every wait ends on its event long before.
constexpr int kBoundMs = 10000;
// A time-out no reading that completes by itself comes near.
constexpr qint64 kNeverMs = 600000;

// The control flags the driver last asked of a port (the shim keeps them: a pty keeps 8 data bits).
unsigned long askedControlFlags()
{
    using Getter = unsigned long (*)();
    static const auto getter = reinterpret_cast<Getter>(dlsym(RTLD_DEFAULT, "pty_shim_last_cflag"));
    return getter ? getter() : 0;
}

struct ScaleReading {
    bool done = false;
    double weight = 0.0;
};

QCoro::Task<void> readInto(DigitalScale *scale, SerialScale::Settings settings, std::shared_ptr<ScaleReading> into)
{
    into->weight = co_await scale->getWeight(std::move(settings));
    into->done = true;
}

QByteArray a1Frame(quint8 low, quint8 mid, quint8 high, char marker = 0x5A)
{
    QByteArray frame(19, '\x20');
    frame[1] = marker;
    frame[12] = char(low);
    frame[13] = char(mid);
    frame[14] = char(high);
    return frame;
}
}  // namespace

class TestScaleDriver : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DigitalScale> scale;

    std::shared_ptr<ScaleReading> start(SerialScale::Settings settings)
    {
        auto into = std::make_shared<ScaleReading>();
        spawn(readInto(scale.get(), std::move(settings), into), QStringLiteral("test"));
        return into;
    }
    SerialScale::Settings on(const PtyScale &pty, const QString &model, qint64 rate, qint64 timeoutMs) const
    {
        SerialScale::Settings settings;
        settings.port = pty.port;
        settings.model = model;
        settings.rate = rate;
        settings.timeoutMs = timeoutMs;
        return settings;
    }
    void replyAs(bool cas, bool a1)
    {
        runTask(Pref::setPrefBool(DigitalScale::casScale, cas));
        runTask(Pref::setPrefBool(DigitalScale::a1SerialScale, a1));
    }

private Q_SLOTS:
    void initTestCase() { requirePtyShim(); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        scale = std::make_unique<DigitalScale>();
    }
    void cleanup()
    {
        scale.reset();
        env.reset();
    }

    void sendsTheModelsRequestOnItsLine_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("dataBits");
        QTest::addColumn<int>("stopBits");
        QTest::newRow("cas in capitals") << "CAS" << 9600LL << QByteArray("W") << 7 << 1;
        QTest::newRow("toledo in mixed case") << "Toledo PRIX 3" << 4800LL << QByteArray("\x05\x0D", 2) << 8 << 1;
        QTest::newRow("urano pop light") << "urano pop light" << 19200LL << QByteArray("\x05\x0A\x0D", 3) << 8 << 2;
        QTest::newRow("any other model") << "com1" << 9600LL << QByteArray("\x05\x0A\x0D", 3) << 8 << 1;
    }
    void sendsTheModelsRequestOnItsLine()
    {
        QFETCH(QString, model);
        QFETCH(qint64, rate);
        QFETCH(QByteArray, request);
        QFETCH(int, dataBits);
        QFETCH(int, stopBits);
        PtyScale pty;
        QVERIFY(!pty.port.isEmpty());
        replyAs(true, false);
        auto reading = start(on(pty, model, rate, kNeverMs));
        QCOMPARE(pty.take(int(request.size())), request);
        QCOMPARE(pty.rest(), QByteArray());
        const termios line = pty.line();
        const speed_t speed = rate == 4800 ? B4800 : rate == 19200 ? B19200 : B9600;
        QCOMPARE(cfgetispeed(&line), speed);
        QCOMPARE(cfgetospeed(&line), speed);
        QCOMPARE(bool(line.c_cflag & CSTOPB), stopBits == 2);
        QCOMPARE(bool(line.c_cflag & PARENB), false);
        QCOMPARE(bool(line.c_iflag & IXON), false);
        QCOMPARE(askedControlFlags() & CSIZE, dataBits == 7 ? tcflag_t(CS7) : tcflag_t(CS8));
        pty.send("001234\r");
        QTRY_VERIFY_WITH_TIMEOUT(reading->done, kBoundMs);
        QCOMPARE(reading->weight, 1234.0);
    }

    void readsTheReply_data()
    {
        QTest::addColumn<bool>("cas");
        QTest::addColumn<bool>("a1");
        QTest::addColumn<QList<QByteArray>>("chunks");  // each sent once the one before reached the reading
        QTest::addColumn<bool>("completes");             // before the time-out
        QTest::addColumn<double>("weight");
        QTest::newRow("cas weight") << true << false << QList<QByteArray>{"01.234\r"} << true << 1234.0;
        QTest::newRow("cas in two chunks of 7") << true << false << QList<QByteArray>{"001", "250\r"} << true << 1250.0;
        QTest::newRow("cas unstable") << true << false << QList<QByteArray>{"  ?.?? "} << true << 0.0;
        QTest::newRow("cas below zero") << true << false << QList<QByteArray>{"-01.234"} << true << 0.0;
        QTest::newRow("cas no digits") << true << false << QList<QByteArray>{"  .   \r"} << true << 0.0;
        QTest::newRow("cas 4 + 4 bytes") << true << false << QList<QByteArray>{"0012", "34\r\n"} << false << 0.0;
        QTest::newRow("a1 frame") << false << true << QList<QByteArray>{a1Frame(0xE8, 0x03, 0x00)} << true << 1000.0;
        QTest::newRow("a1 frame in two chunks")
            << false << true << QList<QByteArray>{a1Frame(0xE8, 0x03, 0x00).left(9), a1Frame(0xE8, 0x03, 0x00).mid(9)} << true << 1000.0;
        QTest::newRow("a1 frame after noise") << false << true << QList<QByteArray>{"\x01\x02\x03", a1Frame(0x40, 0xE2, 0x01)} << true
                                              << 123456.0;
        QTest::newRow("a1 weight of XON and XOFF bytes") << false << true << QList<QByteArray>{a1Frame(0x11, 0x13, 0x00)} << true << 4881.0;
        QTest::newRow("a1 frame without its mark") << false << true << QList<QByteArray>{a1Frame(0xE8, 0x03, 0x00, 0x5B)} << false << 0.0;
        QTest::newRow("both off") << false << false << QList<QByteArray>{"001234\r", a1Frame(0xE8, 0x03, 0x00)} << false << 0.0;
    }
    void readsTheReply()
    {
        QFETCH(bool, cas);
        QFETCH(bool, a1);
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(bool, completes);
        QFETCH(double, weight);
        PtyScale pty;
        replyAs(cas, a1);
        LogCapture log;
        // A reading that must end by itself never meets its time-out; the others end at a short one.
        auto reading = start(on(pty, QStringLiteral("other"), 9600, completes ? kNeverMs : 300));
        QCOMPARE(pty.take(3), QByteArray("\x05\x0A\x0D", 3));
        for (int i = 0; i < chunks.size(); ++i) {
            pty.send(chunks[i]);
            if (i + 1 < chunks.size()) QTRY_COMPARE_WITH_TIMEOUT(log.count("took"), qsizetype(i + 1), kBoundMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(reading->done, kBoundMs);
        QCOMPARE(reading->weight, weight);
    }

    void aPortThatCannotOpenFails_data()
    {
        QTest::addColumn<QString>("port");
        QTest::newRow("no such device") << "/dev/kovra-no-such-scale";
        QTest::newRow("a Windows name") << "com1";
        QTest::newRow("not a serial port") << "/dev/null";
    }
    void aPortThatCannotOpenFails()
    {
        QFETCH(QString, port);
        SerialScale::Settings settings;
        settings.port = port;
        settings.model = QStringLiteral("cas");
        settings.rate = 9600;
        settings.timeoutMs = kNeverMs;
        auto reading = start(settings);
        QTRY_VERIFY_WITH_TIMEOUT(reading->done, kBoundMs);
        QCOMPARE(reading->weight, SerialScale::failedReading);
    }

    // Asked together, the second reading waits: its request goes out only
    // once the first has its weight and its port is closed. (An 8-bit model:
    // a pty takes a 7-bit line only once.)
    void readingsTakeTurns()
    {
        PtyScale pty;
        replyAs(true, false);
        const QByteArray request("\x05\x0D", 2);
        auto first = start(on(pty, QStringLiteral("toledo prix 3"), 9600, kNeverMs));
        auto second = start(on(pty, QStringLiteral("toledo prix 3"), 9600, kNeverMs));
        QCOMPARE(pty.take(2), request);
        QCOMPARE(pty.rest(), QByteArray());
        pty.send("000100\r");
        QTRY_VERIFY_WITH_TIMEOUT(first->done, kBoundMs);
        QCOMPARE(first->weight, 100.0);
        QCOMPARE(pty.take(2), request);
        QVERIFY(!second->done);
        pty.send("000200\r");
        QTRY_VERIFY_WITH_TIMEOUT(second->done, kBoundMs);
        QCOMPARE(second->weight, 200.0);
    }

    void aTimeOutOfZeroEndsAtOnce()
    {
        PtyScale pty;
        replyAs(true, true);
        auto reading = start(on(pty, QStringLiteral("cas"), 0, 0));
        QTRY_VERIFY_WITH_TIMEOUT(reading->done, kBoundMs);
        QCOMPARE(reading->weight, 0.0);
    }
};

QTEST_GUILESS_MAIN(TestScaleDriver)
#include "tst_scale_driver.moc"
