#pragma once
// Product allowed in a combo.
#include "catalogue/CatalogueRecord.h"

struct ComboProductMappingObject {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 comboId = 0;
    qint64 productId = 0;
    qint64 min = 0;
    qint64 max = 0;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;
    qint64 allowSame = 0;
    std::optional<qint64> extraPrice;

    static ComboProductMappingObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<ComboProductMappingObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};
