#include "state/ui/StateScreens.h"

#include "shell/ui/ScreenRegistry.h"
#include "state/GlobalStateController.h"
#include "state/relay/RelaySeams.h"

void registerStateScreens(ScreenRegistry &screens)
{
    // Started logged in, it reads the permissions through the sync controller.
    screens.controller(ControllerRow::of<GlobalStateController>("GlobalStateController", Get::Kind::Lazy, {"SyncController"},
        [] { return new GlobalStateController(); },
        [] {
            // What the store and the relay ask of the central state reaches it through these.
            GlobalStateController::registerSeams();
            RelaySeams::registerIn();
        }));
}
