#pragma once
// Prices the cart's unsent lines by the venue's promotions: finds those the
// cart meets, asks which one to apply, and applies it by its type. A line a
// promotion priced or marked carries its id in promoId and takes no part in
// later matches; neither does a customer-promotion free line.
//
// Matches run one at a time, in the order they were started. The pick is
// applied only when it is still a candidate over the lines as they are after
// the picker closed, and every clause and product a type needs is read before
// the first line changes: a match applies whole or not at all.
//
// The rates follow the promotion rules' arithmetic in doubles, left to right;
// only a grouped discount rounds (2 decimals, halves away from zero). Every
// rate written is clamped to 0..100, and one over a zero amount is 0.
#include "data/CatalogPort.h"
#include "platform/AsyncLock.h"
#include "sales/OrderModel.h"

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>
#include <vector>

class CartController;

class PromotionEngine {
public:
    using Line = std::shared_ptr<OrderModel>;

    PromotionEngine(CartController &cart, CatalogPort &catalog) : m_cart(cart), m_catalog(catalog) {}

    // `line` is the line just added or changed; it serves only the size gate.
    // True when lines changed. The cart may close while the picker is open:
    // nothing of it is touched after that.
    QCoro::Task<bool> match(Line line, bool override);

    struct Candidate {
        PromotionsObject promotion;
        std::vector<PromotionRulesObject> rules;
    };

private:
    std::vector<Candidate> candidates(const QStringList &exclusions);
    // False, with nothing changed, when the clause or a product it needs does not read.
    bool apply(const Candidate &picked, const QStringList &exclusions);
    void applyGroupedDiscount(const Candidate &picked, const QStringList &exclusions);
    // None when the match goes on with the closing steps; else whether it applied.
    std::optional<bool> applyGroupSelect(const Candidate &picked);
    void closingSteps(const Candidate &picked, double amountOff, double amountOffBase);

    Line firstOpen(std::optional<qint64> productId, qint64 quantity) const;
    Line newLine(const ProductObject &product, double count, double tempRate, qint64 promotionId);

    CartController &m_cart;
    CatalogPort &m_catalog;
    AsyncLock m_running;
};
