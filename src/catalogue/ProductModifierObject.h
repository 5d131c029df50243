#pragma once
// Link of a product (or category) to a modifier category with a forced count.
#include "catalogue/CatalogueRecord.h"

struct ProductModifierObject {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 productId = 0;
    qint64 modifierscategoriesId = 0;
    qint64 forcedCount = 0;
    QString createdAt;
    QString updatedAt;
    qint64 isDelete = 0;

    static ProductModifierObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<ProductModifierObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct ProductModifierObject_ {
    static inline const objectstore::IntegerProperty<ProductModifierObject> productId{3};
    static inline const objectstore::IntegerProperty<ProductModifierObject> isDelete{8};
};
