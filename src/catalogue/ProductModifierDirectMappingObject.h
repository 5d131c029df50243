#pragma once
// Direct link of a product to one modifier.
#include "catalogue/CatalogueRecord.h"

struct ProductModifierDirectMappingObject {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 productId = 0;
    qint64 modfierId = 0;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;
    qint64 modCatId = 0;

    static ProductModifierDirectMappingObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<ProductModifierDirectMappingObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct ProductModifierDirectMappingObject_ {
    static inline const objectstore::IntegerProperty<ProductModifierDirectMappingObject> productId{3};
    static inline const objectstore::IntegerProperty<ProductModifierDirectMappingObject> isDelete{5};
};
