#include "customers/AccountSpread.h"
#include "data/TicketStore.h"

#include "platform/Money.h"
#include "sales/Totals.h"
#include "sales/TicketsObject.h"

#include <algorithm>

namespace accountspread {
namespace {
const QString kPaid = QStringLiteral("PAID");
const QString kLater = QStringLiteral("LATER");
}  // namespace

double amountDue(const TicketsObject &t) { return utils::amountDue(t.subtotal, t.surcharge, t.gratuity, t.discount, t.paid); }

qint64 dueCents(const TicketsObject &t) { return Money::toCents(amountDue(t)); }

TicketStore::SettlementPlan spreadPayment(const std::vector<TicketsObject> &tickets, qint64 amountCents)
{
    TicketStore::SettlementPlan plan;
    qint64 remaining = amountCents;
    // An over-paid ticket holds the customer's money: it closes at its total
    // and its excess joins the payment, so the credit is the payment less the
    // total pending with those excesses counted.
    for (const TicketsObject &t : tickets)
        if (const qint64 due = dueCents(t); due < 0) {
            plan.steps.push_back({t.ticketId, kPaid, due});
            remaining -= due;
        }
    for (const TicketsObject &t : tickets) {
        const qint64 due = dueCents(t);
        if (due < 0) continue;
        if (remaining >= due) {
            plan.steps.push_back({t.ticketId, kPaid, due});
            remaining -= due;
            continue;
        }
        if (remaining <= 0) break;
        plan.steps.push_back({t.ticketId, kLater, remaining});
        remaining = 0;
        break;
    }
    plan.creditCents = std::max<qint64>(remaining, 0);
    return plan;
}

TicketStore::SettlementPlan spreadCredit(const std::vector<TicketsObject> &tickets, qint64 offeredCents,
    std::optional<double> storedCredit)
{
    TicketStore::SettlementPlan plan;
    if (!storedCredit) return plan;
    const qint64 available = std::min(offeredCents, Money::toCents(*storedCredit));
    if (available <= 0) return plan;
    qint64 remaining = available;
    for (const TicketsObject &t : tickets) {
        if (t.ticketStatus != u"LATER" && t.ticketStatus != u"UNPAID" && t.ticketStatus != u"HOLD") continue;
        const qint64 due = std::max<qint64>(dueCents(t), 0);
        if (remaining >= due) {
            plan.steps.push_back({t.ticketId, kPaid, due});
            remaining -= due;
        } else if (remaining > 0) {
            plan.steps.push_back({t.ticketId, kLater, remaining});
            remaining = 0;
            break;
        }
    }
    plan.creditCents = -(available - remaining);
    return plan;
}
}  // namespace accountspread
