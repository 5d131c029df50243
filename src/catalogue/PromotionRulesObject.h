#pragma once
// Product condition of a promotion. singleItemValidated comes first; the
// object id is the second property.
#include "catalogue/CatalogueRecord.h"

struct PromotionRulesObject {
    bool singleItemValidated = false;
    qint64 id = 0;
    std::optional<qint64> productId;
    std::optional<QString> productIds;
    qint64 promoId = 0;
    qint64 quantity = 0;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    qint64 userId = 0;
    std::optional<qint64> startdate;
    std::optional<qint64> enddate;
    qint64 isInactive = 0;
    qint64 isDelete = 0;

    static PromotionRulesObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<PromotionRulesObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct PromotionRulesObject_ {
    static inline const objectstore::IntegerProperty<PromotionRulesObject> promoId{5};
    static inline const objectstore::IntegerProperty<PromotionRulesObject> isDelete{13};
};
