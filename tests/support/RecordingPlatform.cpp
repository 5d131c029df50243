#include "support/RecordingPlatform.h"

QCoro::Task<ScaleBridge::Reply> RecordingScaleBridge::invoke(QString method, QVariant argument)
{
    calls.append({method, argument});
    co_return reply;
}

QCoro::Task<void> RecordingWindowEffects::initialise()
{
    ++initialised;
    co_return;
}
