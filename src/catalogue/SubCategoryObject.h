#pragma once
// Sub-category of a category. Stored under subId; the plain id is an ordinary
// property.
#include "platform/objectstore/Model.h"
#include "platform/objectstore/Query.h"

struct SubCategoryObject {
    qint64 id = 0;
    qint64 subId = 0;
    qint64 categoryId = 0;
    qint64 userId = 0;
    QString subName;
    std::optional<QString> subDescription;
    qint64 isDelete = 0;
    std::optional<qint64> position;
    QString createdAt;
    QString updatedAt;

    static const objectstore::EntityBinding<SubCategoryObject> &binding();
};

struct SubCategoryObject_ {
    static inline const objectstore::IntegerProperty<SubCategoryObject> subId{2};
    static inline const objectstore::IntegerProperty<SubCategoryObject> categoryId{3};
    static inline const objectstore::IntegerProperty<SubCategoryObject> isDelete{7};
};
