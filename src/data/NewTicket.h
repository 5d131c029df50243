#pragma once
// The request of DatabaseController::createTicket.
#include "sales/OrderModel.h"

#include <QString>
#include <optional>
#include <vector>

// The named arguments of createTicket (alphabetical, for designated initialisers).
struct CreateTicketOptions {
    // Names one submission of one cart: the till makes it when the cart
    // opens and keeps it until the cart is sent. A second call with it,
    // while the first runs or after it created the ticket, is refused.
    std::optional<QString> cartToken = {};
    qint64 deliveryTime = 0;
    QString deliveryType = {};
    double discount = 0;
    std::optional<qint64> kioskBufferTime = {};
    std::optional<QString> pagerNo = {};
    QString paymentType = {};
    QString prefix = {};
    std::optional<QString> shortId = {};
    // An online order's or kiosk's own id; guarded like a cart token, and
    // refused when a ticket with it is stored already.
    std::optional<QString> ticketId = {};
};
// What createTicket stores: the cart, its ticket's figures and the named
// arguments. Call sites name the fields they set.
struct NewTicket {
    qint64 agreedDeliveryTime = 0;  // epoch ms
    QString note = {};
    qint64 createBy = 0;  // the staff member
    std::optional<QString> customerId = std::nullopt;
    std::optional<qint64> guest = std::nullopt;
    double surcharge = 0;  // percent
    std::vector<OrderModel> lines = {};
    std::optional<qint64> tableId = std::nullopt;
    qint64 terminalId = 0;
    QString status = {};
    QString orderType = {};
    double total = 0;
    bool uberOrder = false;
    qint64 userId = 0;  // the account
    CreateTicketOptions options = {};
};
