#include "print/PrintAlertController.h"

#include "events/EventController.h"
#include "platform/Get.h"
#include "print/ReceiptEmail.h"
#include "shell/GlobalStateController.h"
#include "shell/Totals.h"

#include <QDebug>

PrintAlertController::PrintAlertController(DisplayText content, std::optional<double> cashOut,
    std::optional<TicketsObject> ticket, DisplayText title, std::function<void()> click, QObject *parent)
    : QObject(parent), m_content(std::move(content)), m_cashOut(cashOut), m_ticket(std::move(ticket)),
      m_title(std::move(title)), m_click(std::move(click))
{
}

std::optional<QString> PrintAlertController::cashOutText() const
{
    if (!m_cashOut) return std::nullopt;
    return QStringLiteral("Cash Out $") + utils::fixed2(*m_cashOut);
}

bool PrintAlertController::isDark() const
{
    const auto *state = Get::find<GlobalStateController>();
    return state && state->isDark();
}

void PrintAlertController::printReceipt()
{
    if (m_click) m_click();
}

QCoro::Task<void> PrintAlertController::emailReceipt()
{
    if (!showsEmail()) co_return;
    auto *mail = Get::find<ReceiptEmail>();
    if (!mail) {
        qWarning() << "no e-mail sender on this terminal: the receipt is not sent";
        co_return;
    }
    const TicketsObject ticket = *m_ticket;
    co_await mail->sendEmail(ticket);
}

void PrintAlertController::close()
{
    EventController::clearCustomerDisplay();
    emit finished(false);
}
