#include "catalogue/QuickNoteRoot.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(QuickNoteRoot, IdUid{60, 0x53ADCFB47FD7B9AFULL}, "QuickNoteRoot",
    {
        {1, 0x5DA293B61859482EULL, "id", &QuickNoteRoot::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, false},
        {2, 0x56667BF4A35B4F4FULL, "userId", &QuickNoteRoot::userId, "user_id", Read::Optional, "user_id", Write::Value, {}, 0, {}, false},
        {3, 0x54B414BAC5561CE6ULL, "note", &QuickNoteRoot::note, "note", Read::Optional, "note", Write::Value, {}, 0, {}, false},
        {4, 0x5FB3BACFDF1BF571ULL, "createdAt", &QuickNoteRoot::createdAt, "created_at", Read::Required, "created_at", Write::Value, {}, 0, {}, false},
        {5, 0x5907967674CC05AFULL, "updatedAt", &QuickNoteRoot::updatedAt, "updated_at", Read::Required, "updated_at", Write::Value, {}, 0, {}, false},
        {6, 0x553443F43C2DE17AULL, "isDelete", &QuickNoteRoot::isDelete, "is_delete", Read::Optional, "is_delete", Write::Value, {}, FlagIndexed, {16, 0x5C9F707D6D55AF08ULL}, true},
    },
    &QuickNoteRoot::id)

QuickNoteRoot QuickNoteRoot::fromJson(const Json &json)
{
    QuickNoteRoot record;
    fieldTable().read(json, &record);
    return record;
}

Json QuickNoteRoot::toJson() const { return fieldTable().write(this); }
