#include "catalogue/ComboProductMappingObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ComboProductMappingObject, IdUid{99, 0x5ED038B368B27608ULL}, "ComboProductMappingObject",
    {
        {1, 0x5C16515FB8AEB59AULL, "id", &ComboProductMappingObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, false},
        {2, 0x559BE50A54FC9704ULL, "userId", &ComboProductMappingObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {3, 0x5A946392076B5DEBULL, "comboId", &ComboProductMappingObject::comboId, "combo_id", Read::Required, "combo_id", Write::Value, {}, 0, {}, false},
        {4, 0x5D13D61DCCA7A5ECULL, "productId", &ComboProductMappingObject::productId, "product_id", Read::Required, "product_id", Write::Value, {}, 0, {}, false},
        {5, 0x5DCEA70E7AA0A993ULL, "min", &ComboProductMappingObject::min, "min", Read::Required, "min", Write::Value, {}, 0, {}, false},
        {6, 0x5F61D490238FDED0ULL, "max", &ComboProductMappingObject::max, "max", Read::Required, "max", Write::Value, {}, 0, {}, false},
        {7, 0x5B9225AC17E7B452ULL, "isDelete", &ComboProductMappingObject::isDelete, "is_delete", Read::Required, "is_delete", Write::Value, {}, 0, {}, false},
        {8, 0x5FE521EDF07EF630ULL, "createdAt", &ComboProductMappingObject::createdAt, "created_at", Read::Required, "created_at", Write::Value, {}, 0, {}, false},
        {9, 0x5DF86285CC1F248CULL, "updatedAt", &ComboProductMappingObject::updatedAt, "updated_at", Read::Required, "updated_at", Write::Value, {}, 0, {}, false},
        {10, 0x5ADBFD9FBBCDD696ULL, "allowSame", &ComboProductMappingObject::allowSame, "allow_same", Read::Required, "allow_same", Write::Value, {}, 0, {}, false},
        {11, 0x5056649FB0CE8522ULL, "extraPrice", &ComboProductMappingObject::extraPrice, "extra_price", Read::Optional, "extra_price", Write::Value, {}, 0, {}, false},
    },
    &ComboProductMappingObject::id)

ComboProductMappingObject ComboProductMappingObject::fromJson(const Json &json)
{
    ComboProductMappingObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ComboProductMappingObject::toJson() const { return fieldTable().write(this); }
