#pragma once
// Whether a catalogue entry may be sold right now, from the schedule the back
// office attached to it.
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace utils {
// The record's schedule text ({"availability": [...]}) tested against the
// current local time. Never fails: an absent or malformed schedule is
// available, so a bad push cannot hide the catalogue.
bool isAvailable(const std::optional<QString> &availabilityText);
// The same test on the decoded schedule; an absent value is available.
bool isEntityAvailable(const std::optional<nlohmann::ordered_json> &schedule);
}  // namespace utils
