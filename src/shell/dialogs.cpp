#include "shell/dialogs.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/ShellTexts.h"
#include "shell/UiSeams.h"
#include "shell/UtilDialogAsks.h"

#include <QObject>

namespace utils {

QCoro::Task<void> alertAlert(QString text)
{
    const AlertAlertAsk ask{.message = DisplayText(std::move(text))};
    co_await DialogHost::current().ask(ask);
}

QCoro::Task<bool> validateClick(QString name)
{
    const ValidateClickAsk ask{
        .message = DisplayText(ShellTexts::validateClickPrefix + name + ShellTexts::validateClickSuffix, 25)};
    const std::optional<bool> answer = co_await DialogHost::current().ask(ask);
    co_return answer == true;
}

// Without a window there is nothing to close.
void closeOnce()
{
    if (auto *routes = Get::find<WindowRoutes>()) routes->closeOnce();
}

bool closeGetDialog()
{
    if (auto *routes = Get::find<WindowRoutes>()) routes->closeGetDialog();
    return true;
}

void closeOpenDialog()
{
    if (auto *routes = Get::find<WindowRoutes>(); routes && routes->isDialogOpen()) routes->closeOnce();
}

std::shared_ptr<DialogLink> showLoadingDialog(std::optional<DisplayText> text)
{
    auto link = std::make_shared<DialogLink>();
    const LoadingDialogAsk ask{.loadingText = std::move(text)};
    spawn(DialogHost::current().ask(ask, DialogPlace(nullptr, link)), QStringLiteral("utils.showLoadingDialog"));
    return link;
}

void showCustomLoadingWidget(QObject *element)
{
    const CustomLoadingAsk ask{.content = element};
    spawn(DialogHost::current().ask(ask), QStringLiteral("utils.showCustomLoadingWidget"));
}

}  // namespace utils
