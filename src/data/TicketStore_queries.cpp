// Read-only queries of the ticket lists: tickets, lines and payments, and the
// sales records the re-upload tool sends.
#include "data/TicketStore.h"
#include "data/DatabaseController.h"
#include "data/ReportStore.h"
#include "data/PeopleStore.h"
#include "data/StoreBoxes.h"
#include "data/GatewayHelpers.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "sales/windcaveDataStore.h"

#include "shell/Pref.h"
#include "shell/TerminalHelpers.h"

#include <algorithm>
#include <limits>

namespace {
using objectstore::Case;
using objectstore::Order;

const QStringList openStatuses{QStringLiteral("UNPAID"), QStringLiteral("HOLD")};
const QStringList onlineTypes{QStringLiteral("ONLINE_DELIVERY"), QStringLiteral("ONLINE_TAKE_AWAY"),
    QStringLiteral("ONLINE_ORDER"), QStringLiteral("ONLINE_PICKUP")};

constexpr qint64 openTicketListLimit = 100;
// A ticket without payAt sorts as the oldest.
constexpr qint64 noTime = std::numeric_limits<qint64>::min();

using gateway::ms;

// An online order's ticket: one of the given types, or a type naming an
// online, delivery-platform or online-ordering sale in any case.
auto onlineTicketType(const QStringList &orderTypes)
{
    using P = TicketsObject_;
    return P::ticketType.contains(QStringLiteral("online"), Case::Insensitive) | P::ticketType.contains(QStringLiteral("uber"), Case::Insensitive)
        | P::ticketType.contains(QStringLiteral("OOT"), Case::Insensitive) | P::ticketType.oneOf(orderTypes);
}
}  // namespace

// --- tickets, lines and payments -------------------------------------------------

QCoro::Task<std::vector<TicketsObject>> TicketStore::getUnpaidTicketsbyTable(qint64 tableId)
{
    co_return tickets
        ->query(TicketsObject_::ticketStatus.oneOf(openStatuses) & TicketsObject_::tableId.equals(tableId))
        .build()
        .find();
}

std::optional<TicketsObject> TicketStore::getlastTicket()
{
    return tickets->query().order(TicketsObject_::id, Order::Descending).build().findFirst();
}

QCoro::Task<std::vector<TicketsObject>> TicketStore::getPayLaterTickets()
{
    co_return tickets->query(TicketsObject_::ticketStatus.equals(QStringLiteral("LATER")))
        .order(TicketsObject_::payAt)
        .build()
        .find();
}

QCoro::Task<qint64> TicketStore::getfreeOrdersCount(QString customerId)
{
    co_return orders->query(OrderObject_::customerid.equals(customerId) & OrderObject_::customerPromoId.notNull())
        .build()
        .count();
}

QCoro::Task<std::vector<PaymentRecordObject>> TicketStore::getPaymentRecords(QDateTime end, QDateTime start)
{
    co_return co_await m_db.reports().filterPaymentsByDate(end, start);
}

std::vector<PaymentRecordObject> TicketStore::getPaymentRecordsByCustomer(const QString &customerId)
{
    return paymentRecord->query(PaymentRecordObject_::customerId.equals(customerId)).build().find();
}

std::optional<PaymentRecordObject> TicketStore::getPaymentRecordByLastId(qint64 id)
{
    return paymentRecord->get(id);
}

std::vector<windcaveDataStore> TicketStore::getWindcaveRecords() { return _windcaveDataStore->getAll(); }

qint64 TicketStore::getAllTicketCount() { return tickets->count(); }
qint64 TicketStore::getAllOrdersCount() { return orders->count(); }
qint64 TicketStore::getallpaymentRecordsCount() { return paymentRecord->count(); }

std::vector<TicketsObject> TicketStore::getAllUnpaidTickets()
{
    // Sorted before the limit, so the tickets opened last are the ones kept.
    return tickets->query(TicketsObject_::ticketStatus.oneOf(openStatuses))
        .order(TicketsObject_::createAt, Order::Descending)
        .limit(openTicketListLimit)
        .build()
        .find();
}

std::vector<TicketsObject> TicketStore::getAllUnpaidTicketsType(const QString &ticketType)
{
    std::vector<TicketsObject> found =
        tickets
            ->query(TicketsObject_::ticketStatus.oneOf(openStatuses) & TicketsObject_::ticketType.equals(ticketType))
            .order(TicketsObject_::payAt, Order::Descending)
            .limit(openTicketListLimit)
            .build()
            .find();
    // The latest 100 by payAt, shown oldest first; equal times keep store order.
    std::stable_sort(found.begin(), found.end(), [](const TicketsObject &a, const TicketsObject &b) {
        return a.payAt.value_or(noTime) < b.payAt.value_or(noTime);
    });
    return found;
}

QCoro::Task<std::vector<TicketsObject>> TicketStore::getAllUnpaidOnlineTickets()
{
    co_return tickets
        ->query(TicketsObject_::ticketStatus.equals(QStringLiteral("UNPAID")) & TicketsObject_::ticketType.oneOf(onlineTypes))
        .order(TicketsObject_::payAt)
        .build()
        .find();
}

