#include "shell/ui/InactiveTextButton.h"

#include "platform/Timing.h"

InactiveTextButton::InactiveTextButton(std::function<void()> action, const QString &label,
    int inactiveDurationSeconds, QWidget *parent)
    : TouchButton(label, parent), m_action(std::move(action)), m_seconds(qMax(0, inactiveDurationSeconds))
{
    m_unlock.setSingleShot(true);
    // A coarse timer may end the lock up to 5 % early.
    m_unlock.setTimerType(Qt::PreciseTimer);
    connect(&m_unlock, &QTimer::timeout, this, [this] { setEnabled(true); });
    connect(this, &QPushButton::clicked, this, &InactiveTextButton::fire);
}

void InactiveTextButton::fire()
{
    // Locked before the action runs: an action that spins the event loop or
    // taps again must not get a second run.
    if (m_seconds > 0) {
        setEnabled(false);
        m_unlock.start(Timing::scaled(qint64(m_seconds) * 1000));
    }
    if (m_action) m_action();  // may close the screen and delete this button
}
