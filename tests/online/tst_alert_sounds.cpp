// The alert-sound player: which file each sound plays, looping or once, the
// auto-stop timer's periods and restarts, and the kitchen sound's address.
#include "online/AlertNotification.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "shell/UiSeams.h"
#include "support/LogCapture.h"
#include "support/RecordingAudioPlayer.h"
#include "support/TestEnv.h"
#include "tables/TablePlanSeams.h"

#include <QTest>
#include <QTimer>

namespace {
const QString kNotification = "play:assets/audio/notification.mp3";
}

class TestAlertSounds : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::shared_ptr<QStringList> calls;
    AlertNotification *alerts = nullptr;

    QTimer *stopTimer() const { return alerts->findChild<QTimer *>("alertNotification.stop"); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        calls = std::make_shared<QStringList>();
        alerts = AlertNotification::registerIn(std::make_unique<RecordingAudioPlayer>(calls));
    }
    void cleanup()
    {
        env.reset();
        Timing::setScale(1.0);
    }

    // The real periods, read off the timer without waiting for it.
    void loopingSoundsStopAfterTheirPeriods_data()
    {
        QTest::addColumn<QString>("sound");
        QTest::addColumn<int>("periodMs");
        QTest::newRow("new-order alert") << "notification" << 30'000;
        QTest::newRow("short alert") << "single" << 5'000;
    }
    void loopingSoundsStopAfterTheirPeriods()
    {
        QFETCH(QString, sound);
        QFETCH(int, periodMs);
        QVERIFY(!stopTimer());  // none before the first looping sound
        sound == "notification" ? AlertSounds::playNotification() : AlertSounds::playNotificationSingle();
        QCOMPARE(*calls, QStringList({kNotification, "loop:on"}));
        QTimer *timer = stopTimer();
        QVERIFY(timer && timer->isActive() && timer->isSingleShot());
        QCOMPARE(timer->interval(), periodMs);

        // The same timer, run scaled down, stops the sound by itself.
        calls->clear();
        Timing::setScale(0.001);
        sound == "notification" ? alerts->playNotification() : alerts->playNotificationSingle();
        QTRY_COMPARE_WITH_TIMEOUT(calls->last(), QString("stop"), 10'000);
        QCOMPARE(*calls, QStringList({kNotification, "loop:on", "stop"}));
        QCOMPARE(alerts->findChildren<QTimer *>().size(), 1);
    }

    // A second alert restarts the one timer: the sound runs its full period from the second.
    void aSecondAlertRestartsTheTimer()
    {
        Timing::setScale(0.05);  // 30 s run as 1.5 s
        alerts->playNotification();
        QTimer *timer = stopTimer();
        QTRY_VERIFY_WITH_TIMEOUT(timer->remainingTime() < timer->interval() * 2 / 3, 10'000);
        const QStringList before = *calls;
        alerts->playNotification();
        QVERIFY(timer->remainingTime() > timer->interval() * 2 / 3);
        QCOMPARE(alerts->findChildren<QTimer *>().size(), 1);
        // A stop from the first alert's timer, had it fired late, would sit before the second play.
        QCOMPARE(calls->mid(before.size()), QStringList({kNotification, "loop:on"}));
        QTRY_COMPARE_WITH_TIMEOUT(calls->last(), QString("stop"), 10'000);
    }

    // One-shot sounds replace what plays and leave the timer running; it then stops them too.
    void oneShotSounds_data()
    {
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("file");
        QTest::newRow("failed") << "failed" << "play:assets/audio/failed.mp3";
        QTest::newRow("success") << "success" << "play:assets/audio/payment_success.mp3";
        QTest::newRow("error") << "error" << "play:assets/audio/errorAlert.mp3";
    }
    void oneShotSounds()
    {
        QFETCH(QString, sound);
        QFETCH(QString, file);
        Timing::setScale(0.001);
        AlertSounds::playNotification();
        auto *player = Get::find<AlertSound>();
        if (sound == "failed") runTask(player->failed());
        else if (sound == "success") runTask(player->successAlert());
        else runTask(player->errorAlert());
        QCOMPARE(calls->mid(2, 2), QStringList({file, "loop:off"}));
        QTRY_COMPARE_WITH_TIMEOUT(calls->last(), QString("stop"), 10'000);
    }

    void stopReachesThePlayerFromEverySeam()
    {
        TablePlanSeams::stopNotification();
        AlertSounds::stopNotification();
        QCOMPARE(*calls, QStringList({"stop", "stop"}));
        QVERIFY(!stopTimer());  // stopping starts no timer
    }

    // The kitchen sound plays once from the deployment's address, only an https one (http for this machine).
    void kitchenSound_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("played");
        QTest::newRow("https") << "https://cdn.example.com/kds/kotsound.mp3" << true;
        QTest::newRow("this machine") << "http://127.0.0.1:8080/kotsound.mp3" << true;
        QTest::newRow("http elsewhere") << "http://cdn.example.com/kotsound.mp3" << false;
        QTest::newRow("a file") << "file:///etc/passwd" << false;
        QTest::newRow("empty") << "" << false;
    }
    void kitchenSound()
    {
        QFETCH(QString, setting);
        QFETCH(bool, played);
        runTask(Pref::setPref(AlertNotification::kKotSoundKey, setting));
        LogCapture log;
        AlertSounds::platKds();
        AlertSounds::platKds();
        if (played) {
            QCOMPARE(*calls, QStringList({"play:" + setting, "loop:off", "play:" + setting, "loop:off"}));
        } else {
            QVERIFY(calls->isEmpty());
            // Once per process, whichever value: by the setting's name, never its value.
            QVERIFY(log.count("KOT_SOUND_URL") <= 1);
            if (!setting.isEmpty()) QVERIFY(!log.contains(setting));
        }
    }
};

QTEST_MAIN(TestAlertSounds)
#include "tst_alert_sounds.moc"
