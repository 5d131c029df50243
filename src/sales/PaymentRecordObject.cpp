#include "sales/PaymentRecordObject.h"

#include "platform/IdSource.h"
#include "store/RecordFields.h"

#include <QRandomGenerator>

using namespace objectstore;
using namespace recordfields;

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(PaymentRecordObject, IdUid{71, 0x4279764CD335E82DULL}, "PaymentRecordObject",
    {
        {.property = 1, .uid = 0x4973F8E9C514AA5EULL, .name = "id", .member = &PaymentRecordObject::id, .key = "id", .read = Read::Check, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x49806DFEF90FF8A1ULL, .name = "recordId", .member = &PaymentRecordObject::recordId, .key = "record_id", .read = Read::Required, .flags = FlagUnique | FlagIndexHash | FlagUniqueOnConflictReplace, .index = {29, 0x495D1E1B28697C71ULL}},
        {.property = 3, .uid = 0x4E922418C007C42EULL, .name = "name", .member = &PaymentRecordObject::name, .key = "name", .read = Read::Required},
        {.property = 4, .uid = 0x48A2786926FFB806ULL, .name = "amount", .member = &PaymentRecordObject::amount, .key = "amount", .read = Read::Required},
        {.property = 5, .uid = 0x461F65DDA5EFE028ULL, .name = "ticketId", .member = &PaymentRecordObject::ticketId, .key = "ticket_id", .read = Read::Optional, .flags = FlagIndexHash, .index = {49, 0x43342C25AE6760CCULL}},
        {.property = 6, .uid = 0x430589888739974BULL, .name = "terminalId", .member = &PaymentRecordObject::terminalId, .key = "terminal_id", .read = Read::Required},
        {.property = 7, .uid = 0x4018BFE5238EF463ULL, .name = "userId", .member = &PaymentRecordObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 8, .uid = 0x436624853033CC0DULL, .name = "date", .member = &PaymentRecordObject::date, .key = "date", .read = Read::Optional},
        {.property = 9, .uid = 0x4F73D83DB2E7F38AULL, .name = "createdAt", .member = &PaymentRecordObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 10, .uid = 0x42186631B584B451ULL, .name = "updatedAt", .member = &PaymentRecordObject::updatedAt, .key = "updated_at", .read = Read::Optional},
        {.property = 11, .uid = 0x40196233658ADDD7ULL, .name = "customerId", .member = &PaymentRecordObject::customerId, .key = "customer_id", .read = Read::Optional},
        {.property = 12, .uid = 0x499666AD7F64148AULL, .name = "credit", .member = &PaymentRecordObject::credit, .key = "credit", .read = Read::Required},
        {.property = 13, .uid = 0x4DC5AF725C29E3B6ULL, .name = "refund", .member = &PaymentRecordObject::refund, .key = "refund", .read = Read::Required},
        {.property = 14, .uid = 0x4C8A78D436CBD513ULL, .name = "isSync", .member = &PaymentRecordObject::isSync, .key = "is_sync", .read = Read::Default, .def = {.integer = 1}, .flags = FlagIndexed, .index = {30, 0x451B6C5BA0EE3EA4ULL}},
        {.property = 15, .uid = 0x4B13F916FC73AFD0ULL, .name = "staffId", .member = &PaymentRecordObject::staffId, .key = "staff_id", .read = Read::Optional},
        {.property = 16, .uid = 0x4D537D52776314CAULL, .name = "reason", .member = &PaymentRecordObject::reason, .key = "reason", .read = Read::Default, .def = {.text = ""}},
        {.property = 17, .uid = 0x4A87DD3E14FE6512ULL, .name = "trainingMode", .member = &PaymentRecordObject::trainingMode, .key = "trainingMode", .read = Read::Default, .def = {.boolean = false}},
        {.property = 18, .uid = 0x4AC3BC7063D5FC79ULL, .name = "cashOut", .member = &PaymentRecordObject::cashOut, .key = "cash_out", .read = Read::Default, .def = {.real = 0.0}},
    },
    &PaymentRecordObject::id)

PaymentRecordObject PaymentRecordObject::fromJson(const Json &json)
{
    PaymentRecordObject record;
    fieldTable().read(json, &record);
    return record;
}

Json PaymentRecordObject::toJson() const { return fieldTable().write(this); }

bool PaymentRecordObject::isCashInOut() const
{
    return recordId.startsWith(PaymentRecordKind::cashInOutPrefix) && name == PaymentRecordKind::cashInOutName;
}

QString PaymentRecordObject::makeRecordId(qint64 terminalId)
{
    return QString::number(terminalId) + QString::number(IdSource::nextMs())
        + QString::number(QRandomGenerator::global()->bounded(9999));
}

QString PaymentRecordObject::makeCashInOutRecordId(qint64 terminalId)
{
    return PaymentRecordKind::cashInOutPrefix + makeRecordId(terminalId);
}
