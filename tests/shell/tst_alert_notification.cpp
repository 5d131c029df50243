// The alert sounds as callers play them: on the registered player, and while
// none is registered one line in the log per sound, not one per call.
#include "platform/Get.h"
#include "shell/UiSeams.h"
#include "support/TestEnv.h"

#include <QTest>

namespace {
class CountingSound : public AlertSound {
public:
    QStringList played;
    QCoro::Task<void> successAlert() override
    {
        played << "success";
        co_return;
    }
    QCoro::Task<void> errorAlert() override
    {
        played << "error";
        co_return;
    }
    QCoro::Task<void> failed() override
    {
        played << "failed";
        co_return;
    }
};

QCoro::Task<void> play(const QString &sound)
{
    if (sound == "failed") co_await AlertNotification::failed();
    else co_await AlertNotification::errorAlert();
}
}  // namespace

class TestAlertNotification : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void eachSoundPlaysOnTheRegisteredPlayer_data()
    {
        QTest::addColumn<QString>("sound");
        QTest::newRow("failed") << "failed";
        QTest::newRow("error") << "error";
    }
    void eachSoundPlaysOnTheRegisteredPlayer()
    {
        QFETCH(QString, sound);
        auto *player = static_cast<CountingSound *>(Get::put<AlertSound>(new CountingSound()));
        runTask(play(sound));
        runTask(play(sound));
        QCOMPARE(player->played, QStringList({sound, sound}));
    }

    void withoutAPlayerEachSoundLogsOnce()
    {
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            logged << text;
        });
        for (int i = 0; i < 3; ++i) {
            runTask(play("failed"));
            runTask(play("error"));
        }
        qInstallMessageHandler(previous);
        QCOMPARE(logged, QStringList({"failed: no alert-sound player on this terminal; the sound is not played",
                             "errorAlert: no alert-sound player on this terminal; the sound is not played"}));
    }
};

QTEST_MAIN(TestAlertNotification)
#include "tst_alert_notification.moc"
