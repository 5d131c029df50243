#pragma once
// Choice group of a combo.
#include "catalogue/CatalogueRecord.h"

struct ComboGroupObject {
    qint64 id = 0;
    qint64 comboId = 0;
    qint64 min = 0;
    qint64 max = 0;
    qint64 isDelete = 0;
    qint64 allowSame = 0;
    std::optional<DateValue> createdAt;
    std::optional<DateValue> updatedAt;
    QString groupName;
    qint64 userId = 0;
    std::optional<QString> availabilitys;

    static ComboGroupObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<ComboGroupObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct ComboGroupObject_ {
    static inline const objectstore::IntegerProperty<ComboGroupObject> id{1};
    static inline const objectstore::IntegerProperty<ComboGroupObject> comboId{2};
    static inline const objectstore::IntegerProperty<ComboGroupObject> isDelete{5};
};
