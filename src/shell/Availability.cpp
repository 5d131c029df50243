#include "shell/Availability.h"

#include "platform/Spawn.h"
#include "shell/Pref.h"

namespace utils {

bool isKioskEntityHidden(const QString &kind, const QString &id)
{
    return Pref::getPrefBool("KIOSK_HIDE_" + kind + id, false);
}

void changeKioskEntity(const QString &kind, const QString &id, bool hidden)
{
    spawn(Pref::setPrefBool("KIOSK_HIDE_" + kind + id, hidden), "utils::changeKioskEntity");
}

bool useDeletedOrHiddenProductInCombo()
{
    return Pref::getPrefBool("use_delete_combo_items", true);
}

}  // namespace utils
