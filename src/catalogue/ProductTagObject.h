#pragma once
// Tag of a product. productId is the product id as decimal text and comes
// first; the object id is the second property.
#include "platform/objectstore/Model.h"
#include "platform/objectstore/Query.h"

struct ProductTagObject {
    QString productId;
    qint64 id = 0;
    QString tag;
    qint64 userId = 0;
    qint64 isDelete = 0;

    static const objectstore::EntityBinding<ProductTagObject> &binding();
};

struct ProductTagObject_ {
    static inline const objectstore::StringProperty<ProductTagObject> productId{1};
    static inline const objectstore::IntegerProperty<ProductTagObject> isDelete{5};
};
