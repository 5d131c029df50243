#pragma once
// Modifier category; id and modicatId hold the same back-office key.
#include "platform/objectstore/Model.h"
#include "platform/objectstore/Query.h"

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

    static const objectstore::EntityBinding<ModifierCategoryObject> &binding();
};

struct ModifierCategoryObject_ {
    static inline const objectstore::IntegerProperty<ModifierCategoryObject> id{1};
    static inline const objectstore::IntegerProperty<ModifierCategoryObject> modicatId{2};
    static inline const objectstore::IntegerProperty<ModifierCategoryObject> isDelete{5};
};
