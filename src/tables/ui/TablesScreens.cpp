#include "tables/ui/TablesScreens.h"

#include "shell/ui/ScreenRegistry.h"
#include "tables/ui/CustomerTicketPanes.h"
#include "tables/ui/OrderScreen.h"
#include "tables/ui/SelectTicket.h"
#include "tables/ui/TablePickerDialogs.h"
#include "tables/ui/TableScreen.h"
#include "tables/ui/TicketCompletedAlert.h"
#include "tables/ui/UnpaidScreen.h"

void registerTablesScreens(ScreenRegistry &screens)
{
    screens.route(QStringLiteral("/table"), [](const QJsonObject &) -> QWidget * { return new TableScreen(); });
    screens.route(QStringLiteral("/unpaid"), [](const QJsonObject &a) -> QWidget * {
        return new UnpaidScreen(a.value(QStringLiteral("initialIndex")).toInt(0));
    });

    // The kiosk's settings hub lists the tickets here.
    screens.route(QStringLiteral("/OrderScreen"), [](const QJsonObject &) -> QWidget * { return new OrderScreen(); });

    screens.dialog<SelectTicketAsk>(&SelectTicket::build);

    screens.windowSeam([] {
        Get::put<TablePicker>(new TablePickerDialogs());
        Get::put<OrderReadyAlert>(new TicketCompletedAlerts());
        Get::put<TicketPanes>(new CustomerTicketPanes());
    });
}
