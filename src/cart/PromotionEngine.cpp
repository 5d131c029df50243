#include "cart/PromotionEngine.h"
#include "cart/CartFlags.h"

#include "cart/CartController.h"
#include "cart/CartPrompts.h"
#include "cart/CartTexts.h"
#include "platform/Money.h"
#include "shell/Pref.h"
#include "shell/TypedNumber.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace {
const QString fixedDiscount = QStringLiteral("FIXED_DISCOUNT");
const QString percentageDiscount = QStringLiteral("PERCENTAGE_DISCOUNT");
const QString comboOff = QStringLiteral("COMBO_OFF");
const QString groupedDiscount = QStringLiteral("GROUPED_DISCOUNT");
const QString groupSelectFixedPrice = QStringLiteral("GROUP_SELECT_FIXED_PRICE");
const QString comboFree = QStringLiteral("COMBO_FREE");
const QString buyNGetMFree = QStringLiteral("BUY_N_GET_M_FREE");

using cartflags::filled;

// A customer's reward line is free already; a promotion must not reprice it.
bool takesPart(const OrderModel &line) { return !filled(line.promoId) && !line.isFreeProduct; }

// The pieces of "PROMO_EXCLUSIONS" as typed (no trimming; an empty setting is
// one empty piece), in lower case so that "Large" excludes what "large" does.
QStringList exclusionPieces()
{
    QStringList pieces = Pref::getPref(CartSettings::promoExclusions, QString()).split(QLatin1Char(','));
    for (QString &piece : pieces) piece = piece.toLower();
    return pieces;
}

bool excludedSize(const std::optional<QString> &size, const QStringList &pieces)
{
    if (!size) return false;
    const QString name = size->toLower();
    return std::any_of(pieces.begin(), pieces.end(), [&](const QString &piece) { return name.contains(piece); });
}

QStringList groupPieces(const PromotionRulesObject &rule)
{
    return rule.productIds ? rule.productIds->split(QLatin1Char(',')) : QStringList{QString()};
}

double rate(double percent) { return Money::clampPercent(percent); }

// The grouped discount's one rounding: 2 decimals, halves away from zero, on
// the double as it stands.
double round2(double value) { return std::round(value * 100) / 100; }

void warn(const PromotionsObject &promotion, const char *why)
{
    qWarning().noquote() << "promotion" << promotion.id << promotion.promoType << "not applied:" << why;
}

struct FreeLine {
    ProductObject product;
    double count = 0;
};

// The clause of a free-product promotion, every product read; none when an
// entry or its product does not read.
std::optional<std::vector<FreeLine>> freeLines(const QString &clause, CatalogPort &catalog)
{
    const Json list = Json::parse(clause.toStdString(), nullptr, false);
    if (list.is_discarded() || !list.is_array()) return std::nullopt;
    std::vector<FreeLine> lines;
    for (const Json &entry : list) {
        if (!entry.is_object()) return std::nullopt;
        const auto id = entry.find("productid");
        const auto quantity = entry.find("quantity");
        if (id == entry.end() || !id->is_string() || quantity == entry.end() || !quantity->is_number()) return std::nullopt;
        bool ok = false;
        const qint64 productId = QString::fromStdString(id->get<std::string>()).trimmed().toLongLong(&ok, 10);
        if (!ok) return std::nullopt;
        std::optional<ProductObject> product = catalog.getFoodById(productId);
        if (!product) return std::nullopt;
        lines.push_back({std::move(*product), quantity->get<double>()});
    }
    return lines;
}
}  // namespace

QCoro::Task<bool> PromotionEngine::match(Line line, bool override)
{
    if (Pref::getPrefBool(CartSettings::promoAutoApplyOff) && !override) co_return false;
    const QStringList exclusions = exclusionPieces();
    if (line && excludedSize(line->size, exclusions)) co_return false;

    const auto live = m_cart.alive();
    const AsyncLock::Guard running = co_await m_running.lock();
    if (!live) co_return false;
    std::vector<PromotionsObject> offered;
    try {
        for (Candidate &c : candidates(exclusions)) offered.push_back(std::move(c.promotion));
    } catch (const std::exception &e) {
        qWarning().noquote() << "promotions not readable:" << e.what();
        co_return false;
    }
    if (offered.empty()) co_return false;

    const std::optional<PromotionsObject> chosen = co_await CartPrompts::pickPromotion(std::move(offered));
    if (!live || !chosen) co_return false;
    try {
        // The lines may have changed while the picker was open.
        const std::vector<Candidate> now = candidates(exclusions);
        const auto picked = std::find_if(now.begin(), now.end(), [&](const Candidate &c) { return c.promotion.id == chosen->id; });
        if (picked == now.end()) {
            qInfo().noquote() << "promotion" << chosen->id << "is no longer met by the cart";
            co_return false;
        }
        m_cart.promoFixedValue = 0;
        m_cart.promoPercentValue = 0;
        co_return apply(*picked, exclusions);
    } catch (const std::exception &e) {
        qWarning().noquote() << "promotion" << chosen->id << "not applied:" << e.what();
        co_return false;
    }
}

