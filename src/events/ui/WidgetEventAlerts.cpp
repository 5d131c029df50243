#include "events/ui/WidgetEventAlerts.h"

#include "customers/CustomerAlertController.h"
#include "platform/Spawn.h"
#include "reservations/TableBookingAlertController.h"
#include "shell/UiSeams.h"

void WidgetEventAlerts::waiterAction(nlohmann::ordered_json data)
{
    AlertSounds::platKds();
    if (!data.is_object()) return;
    spawn(CustomerAlertController::show(std::move(data)), QStringLiteral("WidgetEventAlerts.waiterAction"));
}

void WidgetEventAlerts::kioskOrder(const QString &) { EventSeams::notHere("The kiosk-order alert"); }

void WidgetEventAlerts::tableReserved(nlohmann::ordered_json data)
{
    spawn(TableBookingAlertController::show(std::move(data)), QStringLiteral("WidgetEventAlerts.tableReserved"));
}
