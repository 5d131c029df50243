#pragma once
// The discount rules of a membership tier, as the back office sends them with
// the tier: eleven texts, each of which may be null.
#include "store/RecordJson.h"

#include <optional>
#include <vector>

struct DiscountMeta {
    std::optional<QString> products;
    std::optional<QString> categories;
    std::optional<QString> cart_discount;
    std::optional<QString> product_discount;
    std::optional<QString> category_discount;
    std::optional<QString> cart_discount_value;
    std::optional<QString> product_discount_value;
    std::optional<QString> category_discount_value;
    std::optional<QString> max_discount_value_cart;
    std::optional<QString> max_discount_value_product;
    std::optional<QString> max_discount_value_category;

    // A missing key or null gives null; any value that is not text fails.
    static DiscountMeta fromJson(const Json &json);
    // The eleven keys in their order, nulls included.
    Json toJson() const;

    // The comma-separated ids of `products` / `categories`; empty when the
    // text is missing; none when an id is not an integer.
    std::optional<std::vector<qint64>> getProducts() const;
    std::optional<std::vector<qint64>> getCategories() const;

    friend bool operator==(const DiscountMeta &, const DiscountMeta &) = default;
};