std::vector<PromotionEngine::Candidate> PromotionEngine::candidates(const QStringList &exclusions)
{
    const std::vector<PromotionRulesObject> live = m_catalog.getPromoForTheProduct();
    if (live.empty()) return {};
    std::vector<qint64> ids;
    for (const PromotionRulesObject &rule : live)
        if (std::find(ids.begin(), ids.end(), rule.promoId) == ids.end()) ids.push_back(rule.promoId);

    std::vector<Candidate> found;
    for (PromotionsObject &promotion : m_catalog.promoCore(ids)) {
        const qint64 id = promotion.id;
        Candidate c{std::move(promotion), m_catalog.getPromoRules(id)};
        bool met = true;
        if (c.promotion.promoType == groupSelectFixedPrice) {
            met = true;
        } else if (c.promotion.promoType == groupedDiscount) {
            for (PromotionRulesObject &rule : c.rules) {
                const QStringList pieces = groupPieces(rule);
                double held = 0;
                if (pieces.size() >= 2)
                    for (const Line &l : m_cart.unorderedList)
                        if (takesPart(*l) && pieces.contains(QString::number(l->menu.id)) && !excludedSize(l->size, exclusions))
                            held += l->count;
                rule.singleItemValidated = pieces.size() >= 2 && std::trunc(held) >= double(rule.quantity);
            }
            met = std::all_of(c.rules.begin(), c.rules.end(), [](const PromotionRulesObject &r) { return r.singleItemValidated; });
        } else {
            met = std::all_of(c.rules.begin(), c.rules.end(),
                [&](const PromotionRulesObject &r) { return firstOpen(r.productId, r.quantity) != nullptr; });
        }
        if (met) found.push_back(std::move(c));
    }
    return found;
}

bool PromotionEngine::apply(const Candidate &picked, const QStringList &exclusions)
{
    const PromotionsObject &promotion = picked.promotion;
    const QString &type = promotion.promoType;

    // Everything the promotion needs is read first: a clause or product that
    // does not read leaves the cart as it was.
    double amountOff = 0;
    double amountOffBase = 0;
    std::vector<FreeLine> free;
    if (type == fixedDiscount || type == percentageDiscount || type == comboOff || type == groupedDiscount) {
        const std::optional<double> value = TypedNumber::read(promotion.ruleClause);
        if (!value) {
            warn(promotion, "its clause is not a number");
            return false;
        }
        if (type == fixedDiscount || type == groupedDiscount) m_cart.promoFixedValue = *value;
        else if (type == percentageDiscount) m_cart.promoPercentValue = *value;
        else amountOff = *value;
    } else if (type == groupSelectFixedPrice) {
        if (const std::optional<bool> done = applyGroupSelect(picked)) return *done;
    } else if (type == comboFree || type == buyNGetMFree) {
        std::optional<std::vector<FreeLine>> lines = freeLines(promotion.ruleClause, m_catalog);
        if (!lines) {
            warn(promotion, "its clause or a product in it does not read");
            return false;
        }
        free = std::move(*lines);
    }
    if (Money::greater(amountOff, 0)) {
        for (const PromotionRulesObject &rule : picked.rules) {
            const std::optional<ProductObject> product = rule.productId ? m_catalog.getFoodById(*rule.productId) : std::nullopt;
            if (!product) {
                warn(promotion, "a rule's product is not stored");
                return false;
            }
            amountOffBase += product->salePrice * double(rule.quantity);
        }
    }

    if (type == groupedDiscount) applyGroupedDiscount(picked, exclusions);
    for (const FreeLine &f : free) {
        const Line added = newLine(f.product, f.count, f.product.salePrice, promotion.id);
        added->rateOfDiscount = 100.0;
        added->addedByPromotion = promotion.id;
    }
    closingSteps(picked, amountOff, amountOffBase);
    return true;
}

