#pragma once
// Tag of a product. productId is the product id as decimal text and comes
// first; the object id is the second property.
#include "catalogue/CatalogueRecord.h"

struct ProductTagObject {
    QString productId;
    qint64 id = 0;
    QString tag;
    qint64 userId = 0;
    qint64 isDelete = 0;

    static ProductTagObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<ProductTagObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct ProductTagObject_ {
    static inline const objectstore::StringProperty<ProductTagObject> productId{1};
    static inline const objectstore::IntegerProperty<ProductTagObject> isDelete{5};
};
