#include "reservations/ui/ReservationsScreens.h"

#include "reservations/TableBookingController.h"
#include "reservations/ui/TableBookingAlert.h"
#include "reservations/ui/TableBookingDayWise.h"
#include "reservations/ui/TableBookingEditDialog.h"
#include "reservations/ui/TableBookingListing.h"
#include "reservations/ui/TableBookingMonth.h"
#include "shell/ui/ScreenRegistry.h"

void registerReservationsScreens(ScreenRegistry &screens)
{
    screens.opener<TableBookingAlertAsk>(&TableBookingAlert::open);
    screens.route(QStringLiteral("/TableBookingListing"), [](const QJsonObject &) -> QWidget * { return new TableBookingListing(); });
    screens.route(QStringLiteral("/TableBookingMonth"), [](const QJsonObject &) -> QWidget * { return new TableBookingMonth(); });
    screens.controller(ControllerRow::of<TableBookingController>("TableBookingController", Get::Kind::Permanent, {},
        [] { return new TableBookingController(); }));
    screens.opener<TableBookingEditAsk>(&TableBookingEditDialog::open);
    screens.route(QStringLiteral("/TableBookingDayWise"), [](const QJsonObject &a) -> QWidget * { return TableBookingDayWise::fromArguments(a); });
}
