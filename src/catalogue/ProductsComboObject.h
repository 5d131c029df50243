#pragma once
// Link of a product to a combo.
#include "catalogue/CatalogueRecord.h"

struct ProductsComboObject {
    qint64 id = 0;
    std::optional<qint64> userId;
    std::optional<qint64> comboId;
    std::optional<qint64> productId;
    std::optional<qint64> isDelete;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static ProductsComboObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<ProductsComboObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct ProductsComboObject_ {
    static inline const objectstore::IntegerProperty<ProductsComboObject> productId{4};
    static inline const objectstore::IntegerProperty<ProductsComboObject> isDelete{5};
};
