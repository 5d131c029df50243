// The weight dialog on the real window, as the cart asks for it: the weight
// the till keeps and its price, the serial reading with the dialog's own
// defaults, "Recheck", "Tare" and "OK".
#include "cart/CartPrompts.h"
#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/ui/TouchButton.h"
#include "settings/SerialScale.h"
#include "shell/Pref.h"
#include "support/RecordingPlatform.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QAbstractButton>
#include <QCoro/QCoroTimer>
#include <QLabel>
#include <QTest>

namespace {
// Stands in for the serial scale driver: answers a set number, after an optional pause.
class FakeSerialScale : public SerialScale {
public:
    double reading = 0.0;
    int pauseMs = 0;
    QList<Settings> asked;
    QCoro::Task<double> getWeight(Settings settings) override
    {
        asked << settings;
        if (pauseMs) co_await QCoro::sleepFor(std::chrono::milliseconds(pauseMs));
        co_return reading;
    }
};

struct Outcome {
    bool done = false;
    std::optional<double> weight;
};

QCoro::Task<void> askInto(double price, std::shared_ptr<Outcome> out)
{
    out->weight = co_await CartPrompts::askWeight(price);
    out->done = true;
}
}  // namespace

class TestWeightDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> ui;
    EventController *events = nullptr;
    FakeSerialScale *scale = nullptr;

    template <class T = QWidget>
    T *find(const QString &name) { return ui->find<T>(name); }
    QString shown(const QString &part) { return find<QLabel>("dlg.weight." + part)->text(); }
    void tap(const QString &name) { QVERIFY(ui->tap(name)); }
    std::shared_ptr<Outcome> open(double price)
    {
        auto out = std::make_shared<Outcome>();
        spawn(askInto(price, out), QStringLiteral("test"));
        [&] { QTRY_VERIFY(find("dlg.weight")); }();
        return out;
    }
    void setSerial(bool on) { runTask(Pref::setPrefBool("SerialPortAvailable", on)); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        events = EventController::registerInLocator();
        scale = static_cast<FakeSerialScale *>(Get::putReplaceable<SerialScale>(new FakeSerialScale()));
        ui = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        ui.reset();
        env.reset();
    }

    void showsTheWeightAndItsPriceAndOkReturnsIt_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<double>("reading");  // what the scale sends
        QTest::addColumn<double>("kept");     // the weight the till held before
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<double>("answer");
        QTest::newRow("1250 at 12.00") << true << 1250.0 << 0.0 << 12.0 << "1.250" << "$15.000" << 1.25;
        QTest::newRow("no weight") << true << 0.0 << 0.3 << 4.0 << "0.000" << "$0.000" << 0.0;
        QTest::newRow("a failed reading") << true << SerialScale::failedReading << 0.0 << 10.0 << "-0.100" << "$-1.000" << WeightAsk::noWeight;
        QTest::newRow("serial scale off: the kept weight") << false << 1250.0 << 0.5 << 12.0 << "0.500" << "$6.000" << 0.5;
    }
    void showsTheWeightAndItsPriceAndOkReturnsIt()
    {
        QFETCH(bool, serial);
        QFETCH(double, reading);
        QFETCH(double, kept);
        QFETCH(double, price);
        QFETCH(QString, weight);
        QFETCH(QString, amount);
        QFETCH(double, answer);
        setSerial(serial);
        scale->reading = reading;
        events->setWeight(kept);
        auto out = open(price);
        QTRY_COMPARE(shown("value"), weight);
        QCOMPARE(shown("price"), amount);
        QCOMPARE(scale->asked.size(), serial ? 1 : 0);
        if (QTest::currentDataTag() == QLatin1String("1250 at 12.00")) ui->shoot("weight-reading");
        tap("dlg.weight.ok");
        QTRY_VERIFY(out->done);
        QVERIFY(out->weight);
        QCOMPARE(*out->weight, answer);
        QCOMPARE(events->weight(), 0.0);
        // Reopened without a serial scale it starts from 0.
        setSerial(false);
        auto again = open(price);
        QCOMPARE(shown("value"), QString("0.000"));
        tap("dlg.weight.ok");
        QTRY_VERIFY(again->done);
    }

    void readsTheScaleWithTheDialogsDefaults_data()
    {
        QTest::addColumn<QStringList>("stored");  // port, model, rate, time-out; empty: none stored
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("model");
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<qint64>("timeout");
        QTest::newRow("nothing stored") << QStringList{} << "com1" << "com1" << 0LL << 0LL;
        QTest::newRow("stored") << QStringList{"com3", "cas", "9600", "3000"} << "com3" << "cas" << 9600LL << 3000LL;
        QTest::newRow("not whole numbers") << QStringList{"com2", "toledo prix 3", "96.5", "abc"} << "com2" << "toledo prix 3" << 0LL << 0LL;
    }
    void readsTheScaleWithTheDialogsDefaults()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, port);
        QFETCH(QString, model);
        QFETCH(qint64, rate);
        QFETCH(qint64, timeout);
        const QStringList keys{"Scale_port", "Scale_model", "Scale_rate", "Scale_timeout"};
        for (int i = 0; i < stored.size(); ++i) runTask(Pref::setPref(keys[i], stored[i]));
        setSerial(true);
        auto out = open(1.0);
        QTRY_COMPARE(scale->asked.size(), 1);
        const SerialScale::Settings asked = scale->asked.first();
        QCOMPARE(asked.port, port);
        QCOMPARE(asked.model, model);
        QCOMPARE(asked.rate, rate);
        QCOMPARE(asked.timeoutMs, timeout);
        // "Recheck" reads again.
        scale->reading = 500;
        tap("dlg.weight.recheck");
        QTRY_COMPARE(scale->asked.size(), 2);
        QTRY_COMPARE(shown("value"), QString("0.500"));
        ui->tapOutside();
        QTRY_VERIFY(out->done);
        QVERIFY(!out->weight);                // closed without "OK": no result
        QCOMPARE(events->weight(), 0.5);      // and the weight stays for the next dialog
    }

    void recheckWithoutTheSerialScaleDoesNothing()
    {
        setSerial(false);
        auto out = open(2.0);
        tap("dlg.weight.recheck");
        QTest::qWait(30);
        QVERIFY(scale->asked.isEmpty());
        tap("dlg.weight.ok");
        QTRY_VERIFY(out->done);
    }

    void aReadingThatEndsAfterTheDialogClosedStillSetsTheWeight()
    {
        setSerial(true);
        scale->reading = 2000;
        scale->pauseMs = 80;
        auto out = open(1.0);
        QCOMPARE(shown("value"), QString("0.000"));
        tap("dlg.weight.ok");
        QTRY_VERIFY(out->done);
        QCOMPARE(*out->weight, 0.0);
        QTRY_COMPARE(events->weight(), 2.0);
    }

    void withoutADriverTheWeightStays()
    {
        Get::remove<SerialScale>();
        setSerial(true);
        events->setWeight(0.25);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("no serial scale driver"));
        auto out = open(4.0);
        QTest::qWait(30);
        QCOMPARE(shown("value"), QString("0.250"));
        QCOMPARE(shown("price"), QString("$1.000"));
        tap("dlg.weight.ok");
        QTRY_VERIFY(out->done);
        QCOMPARE(*out->weight, 0.25);
    }

    void tareCallsTheScaleBridge_data()
    {
        QTest::addColumn<bool>("longPress");
        QTest::addColumn<QString>("method");
        QTest::newRow("press") << false << "TARE";
        QTest::newRow("long press") << true << "RESET_SCALE";
    }
    void tareCallsTheScaleBridge()
    {
        QFETCH(bool, longPress);
        QFETCH(QString, method);
        auto *bridge = static_cast<RecordingScaleBridge *>(Get::put<ScaleBridge>(new RecordingScaleBridge()));
        auto out = open(1.0);
        auto *tare = find<QAbstractButton>("dlg.weight.tare");
        if (longPress) {
            // Held until the press's timer has run, however late a busy machine runs it.
            QTest::mousePress(tare, Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([bridge] { return !bridge->calls.isEmpty(); }, TouchButton::kLongPressMs + 5000));
            QTest::mouseRelease(tare, Qt::LeftButton);
        } else {
            QTest::mouseClick(tare, Qt::LeftButton);
        }
        QTRY_COMPARE(bridge->calls.size(), 1);
        QCOMPARE(bridge->calls.first().first, method);
        tap("dlg.weight.ok");
        QTRY_VERIFY(out->done);
    }

    void inBothThemes_data() { addThemeRows(); }
    void inBothThemes()
    {
        QFETCH(bool, dark);
        if (qEnvironmentVariableIsEmpty("KOVRA_SCREENSHOTS")) QSKIP("KOVRA_SCREENSHOTS is not set");
        ui->setDark(dark);
        events->setWeight(1.25);
        auto out = open(12.0);
        ui->shoot(QString("weight-") + (dark ? "dark" : "light"));
        tap("dlg.weight.ok");
        QTRY_VERIFY(out->done);
    }
};

QTEST_MAIN(TestWeightDialog)
#include "tst_weight_dialog.moc"
