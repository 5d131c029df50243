#pragma once
// Recording stand-ins for the platform layers: each keeps what it was asked.
// Register one in the locator to take this machine's place:
//     auto *scale = new RecordingScaleBridge();
//     Get::put<ScaleBridge>(scale);
#include "platform/AppExit.h"
#include "platform/CallNotices.h"
#include "platform/KioskLock.h"
#include "platform/ScaleBridge.h"
#include "platform/ScreenWakeLock.h"
#include "platform/WindowEffects.h"

#include <QList>
#include <QPair>
#include <functional>

class RecordingScaleBridge : public ScaleBridge {
public:
    QCoro::Task<Reply> invoke(QString method, QVariant argument = {}) override;
    QList<QPair<QString, QVariant>> calls;
    Reply reply{true, {}, {}};  // what every call answers
};

// Keeps each exit code instead of ending the process; `then` sees each too.
class RecordingExit : public AppExit {
public:
    explicit RecordingExit(std::function<void(int)> then = {}) : m_then(std::move(then)) {}
    void exit(int code) override
    {
        codes << code;
        if (m_then) m_then(code);
    }
    QList<int> codes;

private:
    std::function<void(int)> m_then;
};

class RecordingKioskLock : public KioskLock {
public:
    void setLocked(bool on) override { states << on; }
    QList<bool> states;
};

class RecordingWakeLock : public ScreenWakeLock {
public:
    void keepAwake() override { ++asked; }
    int asked = 0;
};

class RecordingWindowEffects : public WindowEffects {
public:
    QCoro::Task<void> initialise() override;
    void hideSystemOverlays() override { ++overlaysHidden; }
    int initialised = 0;
    int overlaysHidden = 0;
};

class RecordingPushPlatform : public PushPlatform {
public:
    QCoro::Task<void> initialise() override;
    int initialised = 0;
};

class RecordingCallNotices : public CallNoticeService {
public:
    QCoro::Task<void> show(CallNotice notice) override;
    QList<CallNotice> notices;
};
