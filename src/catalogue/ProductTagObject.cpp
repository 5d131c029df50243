#include "catalogue/ProductTagObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ProductTagObject, IdUid{81, 0x524810656384E5FFULL}, "ProductTagObject",
    {
        {1, 0x5CE7565E056B071AULL, "productId", &ProductTagObject::productId, "product_id", Read::Required, "product_id", Write::Value, {}, 0, {}, true},
        {2, 0x5EF54FC1698F8407ULL, "id", &ProductTagObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, false},
        {3, 0x50D0787454B7652FULL, "tag", &ProductTagObject::tag, "tag", Read::Required, "tag", Write::Value, {}, 0, {}, false},
        {4, 0x55FCB394B1EF8F2DULL, "userId", &ProductTagObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {5, 0x5ABA68B167901C52ULL, "isDelete", &ProductTagObject::isDelete, "is_delete", Read::Default, "is_delete", Write::Value, {.integer = 0}, 0, {}, true},
    },
    &ProductTagObject::id)

ProductTagObject ProductTagObject::fromJson(const Json &json)
{
    ProductTagObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ProductTagObject::toJson() const { return fieldTable().write(this); }
