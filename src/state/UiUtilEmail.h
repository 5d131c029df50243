#pragma once
// The e-mailed receipt: the ticket with its lines and payments, sent to the
// customer through the back-end.
#include "sales/CustomerObject.h"
#include "sales/TicketsObject.h"

#include <QCoro/QCoroTask>

namespace UiUtil {
// The customer's address as one text: the address lines and the post code
// that are set, joined by ", ".
QString customerAddress(const CustomerObject &customer);
// Sends the ticket's receipt to its stored customer (see the comment in the
// source for what happens without one). Reports nothing to the user: the
// waiting indicator closes when the back-end has answered or failed.
QCoro::Task<void> sendEmail(TicketsObject ticket);
}  // namespace UiUtil
