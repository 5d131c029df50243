#include "sales/WalletPoint.h"

using namespace objectstore;

const EntityBinding<WalletPoint> &WalletPoint::binding()
{
    static const EntityDef entity{
        {76, 0x4E7DBA5EDF20EDB8ULL},
        "WalletPoint",
        {9, 0x43870BD9D819DAA9ULL},
        {
            {{1, 0x42B6E70B81D29A6BULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x48121D097BEA83A0ULL}, "restaurantId", PropertyType::Long, 0, {}, true},
            {{3, 0x44E5E926C68A646AULL}, "ratioPoints", PropertyType::Long, 0, {}, true},
            {{4, 0x4DA000997FDA44E6ULL}, "orderType", PropertyType::String, FlagIndexHash, {37, 0x48BEB0714D217B94ULL}, true},
            {{5, 0x4F3031F6C29A5C07ULL}, "maximumConsumablePoints", PropertyType::Long, 0, {}, true},
            {{6, 0x44EAF5859575550AULL}, "minConsumablePoints", PropertyType::Long, 0, {}, true},
            {{7, 0x4EF3388EDE449240ULL}, "isDelete", PropertyType::Long, 0, {}, true},
            {{8, 0x4D78F887B7FB9280ULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{9, 0x43870BD9D819DAA9ULL}, "updatedAt", PropertyType::String, 0, {}, true},
        }};
    using T = WalletPoint;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::restaurantId, &T::ratioPoints, &T::orderType, &T::maximumConsumablePoints,
            &T::minConsumablePoints, &T::isDelete, &T::createdAt, &T::updatedAt,
        },
        &T::id};
    return binding;
}

WalletPoint WalletPoint::fromJson(const Json &json)
{
    const JsonReader r(json);
    WalletPoint w;
    w.id = r.reqInt("id");
    w.restaurantId = r.optInt("restaurant_id");
    w.ratioPoints = r.optInt("ratio_points");
    w.orderType = r.optText("order_type");
    w.maximumConsumablePoints = r.optInt("maximum_consumable_points");
    w.minConsumablePoints = r.optInt("min_consumable_points");
    w.isDelete = r.optInt("is_delete");
    w.createdAt = r.optText("created_at");
    w.updatedAt = r.optText("updated_at");
    return w;
}

Json WalletPoint::toJson() const
{
    Json j;
    j["id"] = id;
    j["restaurant_id"] = restaurantId;
    j["ratio_points"] = ratioPoints;
    j["order_type"] = orderType;
    j["maximum_consumable_points"] = maximumConsumablePoints;
    j["min_consumable_points"] = minConsumablePoints;
    j["is_delete"] = isDelete;
    j["created_at"] = createdAt;
    j["updated_at"] = updatedAt;
    return j;
}
