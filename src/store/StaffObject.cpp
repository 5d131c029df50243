#include "store/StaffObject.h"

#include "platform/objectstore/Box.h"
#include "store/PinHasher.h"

using namespace objectstore;

StaffObject StaffObject::fromJson(const Json &json, const PinHasher &pins)
{
    const JsonReader r(json);
    StaffObject s;
    s.id = r.reqInt("id");
    s.userId = r.reqInt("user_id");
    s.name = r.reqText("name");
    s.pin = pins.hash(r.reqInt("pin"));
    s.role = r.reqText("role");
    s.isDelete = r.reqInt("is_delete");
    s.createdAt = r.reqText("created_at");
    s.updatedAt = r.reqText("updated_at");
    return s;
}

Json StaffObject::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["user_id"] = userId;
    j["name"] = name;
    j["pin"] = pin;
    j["role"] = role;
    j["is_delete"] = isDelete;
    j["created_at"] = createdAt;
    j["updated_at"] = updatedAt;
    return j;
}

std::optional<StaffObject> StaffObject::findByPin(Box<StaffObject> &box, const PinHasher &pins, qint64 typedPin)
{
    if (typedPin < 0 || typedPin > kMaxPin) return std::nullopt;
    return box.query(StaffObject_::pin.equals(pins.hash(typedPin)) & StaffObject_::isDelete.equals(0))
        .build()
        .findFirst();
}

std::optional<StaffObject> StaffObject::findByTypedPin(Box<StaffObject> &box, const PinHasher &pins,
                                                       const QString &digits)
{
    if (digits.isEmpty() || digits.size() > 18) return std::nullopt;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    return findByPin(box, pins, digits.toLongLong());
}

const EntityBinding<StaffObject> &StaffObject::binding()
{
    static const EntityDef entity{
        {56, 0x41D43AA0AC9F3842ULL},
        "StaffObject",
        {8, 0x4756BA201B3BFAA9ULL},
        {
            {{1, 0x47224172E20DD0B8ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x42E6DB22C537301CULL}, "userId", PropertyType::Long, 0, {}, false},
            {{3, 0x45768274CACFED88ULL}, "name", PropertyType::String, 0, {}, false},
            {{4, 0x4F13ED21D5D67EE8ULL}, "pin", PropertyType::Long, 0, {}, false},
            {{5, 0x49BA571565B665BEULL}, "role", PropertyType::String, 0, {}, false},
            {{6, 0x4E903C3443724E3EULL}, "isDelete", PropertyType::Long, 0, {}, false},
            {{7, 0x4F40724398B64106ULL}, "createdAt", PropertyType::String, 0, {}, false},
            {{8, 0x4756BA201B3BFAA9ULL}, "updatedAt", PropertyType::String, 0, {}, false},
        }};
    using T = StaffObject;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::userId, &T::name, &T::pin, &T::role, &T::isDelete, &T::createdAt,
            &T::updatedAt,
        },
        &T::id};
    return binding;
}
