#pragma once

#include "platform/objectstore/Query.h"

#include <optional>

// Clock-in, clock-out and break record of a staff member.
struct AttendanceObject {
    qint64 id = 0;
    QString attendanceId;
    QString currentDate;
    qint64 checkInTime = 0;
    std::optional<qint64> checkOutTime;
    qint64 userId = 0;
    qint64 staffId = 0;
    qint64 updateAt = 0;
    qint64 isSync = 0;
    std::optional<qint64> total_break;
    qint64 terminal_id = 0;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> breaks;
    std::optional<QString> notes;

    static const objectstore::EntityBinding<AttendanceObject> &binding();
};

struct AttendanceObject_ {
    static inline const objectstore::StringProperty<AttendanceObject> attendanceId{2};
    static inline const objectstore::StringProperty<AttendanceObject> currentDate{3};
    static inline const objectstore::IntegerProperty<AttendanceObject> staffId{7};
    static inline const objectstore::IntegerProperty<AttendanceObject> isSync{9};
};
