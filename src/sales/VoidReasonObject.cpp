#include "sales/VoidReasonObject.h"

#include "store/RecordFields.h"

using namespace objectstore;
using namespace recordfields;

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(VoidReasonObject, IdUid{69, 0x4DF60A9F312A83B0ULL}, "VoidReasonObject",
    {
        {.property = 1, .uid = 0x418B087315E5551EULL, .name = "id", .member = &VoidReasonObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x4607AEBE6B70B44AULL, .name = "userId", .member = &VoidReasonObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 3, .uid = 0x45BC6AD517079081ULL, .name = "name", .member = &VoidReasonObject::name, .key = "name", .read = Read::Required},
        {.property = 4, .uid = 0x443CCDC777DF680BULL, .name = "isDelete", .member = &VoidReasonObject::isDelete, .key = "is_delete", .read = Read::Required},
        {.property = 5, .uid = 0x41E8CAAE333413F7ULL, .name = "createdAt", .member = &VoidReasonObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 6, .uid = 0x4455736C6B15E28EULL, .name = "updatedAt", .member = &VoidReasonObject::updatedAt, .key = "updated_at", .read = Read::Required},
    },
    &VoidReasonObject::id)

VoidReasonObject VoidReasonObject::fromJson(const Json &json)
{
    VoidReasonObject record;
    fieldTable().read(json, &record);
    return record;
}

Json VoidReasonObject::toJson() const { return fieldTable().write(this); }
