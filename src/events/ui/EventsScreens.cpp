#include "events/ui/EventsScreens.h"

#include "events/EventController.h"
#include "events/NetworkController.h"
#include "events/ui/WidgetEventAlerts.h"
#include "events/ui/WidgetEventScreens.h"
#include "shell/ui/ScreenRegistry.h"

void registerEventsScreens(ScreenRegistry &screens)
{
    screens.windowSeam([] { Get::put<EventScreens>(new WidgetEventScreens()); });
    screens.windowSeam([] { Get::put<EventAlerts>(new WidgetEventAlerts()); });

    screens.controller(ControllerRow::of<NetworkController>("NetworkController", Get::Kind::Permanent, {},
        [] { return new NetworkController(); }));
    // Reads the effective flavour's event server when built.
    screens.controller(ControllerRow::registeredBy<EventController>("EventController", {"SyncController", "DatabaseController"},
        [] { EventController::registerInLocator(); }));
}
