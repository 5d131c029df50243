#include "customers/Utils.h"

#include <algorithm>
#include <cmath>

namespace {
// Parts are compared as written: "4, 7" lists "4" and " 7", never "7".
QStringList ruleItems(const std::optional<QString> &set)
{
    return set ? set->split(QLatin1Char(',')) : QStringList{QStringLiteral("null")};
}
}  // namespace

CustomerPromoBenefit Utils::remainingCustomerPromoBenifit(const std::vector<CustomerPromotions> &live,
    const PurchaseCounts &counts, bool eligibilityCheck)
{
    for (const CustomerPromotions &promo : live) {
        const QStringList items = ruleItems(promo.rule_set);
        double bought = 0;
        bool shares = false;
        for (const QString &item : items)
            for (const auto &[key, count] : counts)
                if (key == item) {
                    bought += count;
                    shares = true;
                    break;
                }
        if (!shares) continue;
        // The first promotion that shares a product decides; one that cannot
        // say how many purchases it asks for decides on nothing.
        if (!promo.rule_count || !std::isfinite(bought)) return {};
        const double remaining = double(*promo.rule_count) - bought;
        const QString name = promo.name.value_or(QString());
        if (remaining > 0) {
            const auto whole = qint64(std::round(remaining));  // halves away from zero
            return {CustomerPromoBenefit::Kind::Progress, QStringLiteral(" %1 more %2 ").arg(whole).arg(name), {}};
        }
        if (!eligibilityCheck)
            return {CustomerPromoBenefit::Kind::Eligible, QStringLiteral("Eligibility for  ") + name + QStringLiteral(" "), {}};
        CustomerPromoReward reward;
        reward.eligibleProducts = items;
        reward.eligibleCount = *promo.rule_count;
        reward.promo_id = promo.id;
        reward.eligibleProducts_result = promo.result_set ? promo.result_set->split(QLatin1Char(',')) : QStringList();
        return {CustomerPromoBenefit::Kind::Reward, QString(), std::move(reward)};
    }
    return {};
}

bool Utils::productEligibilityCheckToAddForCustomerPurchase(const std::vector<CustomerPromotions> &live,
    qint64 productId)
{
    return std::any_of(live.begin(), live.end(),
        [productId](const CustomerPromotions &promo) { return promo.countsProduct(productId); });
}
