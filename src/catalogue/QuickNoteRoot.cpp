#include "catalogue/QuickNoteRoot.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(QuickNoteRoot, IdUid{60, 0x53ADCFB47FD7B9AFULL}, "QuickNoteRoot",
    {
        {.property = 1, .uid = 0x5DA293B61859482EULL, .name = "id", .member = &QuickNoteRoot::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x56667BF4A35B4F4FULL, .name = "userId", .member = &QuickNoteRoot::userId, .key = "user_id", .read = Read::Optional},
        {.property = 3, .uid = 0x54B414BAC5561CE6ULL, .name = "note", .member = &QuickNoteRoot::note, .key = "note", .read = Read::Optional},
        {.property = 4, .uid = 0x5FB3BACFDF1BF571ULL, .name = "createdAt", .member = &QuickNoteRoot::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 5, .uid = 0x5907967674CC05AFULL, .name = "updatedAt", .member = &QuickNoteRoot::updatedAt, .key = "updated_at", .read = Read::Required},
        {.property = 6, .uid = 0x553443F43C2DE17AULL, .name = "isDelete", .member = &QuickNoteRoot::isDelete, .key = "is_delete", .read = Read::Optional, .flags = FlagIndexed, .index = {16, 0x5C9F707D6D55AF08ULL}, .query = true},
    },
    &QuickNoteRoot::id)

QuickNoteRoot QuickNoteRoot::fromJson(const Json &json)
{
    QuickNoteRoot record;
    fieldTable().read(json, &record);
    return record;
}

Json QuickNoteRoot::toJson() const { return fieldTable().write(this); }
