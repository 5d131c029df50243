#include "online/OnlineOrderController.h"

OnlineOrderController::OnlineOrderController(QObject *parent) : QObject(parent) {}

OnlineOrderController::~OnlineOrderController() = default;

OnlineOrderController::OrderHold::OrderHold(QPointer<OnlineOrderController> owner, QString orderId,
    std::shared_ptr<AsyncLock> lock, AsyncLock::Guard guard)
    : m_owner(std::move(owner)), m_orderId(std::move(orderId)), m_lock(std::move(lock)), m_guard(std::move(guard))
{
}

OnlineOrderController::OrderHold::~OrderHold()
{
    if (!m_guard) return;  // moved from
    m_guard.reset();
    if (m_owner) m_owner->forget(m_orderId);
}

QCoro::Task<OnlineOrderController::OrderHold> OnlineOrderController::holdOrder(QString orderId)
{
    std::shared_ptr<AsyncLock> &slot = m_orderLocks[orderId];
    if (!slot) slot = std::make_shared<AsyncLock>();
    std::shared_ptr<AsyncLock> lock = slot;
    QPointer<OnlineOrderController> self(this);
    AsyncLock::Guard guard = co_await lock->lock();
    co_return OrderHold(self, std::move(orderId), std::move(lock), std::move(guard));
}

void OnlineOrderController::forget(const QString &orderId)
{
    const auto it = m_orderLocks.find(orderId);
    // Passed on to the next acceptance that waits: it stays.
    if (it != m_orderLocks.end() && !it->second->isLocked()) m_orderLocks.erase(it);
}
