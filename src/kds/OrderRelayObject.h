#pragma once
// The kitchen state of one ticket as an order-status screen receives it.
#include <QString>
#include <nlohmann/json.hpp>

struct TicketsObject;

struct OrderRelayObject {
    QString ticket_id;
    QString order_id;
    QString kitchenStatus;  // "PREPARING", "PREPARED" or "REMOVED"
    qint64 createdAt = 0;   // epoch ms
    QString statusScreenId;

    // The five keys in their fixed order.
    nlohmann::ordered_json toJson() const;
    static OrderRelayObject of(const TicketsObject &ticket, const QString &kitchenStatus, qint64 createdAt,
        const QString &statusScreenId);
};
