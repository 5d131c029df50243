#pragma once
// Price of a product under a price tag.
#include "platform/objectstore/Model.h"
#include "platform/objectstore/Query.h"

struct ProductPriceTagObject {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 productId = 0;
    qint64 pricetagsId = 0;
    double price = 0.0;

    static const objectstore::EntityBinding<ProductPriceTagObject> &binding();
};

struct ProductPriceTagObject_ {
    static inline const objectstore::IntegerProperty<ProductPriceTagObject> productId{3};
    static inline const objectstore::IntegerProperty<ProductPriceTagObject> pricetagsId{4};
};
