#include "sales/MembershipModel.h"

#include "store/RecordFields.h"

#include <QDebug>

using namespace objectstore;
using namespace recordfields;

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

namespace {
void readDiscountMeta(const JsonReader &r, MembershipModel &m)
{
    const Json *meta = r.get("discount_meta");
    if (!meta)
        return;
    if (!meta->is_object())
        throw JsonConversionError("discount_meta", "an object expected");
    m.setDiscountMeta(DiscountMeta::fromJson(*meta));
}

// Written as a nested object, and only when there are rules.
std::optional<Json> writeDiscountMeta(const MembershipModel &m)
{
    if (const std::optional<DiscountMeta> meta = m.discountMeta())
        return meta->toJson();
    return std::nullopt;
}
}  // namespace

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(MembershipModel, IdUid{75, 0x43D728134424FF02ULL}, "MembershipModel",
    {
        {.property = 1, .uid = 0x4352D9B0A0861022ULL, .name = "id", .member = &MembershipModel::id, .key = "id", .read = Read::Default, .def = {.integer = 0}, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x4DB70469C642B9F9ULL, .name = "name", .member = &MembershipModel::name, .key = "name", .read = Read::Optional},
        {.property = 3, .uid = 0x423278C59BC65899ULL, .name = "desc", .member = &MembershipModel::desc, .key = "desc", .read = Read::Optional},
        {.property = 4, .uid = 0x4D88186D950ACE90ULL, .name = "restaurantId", .member = &MembershipModel::restaurantId, .key = "restaurant_id", .read = Read::Optional},
        {.property = 8, .uid = 0x4FD917C24CD9048BULL, .name = "discount_meta", .member = &MembershipModel::discount_meta, .key = "discount_meta", .read = Read::Hook, .write = Write::Hook, .readWith = &readDiscountMeta, .writeWith = &writeDiscountMeta},
        {.property = 5, .uid = 0x4254F089741FD74AULL, .name = "isDelete", .member = &MembershipModel::isDelete, .key = "is_delete", .read = Read::Optional},
        {.property = 6, .uid = 0x42C4DED15B6A12CDULL, .name = "createdAt", .member = &MembershipModel::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 7, .uid = 0x4ABA8FC1322FB60BULL, .name = "updatedAt", .member = &MembershipModel::updatedAt, .key = "updated_at", .read = Read::Optional},
    },
    &MembershipModel::id)

MembershipModel MembershipModel::fromJson(const Json &json)
{
    MembershipModel record;
    fieldTable().read(json, &record);
    return record;
}

Json MembershipModel::toJson() const { return fieldTable().write(this); }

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
