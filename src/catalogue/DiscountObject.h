#pragma once
// Preset discount offered in the discount dialog.
#include "catalogue/CatalogueRecord.h"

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

    static DiscountObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<DiscountObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct DiscountObject_ {
    static inline const objectstore::IntegerProperty<DiscountObject> isDelete{4};
};
