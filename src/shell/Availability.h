#pragma once
// Whether a catalogue entry may be sold right now, from the schedule the back
// office attached to it, and the kiosk's per-terminal hiding switches.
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

// kind is "CATEGORY" (id: the category's catId) or "COMBO_CATEGORY" (id: the
// grouping's object id). Only this terminal's settings change.
bool isKioskEntityHidden(const QString &kind, const QString &id);
void changeKioskEntity(const QString &kind, const QString &id, bool hidden);

// "Use Hide/Deleted Item In Combo": whether a combo group may still list
// products that are deleted or hidden.
bool useDeletedOrHiddenProductInCombo();
}  // namespace utils
