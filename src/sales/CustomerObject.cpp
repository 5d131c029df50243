#include "sales/CustomerObject.h"

#include "store/RecordFields.h"

using namespace objectstore;
using namespace recordfields;

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(CustomerObject, IdUid{63, 0x4327962A58567D15ULL}, "CustomerObject",
    {
        {.property = 1, .uid = 0x48C3C3EB25C66D91ULL, .name = "id", .member = &CustomerObject::id, .key = "id", .read = Read::Check, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x4797A678D7619405ULL, .name = "customerId", .member = &CustomerObject::customerId, .key = "customer_id", .read = Read::Required, .flags = FlagUnique | FlagIndexHash | FlagUniqueOnConflictReplace, .index = {17, 0x4C912ABD5477FC13ULL}},
        {.property = 3, .uid = 0x46FFBF6CBBB58836ULL, .name = "customerCode", .member = &CustomerObject::customerCode, .key = "customer_code", .read = Read::Optional, .flags = FlagIndexHash, .index = {18, 0x423526755984655CULL}},
        {.property = 4, .uid = 0x47BA478A22EA619CULL, .name = "userId", .member = &CustomerObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 5, .uid = 0x46D22534F6446A6AULL, .name = "terminalId", .member = &CustomerObject::terminalId, .key = "terminal_id", .read = Read::Required},
        {.property = 6, .uid = 0x4082C8B6D5D6DB20ULL, .name = "tel", .member = &CustomerObject::tel, .key = "tel", .read = Read::Required},
        {.property = 8, .uid = 0x4B95939128ED8304ULL, .name = "name", .member = &CustomerObject::name, .key = "name", .read = Read::Required, .flags = FlagIndexHash, .index = {50, 0x48328465D7104EEBULL}},
        {.property = 9, .uid = 0x4676840CBF0DA407ULL, .name = "addressLine1", .member = &CustomerObject::addressLine1, .key = "addressLine1", .read = Read::Optional},
        {.property = 10, .uid = 0x4B289342C5169CFCULL, .name = "addressLine2", .member = &CustomerObject::addressLine2, .key = "addressLine2", .read = Read::Optional},
        {.property = 11, .uid = 0x4553F40983D2818EULL, .name = "zipCode", .member = &CustomerObject::zipCode, .key = "zipCode", .read = Read::Optional},
        {.property = 12, .uid = 0x42922FD553B35F28ULL, .name = "email", .member = &CustomerObject::email, .key = "email", .read = Read::Required, .flags = FlagIndexHash, .index = {19, 0x4A62A8568D538D53ULL}},
        {.property = 13, .uid = 0x42B9F30E17E4374FULL, .name = "isDelete", .member = &CustomerObject::isDelete, .key = "is_delete", .read = Read::Required},
        {.property = 14, .uid = 0x46BED72D1BE3D795ULL, .name = "createdAt", .member = &CustomerObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 15, .uid = 0x441E2E1C2C075B8BULL, .name = "updatedAt", .member = &CustomerObject::updatedAt, .key = "updated_at", .read = Read::Optional},
        {.property = 16, .uid = 0x441A4B54E522DDD6ULL, .name = "credit", .member = &CustomerObject::credit, .key = "credit", .read = Read::Required},
        {.property = 17, .uid = 0x496CD669BB5E6AD5ULL, .name = "loyalitys", .member = &CustomerObject::loyalitys, .key = "loyality", .read = Read::Optional},
        {.property = 19, .uid = 0x4B324C3BED5E3896ULL, .name = "isSync", .member = &CustomerObject::isSync, .key = "is_sync", .read = Read::Default, .def = {.integer = 1}, .flags = FlagIndexed, .index = {20, 0x4D3F1A790BCF259BULL}},
        {.property = 21, .uid = 0x4FBF11DC421E381CULL, .name = "customerPromotion", .member = &CustomerObject::customerPromotion, .key = "customerPromotion", .read = Read::Optional},
        {.property = 7, .uid = 0x44AE420B4694E540ULL, .name = "cussstomerMapp", .member = &CustomerObject::cussstomerMapp, .key = "cussstomerMapp", .read = Read::Optional},
        {.property = 22, .uid = 0x4A50BBEEEC6CB4C9ULL, .name = "customerWalletPoints", .member = &CustomerObject::customerWalletPoints, .key = "customer_wallet_points", .read = Read::Optional, .write = Write::Skip},
        {.property = 23, .uid = 0x482C38EF59704843ULL, .name = "updateAt", .member = &CustomerObject::updateAt, .key = "creatAt", .read = Read::Optional},
        {.property = 18, .uid = 0x4769387E06376A88ULL, .name = "membershipType", .member = &CustomerObject::membershipType, .key = "membership_type", .read = Read::Optional},
        {.property = 20, .uid = 0x4945501DDF17A269ULL, .name = "selected", .member = &CustomerObject::selected},
    },
    &CustomerObject::id)

CustomerObject CustomerObject::fromJson(const Json &json)
{
    CustomerObject record;
    fieldTable().read(json, &record);
    return record;
}

Json CustomerObject::toJson() const { return fieldTable().write(this); }

CustomerObject CustomerObject::copyWith(const Changes &ch) const
{
    CustomerObject c = *this;
    if (ch.id) c.id = *ch.id;
    if (ch.customerCode) c.customerCode = ch.customerCode;
    if (ch.userId) c.userId = *ch.userId;
    if (ch.tel) c.tel = *ch.tel;
    if (ch.name) c.name = *ch.name;
    if (ch.addressLine1) c.addressLine1 = ch.addressLine1;
    if (ch.addressLine2) c.addressLine2 = ch.addressLine2;
    if (ch.zipCode) c.zipCode = ch.zipCode;
    if (ch.email) c.email = *ch.email;
    if (ch.credit) c.credit = *ch.credit;
    if (ch.isSync) c.isSync = *ch.isSync;
    if (ch.membershipType) c.membershipType = ch.membershipType;
    c.selected = false;
    return c;
}
