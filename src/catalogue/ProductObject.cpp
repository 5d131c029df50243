#include "catalogue/ProductObject.h"

#include "catalogue/RecordFields.h"
#include "shell/Availability.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ProductObject, IdUid{54, 0x58CCFA91400637EAULL}, "ProductObject",
    {
        {1, 0x555094832A85E04EULL, "id", &ProductObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, true},
        {2, 0x5800B722079DB963ULL, "categoryId", &ProductObject::categoryId, "category_id", Read::Optional, "category_id", Write::Value, {}, FlagIndexed, {12, 0x53C8C75118AB92F7ULL}, true},
        {3, 0x51F54C636B4D235DULL, "subcategoryId", &ProductObject::subcategoryId, "subcategory_id", Read::Optional, "subcategory_id", Write::Value, {}, FlagIndexed, {13, 0x5CE8BF8E4226B1CBULL}, true},
        {4, 0x5DF67F314B6A9D05ULL, "userId", &ProductObject::userId, "user_id", Read::Optional, "user_id", Write::Value, {}, 0, {}, false},
        {5, 0x5DCCA0C0210ECBCDULL, "name", &ProductObject::name, "name", Read::Required, "name", Write::Value, {}, 0, {}, true},
        {6, 0x5B6413FF5F184E7FULL, "shortName", &ProductObject::shortName, "short_name", Read::Optional, "short_name", Write::Value, {}, 0, {}, true},
        {7, 0x56C55D5092B5C9B1ULL, "description", &ProductObject::description, "description", Read::Html, "description", Write::Value, {}, 0, {}, false},
        {8, 0x56A03E8E61A7B215ULL, "salePrice", &ProductObject::salePrice, "sale_price", Read::Required, "sale_price", Write::Value, {}, 0, {}, false},
        {9, 0x56C8B9BE27ACD0F3ULL, "photo", &ProductObject::photo, "photo", Read::Optional, "photo", Write::Value, {}, 0, {}, false},
        {10, 0x5C13C306C4F54EA7ULL, "color", &ProductObject::color, "color", Read::Optional, "color", Write::Value, {}, 0, {}, false},
        {11, 0x59869C2D2E5E6529ULL, "vatId", &ProductObject::vatId, "vat_id", Read::Optional, "vat_id", Write::Value, {}, 0, {}, false},
        {12, 0x55917FA25BEB8489ULL, "code", &ProductObject::code, "code", Read::Optional, "code", Write::Value, {}, 0, {}, true},
        {13, 0x5953AF90C8F838CAULL, "tags", &ProductObject::tags, "tags", Read::Optional, "tags", Write::Value, {}, 0, {}, false},
        {14, 0x5F66FF37180E04A3ULL, "banner", &ProductObject::banner, "banner", Read::Optional, "banner", Write::Value, {}, 0, {}, false},
        {29, 0x5B9AAE9DDA5EDFDDULL, "show_only", &ProductObject::show_only, "show_only", Read::Optional, "show_only", Write::Value, {}, 0, {}, false},
        {15, 0x5116531C6F6629FEULL, "askprice", &ProductObject::askprice, "askprice", Read::Optional, "askprice", Write::Value, {}, 0, {}, false},
        {16, 0x54CCDA610E0C0D00ULL, "askqty", &ProductObject::askqty, "askqty", Read::Optional, "askqty", Write::Value, {}, 0, {}, false},
        {17, 0x5E66349A8C66E422ULL, "kitchennote", &ProductObject::kitchennote, "kitchennote", Read::Optional, "kitchennote", Write::Value, {}, 0, {}, false},
        {18, 0x59D7F5B452FD5B3EULL, "weight", &ProductObject::weight, "weight", Read::Optional, "weight", Write::Value, {}, 0, {}, false},
        {19, 0x57E3D0F6EC7622D3ULL, "discountable", &ProductObject::discountable, "discountable", Read::Optional, "discountable", Write::Value, {}, 0, {}, false},
        {20, 0x507C47E09B1BF077ULL, "cost", &ProductObject::cost, "cost", Read::Required, "cost", Write::Value, {}, 0, {}, false},
        {24, 0x52C7528128FB04B4ULL, "isDelete", &ProductObject::isDelete, "is_delete", Read::Optional, "is_delete", Write::Value, {}, FlagIndexed, {14, 0x5B6B6AE4BCD9EAE3ULL}, true},
        {25, 0x589940D088FFFF13ULL, "createdAt", &ProductObject::createdAt, "created_at", Read::Required, "created_at", Write::Value, {}, 0, {}, false},
        {26, 0x5A13555A678ED354ULL, "updatedAt", &ProductObject::updatedAt, "updated_at", Read::Required, "updated_at", Write::Value, {}, 0, {}, false},
        {27, 0x59AD62DF1A140F7BULL, "isInventory", &ProductObject::isInventory, "is_inventory", Read::Optional, "is_inventory", Write::Value, {}, 0, {}, false},
        {28, 0x5318EC1893B968A8ULL, "position", &ProductObject::position, "position", Read::Default, "position", Write::Value, {.integer = 0}, 0, {}, false},
        {30, 0x56E52F71A7B805B2ULL, "is_inactive", &ProductObject::is_inactive, "is_inactive", Read::Default, "is_inactive", Write::Value, {.integer = 0}, 0, {}, false},
        {31, 0x52EC79EEAD09EAE4ULL, "isHidden", &ProductObject::isHidden, "is_hidden", Read::Default, "is_hidden", Write::Value, {.integer = 0}, 0, {}, true},
        {32, 0x56E6C05644A7D61FULL, "is_sync", &ProductObject::is_sync, "is_sync", Read::Default, "is_sync", Write::Value, {.integer = 1}, 0, {}, true},
        {33, 0x57898BDBA9217241ULL, "inactive_reason", &ProductObject::inactive_reason, "inactive_reason", Read::Default, "inactive_reason", Write::Value, {.text = ""}, 0, {}, false},
        {21, 0x53FF2F5109CE19D4ULL, "isLoyaltyProduct", &ProductObject::isLoyaltyProduct, "is_loyalty_product", Read::Optional, "is_loyalty_product", Write::Value, {}, 0, {}, false},
        {22, 0x5CF82ACE870B9B53ULL, "loyaltyConsumable", &ProductObject::loyaltyConsumable, "loyalty_consumable", Read::Optional, "loyalty_consumable", Write::Value, {}, 0, {}, false},
        {23, 0x5B43380D8415ACB5ULL, "loyaltyCreditDisable", &ProductObject::loyaltyCreditDisable, "loyalty_credit_disable", Read::Optional, "loyalty_credit_disable", Write::Value, {}, 0, {}, false},
        {34, 0x5DDF893B3A578E4BULL, "availabilitys", &ProductObject::availabilitys, "availability", Read::Availability, "availability", Write::Value, {}, 0, {}, false},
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
