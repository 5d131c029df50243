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

QCoro::Task<void> RecordingPushPlatform::initialise()
{
    ++initialised;
    co_return;
}

QCoro::Task<void> RecordingCallNotices::show(CallNotice notice)
{
    notices.append(std::move(notice));
    co_return;
}
