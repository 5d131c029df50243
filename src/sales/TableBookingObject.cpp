#include "sales/TableBookingObject.h"

#include "store/RecordFields.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace objectstore;
using namespace recordfields;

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

void readWindowStart(const JsonReader &r, TableBookingObject &b)
{
    const std::optional<qint64> from = r.optInt("reservation_from");
    b.reservationFrom = from ? *from : parseWindowStart(r);
}

void readWindowEnd(const JsonReader &r, TableBookingObject &b)
{
    const std::optional<qint64> upto = r.optInt("reservation_upto");
    b.reservationUpto = upto ? *upto : parseWindowStart(r) + 15 * 60 * 1000;
}

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(TableBookingObject, IdUid{78, 0x43E789599433401AULL}, "TableBookingObject",
    {
        {.property = 1, .uid = 0x4B24FA726FC0E39FULL, .name = "id", .member = &TableBookingObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x4AF8DD1D7F5F688EULL, .name = "userId", .member = &TableBookingObject::userId, .key = "user_id", .read = Read::Optional},
        {.property = 3, .uid = 0x46A0E44DD5800797ULL, .name = "customerEmail", .member = &TableBookingObject::customerEmail, .key = "customer_email", .read = Read::Optional},
        {.property = 4, .uid = 0x4631D7F4730747B3ULL, .name = "customerName", .member = &TableBookingObject::customerName, .key = "customer_name", .read = Read::Optional},
        {.property = 5, .uid = 0x4AC23C4B89D71FB8ULL, .name = "customerPhone", .member = &TableBookingObject::customerPhone, .key = "customer_phone", .read = Read::Optional},
        {.property = 6, .uid = 0x426850CFA3CD9E3CULL, .name = "personCount", .member = &TableBookingObject::personCount, .key = "person_count", .read = Read::Optional},
        {.property = 7, .uid = 0x4EB9962ABCC2B7AAULL, .name = "reservationDate", .member = &TableBookingObject::reservationDate, .key = "reservation_date", .read = Read::Optional},
        {.property = 8, .uid = 0x46FD722C93521158ULL, .name = "reservationTime", .member = &TableBookingObject::reservationTime, .key = "reservation_time", .read = Read::Optional},
        {.property = 9, .uid = 0x4B42721F6E2CFD93ULL, .name = "notes", .member = &TableBookingObject::notes, .key = "notes", .read = Read::Optional},
        {.property = 10, .uid = 0x4304AAFD8CEF7EBEULL, .name = "createdAt", .member = &TableBookingObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 11, .uid = 0x4E8FF6E6376FBD42ULL, .name = "updatedAt", .member = &TableBookingObject::updatedAt, .key = "updated_at", .read = Read::Optional},
        {.property = 12, .uid = 0x4319F4F1AD895751ULL, .name = "reservationId", .member = &TableBookingObject::reservationId, .key = "reservation_id", .read = Read::Optional, .flags = FlagUnique | FlagIndexHash | FlagUniqueOnConflictReplace, .index = {39, 0x40A9DE6C1FD778E7ULL}},
        {.property = 13, .uid = 0x41452E9EE4CDFAA4ULL, .name = "reservationStatus", .member = &TableBookingObject::reservationStatus, .key = "reservation_status", .read = Read::Optional},
        {.property = 14, .uid = 0x4E2696BEE986DB5AULL, .name = "tableId", .member = &TableBookingObject::tableId, .key = "table_id", .read = Read::Optional},
        {.property = 15, .uid = 0x45EEC2962938058DULL, .name = "reservationFrom", .member = &TableBookingObject::reservationFrom, .key = "reservation_from", .read = Read::Hook, .readWith = &readWindowStart},
        {.property = 16, .uid = 0x411270B0C3E7D6A9ULL, .name = "reservationUpto", .member = &TableBookingObject::reservationUpto, .key = "reservation_upto", .read = Read::Hook, .readWith = &readWindowEnd},
        {.property = 17, .uid = 0x4B158510ABAF6FA3ULL, .name = "custMailAccept", .member = &TableBookingObject::custMailAccept, .key = "cust_mail_accept", .read = Read::Optional},
        {.property = 18, .uid = 0x4BD5FA08CF27D3F0ULL, .name = "shopMail", .member = &TableBookingObject::shopMail, .key = "shop_mail", .read = Read::Optional},
        {.property = 19, .uid = 0x4807DC70A4EEC908ULL, .name = "custMailRemind", .member = &TableBookingObject::custMailRemind, .key = "cust_mail_remind", .read = Read::Optional},
        {.property = 20, .uid = 0x4A69B7245C36CBCEULL, .name = "isSync", .member = &TableBookingObject::isSync},
        {.property = 21, .uid = 0x51128CE431FF9BFEULL, .name = "changedHere", .member = &TableBookingObject::changedHere},
    },
    &TableBookingObject::id)

TableBookingObject TableBookingObject::fromJson(const Json &json)
{
    TableBookingObject record;
    fieldTable().read(json, &record);
    record.isSync = 0;
    return record;
}

Json TableBookingObject::toJson() const { return fieldTable().write(this); }
