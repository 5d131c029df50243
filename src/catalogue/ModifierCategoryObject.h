#pragma once
// Modifier category; id and modicatId hold the same back-office key.
#include "catalogue/CatalogueRecord.h"

struct ModifierCategoryObject {
    qint64 id = 0;
    qint64 modicatId = 0;
    qint64 userId = 0;
    QString modifierscategoriesName;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;
    qint64 position = 0;
    std::optional<qint64> minModifier;
    std::optional<qint64> maxModifier;
    qint64 allowSame = 0;
    qint64 isMandatory = 0;
    qint64 hideOnline = 0;

    // Kiosk page state, never stored: the group shows opened.
    qint64 isExpanded = 1;

    static ModifierCategoryObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<ModifierCategoryObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct ModifierCategoryObject_ {
    static inline const objectstore::IntegerProperty<ModifierCategoryObject> id{1};
    static inline const objectstore::IntegerProperty<ModifierCategoryObject> modicatId{2};
    static inline const objectstore::IntegerProperty<ModifierCategoryObject> isDelete{5};
};
