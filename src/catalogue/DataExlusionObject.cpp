#include "catalogue/DataExlusionObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(DataExlusionObject, IdUid{73, 0x5FFC2C345AC2E38AULL}, "DataExlusionObject",
    {
        {1, 0x527A75757EBCB15EULL, "id", &DataExlusionObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, false},
        {2, 0x567140EBD8E09DEAULL, "masterId", &DataExlusionObject::masterId, "master_id", Read::Required, "master_id", Write::Value, {}, 0, {}, false},
        {3, 0x55F3D5499E20902EULL, "userId", &DataExlusionObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, FlagIndexed, {32, 0x5BF5C6383CED7285ULL}, false},
        {4, 0x502C5DAEA0E21443ULL, "type", &DataExlusionObject::type, "type", Read::Required, "type", Write::Value, {}, 0, {}, true},
        {5, 0x5649A5FF886F9A12ULL, "excludedId", &DataExlusionObject::excludedId, "excluded_id", Read::Required, "excluded_id", Write::Value, {}, 0, {}, false},
        {6, 0x52BA3BCB46880E1BULL, "isDelete", &DataExlusionObject::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, FlagIndexed, {33, 0x5CB2184FBC6D8C96ULL}, true},
        {7, 0x518D0A4707F4513EULL, "createdAt", &DataExlusionObject::createdAt, "created_at", Read::Required, "created_at", Write::Value, {}, 0, {}, false},
        {8, 0x53202E283C3DD07BULL, "updatedAt", &DataExlusionObject::updatedAt, "updated_at", Read::Required, "updated_at", Write::Value, {}, 0, {}, false},
    },
    &DataExlusionObject::id)

DataExlusionObject DataExlusionObject::fromJson(const Json &json)
{
    DataExlusionObject record;
    fieldTable().read(json, &record);
    return record;
}

Json DataExlusionObject::toJson() const { return fieldTable().write(this); }

QString exclusionKeyName(exclusionKeys key)
{
    switch (key) {
    case exclusionKeys::CATEGORY: return QStringLiteral("CATEGORY");
    case exclusionKeys::SUB_CATEGORY: return QStringLiteral("SUB_CATEGORY");
    case exclusionKeys::PRODUCT: return QStringLiteral("PRODUCT");
    case exclusionKeys::MODIFIER_CATEGORY: return QStringLiteral("MODIFIER_CATEGORY");
    case exclusionKeys::MODIFIERS: return QStringLiteral("MODIFIERS");
    case exclusionKeys::COMBOS: return QStringLiteral("COMBOS");
    case exclusionKeys::COMBO_CATEGORY: return QStringLiteral("COMBO_CATEGORY");
    case exclusionKeys::SURCHARGE: return QStringLiteral("SURCHARGE");
    }
    return {};
}

QString exclusionKeyText(exclusionKeys key) { return QStringLiteral("exclusionKeys.") + exclusionKeyName(key); }
