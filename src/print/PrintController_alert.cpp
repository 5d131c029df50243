// The receipt choice after a payment: its dialog, awaited until it closes.
#include "print/PrintAlertController.h"
#include "print/PrintController.h"
#include "shell/DialogHost.h"

QCoro::Task<bool> PrintController::printAlert(DisplayText content, std::optional<double> cashOut,
    std::optional<TicketsObject> ticket, DisplayText title, std::function<void()> click)
{
    auto *controller = new PrintAlertController(content, cashOut, std::move(ticket), title, std::move(click));
    DialogRequest request;
    request.kind = DialogKind::PrintAlert;
    request.message = std::move(content);
    request.title = std::move(title);
    request.controller = controller;
    const QVariant answer = co_await DialogHost::current().show(std::move(request));
    // Buttons tapped while the dialog closed may still run on it.
    controller->deleteLater();
    co_return answer.toBool();
}
