#include "catalogue/ModifierCategoryObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ModifierCategoryObject, IdUid{87, 0x50C2E09320C850BAULL}, "ModifierCategoryObject",
    {
        {1, 0x5F7D99E3A0F19E79ULL, "id", &ModifierCategoryObject::id, "modicat_id", Read::Required, nullptr, Write::Skip, {}, FlagId | FlagIdSelfAssignable, {}, true},
        {2, 0x5460C0044371ADD6ULL, "modicatId", &ModifierCategoryObject::modicatId, "modicat_id", Read::Required, "modicat_id", Write::Value, {}, FlagIndexed, {44, 0x52BF57B6F392DF19ULL}, true},
        {3, 0x5C5C8E0632ABD779ULL, "userId", &ModifierCategoryObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {4, 0x578A40DAA0484EB1ULL, "modifierscategoriesName", &ModifierCategoryObject::modifierscategoriesName, "modifierscategories_name", Read::Required, "modifierscategories_name", Write::Value, {}, 0, {}, false},
        {5, 0x54E5E803A5C99A8FULL, "isDelete", &ModifierCategoryObject::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, 0, {}, true},
        {6, 0x5DFA0B21B2FD4F04ULL, "createdAt", &ModifierCategoryObject::createdAt, "created_at", Read::Required, "created_at", Write::Value, {}, 0, {}, false},
        {7, 0x590319785ECD9705ULL, "updatedAt", &ModifierCategoryObject::updatedAt, "updated_at", Read::Required, "updated_at", Write::Value, {}, 0, {}, false},
        {8, 0x56E1FD7A0ECFBFD0ULL, "position", &ModifierCategoryObject::position, "position", Read::Default, "position", Write::Value, {.integer = 0}, 0, {}, false},
        {9, 0x504A8978CBAE9017ULL, "minModifier", &ModifierCategoryObject::minModifier, "min_modifier", Read::Optional, "min_modifier", Write::Value, {}, 0, {}, false},
        {10, 0x5C2C95D9210414A5ULL, "maxModifier", &ModifierCategoryObject::maxModifier, "max_modifier", Read::Optional, "max_modifier", Write::Value, {}, 0, {}, false},
        {11, 0x5BD3FACEB91E2610ULL, "allowSame", &ModifierCategoryObject::allowSame, "allow_same", Read::Required, "allow_same", Write::Value, {}, 0, {}, false},
        {12, 0x54DD0E15D698A560ULL, "isMandatory", &ModifierCategoryObject::isMandatory, "is_mandatory", Read::Required, "is_mandatory", Write::Value, {}, 0, {}, false},
        {13, 0x5A86383EB8D5C15DULL, "hideOnline", &ModifierCategoryObject::hideOnline, "hide_online", Read::Required, "hide_online", Write::Value, {}, 0, {}, false},
    },
    &ModifierCategoryObject::id)

ModifierCategoryObject ModifierCategoryObject::fromJson(const Json &json)
{
    ModifierCategoryObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ModifierCategoryObject::toJson() const { return fieldTable().write(this); }
