#include "catalogue/Availability.h"

#include "platform/Clock.h"
#include "store/RecordSettings.h"

#include <QDate>
#include <QDateTime>
#include <stdexcept>

using Json = nlohmann::ordered_json;

namespace {

// A schedule of an unexpected shape; the public entry points turn it into
// "available".
struct MalformedSchedule : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A member that is missing or null counts as absent.
const Json *member(const Json &object, const char *key)
{
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

bool containsText(const Json &value, const std::string &text)
{
    if (value.is_string()) return value.get_ref<const std::string &>().find(text) != std::string::npos;
    if (!value.is_array()) throw MalformedSchedule("DM");
    for (const Json &item : value)
        if (item.is_string() && item.get_ref<const std::string &>() == text) return true;
    return false;
}

qint64 localMidnightMs(const Json &value)
{
    if (!value.is_string()) throw MalformedSchedule("date");
    const QDate date = QDate::fromString(QString::fromStdString(value.get<std::string>()), "yyyy-MM-dd");
    if (!date.isValid()) throw MalformedSchedule("date");
    return date.startOfDay().toMSecsSinceEpoch();
}

bool ruleApplies(const Json &rule, qint64 nowMs, const QDateTime &now)
{
    if (!rule.is_object()) throw MalformedSchedule("rule");

    if (const Json *dm = member(rule, "DM")) {
        const std::string device = RecordSettings::kiosk() ? "KIOSK" : "POS";
        if (!containsText(*dm, device)) return false;
    }

    const Json *sd = member(rule, "SD");
    const Json *ed = member(rule, "ED");
    if (sd && ed) {
        if (nowMs < localMidnightMs(*sd) || nowMs > localMidnightMs(*ed)) return false;
    }

    if (const Json *days = member(rule, "D"); days && days->is_array() && !days->empty()) {
        const std::string today = std::to_string(now.date().dayOfWeek() % 7);
        bool found = false;
        for (const Json &day : *days)
            if (day.is_string() && day.get_ref<const std::string &>() == today) found = true;
        if (!found) return false;
    }
    return true;
}

bool withinHours(const Json &rule, const QDateTime &now)
{
    const Json *hours = member(rule, "H");
    if (!hours || !hours->is_array() || hours->empty()) return true;
    const std::string clock = now.toString("HH:mm").toStdString();
    for (const Json &window : *hours) {
        if (!window.is_object()) throw MalformedSchedule("H");
        const Json *start = member(window, "S");
        const Json *end = member(window, "E");
        if (!start || !end || !start->is_string() || !end->is_string()) throw MalformedSchedule("H");
        // Plain text comparison: a window whose start is after its end (one
        // passing midnight) can never match.
        if (start->get_ref<const std::string &>() <= clock && clock <= end->get_ref<const std::string &>())
            return true;
    }
    return false;
}

bool evaluate(const Json &schedule)
{
    if (!schedule.is_object()) throw MalformedSchedule("schedule");
    const Json *rules = member(schedule, "availability");
    if (!rules || !rules->is_array()) throw MalformedSchedule("availability");
    if (rules->empty()) return true;

    // One reading of the clock, so a test near midnight cannot mix two days.
    const qint64 nowMs = Clock::nowMs();
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(nowMs);

    for (const Json &rule : *rules) {
        // The first rule that fits device, dates and day decides alone.
        if (ruleApplies(rule, nowMs, now)) return withinHours(rule, now);
    }
    return false;
}

}  // namespace

namespace utils {

bool isEntityAvailable(const std::optional<Json> &schedule)
{
    if (!schedule || schedule->is_null()) return true;
    try {
        return evaluate(*schedule);
    } catch (...) {
        return true;
    }
}

bool isAvailable(const std::optional<QString> &availabilityText)
{
    if (!availabilityText) return true;
    try {
        const Json decoded = Json::parse(availabilityText->toStdString());
        return isEntityAvailable(decoded);
    } catch (...) {
        return true;
    }
}

}  // namespace utils
