#include "online/ui/OnlineScreens.h"

#include "online/AlertNotification.h"
#include "online/OnlineOrderAsks.h"
#include "online/OnlineOrderController.h"
#include "online/OnlineOrderIntakeService.h"
#include "online/ui/AcceptedTimeFrameDialog.h"
#include "online/ui/RejectReasonDialog.h"
#include "platform/AudioPlayer.h"
#include "shell/ControllerRow.h"
#include "shell/ui/ScreenRegistry.h"

void registerOnlineScreens(ScreenRegistry &screens)
{
    screens.dialog<AcceptTimeAsk>(&AcceptedTimeFrameDialog::build);
    screens.dialog<RejectReasonAsk>(&RejectReasonDialog::build);
    screens.controller(ControllerRow::registeredBy<AlertNotification>("AlertNotification", {},
        [] { AlertNotification::registerIn(std::make_unique<MediaAudioPlayer>()); }));
    screens.controller(ControllerRow::of<OnlineOrderController>("OnlineOrderController", Get::Kind::Permanent,
        {"SyncController"}, [] { return new OnlineOrderController(); }));
    screens.controller(ControllerRow::registeredBy<OnlineOrderIntakeService>("OnlineOrderIntake",
        {"OnlineOrderController", "AlertNotification", "SyncController"}, [] { OnlineOrderIntakeService::registerIn(); }));
}
