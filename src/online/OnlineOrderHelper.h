#pragma once
// An online order as a ticket: the conversion that the lists, the new-order
// pop-up and the acceptance share. A fresh helper for each use; it keeps
// nothing. The conversion stores nothing but the catalogue products and
// modifiers it had to fetch singly from the back end.
#include "online/OnlineOrderRecords.h"
#include "sales/TicketsObject.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

class DatabaseController;

class OnlineOrderHelper {
public:
    // The ticket with its lines (`orders`), customer and back-end status, and
    // the products of the items that neither the store nor the back end has,
    // whose lines it left out: an order with any of them must not be taken
    // unseen, since its customer may have paid for them.
    struct Converted {
        TicketsObject ticket;
        QList<qint64> missingProducts;
    };

    explicit OnlineOrderHelper(DatabaseController &db) : m_db(db) {}

    // None when the order cannot be a ticket (an item with sizes switched on
    // but none given, a "total" that is no number, USER_ID or TERMINAL_ID not a
    // whole number), logged by order id and cause.
    QCoro::Task<std::optional<Converted>> processOnlineOrder(online::OrderData order, QString status);

    // The order's discount is a percent of its total; the ticket keeps the same
    // amount as a percent of its own subtotal. Both 0 on a subtotal of 0.
    static double computeDiscount(double total, double discount, double subtotal);
    static double computeSurcharge(double subtotal, double surcharge);
    // "UBER_PAID" for an order of the delivery platform, else "ONLINE_PAID".
    static QString getPaymentType(const TicketsObject &ticket);

private:
    QCoro::Task<Converted> convert(online::OrderData order, QString status);
    DatabaseController &m_db;
};
