#include "platform/CallNotices.h"

#include "platform/PlatformLayer.h"

#include <QDebug>

PushPlatform &PushPlatform::current() { return platformLayer<PushPlatform, NoPushPlatform>(); }

CallNoticeService &CallNoticeService::current() { return platformLayer<CallNoticeService, NoCallNotices>(); }

QCoro::Task<void> NoPushPlatform::initialise() { co_return; }

QCoro::Task<void> NoCallNotices::show(CallNotice notice)
{
    // The order's details stay out of the log.
    qInfo().noquote() << "No call notice on this platform for" << notice.callerName << notice.id;
    co_return;
}
