#include "catalogue/ProModiCatObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ProModiCatObject, IdUid{88, 0x5326A887D8F15F4BULL}, "ProModiCatObject",
    {
        {1, 0x545DD9CA1EF7DF37ULL, "id", &ProModiCatObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, false},
        {2, 0x51DEC2104FF99EB8ULL, "userId", &ProModiCatObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {3, 0x5E007B94C17EF9FFULL, "productId", &ProModiCatObject::productId, "product_id", Read::Required, "product_id", Write::Value, {}, 0, {}, true},
        {4, 0x5A45961B084A6744ULL, "modfiercatId", &ProModiCatObject::modfiercatId, "modfiercat_id", Read::Required, "modfiercat_id", Write::Value, {}, 0, {}, false},
        {5, 0x5873265030B325A8ULL, "isDelete", &ProModiCatObject::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, 0, {}, true},
        {6, 0x5AC1F04342DDE9FDULL, "createdAt", &ProModiCatObject::createdAt, "created_at", Read::Required, "created_at", Write::Value, {}, 0, {}, false},
        {7, 0x50A9052365287963ULL, "updatedAt", &ProModiCatObject::updatedAt, "updated_at", Read::Required, "updated_at", Write::Value, {}, 0, {}, false},
    },
    &ProModiCatObject::id)

ProModiCatObject ProModiCatObject::fromJson(const Json &json)
{
    ProModiCatObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ProModiCatObject::toJson() const { return fieldTable().write(this); }
