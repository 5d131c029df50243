#pragma once
// The process-wide keeper of today's online orders: the five lists the
// online-order screen shows as its tabs, and who is accepting which order
// right now. Created once at start-up, found by type (Get); the screens
// rebuild on `updated`.
#include "platform/AsyncLock.h"
#include "sales/TicketsObject.h"
#include "store/RecordJson.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

class OnlineOrderController : public QObject {
    Q_OBJECT
public:
    // Held while one acceptance looks up, stores and books one order; the
    // socket, the pending check and staff may accept the same order at once.
    class OrderHold {
    public:
        OrderHold(OrderHold &&) noexcept = default;
        OrderHold &operator=(OrderHold &&) noexcept = default;
        ~OrderHold();

    private:
        friend class OnlineOrderController;
        OrderHold(QPointer<OnlineOrderController> owner, QString orderId, std::shared_ptr<AsyncLock> lock, AsyncLock::Guard guard);
        QPointer<OnlineOrderController> m_owner;
        QString m_orderId;
        std::shared_ptr<AsyncLock> m_lock;
        std::optional<AsyncLock::Guard> m_guard;
    };

    explicit OnlineOrderController(QObject *parent = nullptr);
    ~OnlineOrderController() override;

    // The ticket types of online orders in the store.
    static const QStringList onlineTicketTypes;

    // Back-end orders, converted and unsaved (`isSync` none).
    const QList<TicketsObject> &pendingOrders() const { return m_pending; }
    const QList<TicketsObject> &rejectedOrders() const { return m_rejected; }
    // Today's stored online tickets by kitchen state: none, "ready", "completed".
    const QList<TicketsObject> &acceptedOrders() const { return m_accepted; }
    const QList<TicketsObject> &readyOrders() const { return m_ready; }
    const QList<TicketsObject> &completedOrders() const { return m_completed; }

    // Refills the pending and the rejected list from the back end (a failed
    // fetch: empty).
    QCoro::Task<void> loadData();
    // Each row of the back end's list as a ticket, appended to `target`; a row
    // that cannot be read or converted is logged and left out.
    QCoro::Task<void> loadDataForTickets(std::vector<Json> rows, QList<TicketsObject> &target, QString status);
    // Refills the three lists of the store.
    QCoro::Task<void> loadFromTable();
    // Both loads, side by side, without waiting.
    void reload();

    // Today, from local midnight to the next.
    static std::pair<QDateTime, QDateTime> todayBounds();
    // A bound as the back end's list takes it.
    static QString backendTime(const QDateTime &t);

    // Waits until no other acceptance holds this order.
    QCoro::Task<OrderHold> holdOrder(QString orderId);
    // Orders being accepted or waited for (an entry lives only that long).
    int heldOrders() const { return static_cast<int>(m_orderLocks.size()); }

Q_SIGNALS:
    void updated();

private:
    QCoro::Task<QList<TicketsObject>> backendList(QString status);
    QCoro::Task<QList<TicketsObject>> storedList(std::vector<TicketsObject> tickets);
    void forget(const QString &orderId);
    std::map<QString, std::shared_ptr<AsyncLock>> m_orderLocks;
    QList<TicketsObject> m_pending, m_rejected, m_accepted, m_ready, m_completed;
};
