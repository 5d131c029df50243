#pragma once
// The paged history download: every ticket, then every order line, payment
// record and order modifier from a date on, page after page, into the store.
// A support tool (screen LoopedApi); the ordinary down-sync fetches only what
// changed since its last run. One instance for the process, so a run goes on
// while its screen is closed.
#include "shell/ScreenController.h"
#include "store/RecordJson.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <optional>
#include <vector>

class DatabaseController;
class SyncController;
struct PaginatedClass;

class LoopedController : public ScreenController {
    Q_OBJECT
    // Every property announces its changes through changed().
    Q_PROPERTY(QString stage READ stage NOTIFY changed)
    Q_PROPERTY(int stagePercent READ stagePercent NOTIFY changed)
    Q_PROPERTY(qint64 estimatedEnd READ estimatedEnd NOTIFY changed)
    Q_PROPERTY(qint64 stageStart READ stageStart NOTIFY changed)
    Q_PROPERTY(qint64 currentPage READ currentPage NOTIFY changed)
    Q_PROPERTY(qint64 pageCount READ pageCount NOTIFY changed)

public:
    // The stages, in the order a run walks them.
    static inline const QString kTicket = QStringLiteral("TICKET");
    static inline const QString kOrders = QStringLiteral("ORDERS");
    static inline const QString kPayment = QStringLiteral("PAYMENT");
    static inline const QString kOrderModifier = QStringLiteral("ORDERMODIFIER");
    static inline const QString kCompleted = QStringLiteral("COMPLETED");
    // Stored as true when a run has walked every stage.
    static inline const QString kCompleteKey = QStringLiteral("COMPLETE_DATA_DOWNSYNC");

    // Null arguments are looked up in the locator now (and again at a run's
    // start while still missing).
    explicit LoopedController(SyncController *sync = nullptr, DatabaseController *db = nullptr, QObject *parent = nullptr);

    QString stage() const { return m_stage; }
    // Progress within the stage; the last page may give more than 100.
    int stagePercent() const { return m_stagePercent; }
    // Epoch ms at which the stage should end; 0 while not estimated.
    qint64 estimatedEnd() const { return m_estimatedEnd; }
    // Epoch ms of the stage's first request; 0 when unset.
    qint64 stageStart() const { return m_stageStart; }
    // The last page's "current_page", and its "total" / 100 rounded down.
    qint64 currentPage() const { return m_currentPage; }
    qint64 pageCount() const { return m_pageCount; }

    // "Start": resets the progress and runs from the first ticket page for
    // the date (1 January 1990, local midnight, when none). Completes when
    // the run ends; the screen does not wait for it. A run started while
    // another goes on replaces it: the earlier one stops at its next page.
    QCoro::Task<void> start(std::optional<QDateTime> date = std::nullopt);
    // Fetches the current stage's page at the address and goes on through the
    // stage chain until COMPLETED or the first failure (request, answer,
    // record or store write), which ends the run and is logged; the stage
    // shown stays. A "next_page_url" is followed only on the API base's
    // scheme, host and port.
    QCoro::Task<void> looperTickets(QString address, QDateTime date);

    static QDateTime defaultDate();
    // The first page of a download stage: the API base + its path; "" for
    // any other stage.
    static QString firstAddress(const QString &stage);
    // Time left until the estimated end, "mm:ss" under an hour, else
    // "hh:mm:ss"; "00:00" once it has passed.
    static QString remainingText(qint64 remainingMs);

private:
    SyncController *syncController();
    DatabaseController *database();
    // Reads the page's records and stores them; false (logged) when a record
    // is unreadable or the store refuses them.
    QCoro::Task<bool> storePage(QString stage, std::vector<Json> rows);
    void takeProgress(const PaginatedClass &page);

    QPointer<SyncController> m_sync;
    QPointer<DatabaseController> m_db;
    QString m_stage = kCompleted;
    int m_stagePercent = 0;
    qint64 m_estimatedEnd = 0;
    qint64 m_stageStart = 0;
    qint64 m_currentPage = 0;
    qint64 m_pageCount = 0;
    quint64 m_run = 0;  // the latest run; older ones stop
};
