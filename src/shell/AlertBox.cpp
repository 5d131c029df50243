#include "shell/AlertBox.h"

#include "platform/Spawn.h"
#include "shell/AlertBoxAsks.h"
#include "shell/BreakAlertAsks.h"
#include "shell/DialogHost.h"
#include "shell/PaymentAlertAsks.h"
#include "shell/ShellTexts.h"

QCoro::Task<void> AlertBox::showAlert(DisplayText message, DisplayText title, QColor textcolor)
{
    const ShowAlertAsk ask{.message = std::move(message), .title = std::move(title), .textColor = textcolor};
    co_await DialogHost::current().ask(ask);
}

void AlertBox::errorAlert(const QString &message)
{
    const ErrorAlertAsk ask{.message = DisplayText(message)};
    spawn(DialogHost::current().ask(ask), QStringLiteral("AlertBox.errorAlert"));
}

QCoro::Task<std::optional<bool>> AlertBox::notify(QObject *context, DisplayText message)
{
    const NotifyAsk ask{.message = std::move(message)};
    co_return co_await DialogHost::current().ask(ask, DialogPlace(context));
}

QCoro::Task<std::optional<bool>> AlertBox::confirmAlert(QObject *context, DisplayText message)
{
    const ConfirmAlertAsk ask{.message = std::move(message)};
    co_return co_await DialogHost::current().ask(ask, DialogPlace(context));
}

QCoro::Task<std::optional<QString>> AlertBox::confirmAlertThree(QObject *context, DisplayText message)
{
    const ConfirmAlertThreeAsk ask{.message = std::move(message)};
    const auto answer = co_await DialogHost::current().ask(ask, DialogPlace(context));
    if (!answer) co_return std::nullopt;
    co_return *answer == ConfirmAlertThreeAsk::Choice::Save ? ShellTexts::answerSave : ShellTexts::answerSaveAndPrint;
}

QCoro::Task<void> AlertBox::loadingAlert(QObject *context)
{
    const LoadingAlertAsk ask;
    co_await DialogHost::current().ask(ask, DialogPlace(context));
}

QCoro::Task<std::optional<bool>> AlertBox::paymentAlert(DisplayText message, QObject *context, DisplayText title)
{
    const PaymentAlertAsk ask{.message = std::move(message), .title = std::move(title)};
    co_return co_await DialogHost::current().ask(ask, DialogPlace(context));
}

QCoro::Task<void> AlertBox::paymentAlertWithoutConfirm(DisplayText message, DisplayText title, bool customerFacing)
{
    const PaymentAlertWithoutConfirmAsk ask{
        .message = std::move(message), .title = std::move(title), .customerFacing = customerFacing};
    co_await DialogHost::current().ask(ask);
}

QCoro::Task<std::optional<QString>> AlertBox::breakAlert(QObject *context, DisplayText message)
{
    using Choice = BreakAlertAsk::Choice;
    const BreakAlertAsk ask{.message = std::move(message)};
    const auto answer = co_await DialogHost::current().ask(ask, DialogPlace(context));
    if (!answer) co_return std::nullopt;
    switch (*answer) {
    case Choice::Break: co_return ShellTexts::answerBreak;
    case Choice::ClockOut: co_return ShellTexts::answerClockout;
    case Choice::Cancel: break;
    }
    co_return ShellTexts::answerCancel;
}

QCoro::Task<std::optional<QString>> AlertBox::breakOptions(QObject *context, DisplayText message)
{
    using Choice = BreakOptionsAsk::Choice;
    const BreakOptionsAsk ask{.message = std::move(message)};
    const auto answer = co_await DialogHost::current().ask(ask, DialogPlace(context));
    if (!answer) co_return std::nullopt;
    switch (*answer) {
    case Choice::Paid: co_return ShellTexts::answerPaid;
    case Choice::Unpaid: co_return ShellTexts::answerUnpaid;
    case Choice::Cancel: break;
    }
    co_return ShellTexts::answerCancel;
}

QCoro::Task<std::optional<QString>> AlertBox::breakEndAlert(QObject *context, DisplayText message)
{
    const BreakEndAlertAsk ask{.message = std::move(message)};
    const auto answer = co_await DialogHost::current().ask(ask, DialogPlace(context));
    if (!answer) co_return std::nullopt;
    co_return *answer == BreakEndAlertAsk::Choice::Break ? ShellTexts::answerBreak : ShellTexts::answerCancel;
}

QCoro::Task<std::optional<bool>> AlertBox::queryLastPrintStatus(QObject *context)
{
    const QueryLastPrintStatusAsk ask;
    co_return co_await DialogHost::current().ask(ask, DialogPlace(context));
}
