#pragma once
// Product that may be chosen in a combo group.
#include "catalogue/CatalogueRecord.h"

struct ComboGroupProductObject {
    qint64 id = 0;
    qint64 productId = 0;
    qint64 groupId = 0;
    qint64 isDelete = 0;
    qint64 isDefault = 0;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    qint64 userId = 0;
    std::optional<double> extraPricee;

    static ComboGroupProductObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<ComboGroupProductObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct ComboGroupProductObject_ {
    static inline const objectstore::IntegerProperty<ComboGroupProductObject> productId{2};
    static inline const objectstore::IntegerProperty<ComboGroupProductObject> groupId{3};
    static inline const objectstore::IntegerProperty<ComboGroupProductObject> isDelete{4};
};
