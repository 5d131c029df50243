// The receipt choice after a payment: its dialog, awaited until it closes.
#include "print/PrintAlertController.h"
#include "print/PrintAsks.h"
#include "print/PrintController.h"
#include "shell/DialogHost.h"

QCoro::Task<bool> PrintController::printAlert(DisplayText content, std::optional<double> cashOut,
    std::optional<TicketsObject> ticket, DisplayText title, std::function<void()> click)
{
    auto *controller = new PrintAlertController(content, cashOut, std::move(ticket), title, std::move(click));
    const PrintAlertAsk ask{.controller = controller, .title = std::move(title), .message = std::move(content)};
    const std::optional<bool> answer = co_await DialogHost::current().ask(ask);
    // Buttons tapped while the dialog closed may still run on it.
    controller->deleteLater();
    co_return answer.value_or(false);
}