void PromotionEngine::applyGroupedDiscount(const Candidate &picked, const QStringList &exclusions)
{
    const double amount = m_cart.promoFixedValue;
    std::vector<Line> chosen;
    for (const PromotionRulesObject &rule : picked.rules) {
        const QStringList pieces = groupPieces(rule);
        double taken = 0;
        for (const Line &l : m_cart.unorderedList) {
            if (!takesPart(*l) || !pieces.contains(QString::number(l->menu.id))) continue;
            if (exclusions.contains(l->size ? l->size->toLower() : QStringLiteral("null"))) continue;
            if (taken >= double(rule.quantity)) break;
            chosen.push_back(l);
            taken += l->count;
        }
    }
    double total = 0;  // a line chosen under two rules counts twice
    for (const Line &l : chosen) total += l->baseAmount();
    const QString id = QString::number(picked.promotion.id);
    for (const Line &l : chosen) {
        const double base = l->baseAmount();
        l->promoId = id;
        l->rateOfDiscount =
            Money::isZero(total) || Money::isZero(base) ? 0.0 : rate(round2(amount / 100 * (base / total * 100) / base * 100));
    }
}

std::optional<bool> PromotionEngine::applyGroupSelect(const Candidate &picked)
{
    const Json clause = Json::parse(picked.promotion.ruleClause.toStdString(), nullptr, false);
    if (clause.is_discarded() || !clause.is_object()) {
        warn(picked.promotion, "its clause is not a JSON object");
        return false;
    }
    const auto count = clause.find("count");
    // A count that is no number is never reached.
    const bool counted = count != clause.end() && count->is_number();
    const double units = counted ? count->get<double>() : 0.0;

    struct Selected {
        Line line;
        double salePrice;
    };
    std::vector<Selected> selected;
    double value = 0;  // S
    double held = 0;   // Q
    for (const PromotionRulesObject &rule : picked.rules) {
        if (const Line l = firstOpen(rule.productId, rule.quantity)) {
            const std::optional<ProductObject> product = m_catalog.getFoodById(*rule.productId);
            const double salePrice = product ? product->salePrice : 0.0;
            selected.push_back({l, salePrice});
            value += salePrice * l->count;
            held += l->count;
        }
        if (!counted || held != units || selected.empty()) continue;

        const auto price = clause.find("price");
        if (price == clause.end() || !price->is_number()) {
            warn(picked.promotion, "its price is not a number");
            return false;
        }
        const double off = value - price->get<double>();  // D
        const QString id = QString::number(picked.promotion.id);
        for (const Selected &s : selected) {
            const double base = s.line->baseAmount();
            s.line->rateOfDiscount = Money::isZero(value) || Money::isZero(base)
                ? 0.0
                : rate(off / 100 * (s.salePrice * s.line->count / value * 100) / base * 100);
            s.line->promoId = id;
        }
        return true;
    }
    return std::nullopt;
}

void PromotionEngine::closingSteps(const Candidate &picked, double amountOff, double amountOffBase)
{
    for (const PromotionRulesObject &rule : picked.rules) {
        const Line found = firstOpen(rule.productId, rule.quantity);
        if (!found) continue;
        Line target = found;
        if (found->count == double(rule.quantity)) {
            found->promoId = QString::number(rule.promoId);
        } else {
            // The units the rule takes go to a line of their own, with the
            // size, tag and note they were ordered with; the note price and
            // the modifiers stay on the rest.
            target = newLine(found->menu, double(rule.quantity), found->tempRate, rule.promoId);
            target->sizeId = found->sizeId;
            target->size = found->size;
            target->tag = found->tag;
            target->kitchenNote = found->kitchenNote;
            found->count -= double(rule.quantity);
        }
        const double base = target->baseAmount();
        if (Money::greater(amountOff, 0))
            target->rateOfDiscount = Money::isZero(amountOffBase) || Money::isZero(base)
                ? 0.0
                : rate(amountOff / 100 * (base / amountOffBase * 100) / base * 100);
        if (m_cart.promoPercentValue > 0) target->rateOfDiscount = rate(m_cart.promoPercentValue);
        if (Money::greater(m_cart.promoFixedValue, 0))
            target->rateOfDiscount = Money::isZero(base) ? 0.0 : rate(m_cart.promoFixedValue / base * 100);
    }
}

PromotionEngine::Line PromotionEngine::firstOpen(std::optional<qint64> productId, qint64 quantity) const
{
    if (!productId) return nullptr;
    for (const Line &l : m_cart.unorderedList)
        if (takesPart(*l) && l->menu.id == *productId && l->count >= double(quantity)) return l;
    return nullptr;
}

PromotionEngine::Line PromotionEngine::newLine(const ProductObject &product, double count, double tempRate, qint64 promotionId)
{
    auto line = std::make_shared<OrderModel>();
    line->menu = product;
    line->count = count;
    line->tempRate = tempRate;
    line->rateOfDiscount = 0.0;
    line->promoId = QString::number(promotionId);
    line->notePrice = 0.0;
    line->id = QString::number(m_cart.lineCounter++);
    m_cart.unorderedList.append(line);
    return line;
}
