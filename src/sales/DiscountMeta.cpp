#include "sales/DiscountMeta.h"

namespace {
// One list of (key, member) serves both directions, so they cannot drift apart.
using Member = std::optional<QString> DiscountMeta::*;
struct Key {
    const char *name;
    Member member;
};
const Key kKeys[] = {
    {"products", &DiscountMeta::products},
    {"categories", &DiscountMeta::categories},
    {"cart_discount", &DiscountMeta::cart_discount},
    {"product_discount", &DiscountMeta::product_discount},
    {"category_discount", &DiscountMeta::category_discount},
    {"cart_discount_value", &DiscountMeta::cart_discount_value},
    {"product_discount_value", &DiscountMeta::product_discount_value},
    {"category_discount_value", &DiscountMeta::category_discount_value},
    {"max_discount_value_cart", &DiscountMeta::max_discount_value_cart},
    {"max_discount_value_product", &DiscountMeta::max_discount_value_product},
    {"max_discount_value_category", &DiscountMeta::max_discount_value_category},
};
std::optional<std::vector<qint64>> ids(const std::optional<QString> &text)
{
    std::vector<qint64> out;
    if (!text) return out;
    for (const QString &part : text->split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (!ok) return std::nullopt;
        out.push_back(id);
    }
    return out;
}
}  // namespace

std::optional<std::vector<qint64>> DiscountMeta::getProducts() const { return ids(products); }
std::optional<std::vector<qint64>> DiscountMeta::getCategories() const { return ids(categories); }

DiscountMeta DiscountMeta::fromJson(const Json &json)
{
    const JsonReader r(json);
    DiscountMeta d;
    for (const Key &k : kKeys) d.*k.member = r.optText(k.name);
    return d;
}

Json DiscountMeta::toJson() const
{
    Json j = Json::object();
    for (const Key &k : kKeys) j[k.name] = this->*k.member;
    return j;
}
