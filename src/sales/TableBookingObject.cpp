#include "sales/TableBookingObject.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace objectstore;

const EntityBinding<TableBookingObject> &TableBookingObject::binding()
{
    static const EntityDef entity{
        {78, 0x43E789599433401AULL},
        "TableBookingObject",
        {20, 0x4A69B7245C36CBCEULL},
        {
            {{1, 0x4B24FA726FC0E39FULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x4AF8DD1D7F5F688EULL}, "userId", PropertyType::Long, 0, {}, true},
            {{3, 0x46A0E44DD5800797ULL}, "customerEmail", PropertyType::String, 0, {}, true},
            {{4, 0x4631D7F4730747B3ULL}, "customerName", PropertyType::String, 0, {}, true},
            {{5, 0x4AC23C4B89D71FB8ULL}, "customerPhone", PropertyType::String, 0, {}, true},
            {{6, 0x426850CFA3CD9E3CULL}, "personCount", PropertyType::Long, 0, {}, true},
            {{7, 0x4EB9962ABCC2B7AAULL}, "reservationDate", PropertyType::String, 0, {}, true},
            {{8, 0x46FD722C93521158ULL}, "reservationTime", PropertyType::String, 0, {}, true},
            {{9, 0x4B42721F6E2CFD93ULL}, "notes", PropertyType::String, 0, {}, true},
            {{10, 0x4304AAFD8CEF7EBEULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{11, 0x4E8FF6E6376FBD42ULL}, "updatedAt", PropertyType::String, 0, {}, true},
            {{12, 0x4319F4F1AD895751ULL}, "reservationId", PropertyType::String, FlagUnique | FlagIndexHash | FlagUniqueOnConflictReplace, {39, 0x40A9DE6C1FD778E7ULL}, true},
            {{13, 0x41452E9EE4CDFAA4ULL}, "reservationStatus", PropertyType::String, 0, {}, true},
            {{14, 0x4E2696BEE986DB5AULL}, "tableId", PropertyType::Long, 0, {}, true},
            {{15, 0x45EEC2962938058DULL}, "reservationFrom", PropertyType::Long, 0, {}, true},
            {{16, 0x411270B0C3E7D6A9ULL}, "reservationUpto", PropertyType::Long, 0, {}, true},
            {{17, 0x4B158510ABAF6FA3ULL}, "custMailAccept", PropertyType::Long, 0, {}, true},
            {{18, 0x4BD5FA08CF27D3F0ULL}, "shopMail", PropertyType::Long, 0, {}, true},
            {{19, 0x4807DC70A4EEC908ULL}, "custMailRemind", PropertyType::Long, 0, {}, true},
            {{20, 0x4A69B7245C36CBCEULL}, "isSync", PropertyType::Long, 0, {}, true},
        }};
    using T = TableBookingObject;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::userId, &T::customerEmail, &T::customerName, &T::customerPhone,
            &T::personCount, &T::reservationDate, &T::reservationTime, &T::notes, &T::createdAt,
            &T::updatedAt, &T::reservationId, &T::reservationStatus, &T::tableId,
            &T::reservationFrom, &T::reservationUpto, &T::custMailAccept, &T::shopMail,
            &T::custMailRemind, &T::isSync,
        },
        &T::id};
    return binding;
}

namespace {

// "<date>:<time>" read with the pattern yyyy-MM-dd:HH:mm:ss in local time;
// text after the seconds is ignored.
qint64 parseWindowStart(const JsonReader &r)
{
    const std::optional<QString> date = r.optText("reservation_date");
    const std::optional<QString> time = r.optText("reservation_time");
    if (!date) throw JsonConversionError("reservation_date", "required to fill in the reservation window");
    if (!time) throw JsonConversionError("reservation_time", "required to fill in the reservation window");
    const QString text = *date + QLatin1Char(':') + *time;
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d+)-(\\d+)-(\\d+):(\\d+):(\\d+):(\\d+)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        throw JsonConversionError("reservation_time", "date and time do not fit yyyy-MM-dd:HH:mm:ss");
    const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime at(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    const QDateTime local(day, at, Qt::LocalTime);
    if (!day.isValid() || !at.isValid() || !local.isValid())
        throw JsonConversionError("reservation_date", "not a valid local date and time");
    return local.toMSecsSinceEpoch();
}

}  // namespace

Json TableBookingObject::toJson() const
{
    Json j;
    j["id"] = id;
    j["user_id"] = userId;
    j["customer_email"] = customerEmail;
    j["customer_name"] = customerName;
    j["customer_phone"] = customerPhone;
    j["person_count"] = personCount;
    j["reservation_date"] = reservationDate;
    j["reservation_time"] = reservationTime;
    j["notes"] = notes;
    j["created_at"] = createdAt;
    j["updated_at"] = updatedAt;
    j["reservation_id"] = reservationId;
    j["reservation_status"] = reservationStatus;
    j["table_id"] = tableId;
    j["reservation_from"] = reservationFrom;
    j["reservation_upto"] = reservationUpto;
    j["cust_mail_accept"] = custMailAccept;
    j["shop_mail"] = shopMail;
    j["cust_mail_remind"] = custMailRemind;
    return j;
}

TableBookingObject TableBookingObject::fromJson(const Json &json)
{
    const JsonReader r(json);
    TableBookingObject b;
    b.id = r.reqInt("id");
    b.userId = r.optInt("user_id");
    b.customerEmail = r.optText("customer_email");
    b.customerName = r.optText("customer_name");
    b.customerPhone = r.optText("customer_phone");
    b.personCount = r.optInt("person_count");
    b.reservationDate = r.optText("reservation_date");
    b.reservationTime = r.optText("reservation_time");
    b.notes = r.optText("notes");
    b.createdAt = r.optText("created_at");
    b.updatedAt = r.optText("updated_at");
    b.reservationId = r.optText("reservation_id");
    b.reservationStatus = r.optText("reservation_status");
    b.tableId = r.optInt("table_id");
    const std::optional<qint64> from = r.optInt("reservation_from");
    b.reservationFrom = from ? *from : parseWindowStart(r);
    const std::optional<qint64> upto = r.optInt("reservation_upto");
    b.reservationUpto = upto ? *upto : parseWindowStart(r) + 15 * 60 * 1000;
    b.custMailAccept = r.optInt("cust_mail_accept");
    b.shopMail = r.optInt("shop_mail");
    b.custMailRemind = r.optInt("cust_mail_remind");
    b.isSync = 0;
    return b;
}
