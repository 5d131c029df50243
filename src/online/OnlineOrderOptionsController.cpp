#include "online/OnlineOrderOptionsController.h"

#include "online/OnlineOrderTexts.h"
#include "online/OnlineSettingsPublish.h"
#include "platform/Get.h"
#include "shell/Constants.h"
#include "shell/Pref.h"
#include "shell/dialogs.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"
#include "sync/TokenCalls.h"

#include <QDebug>

const QList<SettingsRow> &OnlineOrderOptionsController::optionRows()
{
    static const QList<SettingsRow> rows = {
        SettingsRow::switchRow(reminderRow, "Show Online Order Reminder Pop Up on a Pending Order", "SHOW_ELAPSED_ONLINE_ORDER_DIALOG", true),
        // The pending check itself takes an unset key as on; this page shows it off.
        SettingsRow::switchRow(pendingCheckRow, "Recurring check for pending online order", "ONLINE_ORDER_PEDING_ALERT"),
        SettingsRow::switchRow(linkGenerationRow, "Enable Online Order Add Onn (Link generation)", ""),
        SettingsRow::switchRow(statusControlRow, "Inhibit Online Order Pausing from App", "ONLINE_ORDER_STATUS_CONTROL"),
        SettingsRow::switchRow(tableButtonRow, "Show online order on Table Screen", "ENABLE_ONLINE_ORDER"),
        SettingsRow::switchRow(pushRow, "Firebase Push online order", "firebase_push"),
    };
    return rows;
}

OnlineOrderOptionsController::OnlineOrderOptionsController(QObject *parent) : SettingsRowsController(optionRows(), parent) {}

bool OnlineOrderOptionsController::isOn(const SettingsRow &row) const
{
    if (row.number == linkGenerationRow) return m_linkGeneration;
    return SettingsRowsController::isOn(row);
}

QCoro::Task<bool> OnlineOrderOptionsController::toggle(int number, bool position)
{
    if (number == linkGenerationRow) {
        const bool taken = co_await enableOnlineOrders();
        co_return taken;
    }
    if (number == pushRow && !position) {
        const bool stored = co_await switchPushOff();
        co_return stored;
    }
    const bool stored = co_await SettingsRowsController::toggle(number, position);
    co_return stored;
}

QCoro::Task<bool> OnlineOrderOptionsController::switchPushOff()
{
    const auto alive = this->alive();
    const bool confirmed = co_await utils::validateClick(row(pushRow)->label);
    if (!alive) co_return false;
    if (!confirmed) {
        notifyChanged();
        co_return false;
    }
    // The back-end forgets this terminal's push token before the switch is stored.
    if (auto *sync = Get::find<SyncController>()) spawn(sync->tokens().tokenUpdate(), QStringLiteral("tokenUpdate"));
    co_await Pref::setPrefBool(row(pushRow)->key, false);
    if (alive) notifyChanged();
    co_return true;
}

QCoro::Task<bool> OnlineOrderOptionsController::enableOnlineOrders()
{
    const auto alive = this->alive();
    const bool confirmed = co_await utils::validateClick(OnlineOrderTexts::linkGenerationConfirm);
    if (!alive) co_return false;
    if (!confirmed) {
        notifyChanged();
        co_return false;
    }
    const bool next = !m_linkGeneration;
    m_linkGeneration = next;
    notifyChanged();
    const Json body = {{"enabled", next ? 1 : 0}};
    const QString url = Constants::ONLINE_STATUS_SET();
    const ApiResult<Json> answer = co_await NetworkUtil::post(url, body);
    if (!alive) co_return false;
    if (OnlineSettingsPublish::taken(answer)) co_return true;
    // Shown as switched while the venue's link generation stayed as it was
    // would mislead staff: the switch goes back.
    qWarning() << "online order link generation not changed:" << answer.status();
    m_linkGeneration = !next;
    notifyChanged();
    co_await OnlineSettingsPublish::tryLater();
    co_return false;
}
