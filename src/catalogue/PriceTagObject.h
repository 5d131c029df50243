#pragma once
// Price tag of a product.
#include "catalogue/CatalogueRecord.h"

struct PriceTagObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString tagName;
    qint64 tagPrice = 0;
    qint64 productId = 0;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;

    static PriceTagObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<PriceTagObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct PriceTagObject_ {
    static inline const objectstore::IntegerProperty<PriceTagObject> id{1};
    static inline const objectstore::IntegerProperty<PriceTagObject> isDelete{6};
};
