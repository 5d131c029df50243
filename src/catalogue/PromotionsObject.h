#pragma once
// Promotion; promoType names its kind, ruleClause the kind's parameter.
#include "catalogue/CatalogueRecord.h"

struct PromotionsObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString promoName;
    std::optional<QString> description;
    std::optional<qint64> startdate;
    std::optional<qint64> enddate;
    qint64 isInactive = 0;
    qint64 isDelete = 0;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    QString promoType;
    QString ruleClause;

    static PromotionsObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<PromotionsObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct PromotionsObject_ {
    static inline const objectstore::IntegerProperty<PromotionsObject> id{1};
    static inline const objectstore::IntegerProperty<PromotionsObject> isInactive{7};
    static inline const objectstore::IntegerProperty<PromotionsObject> isDelete{8};
};
