#pragma once
// Link of a product to a modifier category.
#include "catalogue/CatalogueRecord.h"

struct ProModiCatObject {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 productId = 0;
    qint64 modfiercatId = 0;
    qint64 isDelete = 0;
    DateValue createdAt;
    DateValue updatedAt;

    static ProModiCatObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<ProModiCatObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct ProModiCatObject_ {
    static inline const objectstore::IntegerProperty<ProModiCatObject> productId{3};
    static inline const objectstore::IntegerProperty<ProModiCatObject> isDelete{5};
};
