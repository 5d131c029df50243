// Relays a record just written to the other terminals of the venue. The record
// is read back after a short pause, so the frame carries what is stored then.
#include "data/TicketStore.h"
#include "data/DatabaseController.h"
#include "data/StoreBoxes.h"
#include "data/GatewayHelpers.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"

#include "data/DataSeams.h"
#include "platform/Get.h"
#include "platform/Timing.h"

#include <QPointer>
#include "shell/TerminalFlags.h"

namespace {
using gateway::kRelayReadBack;

// Holds the gateway weakly: a relay still waiting when the gateway goes (a
// test's teardown) just ends.
template <class T>
QCoro::Task<void> relay(QPointer<TicketStore> db, BoxField<T> &box,
    const objectstore::StringProperty<T> &key, QString value, QString event)
{
    // No relay on this terminal: no timer and no read for every line written.
    if (!Get::find<SlaveRelay>()) co_return;
    co_await Timing::sleep(kRelayReadBack, db.data());
    if (!db) co_return;
    const std::optional<T> found = co_await box->query(key.equals(value)).build().findFirstAsync();
    if (!found || !db) co_return;
    if (auto *queue = Get::find<SlaveRelay>()) queue->emitSocketDataForSlaves(event, found->toJson());
}
}  // namespace

QCoro::Task<void> TicketStore::relayTicketToOtherPos(QString ticketId)
{
    if (UiUtil::trainingMode()) co_return;
    co_await relay(QPointer<TicketStore>(this), tickets, TicketsObject_::ticketId, ticketId, QStringLiteral("TICKET"));
}

QCoro::Task<void> TicketStore::relayOrderToOtherPos(QString orderId)
{
    if (UiUtil::trainingMode()) co_return;
    co_await relay(QPointer<TicketStore>(this), orders, OrderObject_::orderId, orderId, QStringLiteral("ORDER"));
}

QCoro::Task<void> TicketStore::relayOrderModifiersToOtherPos(QString ordermodifierId)
{
    if (UiUtil::trainingMode()) co_return;
    co_await relay(QPointer<TicketStore>(this), orderModifier, OrderModifierObject_::ordermodifierId, ordermodifierId,
        QStringLiteral("ORDER_MODIFIER"));
}

QCoro::Task<void> TicketStore::relayPaymentRecordToOtherPos(QString recordId)
{
    if (UiUtil::trainingMode()) co_return;
    co_await relay(QPointer<TicketStore>(this), paymentRecord, PaymentRecordObject_::recordId, recordId, QStringLiteral("PAYMENT_RECORD"));
}

QCoro::Task<void> TicketStore::relayCustomerToOtherPos(QString customerId)
{
    // Customers are shared even in training mode.
    co_await relay(QPointer<TicketStore>(this), customer, CustomerObject_::customerId, customerId, QStringLiteral("CUSTOMER"));
}
