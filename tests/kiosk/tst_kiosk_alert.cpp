// The till's notice of a kiosk order, as the event alerts open it on the real
// window: one per message, and the new-order sound stopped on every close.
#include "events/ui/WidgetEventAlerts.h"
#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "tables/TablePlanSeams.h"

#include <QLabel>
#include <QTest>

namespace {
class CountingStop : public AlertNotificationStop {
public:
    int stopped = 0;
    void stopNotification() override { ++stopped; }
};

int visibleAlerts(const DialogWindow &ui)
{
    int n = 0;
    for (QWidget *w : ui.window()->findChildren<QWidget *>(QStringLiteral("dlg.kioskAlert")))
        if (w->isVisible()) ++n;
    return n;
}
}  // namespace

class TestKioskAlert : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> ui;
    CountingStop *stop = nullptr;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        stop = static_cast<CountingStop *>(Get::put<AlertNotificationStop>(new CountingStop));
        ui = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        ui.reset();
        env.reset();
    }

    // Two orders stack two notices; each close, by its button or beside it,
    // stops the sound once, and closing one leaves the other.
    void eachMessageStacksOneAndEachCloseStopsTheSound()
    {
        WidgetEventAlerts alerts;
        alerts.kioskOrder(QStringLiteral("NEW_ORDER"));
        alerts.kioskOrder(QStringLiteral("NEW_ORDER"));
        QTRY_COMPARE(visibleAlerts(*ui), 2);
        QCOMPARE(ui->find<QLabel>("dlg.kioskAlert.title")->text(), QString("You have a new Kiosk Order"));
        QCOMPARE(stop->stopped, 0);

        QVERIFY(ui->tap("dlg.kioskAlert.acknowledge"));
        QTRY_COMPARE(visibleAlerts(*ui), 1);
        QTRY_COMPARE(stop->stopped, 1);

        ui->tapOutside();
        QTRY_COMPARE(visibleAlerts(*ui), 0);
        QTRY_COMPARE(stop->stopped, 2);
        QTest::qWait(50);
        QCOMPARE(stop->stopped, 2);
    }

    void screenshot_data() { addThemeRows(); }
    void screenshot()
    {
        QFETCH(bool, dark);
        ui->setDark(dark);
        WidgetEventAlerts().kioskOrder(QStringLiteral("NEW_ORDER"));
        QTRY_COMPARE(visibleAlerts(*ui), 1);
        ui->shoot(dark ? "kiosk-alert-dark" : "kiosk-alert-light");
        QVERIFY(ui->tap("dlg.kioskAlert.acknowledge"));
        QTRY_COMPARE(stop->stopped, 1);
    }
};

QTEST_MAIN(TestKioskAlert)
#include "tst_kiosk_alert.moc"
