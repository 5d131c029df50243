#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

#include <QDateTime>

#include <optional>

// Where a member's day stands, read from the day's record.
enum class AttendanceState {
    NotClockedIn,
    ClockedIn,
    OnBreak,
    ClockedOut
};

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

    // Download and relay form. "terminal_id" missing gives this terminal's id,
    // "is_sync" missing gives 1, "breaks" must be a list (kept as its text).
    // Throws JsonConversionError.
    static AttendanceObject fromJson(const Json &json);
    // Upload, relay and audit form: "breaks" decoded, a null list as [].
    Json toJson() const;

    struct Changes {
        std::optional<qint64> id = std::nullopt;
        std::optional<qint64> isSync = std::nullopt;
        std::optional<qint64> checkOutTime = std::nullopt;
        std::optional<QString> notes = std::nullopt;
    };
    AttendanceObject copyWith(const Changes &changes) const;

    // A new key: clock-in millisecond (from the process-wide id source) and a
    // random tail of 0 to 998.
    static QString newAttendanceId();
    // The day's new record at a first clock-in.
    static AttendanceObject clockIn(qint64 staffId, const QString &day, qint64 nowMs, qint64 userId,
        qint64 terminalId);

    static AttendanceState stateOf(const std::optional<AttendanceObject> &dayRecord);
    bool hasRunningBreak() const;
    // Sum of the finished "unpaid" and "multiCheckIn" breaks, whole seconds.
    static qint64 totalBreakOf(const Json &breakList);

    // The clock actions on the record itself; each sets isSync to 0 unless
    // noted. False (record untouched) when the stored break list is damaged.
    bool startBreak(qint64 nowMs, const QString &type);
    // Ends every running break. With no break list nothing changes, isSync included.
    bool endBreaks(qint64 nowMs);
    // Ends running breaks at the clock-out too.
    void clockOut(qint64 nowMs);
    // Adds the gap since the clock-out as a "multiCheckIn" break and reopens the day.
    bool clockInAgain(qint64 nowMs);
    // A manager's clock-out at the chosen time; running breaks end then.
    void forceClockOut(const QDateTime &chosen);

    bool operator==(const AttendanceObject &) const = default;

    static const objectstore::EntityBinding<AttendanceObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct AttendanceObject_ {
    static inline const objectstore::StringProperty<AttendanceObject> attendanceId{2};
    static inline const objectstore::StringProperty<AttendanceObject> currentDate{3};
    static inline const objectstore::IntegerProperty<AttendanceObject> staffId{7};
    static inline const objectstore::IntegerProperty<AttendanceObject> isSync{9};
};
