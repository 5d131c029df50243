#include "tables/PaidCartController.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/PinGate.h"
#include "shell/Toast.h"
#include "tables/TicketListTexts.h"

#include <QtDebug>

namespace {
double discounted(double gross, const OrderModel &line) { return gross - gross * line.rateOfDiscount.value_or(0) / 100; }
double refunded(const OrderModel &line) { return static_cast<double>(line.refund.value_or(0)); }
}  // namespace

PaidCartController::PaidCartController(QObject *parent) : ScreenController(parent) {}

void PaidCartController::show(TicketsObject ticket, std::vector<OrderModel> lines)
{
    m_ticket = std::move(ticket);
    m_lines = std::move(lines);
    m_selection.clear();
    m_refundAmount = getRefund();
    notifyChanged();
}

double PaidCartController::modifierSum(const OrderModel &line)
{
    double sum = 0;
    for (const ModifierModel &m : line.modifiers) sum += m.price * static_cast<double>(m.quantity);
    return sum;
}

double PaidCartController::unitsLeft(const OrderModel &line) { return line.count - refunded(line); }

double PaidCartController::getTotal() const
{
    double total = 0;
    for (const OrderModel &line : m_lines) {
        total += discounted(line.tempRate * line.count, line) + line.notePrice.value_or(0) - refunded(line) * line.tempRate;
        if (refunded(line) != line.count) total += modifierSum(line);
    }
    return total;
}

double PaidCartController::getVoidTotal() const
{
    double total = 0;
    for (const OrderModel &line : m_lines)
        if (line.voidItem == 1)
            total += discounted(line.tempRate * line.count, line) + line.notePrice.value_or(0) + modifierSum(line);
    return total;
}

double PaidCartController::percentFactor() const
{
    return 1 + (m_ticket.surcharge - m_ticket.discount + m_ticket.gratuity) / 100;
}

double PaidCartController::getRefund() const { return (getTotal() - getVoidTotal()) * percentFactor(); }

double PaidCartController::getTotalAmountSplittable() const
{
    double total = 0;
    for (const auto &[index, n] : m_selection) {
        const OrderModel &line = m_lines[static_cast<size_t>(index)];
        const double units = static_cast<double>(n);
        total += discounted(line.tempRate * units, line) + line.notePrice.value_or(0);
        if (line.count != 0) total += modifierSum(line) / line.count * units;
    }
    return total;
}

bool PaidCartController::isTappable(int line) const
{
    if (line < 0 || static_cast<size_t>(line) >= m_lines.size()) return false;
    const OrderModel &l = m_lines[static_cast<size_t>(line)];
    return l.voidItem != 1 && unitsLeft(l) > 0;
}

qint64 PaidCartController::getCount(int line) const
{
    const auto it = m_selection.find(line);
    return it == m_selection.end() ? 0 : it->second;
}

void PaidCartController::selectOrder(int line)
{
    if (!isTappable(line)) return;
    const auto it = m_selection.find(line);
    if (it == m_selection.end()) {
        m_selection[line] = 1;
    } else if (static_cast<double>(it->second + 1) > unitsLeft(m_lines[static_cast<size_t>(line)])) {
        m_selection.erase(it);
    } else {
        ++it->second;
    }
    m_refundAmount = m_selection.empty() ? getRefund() : getTotalAmountSplittable() * percentFactor();
    notifyChanged();
}

double PaidCartController::refundOffered() const
{
    // Modifiers kept whole on a partly refunded line, or a cash payment
    // rounded down, can make the lines come to more than was taken.
    const double capped = Money::greater(m_refundAmount, m_ticket.paid) ? m_ticket.paid : m_refundAmount;
    return capped - m_walletAmount;
}

QString PaidCartController::refundLabel() const
{
    return TicketListTexts::refundPrefix + Config::currency() + Money::text(refundOffered());
}

bool PaidCartController::showsRefund() const { return canRefund() && m_ticket.ticketStatus != QStringLiteral("VOID"); }

bool PaidCartController::showsReprintKitchen() const
{
    return !Config::isRetail() && m_ticket.ticketStatus != QStringLiteral("VOID");
}

bool PaidCartController::showsUndoVoid() const { return m_ticket.ticketStatus == QStringLiteral("VOID"); }

QCoro::Task<void> PaidCartController::getPaymentRecords()
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const Alive alive = this->alive();
    const QString ticketId = m_ticket.ticketId;
    std::vector<PaymentRecordObject> records = co_await db->tickets().getPaymentRecordByTicket(ticketId);
    if (!alive || ticketId != m_ticket.ticketId) co_return;
    m_records = std::move(records);
    m_walletAmount = 0;
    for (const PaymentRecordObject &r : m_records)
        if (r.name == u"Wallet") {
            m_walletAmount = r.amount;
            break;
        }
    notifyChanged();
}

bool PaidCartController::combosComplete() const
{
    // Lines with nothing left to refund (voided, refunded before) cannot be
    // chosen, so they cannot hold a combo back.
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const OrderModel &line = m_lines[i];
        if (!line.comboBatch || !isTappable(static_cast<int>(i))) continue;
        if (static_cast<double>(getCount(static_cast<int>(i))) < unitsLeft(line)) return false;
    }
    return true;
}

TicketRefund::Counts PaidCartController::counts() const
{
    TicketRefund::Counts out;
    for (const auto &[index, n] : m_selection) out.emplace_back(m_lines[static_cast<size_t>(index)], n);
    return out;
}

QCoro::Task<void> PaidCartController::refund()
{
    if (!m_refundAction) co_return;
    const Alive alive = this->alive();
    if (!combosComplete()) {
        co_await AlertBox::notify(nullptr, DisplayText(TicketListTexts::comboPartly));
        co_return;
    }
    const std::optional<QString> permission = TicketListTexts::refundPermission;
    const bool granted = co_await PinGate::validate(permission, std::nullopt, true);
    if (!granted || !alive) co_return;
    // Taken by value: the list may redraw the pane while the refund runs.
    const RefundAction action = m_refundAction;
    TicketsObject ticket = m_ticket;
    TicketRefund::Counts selection = counts();
    std::vector<OrderModel> lines = m_lines;
    const double amount = refundOffered();
    co_await action(std::move(ticket), std::move(selection), std::move(lines), amount);
}

QCoro::Task<bool> PaidCartController::undoVoid()
{
    const Alive alive = this->alive();
    const std::optional<bool> sure = co_await AlertBox::confirmAlert(nullptr, DisplayText(TicketListTexts::moveToActive));
    if (!sure.value_or(false) || !alive) co_return false;
    auto *db = Get::find<DatabaseController>();
    const QString ticketId = m_ticket.ticketId;
    bool back = false;
    if (db) back = co_await db->tickets().UnvoidTicket(ticketId);
    if (!back) {
        Toast::show(TicketListTexts::tryAgain);
        co_return false;
    }
    co_await AlertBox::showAlert(DisplayText(TicketListTexts::backNow), DisplayText(TicketListTexts::hurray));
    co_return alive ? true : false;
}
