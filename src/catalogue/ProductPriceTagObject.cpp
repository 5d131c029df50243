#include "catalogue/ProductPriceTagObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ProductPriceTagObject, IdUid{85, 0x5B8CCA5EFD5D60F2ULL}, "ProductPriceTagObject",
    {
        {1, 0x57755048318E68F0ULL, "id", &ProductPriceTagObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, false},
        {2, 0x5838C8EC35E2433EULL, "userId", &ProductPriceTagObject::userId, "user_id", Read::Required, "user_id", Write::Value, {}, 0, {}, false},
        {3, 0x5431C2BA609D5194ULL, "productId", &ProductPriceTagObject::productId, "product_id", Read::Required, "product_id", Write::Value, {}, 0, {}, true},
        {4, 0x5C375A2DC5DA41AFULL, "pricetagsId", &ProductPriceTagObject::pricetagsId, "pricetags_id", Read::Required, "pricetags_id", Write::Value, {}, 0, {}, true},
        {5, 0x53EBF6DEFFC37F79ULL, "price", &ProductPriceTagObject::price, "price", Read::Required, "price", Write::Value, {}, 0, {}, false},
    },
    &ProductPriceTagObject::id)

ProductPriceTagObject ProductPriceTagObject::fromJson(const Json &json)
{
    ProductPriceTagObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ProductPriceTagObject::toJson() const { return fieldTable().write(this); }
