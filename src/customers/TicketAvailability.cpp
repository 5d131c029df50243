#include "customers/TicketAvailability.h"

#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "shell/Constants.h"
#include "sync/DownloadEnvelopes.h"
#include "sync/NetworkUtil.h"

#include <QDebug>
#include <QPointer>

namespace ticketavailability {
QCoro::Task<bool> validateTicketAvailability(TicketsObject ticket)
{
    QPointer<DatabaseController> db = Get::find<DatabaseController>();
    if (!db) co_return false;
    if (co_await db->getTicketById(ticket.ticketId)) co_return true;
    const QString base = Constants::TICKETS_RELOAD();
    if (base.isEmpty()) co_return false;
    const QString url = NetworkUtil::apiUrl(base, {{QStringLiteral("ticket_id"), ticket.ticketId}});
    const ApiResult<Json> answer = co_await NetworkUtil::get(url);
    if (!answer.ok() || !db) co_return false;
    RefreshTicket reload;
    try {
        reload = RefreshTicket::fromJson(answer.value());
    } catch (const std::exception &e) {
        qWarning().noquote() << "ticket" << ticket.ticketId << "not fetched: its reload answer" << e.what();
        co_return false;
    }
    if (!reload.status) co_return false;
    // Stored as listed: a copy of the cloud's that a stored row of another id
    // must not replace.
    ticket.id = 0;
    for (OrderObject &line : reload.orders)
        if (line.ticketId != ticket.ticketId) {
            qWarning().noquote() << "ticket" << ticket.ticketId << "not fetched: its reload holds another ticket's line";
            co_return false;
        }
    try {
        co_await db->witeTicketWithLines(std::move(ticket), std::move(reload.orders));
    } catch (const std::exception &e) {
        qWarning().noquote() << "fetched ticket not stored:" << e.what();
        co_return false;
    }
    co_return true;
}
}  // namespace ticketavailability
