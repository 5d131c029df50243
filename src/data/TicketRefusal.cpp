#include "data/TicketRefusal.h"
#include "data/TicketStore.h"

#include "sales/OrderModel.h"
#include "shell/Pref.h"

namespace {
using Why = TicketStore::TicketCreation;

namespace texts {
const QString alertTitle = QStringLiteral("Alert");
const QString zeroTitle = QStringLiteral("ALERT");
const QString onlineTicketMark = QStringLiteral("OOT");
}  // namespace texts
}  // namespace

std::optional<TicketRefusal> refusalFor(TicketStore::TicketCreation why)
{
    switch (why) {
    case Why::CustomerMissing: return TicketRefusal{why, QStringLiteral("Please select customer to forward"), texts::alertTitle};
    case Why::CustomerAddressMissing:
        return TicketRefusal{why, QStringLiteral("Please add Customer Address forward"), texts::alertTitle};
    case Why::CustomerTelephoneMissing:
        return TicketRefusal{why, QStringLiteral("Please add Customer Telephone forward"), texts::alertTitle};
    case Why::ZeroValueOrder:
        return TicketRefusal{why, QStringLiteral("Sorry we cant process zero value order cart"), texts::zeroTitle};
    case Why::ZeroValueItem:
        return TicketRefusal{why, QStringLiteral("Sorry we cant process orders with zero value item"), texts::zeroTitle};
    case Why::NoTable: return TicketRefusal{why, QStringLiteral("Something went wrong"), std::nullopt};
    case Why::Created:
    case Why::DoubleSubmission: break;
    }
    return std::nullopt;
}

bool zeroValuesAllowed() { return Pref::getPrefBool(QStringLiteral("CAN_PROCESS_ZERO_ORDER"), true); }

bool isOnlineOrderTicket(const NewTicket &in)
{
    return in.options.ticketId && in.options.ticketId->contains(texts::onlineTicketMark);
}

// An online order (a "dining" one too) comes with its price already agreed,
// and may be accepted with nobody at the till to read a refusal.
std::optional<TicketRefusal> zeroValueRefusal(const NewTicket &in)
{
    if (isOnlineOrderTicket(in) || in.orderType.toLower().contains(QStringLiteral("online"))) return std::nullopt;
    return zeroValueRefusal(in.total, in.lines, [](const OrderModel &line) { return line.tempRate; });
}

std::optional<TicketRefusal> ticketRefusal(const NewTicket &in)
{
    const QString mandatory = in.orderType + QStringLiteral("_CUSTOMER_INFO_MANDATORY");
    if (!isOnlineOrderTicket(in) && Pref::getPrefBool(mandatory, false) && !in.customerId)
        return refusalFor(Why::CustomerMissing);
    return zeroValueRefusal(in);
}
