// The scale test panel: its own defaults, what it stores and refuses, its
// readings (the custom one on a pseudo-terminal, with the pty shim CTest
// preloads), the bridge's "startA0Scale", and the page in both themes.
#include "platform/Get.h"
#include "platform/ScaleBridge.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "settings/DigitalScale.h"
#include "settings/ScaleWidgetState.h"
#include "settings/ui/ScaleWidget.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "support/RecordingPlatform.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace {
constexpr int kBoundMs = 10000;

class PanelScale : public SerialScale {
public:
    double reading = 0.0;
    QList<Settings> asked;
    QCoro::Task<double> getWeight(Settings settings) override
    {
        asked << settings;
        co_return reading;
    }
};

using Field = ScaleWidgetState::Field;

QString stored(Field field) { return Pref::getPref(ScaleWidgetState::settingKey(field), QStringLiteral("<none>")); }
}  // namespace

class TestScaleWidget : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    ScriptedDialogHost *dialogs = nullptr;

    QStringList shownAlerts() const
    {
        QStringList texts;
        for (const AlertAlertAsk &a : dialogs->askedOf<AlertAlertAsk>()) texts << a.message.text;
        return texts;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        dialogs = static_cast<ScriptedDialogHost *>(Get::putReplaceable<DialogHost>(new ScriptedDialogHost()));
    }
    void cleanup() { env.reset(); }

    void startsWithThePanelsDefaults_data()
    {
        QTest::addColumn<QStringList>("saved");  // port, model, rate, time-out; empty: nothing saved
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("nothing saved") << QStringList{} << QStringList{"9600", "", "9100", "3000"};
        QTest::newRow("saved") << QStringList{"/dev/ttyUSB0", "cas", "4800", "500"} << QStringList{"/dev/ttyUSB0", "cas", "4800", "500"};
    }
    void startsWithThePanelsDefaults()
    {
        QFETCH(QStringList, saved);
        QFETCH(QStringList, shown);
        for (int f = 0; f < saved.size(); ++f) runTask(Pref::setPref(ScaleWidgetState::settingKey(Field(f)), saved[f]));
        ScaleWidgetState panel;
        for (int f = 0; f < ScaleWidgetState::FieldCount; ++f) QCOMPARE(panel.text(Field(f)), shown[f]);
    }

    void storesWhatItAcceptsAndRefusesTheRest_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");  // empty: stored
        QTest::newRow("rate") << int(Field::Rate) << "4800" << "";
        QTest::newRow("rate with a letter") << int(Field::Rate) << "96a" << "Enter a whole number";
        QTest::newRow("rate with a point") << int(Field::Rate) << "9.6" << "Enter a whole number";
        QTest::newRow("time-out below zero") << int(Field::Timeout) << "-5" << "Enter a whole number";
        QTest::newRow("time-out emptied") << int(Field::Timeout) << "" << "Enter a whole number";
        QTest::newRow("time-out too long for a number") << int(Field::Timeout) << "99999999999999999999" << "Enter a whole number";
        QTest::newRow("port") << int(Field::Port) << "/dev/ttyS1" << "";
        QTest::newRow("port emptied") << int(Field::Port) << "" << "Enter a port name";
        QTest::newRow("port of spaces") << int(Field::Port) << "   " << "Enter a port name";
        QTest::newRow("model emptied") << int(Field::Model) << "" << "";
    }
    void storesWhatItAcceptsAndRefusesTheRest()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, error);
        const auto f = Field(field);
        runTask(Pref::setPref(ScaleWidgetState::settingKey(f), QStringLiteral("before")));
        ScaleWidgetState panel;
        panel.setText(f, text);
        QCOMPARE(panel.error(f), error);
        QCOMPARE(panel.text(f), text);
        QTRY_COMPARE(stored(f), error.isEmpty() ? text : QStringLiteral("before"));
        // Typing it right clears the hint.
        panel.setText(f, f == Field::Port ? QStringLiteral("com2") : QStringLiteral("25"));
        QCOMPARE(panel.error(f), QString());
    }

    void getWeightShowsTheDriversNumber_data()
    {
        QTest::addColumn<double>("reading");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a weight") << 1234.0 << "1234.00";
        QTest::newRow("no weight") << 0.0 << "0.00";
        QTest::newRow("a failed reading") << SerialScale::failedReading << "-99.99";
    }
    void getWeightShowsTheDriversNumber()
    {
        QFETCH(double, reading);
        QFETCH(QString, shown);
        auto *scale = static_cast<PanelScale *>(Get::putReplaceable<SerialScale>(new PanelScale()));
        scale->reading = reading;
        ScaleWidgetState panel;
        panel.setText(Field::Port, QStringLiteral("/dev/ttyS3"));
        panel.setText(Field::Model, QStringLiteral("toledo prix 3"));
        panel.setText(Field::Rate, QStringLiteral("96x"));  // shown, refused: reads as 0
        runTask(panel.readWeight());
        QCOMPARE(shownAlerts(), QStringList{shown});
        QCOMPARE(scale->asked.size(), 1);
        const SerialScale::Settings asked = scale->asked.first();
        QCOMPARE(asked.port, QString("/dev/ttyS3"));
        QCOMPARE(asked.model, QString("toledo prix 3"));
        QCOMPARE(asked.rate, 0LL);
        QCOMPARE(asked.timeoutMs, 3000LL);
        QVERIFY(asked.typed.isEmpty());
    }

    void aCustomReadingNeedsWholeNumbers()
    {
        auto *scale = static_cast<PanelScale *>(Get::putReplaceable<SerialScale>(new PanelScale()));
        ScaleWidgetState panel;
        panel.setTyped(QStringLiteral("P"));
        panel.setText(Field::Timeout, QStringLiteral("3s"));
        runTask(panel.readCustomWeights());
        QVERIFY(scale->asked.isEmpty());
        QVERIFY(shownAlerts().isEmpty());
    }

    // The model's request, then the typed text as its UTF-8 bytes, in one reading.
    void aCustomReadingSendsTheTypedBytes()
    {
        const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
        const auto closeMaster = qScopeGuard([master] { ::close(master); });
        Get::putReplaceable<SerialScale>(new DigitalScale());
        runTask(Pref::setPrefBool(DigitalScale::casScale, true));
        ScaleWidgetState panel;
        panel.setText(Field::Port, QString::fromLocal8Bit(ptsname(master)));
        panel.setText(Field::Model, QStringLiteral("cas"));
        panel.setText(Field::Timeout, QStringLiteral("600000"));
        panel.setTyped(QStringLiteral("P;rm é"));
        spawn(panel.readCustomWeights(), QStringLiteral("test"));
        const QByteArray expected = QByteArray("W") + QStringLiteral("P;rm é").toUtf8();
        QByteArray got;
        QVERIFY(QTest::qWaitFor([&] {
            char buffer[64];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0) got.append(buffer, n);
            return got.size() >= expected.size();
        }, kBoundMs));
        QCOMPARE(got, expected);
        QCOMPARE(::write(master, "000500\r", 7), ssize_t(7));
        QTRY_COMPARE_WITH_TIMEOUT(shownAlerts(), QStringList{"500.00"}, kBoundMs);
    }

    void a1ScaleTestCallsTheBridge()
    {
        auto *bridge = Get::put<ScaleBridge>(new RecordingScaleBridge());
        ScaleWidgetState panel;
        panel.a1ScaleTest();
        QTRY_COMPARE(static_cast<RecordingScaleBridge *>(bridge)->calls.size(), 1);
        QCOMPARE(static_cast<RecordingScaleBridge *>(bridge)->calls.first().first, ScaleBridge::startA0Scale);
    }

    void thePage_data() { addThemeRows(); }
    void thePage()
    {
        QFETCH(bool, dark);
        DialogWindow ui;
        ui.setDark(dark);
        QVERIFY(ui.nav()->hasRoute(QStringLiteral("/ScaleWidget")));
        spawn(ui.nav()->pushNamed(QStringLiteral("/ScaleWidget")), QStringLiteral("test"));
        QTRY_VERIFY(ui.find<ScaleWidget>(QStringLiteral("scale")));
        auto *rate = ui.find<QLineEdit>(QStringLiteral("scale.field.rate"));
        QVERIFY(rate);
        QCOMPARE(rate->text(), QString("9100"));
        QCOMPARE(ui.find<QLineEdit>(QStringLiteral("scale.field.port"))->text(), QString("9600"));
        // Typed keystroke by keystroke: each accepted text is stored as it comes.
        rate->selectAll();
        QTest::keyClicks(rate, QStringLiteral("48"));
        QTRY_COMPARE(stored(Field::Rate), QString("48"));
        QTest::keyClicks(rate, QStringLiteral("k"));
        auto *error = ui.find<QLabel>(QStringLiteral("scale.error.rate"));
        QTRY_VERIFY(error->isVisible());
        QCOMPARE(error->text(), QString("Enter a whole number"));
        QCOMPARE(stored(Field::Rate), QString("48"));
        ui.shoot(dark ? "scale-panel-dark" : "scale-panel-light");
    }
};

QTEST_MAIN(TestScaleWidget)
#include "tst_scale_widget.moc"
