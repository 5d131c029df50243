#include "sales/WalletPoint.h"

#include "store/RecordFields.h"

using namespace objectstore;
using namespace recordfields;

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(WalletPoint, IdUid{76, 0x4E7DBA5EDF20EDB8ULL}, "WalletPoint",
    {
        {.property = 1, .uid = 0x42B6E70B81D29A6BULL, .name = "id", .member = &WalletPoint::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x48121D097BEA83A0ULL, .name = "restaurantId", .member = &WalletPoint::restaurantId, .key = "restaurant_id", .read = Read::Optional},
        {.property = 3, .uid = 0x44E5E926C68A646AULL, .name = "ratioPoints", .member = &WalletPoint::ratioPoints, .key = "ratio_points", .read = Read::Optional},
        {.property = 4, .uid = 0x4DA000997FDA44E6ULL, .name = "orderType", .member = &WalletPoint::orderType, .key = "order_type", .read = Read::Optional, .flags = FlagIndexHash, .index = {37, 0x48BEB0714D217B94ULL}},
        {.property = 5, .uid = 0x4F3031F6C29A5C07ULL, .name = "maximumConsumablePoints", .member = &WalletPoint::maximumConsumablePoints, .key = "maximum_consumable_points", .read = Read::Optional},
        {.property = 6, .uid = 0x44EAF5859575550AULL, .name = "minConsumablePoints", .member = &WalletPoint::minConsumablePoints, .key = "min_consumable_points", .read = Read::Optional},
        {.property = 7, .uid = 0x4EF3388EDE449240ULL, .name = "isDelete", .member = &WalletPoint::isDelete, .key = "is_delete", .read = Read::Optional},
        {.property = 8, .uid = 0x4D78F887B7FB9280ULL, .name = "createdAt", .member = &WalletPoint::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 9, .uid = 0x43870BD9D819DAA9ULL, .name = "updatedAt", .member = &WalletPoint::updatedAt, .key = "updated_at", .read = Read::Optional},
    },
    &WalletPoint::id)

WalletPoint WalletPoint::fromJson(const Json &json)
{
    WalletPoint record;
    fieldTable().read(json, &record);
    return record;
}

Json WalletPoint::toJson() const { return fieldTable().write(this); }
