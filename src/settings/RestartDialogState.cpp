#include "settings/RestartDialogState.h"

#include "platform/AppExit.h"
#include "platform/Timing.h"

RestartDialogState::RestartDialogState(QObject *parent) : ScreenController(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RestartDialogState::tick);
}

void RestartDialogState::start()
{
    if (m_timer.isActive() || m_countdown <= 0) return;
    m_timer.start(Timing::scaled(kTick));
}

void RestartDialogState::cancel() { m_timer.stop(); }

void RestartDialogState::tick()
{
    --m_countdown;
    notifyChanged();
    if (m_countdown > 0) return;
    m_timer.stop();
    // The new relay settings take effect when the terminal is started again.
    AppExit::current().exit(0);
}
