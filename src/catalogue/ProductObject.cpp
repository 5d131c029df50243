#include "catalogue/ProductObject.h"

#include "store/RecordFields.h"
#include "catalogue/Availability.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ProductObject, IdUid{54, 0x58CCFA91400637EAULL}, "ProductObject",
    {
        {.property = 1, .uid = 0x555094832A85E04EULL, .name = "id", .member = &ProductObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable, .query = true},
        {.property = 2, .uid = 0x5800B722079DB963ULL, .name = "categoryId", .member = &ProductObject::categoryId, .key = "category_id", .read = Read::Optional, .flags = FlagIndexed, .index = {12, 0x53C8C75118AB92F7ULL}, .query = true},
        {.property = 3, .uid = 0x51F54C636B4D235DULL, .name = "subcategoryId", .member = &ProductObject::subcategoryId, .key = "subcategory_id", .read = Read::Optional, .flags = FlagIndexed, .index = {13, 0x5CE8BF8E4226B1CBULL}, .query = true},
        {.property = 4, .uid = 0x5DF67F314B6A9D05ULL, .name = "userId", .member = &ProductObject::userId, .key = "user_id", .read = Read::Optional},
        {.property = 5, .uid = 0x5DCCA0C0210ECBCDULL, .name = "name", .member = &ProductObject::name, .key = "name", .read = Read::Required, .query = true},
        {.property = 6, .uid = 0x5B6413FF5F184E7FULL, .name = "shortName", .member = &ProductObject::shortName, .key = "short_name", .read = Read::Optional, .query = true},
        {.property = 7, .uid = 0x56C55D5092B5C9B1ULL, .name = "description", .member = &ProductObject::description, .key = "description", .read = Read::Html},
        {.property = 8, .uid = 0x56A03E8E61A7B215ULL, .name = "salePrice", .member = &ProductObject::salePrice, .key = "sale_price", .read = Read::Required},
        {.property = 9, .uid = 0x56C8B9BE27ACD0F3ULL, .name = "photo", .member = &ProductObject::photo, .key = "photo", .read = Read::Optional},
        {.property = 10, .uid = 0x5C13C306C4F54EA7ULL, .name = "color", .member = &ProductObject::color, .key = "color", .read = Read::Optional},
        {.property = 11, .uid = 0x59869C2D2E5E6529ULL, .name = "vatId", .member = &ProductObject::vatId, .key = "vat_id", .read = Read::Optional},
        {.property = 12, .uid = 0x55917FA25BEB8489ULL, .name = "code", .member = &ProductObject::code, .key = "code", .read = Read::Optional, .query = true},
        {.property = 13, .uid = 0x5953AF90C8F838CAULL, .name = "tags", .member = &ProductObject::tags, .key = "tags", .read = Read::Optional},
        {.property = 14, .uid = 0x5F66FF37180E04A3ULL, .name = "banner", .member = &ProductObject::banner, .key = "banner", .read = Read::Optional},
        {.property = 29, .uid = 0x5B9AAE9DDA5EDFDDULL, .name = "show_only", .member = &ProductObject::show_only, .key = "show_only", .read = Read::Optional},
        {.property = 15, .uid = 0x5116531C6F6629FEULL, .name = "askprice", .member = &ProductObject::askprice, .key = "askprice", .read = Read::Optional},
        {.property = 16, .uid = 0x54CCDA610E0C0D00ULL, .name = "askqty", .member = &ProductObject::askqty, .key = "askqty", .read = Read::Optional},
        {.property = 17, .uid = 0x5E66349A8C66E422ULL, .name = "kitchennote", .member = &ProductObject::kitchennote, .key = "kitchennote", .read = Read::Optional},
        {.property = 18, .uid = 0x59D7F5B452FD5B3EULL, .name = "weight", .member = &ProductObject::weight, .key = "weight", .read = Read::Optional},
        {.property = 19, .uid = 0x57E3D0F6EC7622D3ULL, .name = "discountable", .member = &ProductObject::discountable, .key = "discountable", .read = Read::Optional},
        {.property = 20, .uid = 0x507C47E09B1BF077ULL, .name = "cost", .member = &ProductObject::cost, .key = "cost", .read = Read::Required},
        {.property = 24, .uid = 0x52C7528128FB04B4ULL, .name = "isDelete", .member = &ProductObject::isDelete, .key = "is_delete", .read = Read::Optional, .flags = FlagIndexed, .index = {14, 0x5B6B6AE4BCD9EAE3ULL}, .query = true},
        {.property = 25, .uid = 0x589940D088FFFF13ULL, .name = "createdAt", .member = &ProductObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 26, .uid = 0x5A13555A678ED354ULL, .name = "updatedAt", .member = &ProductObject::updatedAt, .key = "updated_at", .read = Read::Required},
        {.property = 27, .uid = 0x59AD62DF1A140F7BULL, .name = "isInventory", .member = &ProductObject::isInventory, .key = "is_inventory", .read = Read::Optional},
        {.property = 28, .uid = 0x5318EC1893B968A8ULL, .name = "position", .member = &ProductObject::position, .key = "position", .read = Read::Default, .def = {.integer = 0}},
        {.property = 30, .uid = 0x56E52F71A7B805B2ULL, .name = "is_inactive", .member = &ProductObject::is_inactive, .key = "is_inactive", .read = Read::Default, .def = {.integer = 0}},
        {.property = 31, .uid = 0x52EC79EEAD09EAE4ULL, .name = "isHidden", .member = &ProductObject::isHidden, .key = "is_hidden", .read = Read::Default, .def = {.integer = 0}, .query = true},
        {.property = 32, .uid = 0x56E6C05644A7D61FULL, .name = "is_sync", .member = &ProductObject::is_sync, .key = "is_sync", .read = Read::Default, .def = {.integer = 1}, .query = true},
        {.property = 33, .uid = 0x57898BDBA9217241ULL, .name = "inactive_reason", .member = &ProductObject::inactive_reason, .key = "inactive_reason", .read = Read::Default, .def = {.text = ""}},
        {.property = 21, .uid = 0x53FF2F5109CE19D4ULL, .name = "isLoyaltyProduct", .member = &ProductObject::isLoyaltyProduct, .key = "is_loyalty_product", .read = Read::Optional},
        {.property = 22, .uid = 0x5CF82ACE870B9B53ULL, .name = "loyaltyConsumable", .member = &ProductObject::loyaltyConsumable, .key = "loyalty_consumable", .read = Read::Optional},
        {.property = 23, .uid = 0x5B43380D8415ACB5ULL, .name = "loyaltyCreditDisable", .member = &ProductObject::loyaltyCreditDisable, .key = "loyalty_credit_disable", .read = Read::Optional},
        {.property = 34, .uid = 0x5DDF893B3A578E4BULL, .name = "availabilitys", .member = &ProductObject::availabilitys, .key = "availability", .read = Read::Availability},
    },
    &ProductObject::id)

ProductObject ProductObject::fromJson(const Json &json)
{
    ProductObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ProductObject::toJson() const { return fieldTable().write(this); }

bool ProductObject::isAVailable() const { return utils::isAvailable(availabilitys); }

ProductObject ProductObject::copyWith() const
{
    ProductObject copy = *this;
    copy.askqty = 0;
    copy.weight = 0;
    copy.selectedCount = 0;
    copy.selectedModifiers.clear();
    copy.selectedSize.reset();
    return copy;
}
