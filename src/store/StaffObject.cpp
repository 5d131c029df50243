#include "store/StaffObject.h"

#include "platform/objectstore/Box.h"
#include "store/PinHasher.h"
#include "store/RecordFields.h"

using namespace objectstore;
using namespace recordfields;

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(StaffObject, IdUid{56, 0x41D43AA0AC9F3842ULL}, "StaffObject",
    {
        {.property = 1, .uid = 0x47224172E20DD0B8ULL, .name = "id", .member = &StaffObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x42E6DB22C537301CULL, .name = "userId", .member = &StaffObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 3, .uid = 0x45768274CACFED88ULL, .name = "name", .member = &StaffObject::name, .key = "name", .read = Read::Required},
        {.property = 4, .uid = 0x4F13ED21D5D67EE8ULL, .name = "pin", .member = &StaffObject::pin, .key = "pin", .read = Read::Required},
        {.property = 5, .uid = 0x49BA571565B665BEULL, .name = "role", .member = &StaffObject::role, .key = "role", .read = Read::Required},
        {.property = 6, .uid = 0x4E903C3443724E3EULL, .name = "isDelete", .member = &StaffObject::isDelete, .key = "is_delete", .read = Read::Required},
        {.property = 7, .uid = 0x4F40724398B64106ULL, .name = "createdAt", .member = &StaffObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 8, .uid = 0x4756BA201B3BFAA9ULL, .name = "updatedAt", .member = &StaffObject::updatedAt, .key = "updated_at", .read = Read::Required},
    },
    &StaffObject::id)

StaffObject StaffObject::fromJson(const Json &json, const PinHasher &pins)
{
    StaffObject record;
    fieldTable().read(json, &record);
    record.pin = pins.hash(record.pin);  // the typed PIN is never kept
    return record;
}

Json StaffObject::toJson() const { return fieldTable().write(this); }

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
