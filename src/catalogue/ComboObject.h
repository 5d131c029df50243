#pragma once
// Combo (meal deal); its object id is comboId.
#include "platform/objectstore/Model.h"
#include "platform/objectstore/Query.h"

struct ComboObject {
    qint64 comboId = 0;
    qint64 userId = 0;
    std::optional<qint64> combo_cat_id;
    QString comboName;
    QString startdate;
    QString enddate;
    double comboPrice = 0.0;
    qint64 isDelete = 0;
    std::optional<QString> createdAt;
    QString updatedAt;
    std::optional<QString> image;
    QString description;
    qint64 isActive = 0;
    std::optional<QString> availabilitys;

    static const objectstore::EntityBinding<ComboObject> &binding();
};

struct ComboObject_ {
    static inline const objectstore::IntegerProperty<ComboObject> comboId{1};
    static inline const objectstore::IntegerProperty<ComboObject> combo_cat_id{3};
    static inline const objectstore::StringProperty<ComboObject> comboName{4};
    static inline const objectstore::IntegerProperty<ComboObject> isDelete{8};
};
