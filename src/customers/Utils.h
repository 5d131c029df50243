#pragma once
// The customer-promotion lookups of the till: how far the attached customer
// is from a purchase-count reward, and whether a product counts towards one.
// Both answer at once from the live promotions the caller read (enabled, not
// deleted, in store order).
#include "sales/CustomerPromotions.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <optional>
#include <vector>

// A customer's purchases per product id (decimal text), in insertion order.
using PurchaseCounts = QList<QPair<QString, double>>;

// The reward a customer has earned: what pays for it and what it gives.
struct CustomerPromoReward {
    QStringList eligibleProducts;  // the rule set: the purchases that count
    qint64 eligibleCount = 0;      // how many of them one reward uses up
    qint64 promo_id = 0;
    QStringList eligibleProducts_result;  // the result set: the products given free
};

// What remainingCustomerPromoBenifit answers: a text for the customer strip,
// the reward itself (with the eligibility test on), or nothing to show.
struct CustomerPromoBenefit {
    enum class Kind {
        Nothing,
        Progress,  // text: " 2 more Coffee Club "
        Eligible,  // text: "Eligibility for  Coffee Club "
        Reward,    // reward set
    };
    Kind kind = Kind::Nothing;
    QString text;
    std::optional<CustomerPromoReward> reward;
};

class Utils {
public:
    // The first live promotion whose rule set shares a product with the
    // counts decides. A promotion without a rule count (or any other fault)
    // gives nothing to show.
    static CustomerPromoBenefit remainingCustomerPromoBenifit(const std::vector<CustomerPromotions> &live,
        const PurchaseCounts &counts, bool eligibilityCheck = false);
    // True when some live promotion's rule set lists the product: whole,
    // untrimmed parts compared as text.
    static bool productEligibilityCheckToAddForCustomerPurchase(const std::vector<CustomerPromotions> &live,
        qint64 productId);
};
