#include "shell/dialogs.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/ShellTexts.h"
#include "shell/UiSeams.h"

#include <QObject>

namespace utils {

QCoro::Task<void> alertAlert(QString text)
{
    DialogRequest r;
    r.kind = DialogKind::AlertAlert;
    r.message = DisplayText(std::move(text));
    co_await DialogHost::current().show(std::move(r));
}

QCoro::Task<bool> validateClick(QString name)
{
    DialogRequest r;
    r.kind = DialogKind::ValidateClick;
    r.message = DisplayText(ShellTexts::validateClickPrefix + name + ShellTexts::validateClickSuffix, 25);
    const QVariant answer = co_await DialogHost::current().show(std::move(r));
    co_return answer.typeId() == QMetaType::Bool &&answer.toBool();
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
    DialogRequest r;
    r.kind = DialogKind::LoadingDialog;
    r.loadingText = std::move(text);
    r.link = link;
    spawn(DialogHost::current().show(std::move(r)), QStringLiteral("utils.showLoadingDialog"));
    return link;
}

void showCustomLoadingWidget(QObject *element)
{
    DialogRequest r;
    r.kind = DialogKind::CustomLoading;
    r.content = element;
    spawn(DialogHost::current().show(std::move(r)), QStringLiteral("utils.showCustomLoadingWidget"));
}

}  // namespace utils
