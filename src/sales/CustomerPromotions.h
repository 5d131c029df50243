#pragma once

#include "platform/objectstore/Query.h"

#include <optional>

// Promotion rule offered to customers.
struct CustomerPromotions {
    qint64 id = 0;
    std::optional<QString> rule_set;
    std::optional<qint64> rule_count;
    std::optional<QString> result_set;
    std::optional<qint64> result_count;
    std::optional<bool> enabled;
    std::optional<bool> is_delete;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<DateValue> expirydate;

    static const objectstore::EntityBinding<CustomerPromotions> &binding();
};

struct CustomerPromotions_ {
    static inline const objectstore::BoolProperty<CustomerPromotions> enabled{6};
    static inline const objectstore::BoolProperty<CustomerPromotions> is_delete{7};
};
