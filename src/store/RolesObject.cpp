#include "store/RolesObject.h"

#include "store/RecordFields.h"

#include <QDebug>

using namespace objectstore;
using namespace recordfields;

namespace {
void readPermissions(const JsonReader &r, RolesObject &role)
{
    const Json *permissions = r.get("permissions");
    if (permissions && permissions->is_array()) {
        role.permissions = jsonEncode(*permissions);
    } else {
        if (permissions) qWarning() << "role" << role.id << "sent \"permissions\" that is not a list; it grants nothing";
        role.permissions = QStringLiteral("[]");
    }
}
}  // namespace

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(RolesObject, IdUid{57, 0x4B345021554C6BEFULL}, "RolesObject",
    {
        {.property = 1, .uid = 0x48982582AD342700ULL, .name = "id", .member = &RolesObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x403055A97CEAE341ULL, .name = "name", .member = &RolesObject::name, .key = "name", .read = Read::Required},
        {.property = 3, .uid = 0x4161F713FF9AA79CULL, .name = "permissions", .member = &RolesObject::permissions, .key = "permissions", .read = Read::Hook, .readWith = &readPermissions},
        {.property = 4, .uid = 0x4A78E27D60450C6EULL, .name = "userId", .member = &RolesObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 5, .uid = 0x4194E666A98DB9FAULL, .name = "isDelete", .member = &RolesObject::isDelete, .key = "is_delete", .read = Read::Required},
        {.property = 6, .uid = 0x4213E2CBD5558301ULL, .name = "createdAt", .member = &RolesObject::createdAt, .key = "created_at", .read = Read::Required},
        {.property = 7, .uid = 0x4B5AF2107AE078C1ULL, .name = "updatedAt", .member = &RolesObject::updatedAt, .key = "updated_at", .read = Read::Required},
    },
    &RolesObject::id)

RolesObject RolesObject::fromJson(const Json &json)
{
    RolesObject record;
    fieldTable().read(json, &record);
    return record;
}

Json RolesObject::toJson() const { return fieldTable().write(this); }
