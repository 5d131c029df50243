#pragma once
// What a ticket's header pane says, without widgets, and its share action:
// the texts of each row under its condition, and the ticket sent again to the
// venue's other terminals. tables/ui/CartHeader draws it.
#include "sales/TicketsObject.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace TicketHeader {
inline const QString pagerNo = QStringLiteral("Pager No : ");
inline const QString invoice = QStringLiteral("Invoice : ");
inline const QString created = QStringLiteral("Created : ");
inline const QString kioskTime = QStringLiteral("Kiosk Promised Delivery Time : ");
inline const QString pay = QStringLiteral("Pay : ");
inline const QString separator = QStringLiteral(" , ");
inline const QString discount = QStringLiteral("Discount : ");
inline const QString gratuity = QStringLiteral("Gratuity : ");
inline const QString surcharge = QStringLiteral("Surcharge : ");
inline const QString ticketIdCopied = QStringLiteral("Ticket Id copied");
inline const QString alert = QStringLiteral("Alert");
inline const QString scheduled = QStringLiteral("SCHEDULED");

// "yyy-MM-dd  hh:mm a", local time.
QString headerTime(qint64 epochMs);
// " #" and the id, as the invoice row shows it.
QString invoiceId(const QString &ticketId);
// "Discount : " with the percent of the subtotal, none when the percent is not above 0.
std::optional<QString> chargeRow(const QString &label, double percent, double subtotal);
// The online and delivery types that show the delivery block.
bool showsDelivery(const QString &ticketType);

// The delivery block's customer lines, from the customer the ticket carries,
// the phone, e-mail and address taken from the stored customer where that
// record lacks them. None when the ticket carries no customer.
struct DeliveryCustomer {
    QString line;     // name - phone - e-mail
    QString address;  // the first address line
};
std::optional<DeliveryCustomer> deliveryCustomer(const TicketsObject &ticket);
// The delivery card's text, none when `deliveryType` is not set or empty.
std::optional<QString> deliveryCard(const TicketsObject &ticket);

// Sends the ticket again to the other terminals: its customer, the ticket,
// its payment records, then each line followed by its modifiers. Each relay
// is started without waiting for it.
QCoro::Task<void> share(TicketsObject ticket);
// Tells the user the id was copied (the caller puts it on the clipboard).
void announceCopied();
}  // namespace TicketHeader
