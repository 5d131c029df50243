#include "sales/DrawerObject.h"

#include "platform/IdSource.h"
#include "store/RecordFields.h"

using namespace objectstore;
using namespace recordfields;

namespace {
// An opening sent without its key still gets a unique one.
void readDrawerId(const JsonReader &r, DrawerObject &d)
{
    const std::optional<QString> drawerId = r.optText("drawer_id");
    d.drawerId = drawerId ? *drawerId : QString::number(IdSource::nextMs());
}
}  // namespace

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(DrawerObject, IdUid{55, 0x487F6F74E358E456ULL}, "DrawerObject",
    {
        {.property = 1, .uid = 0x48B69F09DA492789ULL, .name = "id", .member = &DrawerObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x43E1004A86ABE001ULL, .name = "drawerId", .member = &DrawerObject::drawerId, .key = "drawer_id", .read = Read::Hook, .flags = FlagUnique | FlagIndexHash | FlagUniqueOnConflictReplace, .index = {15, 0x4A037E19FB28786AULL}, .readWith = &readDrawerId},
        {.property = 3, .uid = 0x4BA0DF03EC1C35BCULL, .name = "terminalId", .member = &DrawerObject::terminalId, .key = "terminal_id", .read = Read::Required},
        {.property = 4, .uid = 0x46CB50C3F7C0A28DULL, .name = "time", .member = &DrawerObject::time, .key = "time", .read = Read::Required},
        {.property = 5, .uid = 0x44E61E203CF53C1CULL, .name = "userId", .member = &DrawerObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 6, .uid = 0x4962029B8AE945B4ULL, .name = "createdAt", .member = &DrawerObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 7, .uid = 0x4C149843006612DCULL, .name = "updatedAt", .member = &DrawerObject::updatedAt, .key = "updated_at", .read = Read::Optional},
        {.property = 8, .uid = 0x4FD5F3629A89041EULL, .name = "staffId", .member = &DrawerObject::staffId, .key = "staff_id", .read = Read::Default, .def = {.integer = 0}},
        {.property = 9, .uid = 0x47823E9CCA85D819ULL, .name = "isSync", .member = &DrawerObject::isSync, .key = "is_sync", .read = Read::Default, .def = {.integer = 1}},
        {.property = 10, .uid = 0x4C20DB7F85210FD8ULL, .name = "date", .member = &DrawerObject::date},
    },
    &DrawerObject::id)

DrawerObject DrawerObject::fromJson(const Json &json)
{
    DrawerObject record;
    fieldTable().read(json, &record);
    return record;
}

Json DrawerObject::toJson() const { return fieldTable().write(this); }

DrawerObject DrawerObject::makeOpening(qint64 terminalId, qint64 userId, qint64 staffId)
{
    const qint64 ms = IdSource::nextMs();
    DrawerObject d;
    d.id = 0;
    d.drawerId = QString::number(terminalId) + QString::number(ms);
    d.terminalId = terminalId;
    d.time = ms;
    d.userId = userId;
    d.staffId = staffId;
    d.isSync = 0;
    return d;
}
