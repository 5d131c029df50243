// The weight dialog reading the real serial driver on a pseudo-terminal that
// plays the scale (support/PtyScale.h): what it shows and what "OK" hands the
// till, for a weight and for a reading that failed.
#include "cart/CartPrompts.h"
#include "events/EventController.h"
#include "platform/Get.h"
#include "settings/DigitalScale.h"
#include "shell/Pref.h"
#include "support/PtyScale.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QLabel>
#include <QTest>

namespace {
constexpr int kBoundMs = 10000;
}  // namespace

class TestScaleWeightDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> ui;

    QString shown(const QString &part) { return ui->find<QLabel>("dlg.weight." + part)->text(); }

private Q_SLOTS:
    void initTestCase() { requirePtyShim(); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        EventController::registerInLocator();
        Get::putReplaceable<SerialScale>(new DigitalScale());
        ui = std::make_unique<DialogWindow>();
        runTask(Pref::setPrefBool("SerialPortAvailable", true));
        runTask(Pref::setPrefBool(DigitalScale::casScale, true));
        runTask(Pref::setPref("Scale_model", "other"));
        runTask(Pref::setPref("Scale_rate", "9600"));
        runTask(Pref::setPref("Scale_timeout", "600000"));
    }
    void cleanup()
    {
        ui.reset();
        env.reset();
    }

    void okHandsTheTillTheReading_data()
    {
        QTest::addColumn<bool>("opens");  // the scale's port
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<double>("answer");
        QTest::newRow("1250 g at 12.00") << true << false << "1.250" << "$15.000" << 1.25;
        QTest::newRow("no scale on the port") << false << false << "-0.100" << "$-1.200" << WeightAsk::noWeight;
        QTest::newRow("no scale on the port, dark") << false << true << "-0.100" << "$-1.200" << WeightAsk::noWeight;
    }
    void okHandsTheTillTheReading()
    {
        QFETCH(bool, opens);
        QFETCH(bool, dark);
        QFETCH(QString, weight);
        QFETCH(QString, amount);
        QFETCH(double, answer);
        PtyScale pty;
        QVERIFY(!pty.port.isEmpty());
        runTask(Pref::setPref("Scale_port", opens ? pty.port : QStringLiteral("/dev/kovra-no-such-scale")));
        ui->setDark(dark);
        auto out = startPending(CartPrompts::askWeight(12.0));
        QTRY_VERIFY(ui->find<QWidget>("dlg.weight"));
        if (opens) {
            QCOMPARE(pty.take(3, kBoundMs), QByteArray("\x05\x0A\x0D", 3));
            pty.send("001250\r");
        }
        QTRY_COMPARE_WITH_TIMEOUT(shown("value"), weight, kBoundMs);
        QCOMPARE(shown("price"), amount);
        ui->shoot(QStringLiteral("weight-serial-%1-%2").arg(opens ? "reading" : "failed", dark ? "dark" : "light"));
        QVERIFY(ui->tap("dlg.weight.ok"));
        QTRY_VERIFY(out->done);
        QVERIFY(out->value);
        QCOMPARE(*out->value, answer);
    }
};

QTEST_MAIN(TestScaleWeightDialog)
#include "tst_scale_weight_dialog.moc"
