#pragma once
// Combo (meal deal); its object id is comboId.
#include "catalogue/CatalogueRecord.h"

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

    static ComboObject fromJson(const Json &json);
    Json toJson() const;
    // The schedule in availabilitys for the present moment; none is available.
    bool isAVailable() const;

    static const objectstore::EntityBinding<ComboObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct ComboObject_ {
    static inline const objectstore::IntegerProperty<ComboObject> comboId{1};
    static inline const objectstore::IntegerProperty<ComboObject> combo_cat_id{3};
    static inline const objectstore::StringProperty<ComboObject> comboName{4};
    static inline const objectstore::IntegerProperty<ComboObject> isDelete{8};
};
