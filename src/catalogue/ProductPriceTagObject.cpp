#include "catalogue/ProductPriceTagObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ProductPriceTagObject, IdUid{85, 0x5B8CCA5EFD5D60F2ULL}, "ProductPriceTagObject",
    {
        {.property = 1, .uid = 0x57755048318E68F0ULL, .name = "id", .member = &ProductPriceTagObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x5838C8EC35E2433EULL, .name = "userId", .member = &ProductPriceTagObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 3, .uid = 0x5431C2BA609D5194ULL, .name = "productId", .member = &ProductPriceTagObject::productId, .key = "product_id", .read = Read::Required, .query = true},
        {.property = 4, .uid = 0x5C375A2DC5DA41AFULL, .name = "pricetagsId", .member = &ProductPriceTagObject::pricetagsId, .key = "pricetags_id", .read = Read::Required, .query = true},
        {.property = 5, .uid = 0x53EBF6DEFFC37F79ULL, .name = "price", .member = &ProductPriceTagObject::price, .key = "price", .read = Read::Required},
    },
    &ProductPriceTagObject::id)

ProductPriceTagObject ProductPriceTagObject::fromJson(const Json &json)
{
    ProductPriceTagObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ProductPriceTagObject::toJson() const { return fieldTable().write(this); }
