#include "catalogue/ModifierCategoryObject.h"

const objectstore::EntityBinding<ModifierCategoryObject> &ModifierCategoryObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {87, 0x50C2E09320C850BAULL},
        "ModifierCategoryObject",
        {13, 0x5A86383EB8D5C15DULL},
        {
            {{1, 0x5F7D99E3A0F19E79ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x5460C0044371ADD6ULL}, "modicatId", PropertyType::Long, FlagIndexed, {44, 0x52BF57B6F392DF19ULL}, false},
            {{3, 0x5C5C8E0632ABD779ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{4, 0x578A40DAA0484EB1ULL}, "modifierscategoriesName", PropertyType::String, 0, {}, false},
            {{5, 0x54E5E803A5C99A8FULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{6, 0x5DFA0B21B2FD4F04ULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{7, 0x590319785ECD9705ULL}, "updatedAt", PropertyType::String, 0, {}, false},
            {{8, 0x56E1FD7A0ECFBFD0ULL}, "position", PropertyType::Long, 0, {}, false},
            {{9, 0x504A8978CBAE9017ULL}, "minModifier", PropertyType::Long, 0, {}, true},
            {{10, 0x5C2C95D9210414A5ULL}, "maxModifier", PropertyType::Long, 0, {}, true},
            {{11, 0x5BD3FACEB91E2610ULL}, "allowSame", PropertyType::Long, 0, {}, false},
            {{12, 0x54DD0E15D698A560ULL}, "isMandatory", PropertyType::Long, 0, {}, false},
            {{13, 0x5A86383EB8D5C15DULL}, "hideOnline", PropertyType::Long, 0, {}, false},
        },
    };
    static const EntityBinding<ModifierCategoryObject> binding{
        &entity,
        {
            &ModifierCategoryObject::id,
            &ModifierCategoryObject::modicatId,
            &ModifierCategoryObject::userId,
            &ModifierCategoryObject::modifierscategoriesName,
            &ModifierCategoryObject::isDelete,
            &ModifierCategoryObject::createdAt,
            &ModifierCategoryObject::updatedAt,
            &ModifierCategoryObject::position,
            &ModifierCategoryObject::minModifier,
            &ModifierCategoryObject::maxModifier,
            &ModifierCategoryObject::allowSame,
            &ModifierCategoryObject::isMandatory,
            &ModifierCategoryObject::hideOnline,
        },
        &ModifierCategoryObject::id,
    };
    return binding;
}
