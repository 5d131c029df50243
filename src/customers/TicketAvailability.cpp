#include "customers/TicketAvailability.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "platform/Get.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "shell/Constants.h"
#include "sync/DownloadEnvelopes.h"
#include "sync/NetworkUtil.h"

#include <QDebug>
#include <QPointer>

namespace ticketavailability {
QCoro::Task<std::optional<std::vector<OrderObject>>> fetchLines(QString ticketId)
{
    const QString base = Constants::TICKETS_RELOAD();
    if (base.isEmpty()) co_return std::nullopt;
    const QString url = NetworkUtil::apiUrl(base, {{QStringLiteral("ticket_id"), ticketId}});
    const ApiResult<Json> answer = co_await NetworkUtil::get(url);
    if (!answer.ok()) co_return std::nullopt;
    RefreshTicket reload;
    try {
        reload = RefreshTicket::fromJson(answer.value());
    } catch (const std::exception &e) {
        qWarning().noquote() << "ticket" << ticketId << "not fetched: its reload answer" << e.what();
        co_return std::nullopt;
    }
    if (!reload.status) co_return std::nullopt;
    for (const OrderObject &line : reload.orders)
        if (line.ticketId != ticketId) {
            qWarning().noquote() << "ticket" << ticketId << "not fetched: its reload holds another ticket's line";
            co_return std::nullopt;
        }
    co_return std::move(reload.orders);
}

QCoro::Task<bool> validateTicketAvailability(TicketsObject ticket)
{
    QPointer<DatabaseController> db = Get::find<DatabaseController>();
    if (!db) co_return false;
    if (co_await db->tickets().getTicketById(ticket.ticketId)) co_return true;
    std::optional<std::vector<OrderObject>> lines = co_await fetchLines(ticket.ticketId);
    if (!lines || !db) co_return false;
    // Stored as listed: a copy of the cloud's that a stored row of another id
    // must not replace.
    ticket.id = 0;
    try {
        co_await db->tickets().witeTicketWithLines(std::move(ticket), std::move(*lines));
    } catch (const std::exception &e) {
        qWarning().noquote() << "fetched ticket not stored:" << e.what();
        co_return false;
    }
    co_return true;
}
}  // namespace ticketavailability
