#pragma once
// The e-mailed receipt: the ticket with its lines and payments, sent to the
// customer through the back-end.
#include "sales/CustomerObject.h"
#include "sales/TicketsObject.h"

#include <QCoro/QCoroTask>

// The name and address to send a ticket to when it has no stored customer
// (customers/ui/CustomerDataFetch): "Share" answers both checked, "Skip" and
// the close nothing.
struct CustomerDetails {
    QString name;
    QString email;
};
struct CustomerDataFetchAsk {
    static constexpr const char *name = "CustomerDataFetch";
    using Answer = CustomerDetails;
};

namespace UiUtil {
// The customer's address as one text: the address lines and the post code
// that are set, joined by ", ".
QString customerAddress(const CustomerObject &customer);
// Sends the ticket's receipt to its stored customer; without one, to the name
// and address the details dialog gives (nothing sent when it gives none). Reports nothing to the user: the
// waiting indicator closes when the back-end has answered or failed.
QCoro::Task<void> sendEmail(TicketsObject ticket);
}  // namespace UiUtil
