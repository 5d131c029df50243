#pragma once
// Back-office exclusion of one catalogue item (of the kind named by type) from
// this terminal's lists.
#include "catalogue/CatalogueRecord.h"

// The kinds a data exclusion can name; a value's name is the stored `type`.
enum class exclusionKeys {
    CATEGORY,
    SUB_CATEGORY,
    PRODUCT,
    MODIFIER_CATEGORY,
    MODIFIERS,
    COMBOS,
    COMBO_CATEGORY,
    SURCHARGE
};

// "PRODUCT" for exclusionKeys::PRODUCT.
QString exclusionKeyName(exclusionKeys key);
// "exclusionKeys.PRODUCT" for exclusionKeys::PRODUCT.
QString exclusionKeyText(exclusionKeys key);

struct DataExlusionObject {
    qint64 id = 0;
    qint64 masterId = 0;
    qint64 userId = 0;
    QString type;
    qint64 excludedId = 0;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;

    static DataExlusionObject fromJson(const Json &json);
    Json toJson() const;

    static const objectstore::EntityBinding<DataExlusionObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct DataExlusionObject_ {
    static inline const objectstore::StringProperty<DataExlusionObject> type{4};
    static inline const objectstore::IntegerProperty<DataExlusionObject> isDelete{6};
};
