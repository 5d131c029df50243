#include "sales/PaymentTypeObject.h"

#include "store/RecordFields.h"

using namespace objectstore;
using namespace recordfields;

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(PaymentTypeObject, IdUid{64, 0x43961DB5D8BC5882ULL}, "PaymentTypeObject",
    {
        {.property = 1, .uid = 0x48F779AE5418BCE0ULL, .name = "id", .member = &PaymentTypeObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x42DCB6499FB8D801ULL, .name = "userId", .member = &PaymentTypeObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 3, .uid = 0x4CE1B1CB38B2ABC0ULL, .name = "name", .member = &PaymentTypeObject::name, .key = "name", .read = Read::Required},
        {.property = 4, .uid = 0x46BF7DC63072B872ULL, .name = "color", .member = &PaymentTypeObject::color, .key = "color", .read = Read::Required},
        {.property = 5, .uid = 0x4C6DB86C15D9D0ABULL, .name = "isDelete", .member = &PaymentTypeObject::isDelete, .key = "is_delete", .read = Read::Required},
        {.property = 7, .uid = 0x49FF38DF193DAC05ULL, .name = "createdAt", .member = &PaymentTypeObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 8, .uid = 0x4ED8532135EA9CC1ULL, .name = "updatedAt", .member = &PaymentTypeObject::updatedAt, .key = "updated_at", .read = Read::Required},
        {.property = 6, .uid = 0x42C00BC16A1D8154ULL, .name = "isPos", .member = &PaymentTypeObject::isPos, .key = "is_pos", .read = Read::Default, .def = {.integer = 1}},
    },
    &PaymentTypeObject::id)

PaymentTypeObject PaymentTypeObject::fromJson(const Json &json)
{
    PaymentTypeObject record;
    fieldTable().read(json, &record);
    return record;
}

Json PaymentTypeObject::toJson() const { return fieldTable().write(this); }
