#pragma once
// Link of a product to a modifier category.
#include "platform/objectstore/Model.h"
#include "platform/objectstore/Query.h"

struct ProModiCatObject {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 productId = 0;
    qint64 modfiercatId = 0;
    qint64 isDelete = 0;
    DateValue createdAt;
    DateValue updatedAt;

    static const objectstore::EntityBinding<ProModiCatObject> &binding();
};

struct ProModiCatObject_ {
    static inline const objectstore::IntegerProperty<ProModiCatObject> productId{3};
    static inline const objectstore::IntegerProperty<ProModiCatObject> isDelete{5};
};
