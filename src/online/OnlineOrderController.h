#pragma once
// The process-wide keeper of the online orders: who is accepting which order
// right now. Found by type (Get).
#include "platform/AsyncLock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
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

    // Waits until no other acceptance holds this order.
    QCoro::Task<OrderHold> holdOrder(QString orderId);
    // Orders being accepted or waited for (an entry lives only that long).
    int heldOrders() const { return static_cast<int>(m_orderLocks.size()); }

private:
    void forget(const QString &orderId);
    std::map<QString, std::shared_ptr<AsyncLock>> m_orderLocks;
};
