#pragma once
// The host's push-message service and its incoming-call notice: how a phone
// announces a call, used to announce an online order.
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>

class PushPlatform {
public:
    virtual ~PushPlatform() = default;
    // Connects to the push platform's default application.
    virtual QCoro::Task<void> initialise() = 0;

    // The registered platform, else this machine's.
    static PushPlatform &current();
};

// A full-screen incoming-call notice with accept and decline, and a
// missed-call notification when nobody answers.
struct CallNotice {
    QString id;
    QString callerName;
    QString appName;
    QString avatar;  // an image address; empty: none
    QString handle;  // the number shown
    int type = 0;    // 0 audio, 1 video
    int ringingMs = 0;
    QString acceptText;
    QString declineText;
    bool missedNotification = true;
    QString missedSubtitle;
    QString callbackText;
    QJsonObject extra;
    QJsonObject headers;
    QString ringtone;
};

class CallNoticeService {
public:
    virtual ~CallNoticeService() = default;
    // Completes once the platform has taken the request.
    virtual QCoro::Task<void> show(CallNotice notice) = 0;

    // The registered service, else this machine's.
    static CallNoticeService &current();
};

// A Linux desktop has neither: nothing connects, and a notice is one log line.
class NoPushPlatform final : public PushPlatform {
public:
    QCoro::Task<void> initialise() override;
};
class NoCallNotices final : public CallNoticeService {
public:
    QCoro::Task<void> show(CallNotice notice) override;
};
