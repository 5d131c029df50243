// "Pay" and fast cash: the cart is stored first, then either the payment
// screen opens over the till or the till takes the whole amount itself.
#include "till/ProductScreenState.h"

#include "cart/LineEditorController.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "payment/PaymentDialogs.h"
#include "platform/Money.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "shell/AlertBox.h"
#include "shell/FastCashConfirm.h"
#include "shell/TypedNumber.h"
#include "shell/dialogs.h"
#include "till/CartPanelModel.h"
#include "till/TillTexts.h"

#include <QDebug>

namespace tp = TillPayTexts;

double ProductScreenState::amountDue() const { return Money::round2(CartPanelModel::amountDue(*m_cart)); }

QCoro::Task<void> ProductScreenState::clickToPay()
{
    const auto held = beginTicketAction();
    if (!held) co_return;
    const auto live = alive();
    co_await lineEditor()._confirmClick();
    if (!live) co_return;
    const bool modifiersOk = co_await m_cart->modifierValidation();
    if (!live || !modifiersOk) co_return;
    const double sum = total();
    const bool mayStore = co_await zeroOrderValidation(sum);
    if (!live || !mayStore) co_return;
    co_await m_cart->updateCustomerPromotion();
    if (!live) co_return;
    if (!m_cart->orderedList.isEmpty() || !m_cart->unorderedList.isEmpty()) {
        const bool stored = co_await store(sum);
        if (!live) co_return;
        std::optional<QString> id;
        if (stored) id = m_cart->ticketId;
        co_await goToPayment(std::move(id));
        if (!live) co_return;
        if (m_cart->ticketId) {
            m_cart->unorderedList.clear();
            co_await loadData();
            if (!live) co_return;
        }
    }
    if (m_cart->newProductView) co_return;
    // After the load's own move to "Submitted", which was set off first.
    co_await Timing::sleep(kSubmittedTabDelay);
    if (!live) co_return;
    m_cart->cartTab = 0;
    redraw();
}

QCoro::Task<void> ProductScreenState::goToPayment(std::optional<QString> ticketId)
{
    const auto live = alive();
    if (!m_cart->ticketId || !ticketId) co_return;
    const QString id = *ticketId;
    const std::optional<TicketsObject> stored = co_await m_db->tickets().getTicketById(id);
    if (!live) co_return;
    if (stored && stored->ticketStatus == u"UNPAID") {
        std::optional<QString> customerId;
        if (m_cart->customer) customerId = m_cart->customer->customerId;
        ::spawn(m_db->tickets().updateTicketStatus(std::move(customerId), QStringLiteral("HOLD"), *stored),
            QStringLiteral("ProductScreenState.hold"));
    }
    if (openPaymentScreen) co_await openPaymentScreen(id);
    else qWarning() << "goToPayment: no payment screen to open";
    if (!live || m_cart->newProductView) co_return;
    m_cart->cartTab = 1;
    redraw();
}

QCoro::Task<void> ProductScreenState::makePayment(QString tenderName, std::optional<double> value)
{
    const auto held = beginTicketAction();
    if (!held) co_return;
    co_await makePaymentHeld(std::move(tenderName), value);
}

QCoro::Task<void> ProductScreenState::otherCash()
{
    const auto held = beginTicketAction();
    if (!held) co_return;
    const auto live = alive();
    const std::optional<QString> typed = co_await PaymentDialogs::fastCash(Money::text(total()));
    if (!live || !typed) co_return;
    const std::optional<double> value = TypedNumber::read(*typed);
    if (!value || Money::less(*value, 0)) {
        co_await utils::alertAlert(tp::enterValidAmount);
        co_return;
    }
    co_await makePaymentHeld(tp::cash, value);
}

QCoro::Task<void> ProductScreenState::makePaymentHeld(QString tenderName, std::optional<double> value)
{
    const auto live = alive();
    co_await m_cart->updateCustomerPromotion();
    if (!live) co_return;
    // Against what is due, in cents: the cash that pays it exactly is enough.
    if (value && tenderName == tp::cash && Money::less(*value, amountDue())) {
        co_await AlertBox::showAlert(DisplayText(tp::higherDenomination), DisplayText(tp::higherDenominationTitle));
        co_return;
    }
    const std::optional<double> amount = value ? value : std::optional<double>(amountDue());
    if (m_cart->unorderedList.isEmpty() && m_cart->orderedList.isEmpty()) co_return;
    const QString question = tp::confirmFastCash + QStringLiteral("$") + Money::text(amountDue());
    const bool go = co_await utils::confirmationAlertOnFastcash(question, this);
    if (!live || !go) co_return;
    (void)co_await store(total());
    if (!live) co_return;
    if (!m_cart->ticketId) {
        co_await utils::alertAlert(tp::invalidTicketNumber);
        co_return;
    }
    const QString id = *m_cart->ticketId;
    std::optional<TicketsObject> stored = co_await m_port->getTicketById(id);
    if (!live) co_return;
    m_cart->unorderedList.clear();
    if (stored) m_cart->applyTicket(std::move(stored), m_port->getTickets(id), std::nullopt);
    redraw();
    co_await tender(std::move(tenderName), amount, false, std::nullopt);
}
