#pragma once
// The process-wide scheduler of cloud synchronisation: the periodic jobs, each
// up-sync behind its gates and lock, and the upload announcement to the other
// terminals of the account. Everything runs on the UI thread's event loop;
// the timers only start asynchronous runs.
#include "platform/AsyncLock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>

class SyncController;
class EventBus;

class Sync : public QObject {
    Q_OBJECT
public:
    // Real periods, scaled through Timing when the timers are armed.
    static constexpr std::chrono::milliseconds kUpSyncPeriod{5'000};
    static constexpr std::chrono::milliseconds kOtherDataPeriod{30'000};
    static constexpr std::chrono::milliseconds kSettingsPeriod{30 * 60'000};
    static constexpr std::chrono::milliseconds kMinute{60'000};

    // controller: the back-end client (not owned); the gateway is the
    // locator's DatabaseController, the announcer its EventController.
    explicit Sync(SyncController *controller, QObject *parent = nullptr);
    ~Sync() override;

    // Starts the periodic jobs once; LOCAL_SYNC and SYNC_DURATION are read here.
    void initSync();
    // One up-sync run. False when nobody is logged in, else true.
    QCoro::Task<bool> upSync();
    // Up-sync, then the grouped down-sync. False when nobody is logged in.
    QCoro::Task<bool> downSync(bool override = false);
    // Tells the other terminals of the account that this one uploaded.
    void forcePush(const QString &text);
    // Catalogue edits, each kind under its lock, then the audit log.
    QCoro::Task<void> upSyncOtherDataChanges();
    QCoro::Task<void> printerUpSync();
    QCoro::Task<void> printTableSideTickets();

    // CheckUser: the account is logged in and the terminal registered.
    static bool checkUser();

    // The channel of full-sync and products-download progress.
    static EventBus &syncEventBus();

    bool paused = false;
    AsyncLock upSyncLock;
    AsyncLock productLock;
    AsyncLock categoryLock;
    AsyncLock modifierLock;

    bool timersStarted() const { return m_started; }
    // The 5-s job's run is still going (its next tick then starts nothing).
    bool upSyncTickRunning() const { return m_tickRunning; }

private:
    QCoro::Task<void> upSyncTick();
    QCoro::Task<void> auditUpload();
    void startTimer(QTimer &timer, std::chrono::milliseconds period, std::function<void()> job);

    QPointer<SyncController> m_controller;
    QTimer m_upSyncTimer;
    QTimer m_otherDataTimer;
    QTimer m_downSyncTimer;
    QTimer m_settingsTimer;
    bool m_started = false;
    bool m_tickRunning = false;
    bool m_auditRunning = false;
};
