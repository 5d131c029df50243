#pragma once
// Modifier. position is text and sorts as text.
#include "catalogue/CatalogueRecord.h"

struct ModifiersObject {
    qint64 id = 0;
    std::optional<qint64> userId;
    std::optional<qint64> modifiersCategoryId;
    std::optional<qint64> imageId;
    QString modifiersName;
    std::optional<double> price;
    std::optional<double> cost;
    std::optional<qint64> plus;
    std::optional<qint64> isDelete;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    QString position;
    qint64 hideOnline = 0;
    qint64 preselect = 0;
    qint64 is_sync = 0;
    std::optional<QString> color;

    // Kiosk page state, never stored: how often it is chosen on the line.
    qint64 selectedCount = 0;

    static ModifiersObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<ModifiersObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct ModifiersObject_ {
    static inline const objectstore::IntegerProperty<ModifiersObject> id{1};
    static inline const objectstore::IntegerProperty<ModifiersObject> modifiersCategoryId{3};
    static inline const objectstore::IntegerProperty<ModifiersObject> isDelete{9};
    static inline const objectstore::IntegerProperty<ModifiersObject> is_sync{15};
};
