#include "catalogue/ComboProductMappingObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ComboProductMappingObject, IdUid{99, 0x5ED038B368B27608ULL}, "ComboProductMappingObject",
    {
        {.property = 1, .uid = 0x5C16515FB8AEB59AULL, .name = "id", .member = &ComboProductMappingObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x559BE50A54FC9704ULL, .name = "userId", .member = &ComboProductMappingObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 3, .uid = 0x5A946392076B5DEBULL, .name = "comboId", .member = &ComboProductMappingObject::comboId, .key = "combo_id", .read = Read::Required},
        {.property = 4, .uid = 0x5D13D61DCCA7A5ECULL, .name = "productId", .member = &ComboProductMappingObject::productId, .key = "product_id", .read = Read::Required},
        {.property = 5, .uid = 0x5DCEA70E7AA0A993ULL, .name = "min", .member = &ComboProductMappingObject::min, .key = "min", .read = Read::Required},
        {.property = 6, .uid = 0x5F61D490238FDED0ULL, .name = "max", .member = &ComboProductMappingObject::max, .key = "max", .read = Read::Required},
        {.property = 7, .uid = 0x5B9225AC17E7B452ULL, .name = "isDelete", .member = &ComboProductMappingObject::isDelete, .key = "is_delete", .read = Read::Required},
        {.property = 8, .uid = 0x5FE521EDF07EF630ULL, .name = "createdAt", .member = &ComboProductMappingObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 9, .uid = 0x5DF86285CC1F248CULL, .name = "updatedAt", .member = &ComboProductMappingObject::updatedAt, .key = "updated_at", .read = Read::Required},
        {.property = 10, .uid = 0x5ADBFD9FBBCDD696ULL, .name = "allowSame", .member = &ComboProductMappingObject::allowSame, .key = "allow_same", .read = Read::Required},
        {.property = 11, .uid = 0x5056649FB0CE8522ULL, .name = "extraPrice", .member = &ComboProductMappingObject::extraPrice, .key = "extra_price", .read = Read::Optional},
    },
    &ComboProductMappingObject::id)

ComboProductMappingObject ComboProductMappingObject::fromJson(const Json &json)
{
    ComboProductMappingObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ComboProductMappingObject::toJson() const { return fieldTable().write(this); }
