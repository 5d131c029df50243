#pragma once
// Price tag of a product.
#include "platform/objectstore/Model.h"
#include "platform/objectstore/Query.h"

struct PriceTagObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString tagName;
    qint64 tagPrice = 0;
    qint64 productId = 0;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;

    static const objectstore::EntityBinding<PriceTagObject> &binding();
};

struct PriceTagObject_ {
    static inline const objectstore::IntegerProperty<PriceTagObject> id{1};
    static inline const objectstore::IntegerProperty<PriceTagObject> isDelete{6};
};
