#pragma once
// Price of a product under a price tag.
#include "catalogue/CatalogueRecord.h"

struct ProductPriceTagObject {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 productId = 0;
    qint64 pricetagsId = 0;
    double price = 0.0;

    static ProductPriceTagObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<ProductPriceTagObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct ProductPriceTagObject_ {
    static inline const objectstore::IntegerProperty<ProductPriceTagObject> productId{3};
    static inline const objectstore::IntegerProperty<ProductPriceTagObject> pricetagsId{4};
};
