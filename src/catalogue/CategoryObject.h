#pragma once
// Menu category from the back office. Stored under catId; the plain id is an
// ordinary property the back office sends as 0.
#include "catalogue/CatalogueRecord.h"

struct CategoryObject {
    qint64 id = 0;
    qint64 catId = 0;
    qint64 userId = 0;
    QString catName;
    QString catDescription;
    std::optional<QString> color;
    qint64 isDelete = 0;
    DateValue createdAt;
    DateValue updatedAt;
    std::optional<QString> icons;
    std::optional<qint64> position;
    std::optional<QString> image;
    std::optional<QString> associatedCategory;
    std::optional<qint64> hideFromMenu;
    std::optional<qint64> is_online;
    std::optional<qint64> is_pos;
    std::optional<qint64> inactive;
    std::optional<qint64> inactive_reason;
    std::optional<qint64> show_only;
    std::optional<qint64> is_sync;
    std::optional<QString> availabilitys;

    static CategoryObject fromJson(const Json &json);
    Json toJson() const;
    // The schedule in availabilitys for the present moment; none is available.
    bool isAVailable() const;

    static const objectstore::EntityBinding<CategoryObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct CategoryObject_ {
    static inline const objectstore::IntegerProperty<CategoryObject> id{1};
    static inline const objectstore::IntegerProperty<CategoryObject> catId{2};
    static inline const objectstore::StringProperty<CategoryObject> catName{4};
    static inline const objectstore::IntegerProperty<CategoryObject> isDelete{7};
    static inline const objectstore::IntegerProperty<CategoryObject> hideFromMenu{14};
    static inline const objectstore::IntegerProperty<CategoryObject> is_sync{20};
};
