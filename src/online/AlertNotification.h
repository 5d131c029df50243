#pragma once
// The one player of the terminal's alert sounds: the looping new-order alert
// (30 s), the short alert (5 s), the kitchen sound and the one-shot sounds of
// payments and searches. Callers elsewhere reach it as AlertSound and
// AlertNotificationStop (registerIn puts both beside it).
#include "platform/AudioPlayer.h"
#include "shell/UiSeams.h"
#include "tables/TablePlanSeams.h"

#include <QObject>
#include <chrono>
#include <memory>

class QTimer;

class AlertNotification : public QObject, public AlertSound, public AlertNotificationStop {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kNotificationStop{30'000};
    static constexpr std::chrono::milliseconds kSingleStop{5'000};
    // The deployment's address of the kitchen sound ("kotsound.mp3").
    static inline const char *kKotSoundKey = "KOT_SOUND_URL";

    explicit AlertNotification(std::unique_ptr<AudioPlayer> player, QObject *parent = nullptr);
    ~AlertNotification() override;

    // Registers it, and the two seams that lead to it.
    static AlertNotification *registerIn(std::unique_ptr<AudioPlayer> player);

    void playNotification() override;
    void playNotificationSingle() override;
    void stopNotification() override;
    void platKds() override;
    QCoro::Task<void> failed() override;
    QCoro::Task<void> successAlert() override;
    QCoro::Task<void> errorAlert() override;

    // (Re)start the auto-stop timer.
    void startTimer();
    void startTimerSingle();

private:
    void restartStop(std::chrono::milliseconds after);
    void playOnce(const QString &source);
    void playLooping(const QString &source);

    std::unique_ptr<AudioPlayer> m_player;
    QTimer *m_stop = nullptr;  // none until the first looping sound
};
