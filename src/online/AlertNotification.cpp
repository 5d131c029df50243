#include "online/AlertNotification.h"

#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/Config.h"
#include "shell/Pref.h"

#include <QDebug>
#include <QTimer>

namespace {
const QString kNotification = QStringLiteral("assets/audio/notification.mp3");
const QString kFailed = QStringLiteral("assets/audio/failed.mp3");
const QString kSuccess = QStringLiteral("assets/audio/payment_success.mp3");
const QString kError = QStringLiteral("assets/audio/errorAlert.mp3");

// What the lower folders find in the locator: they lead to the one player.
class SoundSeam : public AlertSound {
public:
    explicit SoundSeam(AlertNotification *to) : m_to(to) {}
    QCoro::Task<void> successAlert() override { return m_to->successAlert(); }
    QCoro::Task<void> errorAlert() override { return m_to->errorAlert(); }
    QCoro::Task<void> failed() override { return m_to->failed(); }
    void playNotification() override { m_to->playNotification(); }
    void playNotificationSingle() override { m_to->playNotificationSingle(); }
    void stopNotification() override { m_to->stopNotification(); }
    void platKds() override { m_to->platKds(); }

private:
    AlertNotification *m_to;
};

class StopSeam : public AlertNotificationStop {
public:
    explicit StopSeam(AlertNotification *to) : m_to(to) {}
    void stopNotification() override { m_to->stopNotification(); }

private:
    AlertNotification *m_to;
};
}  // namespace

AlertNotification::AlertNotification(std::unique_ptr<AudioPlayer> player, QObject *parent)
    : QObject(parent), m_player(std::move(player))
{
}

AlertNotification::~AlertNotification() = default;

AlertNotification *AlertNotification::registerIn(std::unique_ptr<AudioPlayer> player)
{
    auto *alerts = Get::put(new AlertNotification(std::move(player)));
    // Registered after it, so the locator drops them first.
    Get::put<AlertSound>(new SoundSeam(alerts));
    Get::put<AlertNotificationStop>(new StopSeam(alerts));
    return alerts;
}

void AlertNotification::restartStop(std::chrono::milliseconds after)
{
    if (!m_stop) {
        m_stop = new QTimer(this);
        m_stop->setObjectName(QStringLiteral("alertNotification.stop"));
        m_stop->setSingleShot(true);
        m_stop->setTimerType(Qt::PreciseTimer);
        connect(m_stop, &QTimer::timeout, this, &AlertNotification::stopNotification);
    }
    m_stop->start(Timing::scaled(after));
}

void AlertNotification::startTimer() { restartStop(kNotificationStop); }
void AlertNotification::startTimerSingle() { restartStop(kSingleStop); }

void AlertNotification::playLooping(const QString &source)
{
    // A terminal that did not ring is asked about; the log answers.
    qInfo().noquote() << "alert sound:" << source << "looping";
    m_player->play(source);
    m_player->setLooping(true);
}

void AlertNotification::playOnce(const QString &source)
{
    m_player->play(source);
    m_player->setLooping(false);
}

void AlertNotification::playNotification()
{
    startTimer();
    playLooping(kNotification);
}

void AlertNotification::playNotificationSingle()
{
    startTimerSingle();
    playLooping(kNotification);
}

// The auto-stop timer runs on: when it fires it stops whatever plays then.
void AlertNotification::stopNotification() { m_player->stop(); }

void AlertNotification::platKds()
{
    const QString url = Pref::getPref(QString::fromLatin1(kKotSoundKey), QString()).trimmed();
    if (url.isEmpty() || !Config::acceptedHost(url)) {
        static bool logged = false;
        if (!logged) {
            logged = true;
            qWarning().noquote() << "platKds: setting" << kKotSoundKey
                                 << "holds no https address (http only for this machine); the kitchen sound is not played";
        }
        return;
    }
    playOnce(url);
}

QCoro::Task<void> AlertNotification::failed()
{
    playOnce(kFailed);
    co_return;
}

QCoro::Task<void> AlertNotification::successAlert()
{
    playOnce(kSuccess);
    co_return;
}

QCoro::Task<void> AlertNotification::errorAlert()
{
    playOnce(kError);
    co_return;
}
