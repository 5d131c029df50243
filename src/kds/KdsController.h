#pragma once
// The kitchen display's process-wide controller: this terminal's Running,
// Ready and Completed lists of the tickets in the store, the per-terminal
// marks that move a ticket between them, and the order-relay records that
// tell an order-status screen about kitchen states.
//
// A reload is built apart and installed whole, so no reader ever sees a list
// whose tickets lack their lines. One reload runs at a time and at most one
// waits; callers that ask meanwhile join the waiting one.
#include "data/DataSeams.h"
#include "kds/OrderRelayObject.h"
#include "sales/TicketsObject.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class DatabaseController;

using KdsTicket = std::shared_ptr<TicketsObject>;
using KdsTickets = QList<KdsTicket>;

// One reload that callers wait on together.
class KdsReloadRun : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void finished();
};

class KdsController : public QObject, public KitchenOrderAnnouncer {
    Q_OBJECT
public:
    explicit KdsController(QObject *parent = nullptr);
    ~KdsController() override;

    // Registers the controller, its announcer seam and the reload seam the
    // gateway and the table plan call.
    static KdsController *registerIn();

    // Rebuilds the three lists; ends once the reload it joined has installed
    // them and told the listeners (listsChanged).
    QCoro::Task<void> loadData();
    // "PENDING": Running; "PREPARED": Ready; any other word: Completed, sorted
    // newest first in place.
    const KdsTickets &getTickets(const QString &status);
    // Changes this terminal's mark on the ticket, stores it and sends its
    // order-relay record; the ticket object takes the stored marks at once.
    QCoro::Task<void> changeTicketStatus(QString status, KdsTicket ticket, bool donotreload = false);
    // Announces a ticket new to this terminal ("PREPARING"), when ORDER_RELAY is set.
    QCoro::Task<void> emitOrderRelay(TicketsObject ticket) override;
    // Completes every Ready ticket in one transaction, then reloads once.
    QCoro::Task<void> clearAll();
    // Ticks or unticks one line: the flag lives in this terminal's settings,
    // the ticket does not change.
    static void toggleLineDone(const OrderModel &line);

    const KdsTickets &pendingTickets() const { return m_pending; }
    const KdsTickets &preparedTickets() const { return m_prepared; }
    const KdsTickets &completedTickets() const { return m_completed; }
    int lastPendingCount() const { return m_lastPendingCount; }

    // This terminal's id as the marks hold it.
    static QString thisTerminal();
    // `exclusion_categories` as the reload reads it: whole numbers, the first 0 dropped.
    static QList<qint64> categoryFilter(const QString &setting);
    // `ORDER_HOLD_STATUS` hours; 24 when it is not a whole number.
    static qint64 holdHours(const QString &setting);

Q_SIGNALS:
    // The lists were replaced.
    void listsChanged();

private:
    struct Lists {
        KdsTickets pending;
        KdsTickets prepared;
        KdsTickets completed;
    };
    Lists build();
    void startNext();
    void execute(std::shared_ptr<KdsReloadRun> run);
    // The mark of `status` on the stored ticket and on `ticket`; the record to send, if any.
    std::optional<OrderRelayObject> applyStatus(const QString &status, TicketsObject &ticket);
    static void send(const OrderRelayObject &record);

    DatabaseController *m_db = nullptr;
    KdsTickets m_pending;
    KdsTickets m_prepared;
    KdsTickets m_completed;
    int m_lastPendingCount = 0;
    std::shared_ptr<KdsReloadRun> m_running;
    std::shared_ptr<KdsReloadRun> m_next;
};
