#include "catalogue/DataExlusionObject.h"

const objectstore::EntityBinding<DataExlusionObject> &DataExlusionObject::binding()
{
    using namespace objectstore;
    static const EntityDef entity{
        {73, 0x5FFC2C345AC2E38AULL},
        "DataExlusionObject",
        {8, 0x53202E283C3DD07BULL},
        {
            {{1, 0x527A75757EBCB15EULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x567140EBD8E09DEAULL}, "masterId", PropertyType::Long, 0, {}, false},
            {{3, 0x55F3D5499E20902EULL}, "userId", PropertyType::Long, FlagIndexed, {32, 0x5BF5C6383CED7285ULL}, false},
            {{4, 0x502C5DAEA0E21443ULL}, "type", PropertyType::String, 0, {}, false},
            {{5, 0x5649A5FF886F9A12ULL}, "excludedId", PropertyType::Long, 0, {}, false},
            {{6, 0x52BA3BCB46880E1BULL}, "isDelete", PropertyType::Long, FlagIndexed, {33, 0x5CB2184FBC6D8C96ULL}, false},
            {{7, 0x518D0A4707F4513EULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{8, 0x53202E283C3DD07BULL}, "updatedAt", PropertyType::String, 0, {}, false},
        },
    };
    static const EntityBinding<DataExlusionObject> binding{
        &entity,
        {
            &DataExlusionObject::id,
            &DataExlusionObject::masterId,
            &DataExlusionObject::userId,
            &DataExlusionObject::type,
            &DataExlusionObject::excludedId,
            &DataExlusionObject::isDelete,
            &DataExlusionObject::createdAt,
            &DataExlusionObject::updatedAt,
        },
        &DataExlusionObject::id,
    };
    return binding;
}
