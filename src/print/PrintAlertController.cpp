#include "print/PrintAlertController.h"

#include "events/EventController.h"
#include "platform/Get.h"
#include "print/ReceiptEmail.h"
#include "sales/Totals.h"
#include "state/GlobalStateController.h"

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

bool PrintAlertController::showsEmail() const { return m_click && m_ticket && Get::find<ReceiptEmail>(); }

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
    auto *mail = Get::find<ReceiptEmail>();
    if (!showsEmail() || !mail) co_return;
    const TicketsObject ticket = *m_ticket;
    co_await mail->sendEmail(ticket);
}

void PrintAlertController::close()
{
    EventController::clearCustomerDisplay();
    emit finished(false);
}
