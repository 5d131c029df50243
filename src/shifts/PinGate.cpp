#include "shell/PinGate.h"

#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "shell/Pref.h"
#include "state/ModulePermission.h"
#include "store/RolesObject.h"
#include "store/StaffObject.h"

#include <QLoggingCategory>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcGate, "kovra.shifts.gate")

namespace PinGate {

bool needsRole(const Inputs &in)
{
    if (in.signOut) return false;
    if (!in.force.value_or(in.autoLogout)) return false;
    if (in.staffId.isEmpty() || !in.permission) return false;
    return *in.permission != QLatin1String("Settings");
}

Answer decide(const Inputs &in)
{
    if (in.signOut) return Answer::AskPin;
    if (!in.force.value_or(in.autoLogout)) return Answer::Pass;
    if (in.staffId.isEmpty()) return Answer::AskPin;
    if (!in.permission) return Answer::Pass;
    if (*in.permission == QLatin1String("Settings")) return Answer::AskPin;
    return in.currentRoleGrants ? Answer::Pass : Answer::AskPin;
}

std::vector<Permission> permissionsOf(const RolesObject &role)
{
    const Json list = jsonDecode(role.permissions, "permissions");
    if (!list.is_array()) throw JsonConversionError("permissions", "is not a list");
    std::vector<Permission> out;
    out.reserve(list.size());
    for (const Json &entry : list) out.push_back(Permission::fromJson(entry));
    return out;
}

namespace {
qint64 decimal(const QString &text, const char *what)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok) throw std::runtime_error(std::string(what) + " is not a decimal number");
    return value;
}

// Equal title and value true on the current member's role; a member marked
// deleted counts as not found.
QCoro::Task<bool> currentRoleGrants(QString staffId, QString permission)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return false;
    const qint64 id = decimal(staffId, "STAFF_ID");
    const std::optional<StaffObject> staff = co_await db->menu().getStaffById(id);
    if (!staff || staff->isDelete != 0) co_return false;
    const qint64 roleId = decimal(staff->role, "the staff member's role");
    const std::optional<RolesObject> role = co_await db->people().getCurrentUserRole(roleId);
    if (!role) co_return false;
    for (const Permission &p : permissionsOf(*role))
        if (p.title == permission && p.value) co_return true;
    co_return false;
}
}  // namespace

QCoro::Task<bool> validate(std::optional<QString> permission, std::optional<bool> force, bool signOut)
{
    Inputs in;
    in.signOut = signOut;
    in.force = force;
    in.autoLogout = Pref::getPrefBool(QStringLiteral("AUTO_LOGOUT"), true);
    in.staffId = Pref::getPref(QStringLiteral("STAFF_ID"), QString());
    in.permission = permission;
    if (needsRole(in)) {
        try {
            in.currentRoleGrants = co_await currentRoleGrants(in.staffId, *permission);
        } catch (const std::exception &e) {
            qCWarning(lcGate).noquote() << "no answer for" << *permission << "- the current staff member could not be read:" << e.what();
            co_return false;
        }
    }
    if (decide(in) == Answer::Pass) co_return true;
    auto *opener = Get::find<LockScreenOpener>();
    if (!opener) {
        qCWarning(lcGate) << "no lock screen to ask for a PIN";
        co_return false;
    }
    LockScreenRequest request;
    request.permission = permission;
    const QVariant result = co_await opener->open(std::move(request));
    co_return result.typeId() == QMetaType::Bool &&result.toBool();
}

}  // namespace PinGate
