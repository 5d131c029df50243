#include "kds/OrderRelayObject.h"

#include "sales/TicketsObject.h"

nlohmann::ordered_json OrderRelayObject::toJson() const
{
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["ticket_id"] = ticket_id.toStdString();
    j["order_id"] = order_id.toStdString();
    j["kitchenStatus"] = kitchenStatus.toStdString();
    j["createdAt"] = createdAt;
    j["statusScreenId"] = statusScreenId.toStdString();
    return j;
}

OrderRelayObject OrderRelayObject::of(const TicketsObject &ticket, const QString &kitchenStatus, qint64 createdAt,
    const QString &statusScreenId)
{
    return {ticket.ticketId, ticket.shortId.value_or(QString()), kitchenStatus, createdAt, statusScreenId};
}
