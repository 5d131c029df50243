#pragma once
// The arithmetic of a customer's loyalty value, shared by the payment screen
// and the kiosk cart: which lines a membership tier discounts and by how
// much, which lines wallet points may pay, and how many points buy what.
// Amounts are decided in whole cents; percents are clamped to 0..100.
#include "sales/DiscountMeta.h"
#include "sales/OrderModel.h"
#include "sales/WalletPoint.h"
#include "platform/Money.h"

#include <optional>

namespace loyaltyrules {

// The tier's scope, first match: the whole cart, listed categories, listed products.
enum class MembershipScope {
    None,
    Cart,
    Category,
    Product
};

// What a tier writes into lines: its percent, its per-line cap and its scope
// ids. None when a setting in use does not read (a text that is no number,
// an id list that is no list of integers); then nothing is written.
struct MembershipRule {
    MembershipScope scope = MembershipScope::None;
    double percent = 0;
    double cap = 0;  // a missing cap counts as 0
    std::vector<qint64> ids;

    static std::optional<MembershipRule> read(const std::optional<DiscountMeta> &meta);
    // The line's new percent, or none when it lies outside the scope (combo
    // parts always do). The cap applies only over a base above 0.
    std::optional<double> rateFor(const OrderModel &line) const;
};

// A line wallet points may pay: not voided, no discount, no combo, a product
// whose loyaltyConsumable is not 0 (missing counts as not 0).
bool walletEligible(const OrderModel &line);
// The base of the eligible lines, summed in cents.
template <class Lines>
double eligibleTotal(const Lines &lines)
{
    qint64 cents = 0;
    for (const OrderModel &line : lines)
        if (walletEligible(line)) cents += Money::toCents(line.baseAmount());
    return Money::fromCents(cents);
}

// Points to redeem and the money they are worth.
struct Redemption {
    qint64 points = 0;
    double value = 0;
    // Worth claiming: points and value both above 0.
    bool claimable() const;
};

// The offer for a balance, the points already spent in this order and the
// eligible total. None when nothing can be offered: no eligible value, a
// ratio of 0 or below, a balance under the rule's minimum, or eligible lines
// worth no more than the one unit of money that must be left to pay.
std::optional<Redemption> walletRedemption(qint64 balance, qint64 consumed, const WalletPoint &rule, double eligible);

// The wallet percent every receiving line gets, and its share of the points.
double walletRate(const Redemption &redemption, double eligible);
qint64 walletShare(const Redemption &redemption, const OrderModel &line, double eligible);

}  // namespace loyaltyrules
