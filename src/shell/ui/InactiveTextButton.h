#pragma once
// A text button that locks itself after each tap: the tap disables it, runs
// the action and enables it again once the lock period is over (scaled
// through Timing). Keys that take money use it so a double tap cannot pay
// twice. A lock of 0 s takes every tap.
#include "platform/ui/TouchButton.h"

#include <QTimer>
#include <functional>

class InactiveTextButton : public TouchButton {
    Q_OBJECT
public:
    InactiveTextButton(std::function<void()> action, const QString &label, int inactiveDurationSeconds,
        QWidget *parent = nullptr);

    int inactiveDurationSeconds() const { return m_seconds; }
    bool isLocked() const { return m_unlock.isActive(); }

private:
    void fire();

    std::function<void()> m_action;
    int m_seconds = 0;
    QTimer m_unlock;  // a member: a button gone from the screen is never re-enabled
};
