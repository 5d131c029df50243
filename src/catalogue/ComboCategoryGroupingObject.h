#pragma once
// Combo category shown as a group of combos.
#include "catalogue/CatalogueRecord.h"

struct ComboCategoryGroupingObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString catName;
    qint64 isDelete = 0;
    QString image;
    qint64 is_active = 0;
    qint64 position = 0;
    std::optional<DateValue> createdAt;
    std::optional<DateValue> updatedAt;
    std::optional<QString> availabilitys;

    static ComboCategoryGroupingObject fromJson(const Json &json);
    Json toJson() const;
    // The schedule in availabilitys for the present moment; none is available.
    bool isAVailable() const;

    static const objectstore::EntityBinding<ComboCategoryGroupingObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct ComboCategoryGroupingObject_ {
    static inline const objectstore::IntegerProperty<ComboCategoryGroupingObject> id{1};
    static inline const objectstore::IntegerProperty<ComboCategoryGroupingObject> is_active{6};
    static inline const objectstore::IntegerProperty<ComboCategoryGroupingObject> isDelete{4};
};
