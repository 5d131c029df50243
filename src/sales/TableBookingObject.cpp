#include "sales/TableBookingObject.h"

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
