#include "tables/TicketPrints.h"

#include "platform/Get.h"
#include "shell/PrintService.h"

namespace TicketPrints {

QCoro::Task<void> bill(TicketsObject ticket)
{
    auto *print = Get::find<PrintService>();
    if (!print) co_return;
    co_await print->printToPrinter(std::move(ticket), std::nullopt);
}

QCoro::Task<void> kitchenAgain(QString ticketId)
{
    auto *print = Get::find<PrintService>();
    if (!print) co_return;
    KitchenPrintOptions options;
    options.reprintKot = true;  // every line, not only the unsent ones
    std::optional<QString> id = std::move(ticketId);
    co_await print->printToKitchen(std::move(id), std::move(options));
}

}  // namespace TicketPrints
