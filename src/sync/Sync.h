#pragma once
// The process-wide scheduler of cloud synchronisation: the periodic jobs, each
// up-sync behind its gates and lock, the upload announcement to the other
// terminals of the account, the full sync and logout. Everything runs on the UI thread's event loop;
// the timers only start asynchronous runs.
#include "platform/AsyncLock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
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

    // The full sync: every per-entity down-sync in turn, its progress posted
    // on syncEventBus(). force resets the last-sync keys first (after
    // kForceWait), dropTables empties the store first. False when nobody is
    // logged in, or when unsent records would be dropped and were not
    // confirmed (mayAsk false: refused without asking). Single flight: a call
    // while one runs waits for it and gives its outcome, whatever its flags.
    QCoro::Task<bool> sync(bool force = false, bool dropTables = false, bool mayAsk = true);
    bool fullSyncRunning() const { return m_fullSyncRunning; }
    // What the last full sync could not download, by step name in its order;
    // empty after a run in which every step succeeded. The sync still gives
    // true for such a run: it went to its end.
    QStringList failedSteps() const { return m_failedSteps; }
    // Set while a full sync runs and kept when a step failed, so that the
    // next start runs the full sync again; cleared when every step succeeded.
    static inline const QString kIncompleteKey = QStringLiteral("FULL_SYNC_INCOMPLETE");
    // After a full sync that left steps out: names them, offering "Retry" and
    // "Close". "Retry" runs one more full sync and asks again while steps
    // still fail. True when nothing is missing (at once when nothing was),
    // false on "Close". context: the screen the message opens over.
    QCoro::Task<bool> offerRetry(QPointer<QObject> context = {});
    // Clears the settings (but this machine's deployment keys) and the store,
    // then resets the last-sync keys; unsent records as for sync. True when done.
    QCoro::Task<bool> logout(bool mayAsk = true);
    // Up-syncs on a terminal that uploads, then, when records the cloud has
    // not taken remain, asks before they go (or refuses when it may not ask).
    // Also the guard of other wipes.
    QCoro::Task<bool> mayDropUnsent(bool mayAsk, QString what, QString consequence);
    // "0" under every per-entity last-sync key; laterSynced false.
    QCoro::Task<void> resetTime();
    static const QStringList &lastSyncKeys();
    static constexpr std::chrono::milliseconds kForceWait{3'000};

    // CheckUser: the account is logged in and the terminal registered.
    static bool checkUser();
    // The cluster head, or a terminal outside a LAN cluster: it uploads its
    // own sales. A LAN member's sales are the cluster head's to upload.
    static bool uploadsItsOwnSales();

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

Q_SIGNALS:
    void fullSyncFinished(bool ran);

private:
    QCoro::Task<bool> runFullSync(bool force, bool dropTables, bool mayAsk);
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
    bool m_fullSyncRunning = false;
    QStringList m_failedSteps;
};
