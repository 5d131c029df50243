#include "catalogue/ProModiCatObject.h"

const objectstore::EntityBinding<ProModiCatObject> &ProModiCatObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {88, 0x5326A887D8F15F4BULL},
        "ProModiCatObject",
        {7, 0x50A9052365287963ULL},
        {
            {{1, 0x545DD9CA1EF7DF37ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x51DEC2104FF99EB8ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x5E007B94C17EF9FFULL}, "productId", PropertyType::Long, 0, {}, false},
            {{4, 0x5A45961B084A6744ULL}, "modfiercatId", PropertyType::Long, 0, {}, false},
            {{5, 0x5873265030B325A8ULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{6, 0x5AC1F04342DDE9FDULL}, "createdAt", PropertyType::Date, 0, {}, false},
            {{7, 0x50A9052365287963ULL}, "updatedAt", PropertyType::Date, 0, {}, false},
        },
    };
    static const EntityBinding<ProModiCatObject> binding{
        &entity,
        {
            &ProModiCatObject::id,
            &ProModiCatObject::userId,
            &ProModiCatObject::productId,
            &ProModiCatObject::modfiercatId,
            &ProModiCatObject::isDelete,
            &ProModiCatObject::createdAt,
            &ProModiCatObject::updatedAt,
        },
        &ProModiCatObject::id,
    };
    return binding;
}
