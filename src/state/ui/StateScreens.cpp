#include "state/ui/StateScreens.h"

#include "shell/ui/ScreenRegistry.h"
#include "state/GlobalStateController.h"
#include "state/relay/RelaySeams.h"

void registerStateScreens(ScreenRegistry &screens)
{
    screens.controller(ControllerRow::of<GlobalStateController>("GlobalStateController", Get::Kind::Lazy, {},
        [] { return new GlobalStateController(); },
        [] {
            // What the store and the relay ask of the central state reaches it through these.
            GlobalStateController::registerSeams();
            RelaySeams::registerIn();
        }));
}
