#include "shifts/TimeSheetFigures.h"

#include <QDateTime>
#include <algorithm>

namespace TimeSheetFigures {
namespace {
using Json = nlohmann::ordered_json;

struct Span {
    qint64 start = 0;
    qint64 end = 0;
};

std::optional<qint64> msAt(const Json &entry, const char *key)
{
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<qint64>();
}

Json breaksOf(const AttendanceObject &record)
{
    if (!record.breaks) return Json::array();
    Json list = Json::parse(record.breaks->toStdString(), nullptr, false);
    return list.is_array() ? list : Json::array();
}

QString typeOf(const Json &entry)
{
    const auto it = entry.find("type");
    return it != entry.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// Where an open break of this record ends for the figures.
qint64 openEnd(const AttendanceObject &record, qint64 nowMs) { return record.checkOutTime.value_or(nowMs); }

// The record's unpaid seconds: its unpaid spans merged, each merged span truncated on its own.
qint64 unpaidSeconds(const AttendanceObject &record, const Json &list, qint64 nowMs)
{
    std::vector<Span> spans;
    for (const Json &entry : list) {
        if (!entry.is_object()) continue;
        const QString type = typeOf(entry);
        const auto start = msAt(entry, "breakStart");
        if (!start) continue;
        auto end = msAt(entry, "breakEnd");
        if (type == QLatin1String("unpaid")) {
            if (!end) end = openEnd(record, nowMs);
        } else if (type != QLatin1String("multiCheckIn") || !end) {
            continue;
        }
        // Only time inside the record can be taken off it.
        const qint64 from = std::max(*start, record.checkInTime);
        const qint64 to = std::min(*end, openEnd(record, nowMs));
        if (to > from) spans.push_back({from, to});
    }
    std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.start < b.start; });
    qint64 total = 0;
    std::optional<Span> run;
    for (const Span &s : spans) {
        if (run && s.start <= run->end) {
            run->end = std::max(run->end, s.end);
            continue;
        }
        if (run) total += (run->end - run->start) / 1000;
        run = s;
    }
    if (run) total += (run->end - run->start) / 1000;
    return total;
}
}  // namespace

qint64 workedSeconds(const std::vector<AttendanceObject> &records, qint64 nowMs)
{
    qint64 total = 0;
    for (const AttendanceObject &r : records) {
        total += (r.checkOutTime.value_or(nowMs) - r.checkInTime) / 1000;
        total -= unpaidSeconds(r, breaksOf(r), nowMs);
    }
    return total;
}

Resolved getAttendance(const std::vector<AttendanceObject> &records, qint64 nowMs)
{
    Resolved out;
    for (const AttendanceObject &r : records) {
        out.status = r.checkOutTime ? QStringLiteral("Out") : QStringLiteral("In");
        if (r.checkOutTime) continue;
        for (const Json &entry : breaksOf(r)) {
            if (!entry.is_object() || !msAt(entry, "breakStart") || msAt(entry, "breakEnd")) continue;
            const QString type = typeOf(entry);
            if (type == QLatin1String("unpaid")) out.onBreak = true;
            if (type == QLatin1String("paid")) out.onBreak = out.paidBreak = true;
        }
    }
    out.totalDuration = workedSeconds(records, nowMs);
    return out;
}

TimeSheetPrint::StaffTime getPerStaff(const QString &name, const std::vector<AttendanceObject> &records, qint64 nowMs)
{
    TimeSheetPrint::StaffTime out;
    out.name = name;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(nowMs);
    out.duration = QString::number(workedSeconds(records, nowMs));
    out.checkIn = records.empty() ? now : QDateTime::fromMSecsSinceEpoch(records.front().checkInTime);
    out.Checkout = records.empty() || !records.back().checkOutTime
        ? now
        : QDateTime::fromMSecsSinceEpoch(*records.back().checkOutTime);
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        const Json list = breaksOf(*it);
        if (list.empty()) continue;
        for (const Json &entry : list) {
            if (!entry.is_object()) continue;
            TimeSheetPrint::Break b;
            b.breakStart = msAt(entry, "breakStart");
            b.breakEnd = msAt(entry, "breakEnd");
            if (!b.breakEnd && b.breakStart) b.breakEnd = openEnd(*it, nowMs);
            b.type = typeOf(entry);
            out.breaks.push_back(std::move(b));
        }
        break;
    }
    return out;
}

QString printDuration(qint64 seconds)
{
    if (seconds < 0) seconds = 0;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace TimeSheetFigures
