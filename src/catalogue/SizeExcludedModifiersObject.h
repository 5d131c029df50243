#pragma once
// Modifier not offered with one size of a product.
#include "catalogue/CatalogueRecord.h"

struct SizeExcludedModifiersObject {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 productId = 0;
    qint64 sizeId = 0;
    qint64 modfierId = 0;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;

    static SizeExcludedModifiersObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<SizeExcludedModifiersObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct SizeExcludedModifiersObject_ {
    static inline const objectstore::IntegerProperty<SizeExcludedModifiersObject> sizeId{4};
    static inline const objectstore::IntegerProperty<SizeExcludedModifiersObject> isDelete{6};
};
