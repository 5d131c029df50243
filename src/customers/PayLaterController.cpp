#include "customers/PayLaterController.h"

#include "customers/AccountTexts.h"
#include "customers/PayLaterTexts.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "platform/Get.h"
#include "state/KovraController.h"
#include "shell/PrintService.h"
#include "shell/Toast.h"

#include <QJsonObject>

namespace pt = paylatertexts;

PayLaterController::PayLaterController(QObject *parent) : ScreenController(parent) {}

void PayLaterController::show(std::vector<TicketsObject> tickets)
{
    m_tickets = std::move(tickets);
    m_selected.reset();
    if (!m_tickets.empty()) m_selected = m_tickets.front();
    notifyChanged();
}

QCoro::Task<void> PayLaterController::load()
{
    const Alive alive = this->alive();
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    std::vector<TicketsObject> found = co_await db->tickets().getPayLaterTickets();
    if (!alive) co_return;
    show(std::move(found));
}

std::optional<PayLaterController::Range> PayLaterController::rangeOf(const QString &startDay, const QString &endDay)
{
    const QDate first = QDate::fromString(startDay.trimmed(), pt::dayPattern);
    const QDate last = QDate::fromString(endDay.trimmed(), pt::dayPattern);
    if (!first.isValid() || !last.isValid()) return std::nullopt;
    return Range{QDateTime(first, QTime(0, 0)), QDateTime(last.addDays(1), QTime(0, 0))};
}

QCoro::Task<void> PayLaterController::filterTickets()
{
    const Alive alive = this->alive();
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const QString customer = customerText.trimmed();
    std::vector<TicketsObject> found;
    if (!startText.trimmed().isEmpty() && !endText.trimmed().isEmpty() && !customer.isEmpty()) {
        const std::optional<Range> range = rangeOf(startText, endText);
        if (!range) co_return;
        if (range->start > range->end) {
            Toast::show(pt::startAfterEnd, 3);
            co_return;
        }
        found = co_await db->tickets().getLaterTickets(range->start, range->end, customer);
    } else if (!customer.isEmpty()) {
        found = co_await db->tickets().getLaterTicketsByCustomers(customer);
    } else {
        found = co_await db->tickets().getPayLaterTickets();
    }
    if (!alive) co_return;
    show(std::move(found));
    Toast::show(pt::success, 3);
}

void PayLaterController::ticketClicked(const TicketsObject &ticket)
{
    m_selected = ticket;
    m_ticketShown = true;
    m_listShown = false;
    notifyChanged();
}

bool PayLaterController::back()
{
    if (!m_ticketShown) return false;
    m_ticketShown = false;
    m_listShown = true;
    notifyChanged();
    return true;
}

QCoro::Task<void> PayLaterController::pay()
{
    if (!m_selected) co_return;
    auto *nav = Get::find<RootNavigation>();
    if (!nav) co_return;
    QJsonObject arguments;
    arguments.insert(QStringLiteral("ticketId"), m_selected->ticketId);
    arguments.insert(QStringLiteral("nested"), false);
    const QString route = accountroutes::payment;
    (void)co_await nav->push(route, arguments);
}

QCoro::Task<void> PayLaterController::printBill()
{
    if (!m_selected) co_return;
    auto *print = Get::find<PrintService>();
    if (!print) co_return;
    TicketsObject ticket = *m_selected;
    co_await print->printToPrinter(std::move(ticket), std::nullopt);
}
