#include "tables/TicketHeader.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/Totals.h"
#include "shell/DatePattern.h"
#include "shell/DialogHost.h"
#include "shell/SnackBarAsk.h"

namespace TicketHeader {

QString headerTime(qint64 epochMs) { return DatePattern::format(epochMs, u"yyy-MM-dd  hh:mm a"); }

QString invoiceId(const QString &ticketId) { return QStringLiteral(" #") + ticketId; }

std::optional<QString> chargeRow(const QString &label, double percent, double subtotal)
{
    if (!(percent > 0)) return std::nullopt;
    return label + utils::fixed2(percent * subtotal / 100);
}

bool showsDelivery(const QString &ticketType)
{
    static const QStringList types{QStringLiteral("ONLINE_ORDER"), QStringLiteral("ONLINE_ORDER_NEW"), QStringLiteral("ONLINE_PICKUP"),
        QStringLiteral("ONLINE_DELIVERY"), QStringLiteral("ONLINE_TAKE_AWAY"), QStringLiteral("PICKUP"), QStringLiteral("DELIVERY")};
    return types.contains(ticketType);
}

std::optional<DeliveryCustomer> deliveryCustomer(const TicketsObject &ticket)
{
    if (!ticket.customer) return std::nullopt;
    const CustomerObject &carried = *ticket.customer;
    std::optional<CustomerObject> stored;
    const bool lacks = carried.tel.isEmpty() || carried.email.isEmpty() || carried.addressLine1.value_or(QString()).isEmpty();
    if (lacks && ticket.customerId) {
        if (auto *db = Get::find<DatabaseController>()) stored = db->people().getCustomerByIdSync(ticket.customerId);
    }
    const auto pick = [&stored](const QString &own, QString CustomerObject::*field) {
        return !own.isEmpty() || !stored ? own : (*stored).*field;
    };
    DeliveryCustomer out;
    out.line = carried.name + QStringLiteral(" - ") + pick(carried.tel, &CustomerObject::tel) + QStringLiteral(" - ")
        + pick(carried.email, &CustomerObject::email);
    out.address = carried.addressLine1.value_or(QString());
    if (out.address.isEmpty() && stored) out.address = stored->addressLine1.value_or(QString());
    return out;
}

std::optional<QString> deliveryCard(const TicketsObject &ticket)
{
    if (!ticket.deliveryType || ticket.deliveryType->isEmpty()) return std::nullopt;
    QString text = *ticket.deliveryType;
    if (text == scheduled)
        text += QStringLiteral(" - ") + (ticket.deliveryTime ? DatePattern::format(*ticket.deliveryTime, u"dd-MM-yyyy hh:mm aa") : QString());
    return text;
}

QCoro::Task<void> share(TicketsObject ticket)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const QString place = QStringLiteral("TicketHeader.share");
    if (ticket.customerId) spawn(db->tickets().relayCustomerToOtherPos(*ticket.customerId), place);
    spawn(db->tickets().relayTicketToOtherPos(ticket.ticketId), place);
    QPointer<DatabaseController> alive(db);
    const std::vector<PaymentRecordObject> records = co_await db->tickets().getPaymentRecordByTicket(ticket.ticketId);
    if (!alive) co_return;
    for (const PaymentRecordObject &record : records) spawn(db->tickets().relayPaymentRecordToOtherPos(record.recordId), place);
    for (const OrderObject &line : db->tickets().getOrdersByTicketId(ticket.ticketId)) {
        spawn(db->tickets().relayOrderToOtherPos(line.orderId), place);
        const auto modifiers = db->tickets().getOrderModifiersByOrderId(line.orderId);
        for (const OrderModifierObject &m : modifiers) spawn(db->tickets().relayOrderModifiersToOtherPos(m.ordermodifierId), place);
    }
}

void announceCopied()
{
    const SnackBarAsk snack{.title = alert, .message = ticketIdCopied};
    spawn(DialogHost::current().ask(snack), QStringLiteral("TicketHeader.announceCopied"));
}

}  // namespace TicketHeader
