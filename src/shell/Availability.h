#pragma once
// The kiosk's per-terminal switches over what the catalogue shows; the
// schedules themselves are in catalogue/Availability.h.
#include <QString>

namespace utils {
// kind is "CATEGORY" (id: the category's catId) or "COMBO_CATEGORY" (id: the
// grouping's object id). Only this terminal's settings change.
bool isKioskEntityHidden(const QString &kind, const QString &id);
void changeKioskEntity(const QString &kind, const QString &id, bool hidden);

// "Use Hide/Deleted Item In Combo": whether a combo group may still list
// products that are deleted or hidden.
bool useDeletedOrHiddenProductInCombo();
}  // namespace utils
