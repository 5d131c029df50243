#include "print/PrintSeams.h"

#include "data/DataSeams.h"
#include "events/PrintRelayService.h"
#include "platform/Get.h"
#include "shell/PrintService.h"

namespace {
PrintService *service() { return Get::find<PrintService>(); }

class KitchenPrintForward final : public KitchenPrint {
public:
    QCoro::Task<void> printToKitchen(QString ticketId, bool reprintKot, bool autoPrint) override
    {
        PrintService *print = service();
        if (!print) co_return;
        KitchenPrintOptions options;
        options.reprintKot = reprintKot;
        options.autoPrint = autoPrint;
        co_await print->printToKitchen(std::move(ticketId), std::move(options));
    }
};

class PrintRelayForward final : public PrintRelayService {
public:
    void sentPrintFromEvent(nlohmann::ordered_json data) override
    {
        if (PrintService *print = service()) print->sentPrintFromEvent(std::move(data));
    }
    void relayedOrder(nlohmann::ordered_json data) override
    {
        if (PrintService *print = service()) print->relayedOrder(std::move(data));
    }
};
}  // namespace

void PrintSeams::registerIn(PrintService *print)
{
    Get::put<PrintService>(print);
    Get::putReplaceable<KitchenPrint>(new KitchenPrintForward());
    Get::putReplaceable<PrintRelayService>(new PrintRelayForward());
}
