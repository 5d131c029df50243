#include "shifts/StaffDialogs.h"

#include "shell/ChoiceAsks.h"
#include "shell/DialogHost.h"
#include "shell/SnackBarAsk.h"
#include "shifts/ShiftTexts.h"

namespace StaffDialogs {

QCoro::Task<void> sorry(QString text)
{
    const ChoiceAsk ask{.title = ShiftTexts::sorry, .message = DisplayText(std::move(text), 20), .buttons = {ShiftTexts::ok}};
    co_await DialogHost::current().ask(ask);
}

}  // namespace StaffDialogs

#include "platform/Spawn.h"

namespace StaffDialogs {

void sorrySnackBar(QString text)
{
    const SnackBarAsk ask{.title = ShiftTexts::sorry, .message = std::move(text)};
    spawn(DialogHost::current().ask(ask), QStringLiteral("StaffDialogs.sorrySnackBar"));
}

}  // namespace StaffDialogs
