#include "sales/PaymentRecordObject.h"

#include "platform/IdSource.h"

#include <QRandomGenerator>

using namespace objectstore;

const EntityBinding<PaymentRecordObject> &PaymentRecordObject::binding()
{
    static const EntityDef entity{
        {71, 0x4279764CD335E82DULL},
        "PaymentRecordObject",
        {18, 0x4AC3BC7063D5FC79ULL},
        {
            {{1, 0x4973F8E9C514AA5EULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x49806DFEF90FF8A1ULL}, "recordId", PropertyType::String, FlagUnique | FlagIndexHash | FlagUniqueOnConflictReplace, {29, 0x495D1E1B28697C71ULL}, false},
            {{3, 0x4E922418C007C42EULL}, "name", PropertyType::String, 0, {}, false},
            {{4, 0x48A2786926FFB806ULL}, "amount", PropertyType::Double, 0, {}, false},
            {{5, 0x461F65DDA5EFE028ULL}, "ticketId", PropertyType::String, FlagIndexHash, {49, 0x43342C25AE6760CCULL}, true},
            {{6, 0x430589888739974BULL}, "terminalId", PropertyType::Long, 0, {}, false},
            {{7, 0x4018BFE5238EF463ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{8, 0x436624853033CC0DULL}, "date", PropertyType::Long, 0, {}, true},
            {{9, 0x4F73D83DB2E7F38AULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{10, 0x42186631B584B451ULL}, "updatedAt", PropertyType::String, 0, {}, true},
            {{11, 0x40196233658ADDD7ULL}, "customerId", PropertyType::String, 0, {}, true},
            {{12, 0x499666AD7F64148AULL}, "credit", PropertyType::Long, 0, {}, false},
            {{13, 0x4DC5AF725C29E3B6ULL}, "refund", PropertyType::Long, 0, {}, false},
            {{14, 0x4C8A78D436CBD513ULL}, "isSync", PropertyType::Long, FlagIndexed, {30, 0x451B6C5BA0EE3EA4ULL}, false},
            {{15, 0x4B13F916FC73AFD0ULL}, "staffId", PropertyType::Long, 0, {}, true},
            {{16, 0x4D537D52776314CAULL}, "reason", PropertyType::String, 0, {}, false},
            {{17, 0x4A87DD3E14FE6512ULL}, "trainingMode", PropertyType::Bool, 0, {}, false},
            {{18, 0x4AC3BC7063D5FC79ULL}, "cashOut", PropertyType::Double, 0, {}, true},
        }};
    using T = PaymentRecordObject;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::recordId, &T::name, &T::amount, &T::ticketId, &T::terminalId, &T::userId,
            &T::date, &T::createdAt, &T::updatedAt, &T::customerId, &T::credit, &T::refund,
            &T::isSync, &T::staffId, &T::reason, &T::trainingMode, &T::cashOut,
        },
        &T::id};
    return binding;
}

Json PaymentRecordObject::toJson() const
{
    Json j;
    j["id"] = id;
    j["record_id"] = recordId;
    j["name"] = name;
    j["amount"] = jsonReal(amount);
    j["ticket_id"] = ticketId;
    j["terminal_id"] = terminalId;
    j["user_id"] = userId;
    j["date"] = date;
    j["created_at"] = createdAt;
    j["updated_at"] = updatedAt;
    j["customer_id"] = customerId;
    j["credit"] = credit;
    j["refund"] = refund;
    j["is_sync"] = isSync;
    j["staff_id"] = staffId;
    j["reason"] = reason;
    j["trainingMode"] = trainingMode;
    j["cash_out"] = jsonReal(cashOut);
    return j;
}

PaymentRecordObject PaymentRecordObject::fromJson(const Json &json)
{
    const JsonReader r(json);
    PaymentRecordObject p;
    r.reqInt("id");  // checked, not kept: see the header
    p.id = 0;
    p.recordId = r.reqText("record_id");
    p.name = r.reqText("name");
    p.amount = r.reqReal("amount");
    p.ticketId = r.optText("ticket_id");
    p.terminalId = r.reqInt("terminal_id");
    p.userId = r.reqInt("user_id");
    p.date = r.optInt("date");
    p.createdAt = r.optText("created_at");
    p.updatedAt = r.optText("updated_at");
    p.customerId = r.optText("customer_id");
    p.credit = r.reqInt("credit");
    p.refund = r.reqInt("refund");
    p.isSync = r.intOr("is_sync", 1);
    p.staffId = r.optInt("staff_id");
    p.reason = r.textOr("reason", QString());
    p.trainingMode = r.boolOr("trainingMode", false);
    p.cashOut = r.realOr("cash_out", 0.0);
    return p;
}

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
