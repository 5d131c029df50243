#pragma once
// The kiosk's inactivity return for one ordering page (the widget side is
// kiosk/ui/BackNav): a one-shot idle timer that every pointer-down on the
// page restarts; when it runs out while the page is what the customer sees,
// "Are you still there ?" (CartWaitAsk), and when that counts down
// unanswered, back to the landing, dropping the order; while a payment
// runs it waits another idle time instead of asking. Also the kiosk's
// module switch "ENABLE_KIOSK", following the central state.
#include "shell/ScreenController.h"

#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>

class BackNavController : public ScreenController {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kDefaultIdle{60};

    // `guarding`: the page is the one on screen, on top or under dialogs only
    // (a page above it guards instead). `leave`: the return to the landing.
    // Questions open from `context`.
    BackNavController(std::function<bool()> guarding, std::function<void()> leave, QObject *context,
        QObject *parent = nullptr);

    // AUTO_BACK_NAV_SELFKIOSK_DURATION as whole seconds: text that is not a
    // whole number, and anything below 1, counts as 60 (a zero would ask
    // again and again).
    static std::chrono::seconds idleTime();

    // Starts the idle time again; with AUTO_BACK_NAV_SELFKIOSK off it does
    // nothing (a running timer goes on).
    void reset();
    bool isRunning() const { return m_timer.isActive(); }
    // What is left of the idle time, in (scaled) milliseconds; -1 when not running.
    int remainingMs() const { return m_timer.remainingTime(); }
    bool isAsking() const { return m_asking; }
    // Whether the kiosk module is on for this terminal, as last announced.
    bool kioskEnabled() const { return m_enabled; }

private:
    QCoro::Task<void> expired();
    void readSwitch();

    std::function<bool()> m_guarding;
    std::function<void()> m_leave;
    QPointer<QObject> m_context;
    QTimer m_timer;
    bool m_asking = false;
    bool m_enabled = true;
};
