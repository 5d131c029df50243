#pragma once
// Surcharge: applied on its active days when automatic, else offered for choice.
#include "catalogue/CatalogueRecord.h"

struct SurchargeObject {
    qint64 id = 0;
    std::optional<QString> label;
    std::optional<qint64> value;
    std::optional<qint64> userId;
    std::optional<qint64> isDelete;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<qint64> isAutomatic;
    std::optional<QString> activeDays;

    static SurchargeObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<SurchargeObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct SurchargeObject_ {
    static inline const objectstore::IntegerProperty<SurchargeObject> id{1};
    static inline const objectstore::IntegerProperty<SurchargeObject> isDelete{5};
    static inline const objectstore::IntegerProperty<SurchargeObject> isAutomatic{8};
};
