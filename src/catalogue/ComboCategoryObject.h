#pragma once
// Category slot of a combo.
#include "catalogue/CatalogueRecord.h"

struct ComboCategoryObject {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 comboId = 0;
    qint64 catId = 0;
    qint64 min = 0;
    qint64 max = 0;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;
    qint64 allowSame = 0;

    Json toJson() const;

    static const objectstore::EntityBinding<ComboCategoryObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};
