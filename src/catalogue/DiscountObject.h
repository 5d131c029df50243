#pragma once
// Preset discount offered in the discount dialog.
#include "platform/objectstore/Model.h"
#include "platform/objectstore/Query.h"

struct DiscountObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString discountName;
    qint64 isDelete = 0;
    double percentage = 0.0;
    double value = 0.0;
    QString createdAt;
    QString updatedAt;
    std::optional<QString> meta_data;

    static const objectstore::EntityBinding<DiscountObject> &binding();
};

struct DiscountObject_ {
    static inline const objectstore::IntegerProperty<DiscountObject> isDelete{4};
};
