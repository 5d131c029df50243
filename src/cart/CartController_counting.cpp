// One more, one less and delete on the unsent lines, with the attached
// customer's purchase counts kept current.
#include "cart/CartController.h"
#include "cart/CartFlags.h"

#include "cart/CartTexts.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace {
using cartflags::filled;

// A count this close to 0 is 0: one less on 0.3 after 0.1 and 0.2 went.
bool noneLeft(double count) { return count < 1e-9; }

qint64 wholeCount(double count) { return count > 0 ? qint64(std::trunc(count)) : 0; }

// A promotion's line, or a combo's, changes only as a whole: shows why.
bool refusedCountChange(const OrderModel &line, bool refuseFreeProduct)
{
    if (filled(line.promoId) || (refuseFreeProduct && line.isFreeProduct)) {
        CartPrompts::showSnackBar(CartTexts::promoOrderCannotBeChanged, CartTexts::alertTitle);
        return true;
    }
    if (filled(line.comboId)) {
        CartPrompts::showSnackBar(CartTexts::comboOrderCannotBeChanged, CartTexts::alertTitle);
        return true;
    }
    return false;
}
}  // namespace

void CartController::dropLine(const Line &line)
{
    unorderedList.removeOne(line);
    customerPurchaseMap.forgetLine(line);
    if (selectedOrder == line) selectedOrder = nullptr;
}

CartController::Line CartController::freeLineThatUsed(const QString &productId, const Line &besides) const
{
    for (const Line &l : unorderedList)
        if (l != besides && l->isFreeProduct && l->consumedEligibleProducts && l->consumedEligibleProducts->contains(productId))
            return l;
    return nullptr;
}

bool CartController::stripPromotion(const QString &promoId)
{
    bool left = false;
    const QList<Line> lines = unorderedList;
    for (const Line &l : lines) {
        if (l->addedByPromotion && QString::number(*l->addedByPromotion) == promoId) {
            // Nobody ordered it: it came with the promotion and goes with it.
            dropLine(l);
            left = true;
        } else if (l->promoId == promoId) {
            l->promoId.reset();
            l->rateOfDiscount = 0.0;
        }
    }
    return left;
}

QCoro::Task<void> CartController::incrementOrder(Line line)
{
    const auto live = alive();
    if (!line || !holds(line)) co_return;

    // A reward due for the product: the tap gives it free instead, when the
    // counted purchases still pay for it.
    if (const std::optional<CustomerPromoReward> reward = rewardFor(line->menu.id);
        reward && customerPurchaseMap.covers(*reward)) {
        const Line added = co_await addNewOrder(line->menu);
        if (!live || !added || !holds(added)) co_return;
        // The purchases went meanwhile: an ordinary line, counted as one.
        if (!takeCustomerReward(added)) countPurchase(added->menu.id, added);
        co_return;
    }
    // A free product would become a unit free without a reward.
    if (refusedCountChange(*line, true)) co_return;

    const double c = line->count;
    // Modifiers keep their share per unit. A line of count 0 has no share to
    // go by; its modifiers stay as they are.
    if (c > 0)
        for (ModifierModel &m : line->modifiers) {
            const qint64 grown = qint64(std::trunc((c + 1) * std::trunc(double(m.quantity) / c)));
            m.quantity = grown == 0 ? 1 : grown;
        }
    line->count = c + 1;
    spawn(newOrderPromotionMatch(line), QStringLiteral("newOrderPromotionMatch"));
    sendCustomerDisplay();
    if (customerPurchaseMap.contains(QString::number(line->menu.id))) customerPurchaseMap.count(line->menu.id, line);
    notifyChanged();
}

