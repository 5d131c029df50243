#include "catalogue/ProductTagObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ProductTagObject, IdUid{81, 0x524810656384E5FFULL}, "ProductTagObject",
    {
        {.property = 1, .uid = 0x5CE7565E056B071AULL, .name = "productId", .member = &ProductTagObject::productId, .key = "product_id", .read = Read::Required, .query = true},
        {.property = 2, .uid = 0x5EF54FC1698F8407ULL, .name = "id", .member = &ProductTagObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 3, .uid = 0x50D0787454B7652FULL, .name = "tag", .member = &ProductTagObject::tag, .key = "tag", .read = Read::Required},
        {.property = 4, .uid = 0x55FCB394B1EF8F2DULL, .name = "userId", .member = &ProductTagObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 5, .uid = 0x5ABA68B167901C52ULL, .name = "isDelete", .member = &ProductTagObject::isDelete, .key = "is_delete", .read = Read::Default, .def = {.integer = 0}, .query = true},
    },
    &ProductTagObject::id)

ProductTagObject ProductTagObject::fromJson(const Json &json)
{
    ProductTagObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ProductTagObject::toJson() const { return fieldTable().write(this); }
