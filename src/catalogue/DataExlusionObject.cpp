#include "catalogue/DataExlusionObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(DataExlusionObject, IdUid{73, 0x5FFC2C345AC2E38AULL}, "DataExlusionObject",
    {
        {.property = 1, .uid = 0x527A75757EBCB15EULL, .name = "id", .member = &DataExlusionObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x567140EBD8E09DEAULL, .name = "masterId", .member = &DataExlusionObject::masterId, .key = "master_id", .read = Read::Required},
        {.property = 3, .uid = 0x55F3D5499E20902EULL, .name = "userId", .member = &DataExlusionObject::userId, .key = "user_id", .read = Read::Required, .flags = FlagIndexed, .index = {32, 0x5BF5C6383CED7285ULL}},
        {.property = 4, .uid = 0x502C5DAEA0E21443ULL, .name = "type", .member = &DataExlusionObject::type, .key = "type", .read = Read::Required, .query = true},
        {.property = 5, .uid = 0x5649A5FF886F9A12ULL, .name = "excludedId", .member = &DataExlusionObject::excludedId, .key = "excluded_id", .read = Read::Required},
        {.property = 6, .uid = 0x52BA3BCB46880E1BULL, .name = "isDelete", .member = &DataExlusionObject::isDelete, .key = "is_delete", .read = Read::Required, .flags = FlagIndexed, .index = {33, 0x5CB2184FBC6D8C96ULL}, .query = true},
        {.property = 7, .uid = 0x518D0A4707F4513EULL, .name = "createdAt", .member = &DataExlusionObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 8, .uid = 0x53202E283C3DD07BULL, .name = "updatedAt", .member = &DataExlusionObject::updatedAt, .key = "updated_at", .read = Read::Required},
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
