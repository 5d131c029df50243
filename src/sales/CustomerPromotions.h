#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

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
    static const recordfields::RecordTable &fieldTable();

    // Object id = the back office's id. "enabled" and "is_delete" are true only
    // for the number 1; "expirydate" is an ISO date or date-time.
    static CustomerPromotions fromJson(const Json &json);
    // Rules are never sent up: an empty object.
    Json toJson() const { return Json::object(); }

    // Enabled and not deleted; a null in either is not live. The expiry plays no part.
    bool isLive() const { return is_delete == false && enabled == true; }
    // Whether the product's decimal id is one element of rule_set (untrimmed).
    bool countsProduct(qint64 productId) const;
};

struct CustomerPromotions_ {
    static inline const objectstore::BoolProperty<CustomerPromotions> enabled{6};
    static inline const objectstore::BoolProperty<CustomerPromotions> is_delete{7};
};
