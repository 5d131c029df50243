#pragma once
// Modifier not offered with one size of a product.
#include "platform/objectstore/Model.h"
#include "platform/objectstore/Query.h"

struct SizeExcludedModifiersObject {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 productId = 0;
    qint64 sizeId = 0;
    qint64 modfierId = 0;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;

    static const objectstore::EntityBinding<SizeExcludedModifiersObject> &binding();
};

struct SizeExcludedModifiersObject_ {
    static inline const objectstore::IntegerProperty<SizeExcludedModifiersObject> sizeId{4};
    static inline const objectstore::IntegerProperty<SizeExcludedModifiersObject> isDelete{6};
};
