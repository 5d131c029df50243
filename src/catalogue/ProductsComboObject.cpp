#include "catalogue/ProductsComboObject.h"

const objectstore::EntityBinding<ProductsComboObject> &ProductsComboObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {90, 0x569ACE5B03BAA476ULL},
        "ProductsComboObject",
        {7, 0x5A7444E205FAAE9FULL},
        {
            {{1, 0x590102F8FCBBBA47ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x5F6F77179CA643DAULL}, "userId", PropertyType::Long, 0, {}, true},
            {{3, 0x596E75D7E825518AULL}, "comboId", PropertyType::Long, 0, {}, true},
            {{4, 0x50DBB8497BB3022EULL}, "productId", PropertyType::Long, 0, {}, true},
            {{5, 0x50FEB1E0974BA29CULL}, "isDelete", PropertyType::Long, FlagIndexed, {45, 0x5C427EC15ACDF955ULL}, true},
            {{6, 0x51A85A889D7D409DULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{7, 0x5A7444E205FAAE9FULL}, "updatedAt", PropertyType::String, 0, {}, true},
        },
    };
    static const EntityBinding<ProductsComboObject> binding{
        &entity,
        {
            &ProductsComboObject::id,
            &ProductsComboObject::userId,
            &ProductsComboObject::comboId,
            &ProductsComboObject::productId,
            &ProductsComboObject::isDelete,
            &ProductsComboObject::createdAt,
            &ProductsComboObject::updatedAt,
        },
        &ProductsComboObject::id,
    };
    return binding;
}
