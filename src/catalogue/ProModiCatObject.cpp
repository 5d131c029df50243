#include "catalogue/ProModiCatObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ProModiCatObject, IdUid{88, 0x5326A887D8F15F4BULL}, "ProModiCatObject",
    {
        {.property = 1, .uid = 0x545DD9CA1EF7DF37ULL, .name = "id", .member = &ProModiCatObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x51DEC2104FF99EB8ULL, .name = "userId", .member = &ProModiCatObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 3, .uid = 0x5E007B94C17EF9FFULL, .name = "productId", .member = &ProModiCatObject::productId, .key = "product_id", .read = Read::Required, .query = true},
        {.property = 4, .uid = 0x5A45961B084A6744ULL, .name = "modfiercatId", .member = &ProModiCatObject::modfiercatId, .key = "modfiercat_id", .read = Read::Required},
        {.property = 5, .uid = 0x5873265030B325A8ULL, .name = "isDelete", .member = &ProModiCatObject::isDelete, .key = "is_delete", .read = Read::Required, .query = true},
        {.property = 6, .uid = 0x5AC1F04342DDE9FDULL, .name = "createdAt", .member = &ProModiCatObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 7, .uid = 0x50A9052365287963ULL, .name = "updatedAt", .member = &ProModiCatObject::updatedAt, .key = "updated_at", .read = Read::Required},
    },
    &ProModiCatObject::id)

ProModiCatObject ProModiCatObject::fromJson(const Json &json)
{
    ProModiCatObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ProModiCatObject::toJson() const { return fieldTable().write(this); }
