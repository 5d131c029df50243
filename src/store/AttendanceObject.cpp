#include "store/AttendanceObject.h"

using namespace objectstore;

const EntityBinding<AttendanceObject> &AttendanceObject::binding()
{
    static const EntityDef entity{
        {72, 0x4E504B0535592AE7ULL},
        "AttendanceObject",
        {15, 0x42B044C01AD0C9E9ULL},
        {
            {{1, 0x4702AF64345AA3AAULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x4D95437B13F0E1F8ULL}, "attendanceId", PropertyType::String, FlagIndexHash, {31, 0x42D1DE40D0DA08C2ULL}, false},
            {{3, 0x4988328B2E32051FULL}, "currentDate", PropertyType::String, 0, {}, false},
            {{4, 0x4A03E7733B82B724ULL}, "checkInTime", PropertyType::Long, 0, {}, false},
            {{5, 0x45415A1B593209FBULL}, "checkOutTime", PropertyType::Long, 0, {}, true},
            {{6, 0x4FB97D7C3120C385ULL}, "userId", PropertyType::Long, 0, {}, false},
            {{7, 0x43FB8C68B6C52D58ULL}, "staffId", PropertyType::Long, 0, {}, false},
            {{8, 0x4F09547D30D515ADULL}, "updateAt", PropertyType::Long, 0, {}, false},
            {{9, 0x45D89FE23C8CE496ULL}, "isSync", PropertyType::Long, 0, {}, false},
            {{10, 0x4153A42567341D1EULL}, "total_break", PropertyType::Long, 0, {}, true},
            {{11, 0x42B7624EF78019E2ULL}, "terminal_id", PropertyType::Long, 0, {}, false},
            {{12, 0x4F8E88CE231FD6DEULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{13, 0x4591AE1622ADE57EULL}, "updatedAt", PropertyType::String, 0, {}, true},
            {{14, 0x41755A5413E998EFULL}, "breaks", PropertyType::String, 0, {}, true},
            {{15, 0x42B044C01AD0C9E9ULL}, "notes", PropertyType::String, 0, {}, true},
        }};
    using T = AttendanceObject;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::attendanceId, &T::currentDate, &T::checkInTime, &T::checkOutTime,
            &T::userId, &T::staffId, &T::updateAt, &T::isSync, &T::total_break, &T::terminal_id,
            &T::createdAt, &T::updatedAt, &T::breaks, &T::notes,
        },
        &T::id};
    return binding;
}
