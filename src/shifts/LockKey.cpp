#include "shifts/LockKey.h"

#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/PinGate.h"
#include "shell/Pref.h"
#include "shifts/PinEntry.h"
#include "shifts/ShiftTexts.h"
#include "shifts/StaffDialogs.h"
#include "state/ModulePermission.h"
#include "store/RolesObject.h"

#include <stdexcept>

LockKey::LockKey(std::optional<QString> permission, bool returnStaff, QObject *parent)
    : ScreenController(parent), m_permission(std::move(permission)), m_returnStaff(returnStaff)
{
}

void LockKey::press(const QString &caption)
{
    if (m_closed) return;
    const PinKeyEffect effect = pressPinKey(m_entered, caption, QLatin1String("<"), QLatin1String("."));
    if (effect.changed) notifyChanged();
    if (effect.check) spawn(check(), QStringLiteral("check"));
}

void LockKey::clearEntry()
{
    m_entered.clear();
    notifyChanged();
}

void LockKey::close(QVariant result)
{
    if (m_closed) return;
    m_closed = true;
    Q_EMIT closed(std::move(result));
}

QCoro::Task<void> LockKey::check()
{
    const Alive alive = this->alive();
    if (m_entered.size() != kLength) {
        clearEntry();
        co_await StaffDialogs::sorry(ShiftTexts::incorrectPin);
        co_return;
    }
    co_await Timing::sleep(kPause);
    if (!alive || m_closed) co_return;
    QString failure;
    try {
        co_await lookUp(alive);
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty() && alive && !m_closed) StaffDialogs::sorrySnackBar(failure);
}

namespace {
qint64 roleIdOf(const StaffObject &staff)
{
    bool ok = false;
    const qint64 id = staff.role.toLongLong(&ok);
    if (!ok) throw std::runtime_error("The staff member's role is not a number");
    return id;
}
}  // namespace

QCoro::Task<void> LockKey::lookUp(Alive alive)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) throw std::runtime_error("The staff list cannot be read");
    const QString typed = m_entered;
    bool isNumber = false;
    const qint64 pin = typed.toLongLong(&isNumber);
    std::optional<StaffObject> staff;
    if (isNumber) staff = co_await db->people().getCurrentUser(pin);
    if (!alive || m_closed) co_return;
    if (!staff) {
        clearEntry();
        co_await StaffDialogs::sorry(ShiftTexts::incorrectPin);
        co_return;
    }
    if (m_returnStaff) {
        close(QVariant::fromValue(*staff));
        co_return;
    }
    const qint64 roleId = roleIdOf(*staff);
    const std::optional<RolesObject> role = co_await db->people().getCurrentUserRole(roleId);
    if (!alive || m_closed) co_return;
    if (!role) {
        co_await StaffDialogs::sorry(ShiftTexts::noPermission);
        if (alive) close(false);
        co_return;
    }
    const std::vector<Permission> permissions = PinGate::permissionsOf(*role);
    if (m_permission && !m_permission->isEmpty()) {
        bool granted = false;
        for (const Permission &p : permissions) granted = granted || (p.value && p.title.contains(*m_permission));
        if (!granted) {
            clearEntry();
            co_await StaffDialogs::sorry(ShiftTexts::noPermission);
            if (alive) close(false);
            co_return;
        }
    }
    const QString staffId = QString::number(staff->id);
    co_await Pref::setPref(QStringLiteral("STAFF_ID"), staffId);
    if (alive) close(true);
}
