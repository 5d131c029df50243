#pragma once
// Size of a product. Its soft-delete mark is spelt is_delete.
#include "catalogue/CatalogueRecord.h"

struct SizesObject {
    qint64 id = 0;
    qint64 productId = 0;
    QString sizeName;
    double sizeAmount = 0.0;
    QString createdAt;
    QString updatedAt;
    qint64 userId = 0;
    qint64 is_delete = 0;
    std::optional<double> multiplier;

    static SizesObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<SizesObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct SizesObject_ {
    static inline const objectstore::IntegerProperty<SizesObject> productId{2};
    static inline const objectstore::IntegerProperty<SizesObject> is_delete{8};
};
