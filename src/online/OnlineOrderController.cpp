#include "online/OnlineOrderController.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "online/OnlineOrderHelper.h"
#include "online/OnlineOrderRecords.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModel.h"
#include "shell/Pref.h"
#include "shell/TerminalHelpers.h"
#include "sync/OnlineOrderCalls.h"
#include "sync/SyncController.h"

#include <QDebug>
#include <algorithm>

const QStringList OnlineOrderController::onlineTicketTypes{QStringLiteral("ONLINE_ORDER"), QStringLiteral("ONLINE_ORDER_NEW"),
    QStringLiteral("ONLINE_PICKUP"), QStringLiteral("ONLINE_DELIVERY"), QStringLiteral("ONLINE_TAKE_AWAY"), QStringLiteral("dining")};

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

QString OnlineOrderController::backendTime(const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

std::pair<QDateTime, QDateTime> OnlineOrderController::todayBounds()
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date();
    return {today.startOfDay(), today.addDays(1).startOfDay()};
}

QCoro::Task<void> OnlineOrderController::loadDataForTickets(std::vector<Json> rows, QList<TicketsObject> &target, QString status)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) {
        qWarning() << "online order list: no store";
        co_return;
    }
    QPointer<OnlineOrderController> self(this);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::optional<online::OnlineOrderObject> row;
        try {
            row = online::OnlineOrderObject::fromJson(rows[i]);
        } catch (const JsonConversionError &e) {
            const Json &id = rows[i].is_object() ? rows[i].value("order_id", Json()) : Json();
            qWarning().noquote() << "online order list" << status << "row" << i << (id.is_string() ? QString::fromStdString(id.get<std::string>()) : QString())
                                 << "skipped: key" << QString::fromStdString(e.key());
            continue;
        }
        std::optional<OnlineOrderHelper::Converted> converted = co_await OnlineOrderHelper(*db).processOnlineOrder(row->orderData, status);
        if (!self) co_return;
        if (!converted) continue;  // logged by the conversion
        converted->ticket.isSync.reset();
        // Shown as when the order was placed, not when this list was read.
        if (const qint64 placed = row->created_at.epochMs(); placed > 0) converted->ticket.createAt = placed;
        target << std::move(converted->ticket);
    }
    Q_EMIT updated();
}

QCoro::Task<QList<TicketsObject>> OnlineOrderController::backendList(QString status)
{
    QList<TicketsObject> out;
    auto *sync = Get::find<SyncController>();
    if (!sync) co_return out;
    const auto [start, end] = todayBounds();
    const ApiResult<std::vector<Json>> rows = co_await sync->onlineOrders().onlineOrder(status, backendTime(start), backendTime(end));
    if (!rows.ok()) {
        qWarning().noquote() << "online order list" << status << "not fetched";
        co_return out;
    }
    co_await loadDataForTickets(rows.value(), out, status);
    co_return out;
}

QCoro::Task<void> OnlineOrderController::loadData()
{
    QPointer<OnlineOrderController> self(this);
    // Filled aside and put in place at the end, so two loads at once never mix.
    QList<TicketsObject> pending = co_await backendList(QStringLiteral("PENDING"));
    if (!self) co_return;
    QList<TicketsObject> rejected = co_await backendList(QStringLiteral("REJECTED"));
    if (!self) co_return;
    if (Pref::getPrefBool(QStringLiteral("REVERSE_ORDER_SORTING"), false)) std::reverse(pending.begin(), pending.end());
    m_pending = std::move(pending);
    m_rejected = std::move(rejected);
    Q_EMIT updated();
}

QCoro::Task<QList<TicketsObject>> OnlineOrderController::storedList(std::vector<TicketsObject> tickets)
{
    QList<TicketsObject> out;
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return out;
    for (TicketsObject &t : tickets) {
        const std::vector<OrderModel> lines = db->tickets().getTickets(t.ticketId);
        t.orders = QList<OrderModel>(lines.begin(), lines.end());
        if (const std::optional<CustomerObject> stored = co_await db->people().getCustomerById(t.customerId)) {
            CustomerObject c;
            c.customerId = stored->customerId;
            c.tel = stored->tel;
            c.name = stored->name;
            c.email = stored->email;
            c.zipCode = stored->zipCode;
            c.addressLine1 = stored->addressLine1;
            c.userId = utils::getCustomerOwnership();
            c.terminalId = OnlineOrderHelper::thisTerminal();
            c.isDelete = 0;
            c.credit = 0;
            c.isSync = 0;
            c.updateAt = Clock::nowMs();
            t.customer = c;
        }
        out << std::move(t);
    }
    co_return out;
}

QCoro::Task<void> OnlineOrderController::loadFromTable()
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    QPointer<OnlineOrderController> self(this);
    const auto [start, end] = todayBounds();
    std::vector<TicketsObject> accepted = co_await db->tickets().getAcceptedTicketsByStatusNull(end, start, onlineTicketTypes);
    std::vector<TicketsObject> completed = co_await db->tickets().getAcceptedTicketsByStatus(end, start, QStringLiteral("completed"), onlineTicketTypes);
    std::vector<TicketsObject> ready = co_await db->tickets().getAcceptedTicketsByStatus(end, start, QStringLiteral("ready"), onlineTicketTypes);
    if (!self) co_return;
    QList<TicketsObject> acceptedList = co_await storedList(std::move(accepted));
    QList<TicketsObject> completedList = co_await storedList(std::move(completed));
    QList<TicketsObject> readyList = co_await storedList(std::move(ready));
    if (!self) co_return;
    m_accepted = std::move(acceptedList);
    m_completed = std::move(completedList);
    m_ready = std::move(readyList);
    Q_EMIT updated();
}

void OnlineOrderController::reload()
{
    spawn(loadData(), QStringLiteral("OnlineOrderController.loadData"));
    spawn(loadFromTable(), QStringLiteral("OnlineOrderController.loadFromTable"));
}
