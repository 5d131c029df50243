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
    void playNotification() override { played << "notification"; }
    void playNotificationSingle() override { played << "single"; }
    void stopNotification() override { played << "stop"; }
    void platKds() override { played << "kds"; }
};

QCoro::Task<void> play(const QString &sound)
{
    if (sound == "failed") co_await AlertSounds::failed();
    else if (sound == "error") co_await AlertSounds::errorAlert();
    else if (sound == "notification") AlertSounds::playNotification();
    else if (sound == "single") AlertSounds::playNotificationSingle();
    else if (sound == "stop") AlertSounds::stopNotification();
    else AlertSounds::platKds();
}

const QStringList kSounds{"failed", "error", "notification", "single", "stop", "kds"};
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
        for (const QString &sound : kSounds) QTest::newRow(qPrintable(sound)) << sound;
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
        for (int i = 0; i < 3; ++i)
            for (const QString &sound : kSounds) runTask(play(sound));
        qInstallMessageHandler(previous);
        QStringList expected;
        for (const char *name : {"failed", "errorAlert", "playNotification", "playNotificationSingle", "stopNotification", "platKds"})
            expected << QString(name) + ": no alert-sound player on this terminal; the sound is not played";
        QCOMPARE(logged, expected);
    }
};

QTEST_MAIN(TestAlertNotification)
#include "tst_alert_notification.moc"
