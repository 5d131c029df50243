#pragma once
// Availability window of a category on one weekday.
#include "catalogue/CatalogueRecord.h"

struct CategoryAvailability {
    qint64 id = 0;
    qint64 userId = 0;
    qint64 catId = 0;
    qint64 day = 0;
    qint64 isActive = 0;
    QString start;
    QString end;
    qint64 isDelete = 0;
    DateValue createdAt;
    DateValue updatedAt;
    std::optional<qint64> groupId;

    static CategoryAvailability fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<CategoryAvailability> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct CategoryAvailability_ {
    static inline const objectstore::IntegerProperty<CategoryAvailability> catId{3};
    static inline const objectstore::IntegerProperty<CategoryAvailability> day{4};
    static inline const objectstore::IntegerProperty<CategoryAvailability> isActive{5};
    static inline const objectstore::IntegerProperty<CategoryAvailability> isDelete{8};
};
