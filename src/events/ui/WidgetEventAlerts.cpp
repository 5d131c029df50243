#include "events/ui/WidgetEventAlerts.h"

#include "customers/CustomerAlertController.h"
#include "kiosk/KioskAsks.h"
#include "shell/DialogHost.h"
#include "tables/TablePlanSeams.h"
#include "platform/Spawn.h"
#include "reservations/TableBookingAlertController.h"
#include "shell/UiSeams.h"

void WidgetEventAlerts::waiterAction(nlohmann::ordered_json data)
{
    AlertSounds::platKds();
    if (!data.is_object()) return;
    spawn(CustomerAlertController::show(std::move(data)), QStringLiteral("WidgetEventAlerts.waiterAction"));
}

namespace {
QCoro::Task<void> showKioskAlert()
{
    KioskAlertAsk ask;
    co_await DialogHost::current().ask(std::move(ask));
    // However it closed, the new-order sound stops with it.
    TablePlanSeams::stopNotification();
}
}  // namespace

void WidgetEventAlerts::kioskOrder(const QString &) { spawn(showKioskAlert(), QStringLiteral("WidgetEventAlerts.kioskOrder")); }

void WidgetEventAlerts::tableReserved(nlohmann::ordered_json data)
{
    spawn(TableBookingAlertController::show(std::move(data)), QStringLiteral("WidgetEventAlerts.tableReserved"));
}
