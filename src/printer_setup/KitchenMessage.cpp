#include "printer_setup/KitchenMessage.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "printer_setup/PrinterSetupAsks.h"
#include "shell/DialogHost.h"
#include "shell/PrintService.h"

QCoro::Task<bool> KitchenMessage::send()
{
    const KitchenMessageAsk ask;
    const std::optional<QString> text = co_await DialogHost::current().ask(ask);
    if (!text) co_return false;
    if (auto *print = Get::find<PrintService>())
        spawn(print->sendMessageToKitchen(*text), QStringLiteral("KitchenMessage.send"));
    co_return true;
}
