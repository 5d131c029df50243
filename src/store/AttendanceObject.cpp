#include "store/AttendanceObject.h"

#include "shell/PaymentIds.h"
#include "shell/TerminalHelpers.h"

#include <algorithm>

using namespace objectstore;

namespace {
bool isRunning(const Json &entry)
{
    return entry.is_object() && entry.contains("breakStart") && !entry["breakStart"].is_null()
        && (!entry.contains("breakEnd") || entry["breakEnd"].is_null());
}

qint64 msOf(const Json &v) { return v.is_number() ? v.get<qint64>() : 0; }

// The stored list, or nullopt when its text is damaged; a null list is empty.
std::optional<Json> decodeBreaks(const std::optional<QString> &breaks)
{
    if (!breaks) return Json::array();
    Json list = Json::parse(breaks->toStdString(), nullptr, false);
    if (!list.is_array()) return std::nullopt;
    return list;
}

void endRunning(Json &list, qint64 nowMs)
{
    for (Json &entry : list) {
        if (!isRunning(entry)) continue;
        entry["breakEnd"] = nowMs;
        entry["breakDiff"] = (nowMs - msOf(entry["breakStart"])) / 1000;
    }
}
}  // namespace

AttendanceObject AttendanceObject::fromJson(const Json &json)
{
    const JsonReader r(json);
    AttendanceObject a;
    a.id = r.reqInt("id");
    a.attendanceId = r.reqText("attendanceId");
    a.currentDate = r.reqText("currentDate");
    a.checkInTime = r.reqInt("checkInTime");
    a.total_break = r.optInt("total_break");
    a.checkOutTime = r.optInt("checkOutTime");
    a.userId = r.reqInt("userId");
    a.staffId = r.reqInt("staffId");
    a.updateAt = r.reqInt("updateAt");
    a.createdAt = r.optText("created_at");
    a.updatedAt = r.optText("updated_at");
    const auto terminal = r.optInt("terminal_id");
    a.terminal_id = terminal ? *terminal : utils::getCurrentTerminal();
    a.breaks = r.optListText("breaks");
    a.isSync = r.intOr("is_sync", 1);
    a.notes = r.optText("notes");
    return a;
}

Json AttendanceObject::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["attendanceId"] = attendanceId;
    j["currentDate"] = currentDate;
    j["checkInTime"] = checkInTime;
    j["total_break"] = total_break;
    j["checkOutTime"] = checkOutTime;
    j["userId"] = userId;
    j["staffId"] = staffId;
    j["updateAt"] = updateAt;
    j["created_at"] = createdAt;
    j["updated_at"] = updatedAt;
    j["terminal_id"] = terminal_id;
    j["breaks"] = breaks ? jsonDecode(*breaks, "breaks") : Json::array();
    j["is_sync"] = isSync;
    j["notes"] = notes;
    return j;
}

AttendanceObject AttendanceObject::copyWith(const Changes &changes) const
{
    AttendanceObject copy = *this;
    if (changes.id) copy.id = *changes.id;
    if (changes.isSync) copy.isSync = *changes.isSync;
    if (changes.checkOutTime) copy.checkOutTime = *changes.checkOutTime;
    if (changes.notes) copy.notes = *changes.notes;
    return copy;
}

QString AttendanceObject::newAttendanceId() { return UiUtil::getUniqueTransactionId(); }

AttendanceObject AttendanceObject::clockIn(qint64 staffId, const QString &day, qint64 nowMs, qint64 userId,
                                           qint64 terminalId)
{
    AttendanceObject a;
    a.attendanceId = newAttendanceId();
    a.currentDate = day;
    a.checkInTime = nowMs;
    a.updateAt = nowMs;
    a.total_break = 0;
    a.userId = userId;
    a.staffId = staffId;
    a.isSync = 0;
    a.terminal_id = terminalId;
    return a;
}

AttendanceState AttendanceObject::stateOf(const std::optional<AttendanceObject> &dayRecord)
{
    if (!dayRecord) return AttendanceState::NotClockedIn;
    if (dayRecord->checkOutTime) return AttendanceState::ClockedOut;
    return dayRecord->hasRunningBreak() ? AttendanceState::OnBreak : AttendanceState::ClockedIn;
}

bool AttendanceObject::hasRunningBreak() const
{
    const auto list = decodeBreaks(breaks);
    return list && std::any_of(list->begin(), list->end(), isRunning);
}

qint64 AttendanceObject::totalBreakOf(const Json &breakList)
{
    qint64 total = 0;
    if (!breakList.is_array()) return total;
    for (const Json &entry : breakList) {
        if (!entry.is_object() || !entry.contains("breakStart") || !entry.contains("breakEnd")) continue;
        const auto type = entry.find("type");
        if (type == entry.end() || !type->is_string()) continue;
        const std::string &t = type->get_ref<const std::string &>();
        if (t != "unpaid" && t != "multiCheckIn") continue;
        total += (msOf(entry["breakEnd"]) - msOf(entry["breakStart"])) / 1000;
    }
    return total;
}

bool AttendanceObject::startBreak(qint64 nowMs, const QString &type)
{
    auto list = decodeBreaks(breaks);
    if (!list) return false;
    Json entry = Json::object();
    entry["breakStart"] = nowMs;
    entry["type"] = type;
    list->push_back(std::move(entry));
    breaks = jsonEncode(*list);
    isSync = 0;
    return true;
}

bool AttendanceObject::endBreaks(qint64 nowMs)
{
    if (!breaks) return true;
    auto list = decodeBreaks(breaks);
    if (!list) return false;
    endRunning(*list, nowMs);
    breaks = jsonEncode(*list);
    total_break = totalBreakOf(*list);
    isSync = 0;
    return true;
}

void AttendanceObject::clockOut(qint64 nowMs)
{
    checkOutTime = nowMs;
    isSync = 0;
}

bool AttendanceObject::clockInAgain(qint64 nowMs)
{
    auto list = decodeBreaks(breaks);
    if (!list) return false;
    Json gap = Json::object();
    gap["breakStart"] = checkOutTime.value_or(nowMs);
    gap["breakEnd"] = nowMs;
    gap["type"] = "multiCheckIn";
    list->push_back(std::move(gap));
    endRunning(*list, nowMs);
    breaks = jsonEncode(*list);
    total_break = totalBreakOf(*list);
    checkOutTime.reset();
    isSync = 0;
    return true;
}

void AttendanceObject::forceClockOut(const QDateTime &chosen)
{
    checkOutTime = chosen.toMSecsSinceEpoch();
    notes = QStringLiteral("force checkout by manager @ ")
          + chosen.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    isSync = 0;
}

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
