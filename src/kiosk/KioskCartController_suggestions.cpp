// The kiosk cart's suggestions: the back-end's cart suggestions offered at the
// opening and at every checkout, the venue's own once per cart.
#include "kiosk/KioskCartController.h"

#include "kiosk/KioskAsks.h"
#include "kiosk/SelfkioskController.h"
#include "shell/DialogHost.h"

#include <QDebug>

QCoro::Task<void> KioskCartController::loadSuggestedProducts()
{
    if (!m_kiosk) co_return;
    const auto alive = this->alive();
    QList<OrderModel> lines = co_await m_kiosk->loadCartSuggestions();
    if (!alive) co_return;
    m_cartSuggestions = std::move(lines);
    co_await suggestedProducts();
}

QCoro::Task<void> KioskCartController::suggestedProducts()
{
    if (m_cartSuggestions.isEmpty()) co_return;
    const auto alive = this->alive();
    const SuggestionAsk ask{.lines = m_cartSuggestions};
    const std::optional<QList<OrderModel>> taken = co_await DialogHost::current().ask(ask, DialogPlace(this));
    if (!alive || !taken || taken->isEmpty()) co_return;
    // Copies: one taken twice makes two rows of their own.
    m_cart.append(*taken);
    rebuild();
}

QCoro::Task<bool> KioskCartController::productSuggestions()
{
    if (m_suggestionsOffered || !m_kiosk) co_return true;
    const auto alive = this->alive();
    QList<OrderModel> offered;
    try {
        offered = co_await m_kiosk->getFilteredSuggestedItems(m_cart);
    } catch (const std::exception &e) {
        qWarning().noquote() << "kiosk product suggestions left out:" << e.what();
    }
    if (!alive) co_return false;
    m_suggestionsOffered = true;
    if (offered.isEmpty()) co_return true;
    const SuggestionAsk ask{.lines = offered};
    const std::optional<QList<OrderModel>> taken = co_await DialogHost::current().ask(ask, DialogPlace(this));
    if (!alive || !taken) co_return false;
    if (taken->isEmpty()) co_return true;
    m_cart.append(*taken);
    rebuild();
    co_return false;
}
