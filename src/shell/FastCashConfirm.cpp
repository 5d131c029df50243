#include "shell/FastCashConfirm.h"

#include "shell/AlertBox.h"
#include "shell/Pref.h"
#include "shell/ShellTexts.h"

namespace utils {
QCoro::Task<bool> confirmationAlertOnFastcash(QString text, QObject *context)
{
    if (!Pref::getPrefBool(ShellTexts::alertOnFastcashKey, false)) co_return true;
    const std::optional<bool> answer = co_await AlertBox::confirmAlert(context, DisplayText(std::move(text), 25));
    co_return answer.value_or(false);
}
}  // namespace utils