QCoro::Task<std::vector<TicketsObject>> TicketStore::getAcceptedTicketsByStatus(QDateTime end,
    QDateTime start,
    QString orderState,
    QStringList orderTypes)
{
    using P = TicketsObject_;
    // The accepted list's type rule: a pickup order stored as "ONLINE_pickup"
    // must not vanish from the lists once it is ready.
    co_return tickets
        ->query(onlineTicketType(orderTypes) & P::order_state.equals(orderState) & P::ticketId.startsWith(QStringLiteral("OOT"), Case::Insensitive) & P::createAt.between(ms(start), ms(end)))
        .build()
        .find();
}

QCoro::Task<std::vector<TicketsObject>> TicketStore::getAcceptedTicketsByStatusNull(QDateTime end,
    QDateTime start,
    QStringList orderTypes)
{
    using P = TicketsObject_;
    // Our own copy: the caller keeps "dining" in its list.
    orderTypes.removeAll(QStringLiteral("dining"));
    co_return tickets
        ->query(onlineTicketType(orderTypes) & P::createAt.between(ms(start), ms(end)) & (P::order_state.isNull() | P::order_state.equals(QString())))
        .build()
        .find();
}

QCoro::Task<std::vector<TicketsObject>> TicketStore::getAllPaidTickets(QDateTime start, QDateTime end,
    QString customerText,
    QString ticketText, bool voided,
    bool refunded, bool paid)
{
    using P = TicketsObject_;
    QStringList statuses;
    if (voided) statuses << QStringLiteral("VOID");
    if (refunded) statuses << QStringLiteral("REFUND");
    if (paid) statuses << QStringLiteral("PAID") << QStringLiteral("LATER");
    if (statuses.isEmpty()) co_return {};
    auto condition = P::ticketStatus.oneOf(statuses) & P::payAt.between(ms(start), ms(end));
    if (!ticketText.isEmpty()) condition = condition & P::ticketId.contains(ticketText);
    if (!customerText.isEmpty()) condition = condition & P::customerId.oneOf(co_await customerIdsMatching(customerText));
    co_return tickets->query(condition).order(P::payAt, Order::Descending).build().find();
}

QCoro::Task<QStringList> TicketStore::customerIdsMatching(QString text)
{
    QStringList ids;
    for (const CustomerObject &c : co_await m_db.people().filterCustomer(text)) ids << c.customerId;
    co_return ids;
}

QCoro::Task<std::vector<TicketsObject>> TicketStore::getLaterTicketsByCustomers(QString customerText)
{
    using P = TicketsObject_;
    const QStringList ids = co_await customerIdsMatching(customerText);
    co_return tickets->query(P::ticketStatus.equals(QStringLiteral("LATER")) & P::customerId.oneOf(ids))
        .order(P::payAt)
        .build()
        .find();
}

QCoro::Task<std::vector<TicketsObject>> TicketStore::getLaterTickets(QDateTime start, QDateTime end,
    QString customerText)
{
    using P = TicketsObject_;
    const QStringList ids = co_await customerIdsMatching(customerText);
    co_return tickets
        ->query(P::ticketStatus.equals(QStringLiteral("LATER")) & P::customerId.oneOf(ids)
            & P::payAt.between(ms(start), ms(end)))
        .order(P::payAt)
        .build()
        .find();
}

QCoro::Task<std::vector<TicketsObject>> TicketStore::getTableSideTickets()
{
    if (Pref::getPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("1")) == u"1") co_return {};
    using P = TicketsObject_;
    co_return tickets
        ->query(P::ticketStatus.equals(QStringLiteral("UNPAID")) & P::terminalId.equals(utils::getCurrentTerminal()) & P::ticketId.contains(QStringLiteral("TAB")))
        .build()
        .find();
}

TicketStore::AllSalesData::AllSalesData() = default;
TicketStore::AllSalesData::AllSalesData(const AllSalesData &) = default;
TicketStore::AllSalesData::AllSalesData(AllSalesData &&) noexcept = default;
TicketStore::AllSalesData &TicketStore::AllSalesData::operator=(const AllSalesData &) = default;
TicketStore::AllSalesData &TicketStore::AllSalesData::operator=(AllSalesData &&) noexcept = default;
TicketStore::AllSalesData::~AllSalesData() = default;

TicketStore::AllSalesData TicketStore::getAllData(std::optional<qint64> sinceMs)
{
    // Every list from one read, and "at or after" for every kind alike.
    return store().read([&] {
        AllSalesData d;
        if (!sinceMs) {
            d.allCustomers = customer->getAll();
            d.alltickets = tickets->getAll();
            d.allPaymentRecords = paymentRecord->getAll();
            d.allOrderModifier = orderModifier->getAll();
            d.allOrderObects = orders->getAll();
            return d;
        }
        const qint64 t = *sinceMs;
        d.allCustomers = customer->query(CustomerObject_::updateAt.greaterOrEqual(t)).build().find();
        d.alltickets = tickets->query(TicketsObject_::updateAt.greaterOrEqual(t)).build().find();
        d.allPaymentRecords = paymentRecord->query(PaymentRecordObject_::date.greaterOrEqual(t)).build().find();
        d.allOrderModifier = orderModifier->query(OrderModifierObject_::createAt.greaterOrEqual(t)).build().find();
        d.allOrderObects = orders->query(OrderObject_::updateAt.greaterOrEqual(t)).build().find();
        return d;
    });
}

qint64 TicketStore::countOpenTickets()
{
    return tickets->query(TicketsObject_::ticketStatus.oneOf(QStringList{"UNPAID", "HOLD"})).build().count();
}
