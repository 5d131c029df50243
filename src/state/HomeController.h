#pragma once
// The splash and home screens' work, without widgets: the splash's 3 s and
// the last online order left by a push; then the home screen's road from the
// login check to the flavour's first screen.
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QTimer>
#include <chrono>

class RootNavigation;

// The recovery of a card payment whose outcome never arrived (payment terminals).
class PaymentRecovery {
public:
    virtual ~PaymentRecovery() = default;
    virtual QCoro::Task<void> oldPaymentStatus() = 0;
};

// Shows the online order a push left behind, if any (online orders).
class OnlineOrderNotifications {
public:
    virtual ~OnlineOrderNotifications() = default;
    virtual QCoro::Task<void> pushOnlineOrderNotification() = 0;
};

namespace HomeRoutes {
inline const QString login = QStringLiteral("/login");
inline const QString terminal = QStringLiteral("/terminal");
}  // namespace HomeRoutes

class SplashController : public ScreenController {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kHandOver{3'000};

    explicit SplashController(QObject *parent = nullptr);
    // Starts the online-order check and the 3 s to handOver().
    void start();
    QCoro::Task<void> loadLastOnlineOrderEvent();

Q_SIGNALS:
    // The splash gives way to the home screen (once).
    void handOver();

private:
    QTimer m_handOver;
};

class HomeController : public ScreenController {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kLoginCheck{1'000};

    explicit HomeController(QObject *parent = nullptr);
    // Resets and starts the scales it is set up for, schedules checkUserLogged
    // a second from now, and takes the kiosk lock when set.
    void start();

    QCoro::Task<void> checkUserLogged();
    // A registered terminal: a card payment left open, then a full sync that
    // was left incomplete last time (Sync::kIncompleteKey), then the PIN.
    QCoro::Task<void> checkTerminal();
    // The PIN lock until a staff member unlocks, then the first screen.
    QCoro::Task<void> requestPermission();
    QCoro::Task<void> oldPaymentStatus();

    // Puts the terminal's first screen (its flavour's, or the kiosk landing
    // by setting) in the navigator's top page's place, listening again first
    // where that screen needs it. The start-up and registration share it.
    static void openFirstScreen(RootNavigation &nav);

    // Asks the back-end for the account's master id while "MASTER_ID" is "0".
    // Needs nothing of the home screen, so it finishes even when the screen has gone.
    static QCoro::Task<void> lookUpMasterId();

private:
    // The full sync again, under its dialog when a window shows one.
    QCoro::Task<void> completeFullSync();

    QTimer m_check;
};
