// The submitted lines' actions: a tap selects units for the ticket actions,
// a long press offers discount, void and price change (or undoing a void).
// Each change is stored, then shown on the line.
#include "cart/CartFlags.h"
#include "till/ProductScreenState.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "payment/DiscountTexts.h"
#include "payment/PaymentAsks.h"
#include "platform/Money.h"
#include "shell/AlertBox.h"
#include "shell/DialogHost.h"
#include "shell/PinGate.h"
#include "shell/Pref.h"
#include "shell/Toast.h"
#include "shell/TypedNumber.h"
#include "shell/dialogs.h"
#include "till/TillTexts.h"

#include <QDebug>
#include <algorithm>

namespace tp = TillPayTexts;
namespace ts = TillPaySettings;
namespace dt = discounttexts;

namespace {
using Line = CartController::Line;

QCoro::Task<bool> gate(QString permission, std::optional<bool> force)
{
    std::optional<QString> title = std::move(permission);
    co_return co_await PinGate::validate(std::move(title), force);
}

using cartflags::inCombo;
}  // namespace

void ProductScreenState::wireSubmittedLines()
{
    m_cart->submittedTap = [this](const Line &line) { moreOptions(line); };
    m_cart->submittedLongPress = [this](const Line &line) { spawn(moreOptionsLong(line), QStringLiteral("moreOptionsLong")); };
}

void ProductScreenState::moreOptions(Line line)
{
    if (!line) return;
    auto &selected = m_cart->selectedOrders;
    const auto find = [&](const Line &l) {
        return std::find_if(selected.begin(), selected.end(), [&](const auto &s) { return s.first == l; });
    };
    auto it = find(line);
    if (it != selected.end()) ++it->second;
    else it = selected.insert(selected.end(), std::make_pair(line, 1));
    if (line->count < double(it->second)) selected.erase(it);
    const bool chosen = find(line) != selected.end();
    if (inCombo(line)) {
        // A combo goes as a whole.
        for (const Line &l : m_cart->orderedList) {
            if (l->comboBatch != line->comboBatch) continue;
            auto at = find(l);
            if (!chosen) {
                if (at != selected.end()) selected.erase(at);
            } else if (at != selected.end()) {
                at->second = int(l->count);
            } else {
                selected.push_back({l, int(l->count)});
            }
        }
    }
    m_cart->redraw();
}

QCoro::Task<std::optional<int>> ProductScreenState::selectMoreOptions(bool voided)
{
    const LineMenuAsk ask{.till = true, .voided = voided};
    const std::optional<int> choice = co_await DialogHost::current().ask(ask);
    if (!choice || *choice < 1 || *choice > (voided ? 1 : 3)) co_return std::nullopt;
    co_return choice;
}

QCoro::Task<void> ProductScreenState::moreOptionsLong(Line line)
{
    const auto live = alive();
    if (!line) co_return;
    const bool voided = line->voidItem > 0;
    const std::optional<int> choice = co_await selectMoreOptions(voided);
    if (!live || !choice) co_return;
    if (*choice == 1 && voided) {
        const std::optional<bool> sure = co_await AlertBox::confirmAlert(this, DisplayText(tp::undoQuestion, 30));
        if (!live) co_return;
        if (sure == true) {
            co_await m_db->tickets().UnvoidOrder(line->id);
            if (!live) co_return;
        }
        spawn(loadData(false), QStringLiteral("loadData"));
    } else if (*choice == 1) {
        co_await discountOrdered(std::move(line));
    } else if (*choice == 2) {
        (void)co_await voidOrdered(std::move(line));
    } else {
        co_await changePrice(std::move(line));
    }
}

int ProductScreenState::getVoidOrders() const
{
    return int(std::count_if(m_cart->orderedList.begin(), m_cart->orderedList.end(),
        [](const Line &l) { return l->voidItem == 0; }));
}

