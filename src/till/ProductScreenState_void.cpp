// Voiding a stored ticket from the till: the whole ticket, or the submitted
// lines selected (a combo only as a whole).
#include "cart/CartFlags.h"
#include "till/ProductScreenState.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "payment/DiscountTexts.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/DialogLink.h"
#include "shell/PinGate.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/dialogs.h"
#include "till/TillTexts.h"

#include <algorithm>

namespace tp = TillPayTexts;
namespace ts = TillPaySettings;

namespace {
using cartflags::inCombo;
}  // namespace

QCoro::Task<std::optional<bool>> ProductScreenState::voidCart()
{
    const auto held = beginTicketAction();
    if (!held) co_return std::nullopt;
    co_return co_await voidCartHeld();
}

QCoro::Task<std::optional<bool>> ProductScreenState::voidCartHeld()
{
    const auto live = alive();
    if (!m_cart->ticket || !m_cart->ticketId) co_return std::nullopt;
    std::optional<QString> permission = discounttexts::permissionVoid;
    const bool granted = co_await PinGate::validate(std::move(permission));
    if (!live) co_return std::nullopt;
    if (!granted) co_return false;
    if (!Pref::getPrefBool(ts::allowVoidInPaid) && Money::greater(m_cart->ticket->paid, 0)) {
        co_await AlertBox::notify(this, DisplayText(discounttexts::paidNoVoid));
        co_return std::nullopt;
    }
    const bool whole = m_cart->selectedOrders.empty() || m_cart->selectedOrders.size() == size_t(m_cart->orderedList.size());
    if (!whole) {
        (void)co_await voidSelected();
        co_return std::nullopt;
    }
    const std::optional<bool> confirmed = co_await AlertBox::confirmAlert(this, DisplayText(tp::emptyCart, 30));
    if (!live || confirmed != true) co_return std::nullopt;
    QString reason;
    if (Pref::getPrefBool(ts::voidReasonMandatory)) {
        const std::optional<QString> given = co_await OrderEntryDialogs::voidReason();
        if (!live) co_return std::nullopt;
        if (!given || given->isEmpty()) {
            co_await AlertBox::showAlert(DisplayText(tp::reasonNeeded), DisplayText(tp::reasonTitle));
            co_return std::nullopt;
        }
        reason = *given;
    }
    const QString ticketId = *m_cart->ticketId;
    const std::shared_ptr<DialogLink> indicator = utils::showLoadingDialog();
    // Unsent lines are stored first, so they are voided with the rest.
    co_await updateTick(total());
    if (live) co_await m_db->tickets().voidTicket(ticketId, reason);
    if (indicator) indicator->close();
    if (!live) co_return std::nullopt;
    if (auto *print = Get::find<PrintService>()) {
        KitchenPrintOptions again;
        again.reprintKot = true;
        co_await print->printToKitchen(ticketId, again);
        if (!live) co_return std::nullopt;
    }
    co_await loadData();
    if (!live) co_return std::nullopt;
    if (Config::isRetail()) {
        Arguments fresh;
        emit navigate(Navigation{Navigation::Kind::Replace, TillTexts::route, fresh.toRoute()});
    } else {
        emit navigate(Navigation{});
    }
    co_return std::nullopt;
}

QCoro::Task<bool> ProductScreenState::voidSelected()
{
    const auto live = alive();
    const std::optional<bool> confirmed = co_await AlertBox::confirmAlert(this, DisplayText(tp::voidProducts, 30));
    if (!live || confirmed != true) co_return false;
    const std::optional<QString> given = co_await OrderEntryDialogs::voidReason();
    if (!live) co_return false;
    const QString reason = given.value_or(QString());
    // The reload replaces the lines; the selection is taken as it stands.
    const std::vector<std::pair<Line, int>> chosen = m_cart->selectedOrders;
    // Every combo is checked before anything is voided: a refusal leaves the ticket as it was.
    for (const auto &entry : chosen) {
        const Line &line = entry.first;
        if (!inCombo(line)) continue;
        const auto sameCombo = [&](const Line &l) { return l->comboBatch == line->comboBatch; };
        const auto onTicket = std::count_if(m_cart->orderedList.begin(), m_cart->orderedList.end(), sameCombo);
        const auto picked = std::count_if(chosen.begin(), chosen.end(), [&](const auto &c) { return sameCombo(c.first); });
        if (onTicket != picked) {
            co_await AlertBox::notify(this, DisplayText(tp::comboPart));
            co_return false;
        }
    }
    for (const auto &entry : chosen) {
        const Line line = entry.first;
        const int count = entry.second;
        if (inCombo(line) || Money::equal(double(count), line->count)) {
            co_await m_db->tickets().voidOrder(line->id, reason);
        } else {
            co_await m_db->tickets().createNewOrderUpdate(*line, line->count - count);
            if (!live) co_return false;
            const std::optional<OrderModel> made = co_await m_db->tickets().createNewVoidOrder(*line, count);
            if (!live) co_return false;
            // The units voided carry the reason given, as a whole line's void does.
            if (made && made->id) co_await m_db->tickets().voidOrder(made->id, reason);
        }
        if (!live) co_return false;
    }
    co_await loadData();
    co_return true;
}
