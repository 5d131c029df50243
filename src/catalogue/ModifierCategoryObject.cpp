#include "catalogue/ModifierCategoryObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ModifierCategoryObject, IdUid{87, 0x50C2E09320C850BAULL}, "ModifierCategoryObject",
    {
        {.property = 1, .uid = 0x5F7D99E3A0F19E79ULL, .name = "id", .member = &ModifierCategoryObject::id, .key = "modicat_id", .read = Read::Required, .write = Write::Skip, .flags = FlagId | FlagIdSelfAssignable, .query = true},
        {.property = 2, .uid = 0x5460C0044371ADD6ULL, .name = "modicatId", .member = &ModifierCategoryObject::modicatId, .key = "modicat_id", .read = Read::Required, .flags = FlagIndexed, .index = {44, 0x52BF57B6F392DF19ULL}, .query = true},
        {.property = 3, .uid = 0x5C5C8E0632ABD779ULL, .name = "userId", .member = &ModifierCategoryObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 4, .uid = 0x578A40DAA0484EB1ULL, .name = "modifierscategoriesName", .member = &ModifierCategoryObject::modifierscategoriesName, .key = "modifierscategories_name", .read = Read::Required},
        {.property = 5, .uid = 0x54E5E803A5C99A8FULL, .name = "isDelete", .member = &ModifierCategoryObject::isDelete, .key = "is_delete", .read = Read::Required, .query = true},
        {.property = 6, .uid = 0x5DFA0B21B2FD4F04ULL, .name = "createdAt", .member = &ModifierCategoryObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 7, .uid = 0x590319785ECD9705ULL, .name = "updatedAt", .member = &ModifierCategoryObject::updatedAt, .key = "updated_at", .read = Read::Required},
        {.property = 8, .uid = 0x56E1FD7A0ECFBFD0ULL, .name = "position", .member = &ModifierCategoryObject::position, .key = "position", .read = Read::Default, .def = {.integer = 0}},
        {.property = 9, .uid = 0x504A8978CBAE9017ULL, .name = "minModifier", .member = &ModifierCategoryObject::minModifier, .key = "min_modifier", .read = Read::Optional},
        {.property = 10, .uid = 0x5C2C95D9210414A5ULL, .name = "maxModifier", .member = &ModifierCategoryObject::maxModifier, .key = "max_modifier", .read = Read::Optional},
        {.property = 11, .uid = 0x5BD3FACEB91E2610ULL, .name = "allowSame", .member = &ModifierCategoryObject::allowSame, .key = "allow_same", .read = Read::Required},
        {.property = 12, .uid = 0x54DD0E15D698A560ULL, .name = "isMandatory", .member = &ModifierCategoryObject::isMandatory, .key = "is_mandatory", .read = Read::Required},
        {.property = 13, .uid = 0x5A86383EB8D5C15DULL, .name = "hideOnline", .member = &ModifierCategoryObject::hideOnline, .key = "hide_online", .read = Read::Required},
    },
    &ModifierCategoryObject::id)

ModifierCategoryObject ModifierCategoryObject::fromJson(const Json &json)
{
    ModifierCategoryObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ModifierCategoryObject::toJson() const { return fieldTable().write(this); }
