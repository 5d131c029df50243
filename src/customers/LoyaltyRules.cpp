#include "customers/LoyaltyRules.h"

#include <algorithm>
#include <cmath>

namespace loyaltyrules {
namespace {
std::optional<double> decimal(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}
}  // namespace

std::optional<MembershipRule> MembershipRule::read(const std::optional<DiscountMeta> &meta)
{
    MembershipRule rule;
    if (!meta) return rule;
    if (meta->cart_discount == u"true") rule.scope = MembershipScope::Cart;
    else if (meta->category_discount == u"true") rule.scope = MembershipScope::Category;
    else if (meta->product_discount == u"true") rule.scope = MembershipScope::Product;
    if (rule.scope == MembershipScope::None) return rule;
    std::optional<std::vector<qint64>> ids = std::vector<qint64>{};
    if (rule.scope == MembershipScope::Category) ids = meta->getCategories();
    if (rule.scope == MembershipScope::Product) ids = meta->getProducts();
    if (!ids) return std::nullopt;
    const std::optional<double> percent = decimal(meta->cart_discount_value.value_or(QString()));
    if (!percent) return std::nullopt;
    const std::optional<double> cap = meta->max_discount_value_cart ? decimal(*meta->max_discount_value_cart)
                                                                    : std::optional<double>(0.0);
    if (!cap) return std::nullopt;
    rule.percent = *percent;
    rule.cap = *cap;
    rule.ids = std::move(*ids);
    return rule;
}

std::optional<double> MembershipRule::rateFor(const OrderModel &line) const
{
    if (scope == MembershipScope::None || line.comboId) return std::nullopt;
    auto listed = [this](std::optional<qint64> id) { return id && std::find(ids.begin(), ids.end(), *id) != ids.end(); };
    if (scope == MembershipScope::Category && !listed(line.menu.categoryId)) return std::nullopt;
    if (scope == MembershipScope::Product && !listed(line.menu.id)) return std::nullopt;
    double rate = Money::clampPercent(percent);
    const double gross = line.baseAmount();
    if (gross > 0 && rate * gross / 100 > cap) rate = Money::clampPercent(cap * 100 / gross);
    return rate;
}

bool walletEligible(const OrderModel &line)
{
    return line.voidItem != 1 && line.rateOfDiscount.value_or(0) == 0 && !line.comboId
        && line.menu.loyaltyConsumable.value_or(1) != 0;
}

bool Redemption::claimable() const { return points > 0 && Money::greater(value, 0); }

std::optional<Redemption> walletRedemption(qint64 balance, qint64 consumed, const WalletPoint &rule, double eligible)
{
    const qint64 ratio = rule.ratioPoints.value_or(1);
    const qint64 minimum = rule.minConsumablePoints.value_or(0);
    const qint64 maximum = rule.maximumConsumablePoints.value_or(0);
    const qint64 available = balance - consumed;
    if (ratio <= 0 || available < minimum) return std::nullopt;
    Redemption r;
    r.points = available >= maximum ? maximum - consumed : available;
    r.value = Money::round2(double(r.points) / double(ratio));
    const qint64 eligibleCents = Money::toCents(eligible);
    if (eligibleCents == 0) return std::nullopt;
    if (eligibleCents < Money::toCents(r.value)) {
        // Worth more than the lines: one unit of money is left to pay, worked in cents.
        const qint64 limitCents = eligibleCents - 100;
        if (limitCents <= 0) return std::nullopt;
        if ((limitCents * ratio) % 100 == 0) {
            r.points = limitCents * ratio / 100;
            r.value = Money::fromCents(limitCents);
        } else {
            r.points = ratio * (limitCents / 100);
            r.value = double(limitCents / 100);
        }
    }
    return r;
}

double walletRate(const Redemption &redemption, double eligible) { return redemption.value / eligible * 100; }

qint64 walletShare(const Redemption &redemption, const OrderModel &line, double eligible)
{
    return static_cast<qint64>(std::floor(double(redemption.points) * line.baseAmount() / eligible));
}

}  // namespace loyaltyrules
