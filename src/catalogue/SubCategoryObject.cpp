#include "catalogue/SubCategoryObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(SubCategoryObject, IdUid{66, 0x5B97FE9A86DC296DULL}, "SubCategoryObject",
    {
        {1, 0x5A0CAD59EA56396CULL, "id", &SubCategoryObject::id, "sub_id", Read::Required, "id", Write::Value, {}, 0, {}, false},
        {2, 0x5D6367BA1E995243ULL, "subId", &SubCategoryObject::subId, "sub_id", Read::Required, "sub_id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, true},
        {3, 0x53BB2352E9F1BB72ULL, "categoryId", &SubCategoryObject::categoryId, "category_id", Read::Required, "category_id", Write::Value, {}, 0, {}, true},
        {4, 0x560CEC6F5A15FD2EULL, "userId", &SubCategoryObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {5, 0x5369282B38A805FBULL, "subName", &SubCategoryObject::subName, "sub_name", Read::Required, "sub_name", Write::Value, {}, 0, {}, false},
        {6, 0x50713258BC4422FBULL, "subDescription", &SubCategoryObject::subDescription, "sub_description", Read::Optional, "sub_description", Write::Value, {}, 0, {}, false},
        {8, 0x5E30C1E0C7B976C6ULL, "position", &SubCategoryObject::position, "position", Read::Default, "position", Write::Value, {.integer = 0}, 0, {}, false},
        {7, 0x557BF79E1F18126BULL, "isDelete", &SubCategoryObject::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, FlagIndexed, {23, 0x57318052CCA003AAULL}, true},
        {9, 0x5A080DB34F3E8577ULL, "createdAt", &SubCategoryObject::createdAt, "created_at", Read::Required, "created_at", Write::Value, {}, 0, {}, false},
        {10, 0x591CB11B14965FC0ULL, "updatedAt", &SubCategoryObject::updatedAt, "updated_at", Read::Required, "updated_at", Write::Value, {}, 0, {}, false},
    },
    &SubCategoryObject::subId)

SubCategoryObject SubCategoryObject::fromJson(const Json &json)
{
    SubCategoryObject record;
    fieldTable().read(json, &record);
    return record;
}

Json SubCategoryObject::toJson() const { return fieldTable().write(this); }