QCoro::Task<bool> ProductScreenState::voidOrdered(Line line)
{
    const auto held = beginTicketAction();
    if (!held) co_return true;
    const auto live = alive();
    if (!m_cart->ticket || !line) co_return true;
    if (!Pref::getPrefBool(ts::allowVoidInPaid) && Money::greater(m_cart->ticket->paid, 0)) {
        co_await AlertBox::notify(this, DisplayText(dt::paidNoVoid));
        co_return true;
    }
    if (!co_await gate(dt::permissionVoid, std::nullopt)) co_return false;
    if (!live) co_return true;
    const std::optional<QString> reason = co_await OrderEntryDialogs::voidReason();
    if (!live || !reason) co_return true;
    co_await voidOrder(line, *reason);
    if (!live) co_return true;
    // No live line left: the ticket itself goes, with its own PIN and question.
    if (getVoidOrders() == 0) (void)co_await voidCartHeld();
    co_return true;
}

QCoro::Task<void> ProductScreenState::voidOrder(Line line, QString reason)
{
    const auto live = alive();
    if (!m_cart->ticket || !line) co_return;
    if (!Pref::getPrefBool(ts::allowVoidInPaid) && Money::greater(m_cart->ticket->paid, 0)) {
        co_await AlertBox::notify(this, DisplayText(dt::paidNoVoid));
        co_return;
    }
    bool stored = line->id.has_value();
    try {
        if (stored) co_await m_db->tickets().voidOrder(line->id, reason);
    } catch (const std::exception &e) {
        qWarning() << "void not stored:" << e.what();
        stored = false;
    }
    if (!live) co_return;
    if (!stored) {
        Toast::show(dt::voidFailed, 3);
        co_return;
    }
    line->voidItem = 1;
    line->voidReason = reason;
    m_cart->redraw();
}

QCoro::Task<void> ProductScreenState::discountOrdered(Line line)
{
    const auto live = alive();
    if (!co_await gate(dt::permissionDiscount, m_cart->autoLogout) || !live) co_return;
    const std::optional<DiscountAnswer> answer = co_await selectDiscount(line);
    if (!live || !answer) co_return;
    const std::optional<double> percent = TypedNumber::read(answer->discount);
    if (!percent) {
        Toast::show(dt::invalidDiscount, 3);
    } else {
        std::optional<QString> reason = answer->discountReason;
        co_await discountOrder(line, std::move(reason), Money::clampPercent(*percent));
        if (!live) co_return;
    }
    m_cart->redraw();
}

QCoro::Task<std::optional<DiscountAnswer>> ProductScreenState::selectDiscount(Line line)
{
    if (!line) co_return std::nullopt;
    co_return co_await OrderEntryDialogs::discount(line->baseAmount(), line->rateOfDiscount.value_or(0), true);
}

QCoro::Task<void> ProductScreenState::discountOrder(Line line, std::optional<QString> reason, double percent)
{
    const auto live = alive();
    if (!line || !line->id) co_return;
    const double clamped = Money::clampPercent(percent);
    try {
        co_await m_db->tickets().discountOrder(*line->id, reason.value_or(QString()), clamped);
    } catch (const std::exception &e) {
        qWarning() << "line discount not stored:" << e.what();
        if (live) Toast::show(dt::discountNotStored, 3);
        co_return;
    }
    if (!live) co_return;
    line->rateOfDiscount = clamped;
    line->discountReason = reason;
    m_cart->redraw();
    m_cart->sendCustomerDisplay();
}

QCoro::Task<void> ProductScreenState::changePrice(Line line)
{
    const auto live = alive();
    if (!line) co_return;
    if (!co_await gate(dt::permissionChangePrice, m_cart->autoLogout) || !live) co_return;
    const std::optional<QString> text = co_await OrderEntryDialogs::changePrice();
    if (!live || !text) co_return;
    const std::optional<double> price = TypedNumber::read(*text);
    if (!price || Money::less(*price, 0)) {
        co_await utils::alertAlert(tp::enterValidAmount);
        co_return;
    }
    const double before = line->tempRate;
    line->tempRate = *price;
    m_cart->redraw();
    // Awaited: a price the store refused must not stay on screen.
    try {
        co_await m_db->tickets().changePrice(line->id, *price);
    } catch (const std::exception &e) {
        qWarning() << "price not stored:" << e.what();
        if (!live) co_return;
        line->tempRate = before;
        m_cart->redraw();
        Toast::show(tp::priceNotStored, 3);
    }
}
