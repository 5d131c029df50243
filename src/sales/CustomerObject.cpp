#include "sales/CustomerObject.h"

using namespace objectstore;

const EntityBinding<CustomerObject> &CustomerObject::binding()
{
    static const EntityDef entity{
        {63, 0x4327962A58567D15ULL},
        "CustomerObject",
        {23, 0x482C38EF59704843ULL},
        {
            {{1, 0x48C3C3EB25C66D91ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x4797A678D7619405ULL}, "customerId", PropertyType::String, FlagUnique | FlagIndexHash | FlagUniqueOnConflictReplace, {17, 0x4C912ABD5477FC13ULL}, false},
            {{3, 0x46FFBF6CBBB58836ULL}, "customerCode", PropertyType::String, FlagIndexHash, {18, 0x423526755984655CULL}, true},
            {{4, 0x47BA478A22EA619CULL}, "userId", PropertyType::Long, 0, {}, false},
            {{5, 0x46D22534F6446A6AULL}, "terminalId", PropertyType::Long, 0, {}, false},
            {{6, 0x4082C8B6D5D6DB20ULL}, "tel", PropertyType::String, 0, {}, false},
            {{7, 0x44AE420B4694E540ULL}, "cussstomerMapp", PropertyType::String, 0, {}, true},
            {{8, 0x4B95939128ED8304ULL}, "name", PropertyType::String, FlagIndexHash, {50, 0x48328465D7104EEBULL}, false},
            {{9, 0x4676840CBF0DA407ULL}, "addressLine1", PropertyType::String, 0, {}, true},
            {{10, 0x4B289342C5169CFCULL}, "addressLine2", PropertyType::String, 0, {}, true},
            {{11, 0x4553F40983D2818EULL}, "zipCode", PropertyType::String, 0, {}, true},
            {{12, 0x42922FD553B35F28ULL}, "email", PropertyType::String, FlagIndexHash, {19, 0x4A62A8568D538D53ULL}, false},
            {{13, 0x42B9F30E17E4374FULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{14, 0x46BED72D1BE3D795ULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{15, 0x441E2E1C2C075B8BULL}, "updatedAt", PropertyType::String, 0, {}, true},
            {{16, 0x441A4B54E522DDD6ULL}, "credit", PropertyType::Double, 0, {}, false},
            {{17, 0x496CD669BB5E6AD5ULL}, "loyalitys", PropertyType::Double, 0, {}, true},
            {{18, 0x4769387E06376A88ULL}, "membershipType", PropertyType::Long, 0, {}, true},
            {{19, 0x4B324C3BED5E3896ULL}, "isSync", PropertyType::Long, FlagIndexed, {20, 0x4D3F1A790BCF259BULL}, false},
            {{20, 0x4945501DDF17A269ULL}, "selected", PropertyType::Bool, 0, {}, false},
            {{21, 0x4FBF11DC421E381CULL}, "customerPromotion", PropertyType::String, 0, {}, true},
            {{22, 0x4A50BBEEEC6CB4C9ULL}, "customerWalletPoints", PropertyType::Long, 0, {}, true},
            {{23, 0x482C38EF59704843ULL}, "updateAt", PropertyType::Long, 0, {}, true},
        }};
    using T = CustomerObject;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::customerId, &T::customerCode, &T::userId, &T::terminalId, &T::tel,
            &T::cussstomerMapp, &T::name, &T::addressLine1, &T::addressLine2, &T::zipCode,
            &T::email, &T::isDelete, &T::createdAt, &T::updatedAt, &T::credit, &T::loyalitys,
            &T::membershipType, &T::isSync, &T::selected, &T::customerPromotion,
            &T::customerWalletPoints, &T::updateAt,
        },
        &T::id};
    return binding;
}

Json CustomerObject::toJson() const
{
    Json j;
    j["id"] = id;
    j["customer_id"] = customerId;
    j["customer_code"] = customerCode;
    j["user_id"] = userId;
    j["terminal_id"] = terminalId;
    j["tel"] = tel;
    j["name"] = name;
    j["addressLine1"] = addressLine1;
    j["addressLine2"] = addressLine2;
    j["zipCode"] = zipCode;
    j["email"] = email;
    j["is_delete"] = isDelete;
    j["created_at"] = createdAt;
    j["updated_at"] = updatedAt;
    j["credit"] = jsonReal(credit);
    j["loyality"] = jsonReal(loyalitys);
    j["is_sync"] = isSync;
    j["customerPromotion"] = customerPromotion;
    j["cussstomerMapp"] = cussstomerMapp;
    j["creatAt"] = updateAt;
    j["membership_type"] = membershipType;
    return j;
}

CustomerObject CustomerObject::fromJson(const Json &json)
{
    const JsonReader r(json);
    CustomerObject c;
    r.reqInt("id");  // checked, not kept: see the header
    c.id = 0;
    c.customerId = r.reqText("customer_id");
    c.customerCode = r.optText("customer_code");
    c.userId = r.reqInt("user_id");
    c.terminalId = r.reqInt("terminal_id");
    c.tel = r.reqText("tel");
    c.name = r.reqText("name");
    c.addressLine1 = r.optText("addressLine1");
    c.addressLine2 = r.optText("addressLine2");
    c.zipCode = r.optText("zipCode");
    c.email = r.reqText("email");
    c.isDelete = r.reqInt("is_delete");
    c.createdAt = r.optText("created_at");
    c.updatedAt = r.optText("updated_at");
    c.credit = r.reqReal("credit");
    // Our own writer sends null for a customer made here; reading it back must not fail.
    c.loyalitys = r.optReal("loyality");
    c.isSync = r.intOr("is_sync", 1);
    c.customerPromotion = r.optText("customerPromotion");
    c.cussstomerMapp = r.optText("cussstomerMapp");
    c.customerWalletPoints = r.optInt("customer_wallet_points");
    c.updateAt = r.optInt("creatAt");
    c.membershipType = r.optInt("membership_type");
    c.selected = false;
    return c;
}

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
