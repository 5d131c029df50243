#include "shell/GlobalStateController.h"

#include "shell/Pref.h"

GlobalStateController::GlobalStateController()
{
    connect(Pref::notifier(), &PrefNotifier::staffIdWritten, this, &GlobalStateController::setStaffId);
}

void GlobalStateController::setStaffId(qint64 id)
{
    if (m_staffId == id) return;
    m_staffId = id;
    emit staffIdChanged(id);
}

void GlobalStateController::setPermissionMap(nlohmann::ordered_json map)
{
    m_permissionMap = map.is_object() ? std::move(map) : nlohmann::ordered_json::object();
    emit permissionMapChanged();
}

void GlobalStateController::applyDark(bool dark)
{
    if (m_isDark == dark) return;
    m_isDark = dark;
    emit isDarkChanged(dark);
}

QCoro::Task<void> GlobalStateController::getTheme()
{
    applyDark(Pref::getPrefBool("DARK_THEME", true));
    co_return;
}

QCoro::Task<void> GlobalStateController::setTheme(bool dark)
{
    auto written = Pref::setPrefBool("DARK_THEME", dark);
    applyDark(dark);
    co_await std::move(written);
}
