#pragma once
// Sample sales records for the record tests: a valid map of each kind, and a
// record with every stored field set.
#include "sales/CustomerObject.h"
#include "sales/DrawerObject.h"
#include "sales/MembershipModel.h"
#include "sales/OrderModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/PaymentSplitModel.h"
#include "sales/PaymentTypeObject.h"
#include "sales/TableBookingObject.h"
#include "sales/TicketsObject.h"
#include "sales/VoidReasonObject.h"
#include "sales/WalletPoint.h"

#include <QtGlobal>
#include <type_traits>
#include <variant>

namespace sales_samples {

// A valid map of each kind, the base that every case row patches.
inline Json baseJson(const QString &kind)
{
    if (kind == "ticket") {
        TicketsObject t;
        t.ticketId = "T1";
        t.ticketType = "dining";
        t.ticketStatus = "UNPAID";
        t.createAt = 1000;
        t.updateAt = 2000;
        t.terminalId = 3;
        t.readKds = {"4", "5"};
        return t.toJson();
    }
    if (kind == "order") {
        OrderObject o;
        o.orderId = "O1";
        o.ticketId = "T1";
        o.transId = "tr";
        o.batch = "b1";
        o.editedTerminal = 9;
        return o.toJson();
    }
    if (kind == "modifier") {
        OrderModifierObject m;
        m.ordermodifierId = "M1";
        m.orderId = "O1";
        m.modifier = "Cheese";
        m.createAt = 5;
        return m.toJson();
    }
    if (kind == "payment") {
        PaymentRecordObject p;
        p.recordId = "R1";
        p.name = "Cash";
        return p.toJson();
    }
    if (kind == "split") {
        PaymentSplitModel p;
        p.ticket_id = "T1";
        return p.toJson();
    }
    if (kind == "paymentType") {
        PaymentTypeObject p;
        p.id = 8;
        p.name = "Card";
        return p.toJson();
    }
    if (kind == "voidReason") {
        VoidReasonObject v;
        v.id = 2;
        v.name = "Wrong";
        return v.toJson();
    }
    if (kind == "customer") {
        CustomerObject c;
        c.customerId = "C1";
        c.name = "Ann";
        c.loyalitys = 1.5;
        return c.toJson();
    }
    if (kind == "promotion")
        return Json{{"id", 4}, {"rule_set", "12,40"}};
    if (kind == "membership") {
        MembershipModel m;
        m.id = 6;
        m.name = "Gold";
        return m.toJson();
    }
    if (kind == "wallet") {
        WalletPoint w;
        w.id = 7;
        w.orderType = "takeout";
        return w.toJson();
    }
    if (kind == "booking") {
        TableBookingObject b;
        b.id = 11;
        b.reservationDate = "2024-05-01";
        b.reservationTime = "18:30:00";
        b.reservationFrom = 100;
        b.reservationUpto = 200;
        return b.toJson();
    }
    if (kind == "drawer") {
        DrawerObject d;
        d.drawerId = "31000";
        d.time = 1000;
        return d.toJson();
    }
    qFatal("unknown kind");
}

// Fills every bound field with a value that is not what a missing slot reads as.
template <class T>
void fillAll(T &r)
{
    for (const auto &field : T::binding().fields)
        std::visit(
            [&](auto member) {
                auto &v = r.*member;
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::optional<bool>>) v = true;
                else if constexpr (std::is_same_v<V, qint64> || std::is_same_v<V, std::optional<qint64>>) v = 7;
                else if constexpr (std::is_same_v<V, double> || std::is_same_v<V, std::optional<double>>) v = 2.5;
                else if constexpr (std::is_same_v<V, QString> || std::is_same_v<V, std::optional<QString>>) v = QString("x");
                else if constexpr (std::is_same_v<V, DateValue> || std::is_same_v<V, std::optional<DateValue>>) v = DateValue::fromEpochMs(1000);
                else v = QStringList{"a"};
            },
            field);
    r.*(T::binding().idField) = 0;
}

}  // namespace sales_samples
