#include "sales/MembershipModel.h"

#include <QDebug>

using namespace objectstore;

const EntityBinding<MembershipModel> &MembershipModel::binding()
{
    static const EntityDef entity{
        {75, 0x43D728134424FF02ULL},
        "MembershipModel",
        {8, 0x4FD917C24CD9048BULL},
        {
            {{1, 0x4352D9B0A0861022ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x4DB70469C642B9F9ULL}, "name", PropertyType::String, 0, {}, true},
            {{3, 0x423278C59BC65899ULL}, "desc", PropertyType::String, 0, {}, true},
            {{4, 0x4D88186D950ACE90ULL}, "restaurantId", PropertyType::Long, 0, {}, true},
            {{5, 0x4254F089741FD74AULL}, "isDelete", PropertyType::Long, 0, {}, true},
            {{6, 0x42C4DED15B6A12CDULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{7, 0x4ABA8FC1322FB60BULL}, "updatedAt", PropertyType::String, 0, {}, true},
            // Ours: the tier's discount rules, which the back office's model does not store.
            {{8, 0x4FD917C24CD9048BULL}, "discount_meta", PropertyType::String, 0, {}, true},
        }};
    using T = MembershipModel;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::name, &T::desc, &T::restaurantId, &T::isDelete, &T::createdAt,
            &T::updatedAt, &T::discount_meta,
        },
        &T::id};
    return binding;
}

std::optional<DiscountMeta> MembershipModel::discountMeta() const
{
    if (!discount_meta)
        return std::nullopt;
    try {
        return DiscountMeta::fromJson(Json::parse(discount_meta->toStdString()));
    } catch (const std::exception &) {
        // Only our own writer fills the property; a damaged text means no rules.
        return std::nullopt;
    }
}

void MembershipModel::setDiscountMeta(const std::optional<DiscountMeta> &meta)
{
    discount_meta = meta ? std::optional<QString>(QString::fromStdString(meta->toJson().dump())) : std::nullopt;
}

MembershipModel MembershipModel::fromJson(const Json &json)
{
    const JsonReader r(json);
    MembershipModel m;
    m.id = r.intOr("id", 0);
    m.name = r.optText("name");
    m.desc = r.optText("desc");
    m.restaurantId = r.optInt("restaurant_id");
    if (const Json *meta = r.get("discount_meta")) {
        if (!meta->is_object())
            throw JsonConversionError("discount_meta", "an object expected");
        m.setDiscountMeta(DiscountMeta::fromJson(*meta));
    }
    m.isDelete = r.optInt("is_delete");
    m.createdAt = r.optText("created_at");
    m.updatedAt = r.optText("updated_at");
    return m;
}

Json MembershipModel::toJson() const
{
    Json j;
    j["id"] = id;
    j["name"] = name;
    j["desc"] = desc;
    j["restaurant_id"] = restaurantId;
    if (const std::optional<DiscountMeta> meta = discountMeta())
        j["discount_meta"] = meta->toJson();
    j["is_delete"] = isDelete;
    j["created_at"] = createdAt;
    j["updated_at"] = updatedAt;
    return j;
}

QList<MembershipModel> MembershipModel::listFromJson(const Json &data)
{
    if (!data.is_array())
        throw JsonConversionError("data", "a list expected");
    QList<MembershipModel> tiers;
    int index = 0;
    for (const Json &element : data) {
        if (element.is_object()) {
            const auto it = element.find("id");
            if (it == element.end() || it->is_null()) {
                qWarning().noquote() << "membership tier" << index << "has no id: skipped";
                ++index;
                continue;
            }
        }
        tiers.append(fromJson(element));
        ++index;
    }
    return tiers;
}
