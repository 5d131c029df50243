#include "shifts/StaffDialogs.h"

#include "shell/DialogHost.h"
#include "shifts/ShiftTexts.h"

namespace StaffDialogs {

QCoro::Task<void> sorry(QString text)
{
    DialogRequest request;
    request.kind = DialogKind::Choice;
    request.title = ShiftTexts::sorry;
    request.message = DisplayText(std::move(text), 20);
    request.buttons = {ShiftTexts::ok};
    co_await DialogHost::current().show(std::move(request));
}

}  // namespace StaffDialogs

#include "platform/Spawn.h"

namespace StaffDialogs {

void sorrySnackBar(QString text)
{
    DialogRequest request;
    request.kind = DialogKind::SnackBar;
    request.title = ShiftTexts::sorry;
    request.message = std::move(text);
    spawn(DialogHost::current().show(std::move(request)), QStringLiteral("StaffDialogs.sorrySnackBar"));
}

}  // namespace StaffDialogs
