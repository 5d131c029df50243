#pragma once
// Sub-category of a category. Stored under subId; the plain id is an ordinary
// property.
#include "catalogue/CatalogueRecord.h"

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

    static SubCategoryObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<SubCategoryObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct SubCategoryObject_ {
    static inline const objectstore::IntegerProperty<SubCategoryObject> subId{2};
    static inline const objectstore::IntegerProperty<SubCategoryObject> categoryId{3};
    static inline const objectstore::IntegerProperty<SubCategoryObject> isDelete{7};
};