void CartController::removeOrder(Line line, int position)
{
    if (!line) line = unorderedList.value(position);
    if (!line || !holds(line)) return;
    if (refusedCountChange(*line, false)) return;

    const double c = line->count;
    if (c > 1) {
        for (ModifierModel &m : line->modifiers) {
            const double share = double(m.quantity) / c;
            m.quantity = share == std::trunc(share) ? qint64(double(m.quantity) - share) : 0;
        }
        line->modifiers.removeIf([](const ModifierModel &m) { return m.quantity == 0; });
    }
    line->count = c - 1;
    for (ModifierModel &m : line->modifiers)
        for (const ModifierGroup &g : modifierGroups)
            if (m.categoryId == g.category.modicatId && g.category.maxModifier) {
                if (double(m.quantity) > double(*g.category.maxModifier) * line->count) m.quantity -= 1;
                break;
            }
    // A weighed line below one unit leaves too, rather than turn negative.
    const bool removed = noneLeft(line->count);
    const bool wasFree = line->isFreeProduct;
    const std::optional<QStringList> consumed = line->consumedEligibleProducts;
    if (removed) {
        // Its purchase memory goes only after the counts below are taken back.
        unorderedList.removeOne(line);
        selectedOrder = nullptr;
    }
    spawn(newOrderPromotionMatch(line), QStringLiteral("newOrderPromotionMatch"));
    sendCustomerDisplay();

    try {
        const QString productId = QString::number(line->menu.id);
        if (wasFree) {
            // A free line counted no purchase; leaving, it gives back those it used.
            if (removed && customer && consumed) customerPurchaseMap.giveBack(*consumed);
        } else if (const Line freeLine = freeLineThatUsed(productId)) {
            // The reward is no longer paid for: it leaves, and the purchases
            // it used but this one come back.
            const QStringList used = freeLine->consumedEligibleProducts.value_or(QStringList());
            customerPurchaseMap.giveBack(used.mid(0, std::max<qsizetype>(used.size() - 1, 0)));
            dropLine(freeLine);
        } else if (customerPurchaseMap.contains(productId)) {
            customerPurchaseMap.takeBack(productId, line, 1);
        }
    } catch (const std::exception &e) {
        qWarning().noquote() << "purchase counts not updated:" << e.what();
    }
    if (removed) customerPurchaseMap.forgetLine(line);
    notifyChanged();
}

QCoro::Task<void> CartController::deleteOrder(Line line, int position)
{
    const auto live = alive();
    if (!line) line = unorderedList.value(position);
    if (!line || !holds(line)) co_return;

    if (filled(line->promoId)) {
        const CartPrompts::DeleteChoice choice = co_await CartPrompts::askRemoveProductOrPromo();
        if (!live || !holds(line)) co_return;
        if (choice == CartPrompts::DeleteChoice::RemovePromo) {
            const bool left = stripPromotion(*line->promoId);
            selectedOrder = nullptr;
            notifyChanged();
            if (left) sendCustomerDisplay();
            co_return;
        }
    }

    try {
        const QString productId = QString::number(line->menu.id);
        if (line->isFreeProduct && customer) {
            customerPurchaseMap.giveBack(line->consumedEligibleProducts.value_or(QStringList()));
        } else if (Utils::productEligibilityCheckToAddForCustomerPurchase(m_catalog.getAllLiveCustomerPromotions(),
                       line->menu.id)) {
            // No more is taken back than this line itself counted.
            const qint64 n = std::min(wholeCount(line->count), customerPurchaseMap.countedBy(line));
            if (const Line freeLine = freeLineThatUsed(productId, line)) {
                const QStringList used = freeLine->consumedEligibleProducts.value_or(QStringList());
                customerPurchaseMap.giveBack(used.mid(0, std::max<qsizetype>(used.size() - n, 0)));
                dropLine(freeLine);
            } else if (customerPurchaseMap.contains(productId)) {
                customerPurchaseMap.takeBack(productId, line, n, true);
            }
        }
    } catch (const std::exception &e) {
        qWarning().noquote() << "purchase counts not updated:" << e.what();
    }

    if (filled(line->comboId) && filled(line->comboBatch)) {
        const QString batch = *line->comboBatch;
        const QList<Line> lines = unorderedList;
        for (const Line &l : lines)
            if (l->comboBatch == batch) dropLine(l);
    } else {
        dropLine(line);
    }
    if (filled(line->promoId)) stripPromotion(*line->promoId);

    selectedOrder = nullptr;
    spawn(newOrderPromotionMatch(line), QStringLiteral("newOrderPromotionMatch"));
    notifyChanged();
    sendCustomerDisplay();
}
