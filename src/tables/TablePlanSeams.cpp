#include "tables/TablePlanSeams.h"

#include "tables/TicketChoice.h"
#include "platform/Get.h"

#include <QtDebug>

QCoro::Task<TicketPick> DialogTicketChooser::selectTicket(QList<TicketsObject> tickets, bool offerMerge)
{
    const std::optional<TicketChoice::Answer> answer = co_await TicketChoice::selectTicket(std::move(tickets), offerMerge);
    TicketPick pick;
    if (!answer) co_return pick;
    if (const auto *one = std::get_if<TicketsObject>(&*answer)) pick.ticket = *one;
    else pick.merge = std::get<QList<TicketsObject>>(*answer);
    co_return pick;
}

void TablePlanSeams::stopNotification()
{
    static bool logged = false;
    if (auto *sound = Get::find<AlertNotificationStop>()) {
        sound->stopNotification();
    } else if (!logged) {
        logged = true;
        qInfo("stopNotification: no online-order alert sound on this terminal");
    }
}
