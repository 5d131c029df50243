#pragma once
// Size of a product. Its soft-delete mark is spelt is_delete.
#include "platform/objectstore/Model.h"
#include "platform/objectstore/Query.h"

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

    static const objectstore::EntityBinding<SizesObject> &binding();
};

struct SizesObject_ {
    static inline const objectstore::IntegerProperty<SizesObject> productId{2};
    static inline const objectstore::IntegerProperty<SizesObject> is_delete{8};
};
