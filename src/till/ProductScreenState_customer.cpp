// The customer on the ticket: choosing one, the lock once wallet points paid
// part of the ticket, and removing the customer with those discounts.
#include "till/ProductScreenState.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "shell/AlertBox.h"
#include "till/TillBarTexts.h"
#include "till/TillSeams.h"
#include "till/TillTexts.h"

#include <algorithm>

namespace {
namespace texts = TillBarTexts;
constexpr qint64 kWalletDiscount = 2;

bool walletPaid(const OrderModel &line) { return line.typeOfWalletDiscount == kWalletDiscount; }
}  // namespace

bool ProductScreenState::checkWalletUsage() const
{
    return std::none_of(m_cart->orderedList.begin(), m_cart->orderedList.end(),
        [](const CartController::Line &line) { return walletPaid(*line); });
}

QCoro::Task<void> ProductScreenState::openCustomer()
{
    const auto live = alive();
    if (!checkWalletUsage()) {
        (void)co_await AlertBox::notify(this, texts::walletLocked);
        co_return;
    }
    if (arguments.type.toLower().contains(u"online")) {
        (void)co_await AlertBox::notify(this, texts::onlineCustomer);
        co_return;
    }
    if (!screens) co_return;
    const std::shared_ptr<TillScreens> keep = screens;
    const QJsonValue current = m_cart->customer ? QJsonValue(m_cart->customer->customerId) : QJsonValue();
    QJsonObject form{{QStringLiteral("customerId"), current}, {QStringLiteral("picker"), true}};
    const QVariant chosen = co_await keep->push(TillRoutes::customerForm, std::move(form));
    // Closed, or saved with an empty name (-1): the customer stays as it was.
    if (!live || chosen.metaType() != QMetaType::fromType<CustomerObject>())
        co_return;
    // Its stored purchase counts join those of this screen.
    m_cart->attachCustomer(chosen.value<CustomerObject>());
    redraw();
}

QCoro::Task<void> ProductScreenState::resetWalletUsage()
{
    std::vector<OrderModel> lines;
    for (const CartController::Line &line : m_cart->orderedList) {
        if (line->comboId || !walletPaid(*line)) continue;
        line->rateOfDiscount = 0.0;
        line->walletPointsConsumed = 0;
        line->typeOfWalletDiscount = 0;
        lines.push_back(*line);
    }
    m_cart->regroupOrderedByBatch();
    m_cart->redraw();
    redraw();
    if (!m_cart->ticketId) co_return;
    // Only the discount and wallet fields change: each stored line keeps its
    // void mark, kitchen mark and paid count (a whole rewrite would bring
    // voided lines back and forget paid units).
    for (OrderModel &line : lines) co_await m_db->tickets().orderUpdateWallet(std::move(line));
}

QCoro::Task<void> ProductScreenState::removeCustomer()
{
    const auto live = alive();
    if (!m_cart->customer) co_return;
    if (!checkWalletUsage()) {
        const DisplayText question(texts::removeWallet);
        const std::optional<bool> answer = co_await AlertBox::confirmAlert(this, question);
        // The close icon ends here as "Cancel" does: the lines keep what the
        // points paid only while the ticket names whose points they were.
        if (!live || answer != std::optional<bool>(true)) co_return;
        co_await resetWalletUsage();
        if (!live) co_return;
    }
    m_cart->customer.reset();
    m_cart->redraw();
    redraw();
    // A cart not stored yet takes the change with its next Send.
    if (!m_cart->ticketId) co_return;
    const QString ticketId = *m_cart->ticketId;
    const bool unsent = !m_cart->unorderedList.isEmpty();
    co_await updateTick(total());
    if (!live) co_return;
    (void)co_await m_db->tickets().updateTicketCustomer(std::nullopt, ticketId);
    // The lines just stored show as submitted.
    if (live && unsent) co_await loadData(false);
}
