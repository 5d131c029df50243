#include "store/AttendanceObject.h"

#include "platform/PaymentIds.h"
#include "store/RecordSettings.h"
#include "store/RecordFields.h"

#include <algorithm>

using namespace objectstore;
using namespace recordfields;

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
        // A break never ends before it began (a manager's clock-out time may lie earlier).
        const qint64 end = std::max(nowMs, msOf(entry["breakStart"]));
        entry["breakEnd"] = end;
        entry["breakDiff"] = (end - msOf(entry["breakStart"])) / 1000;
    }
}
}  // namespace

namespace {
// A record sent without its terminal was made here.
void readTerminal(const JsonReader &r, AttendanceObject &a)
{
    const auto terminal = r.optInt("terminal_id");
    a.terminal_id = terminal ? *terminal : RecordSettings::terminal();
}

void readBreaks(const JsonReader &r, AttendanceObject &a) { a.breaks = r.optListText("breaks"); }
}  // namespace

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(AttendanceObject, IdUid{72, 0x4E504B0535592AE7ULL}, "AttendanceObject",
    {
        {.property = 1, .uid = 0x4702AF64345AA3AAULL, .name = "id", .member = &AttendanceObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x4D95437B13F0E1F8ULL, .name = "attendanceId", .member = &AttendanceObject::attendanceId, .key = "attendanceId", .read = Read::Required, .flags = FlagIndexHash, .index = {31, 0x42D1DE40D0DA08C2ULL}},
        {.property = 3, .uid = 0x4988328B2E32051FULL, .name = "currentDate", .member = &AttendanceObject::currentDate, .key = "currentDate", .read = Read::Required},
        {.property = 4, .uid = 0x4A03E7733B82B724ULL, .name = "checkInTime", .member = &AttendanceObject::checkInTime, .key = "checkInTime", .read = Read::Required},
        {.property = 10, .uid = 0x4153A42567341D1EULL, .name = "total_break", .member = &AttendanceObject::total_break, .key = "total_break", .read = Read::Optional},
        {.property = 5, .uid = 0x45415A1B593209FBULL, .name = "checkOutTime", .member = &AttendanceObject::checkOutTime, .key = "checkOutTime", .read = Read::Optional},
        {.property = 6, .uid = 0x4FB97D7C3120C385ULL, .name = "userId", .member = &AttendanceObject::userId, .key = "userId", .read = Read::Required},
        {.property = 7, .uid = 0x43FB8C68B6C52D58ULL, .name = "staffId", .member = &AttendanceObject::staffId, .key = "staffId", .read = Read::Required},
        {.property = 8, .uid = 0x4F09547D30D515ADULL, .name = "updateAt", .member = &AttendanceObject::updateAt, .key = "updateAt", .read = Read::Required},
        {.property = 12, .uid = 0x4F8E88CE231FD6DEULL, .name = "createdAt", .member = &AttendanceObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 13, .uid = 0x4591AE1622ADE57EULL, .name = "updatedAt", .member = &AttendanceObject::updatedAt, .key = "updated_at", .read = Read::Optional},
        {.property = 11, .uid = 0x42B7624EF78019E2ULL, .name = "terminal_id", .member = &AttendanceObject::terminal_id, .key = "terminal_id", .read = Read::Hook, .readWith = &readTerminal},
        {.property = 14, .uid = 0x41755A5413E998EFULL, .name = "breaks", .member = &AttendanceObject::breaks, .key = "breaks", .read = Read::Hook, .write = Write::Decoded, .def = {.text = "[]"}, .readWith = &readBreaks},
        {.property = 9, .uid = 0x45D89FE23C8CE496ULL, .name = "isSync", .member = &AttendanceObject::isSync, .key = "is_sync", .read = Read::Default, .def = {.integer = 1}},
        {.property = 15, .uid = 0x42B044C01AD0C9E9ULL, .name = "notes", .member = &AttendanceObject::notes, .key = "notes", .read = Read::Optional},
    },
    &AttendanceObject::id)

AttendanceObject AttendanceObject::fromJson(const Json &json)
{
    AttendanceObject record;
    fieldTable().read(json, &record);
    return record;
}

Json AttendanceObject::toJson() const { return fieldTable().write(this); }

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
    // A break left running would keep counting after the day ended; a damaged list stays as it is.
    (void)endBreaks(nowMs);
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
    (void)endBreaks(chosen.toMSecsSinceEpoch());
    checkOutTime = chosen.toMSecsSinceEpoch();
    notes = QStringLiteral("force checkout by manager @ ")
        + chosen.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    isSync = 0;
}
