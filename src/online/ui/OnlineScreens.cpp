#include "online/ui/OnlineScreens.h"

#include "online/AlertNotification.h"
#include "online/OnlineOrderAsks.h"
#include "online/OnlineOrderController.h"
#include "online/OnlineOrderIntakeService.h"
#include "online/OnlineOrderTexts.h"
#include "online/ui/AcceptedTimeFrameDialog.h"
#include "online/ui/OnlineOrder.h"
#include "online/ui/OnlineOrderAlertDialog.h"
#include "online/ui/OnlineOrderInProcessingListing.h"
#include "online/ui/OnlineOrderOptions.h"
#include "online/ui/OnlineOrderSettings.h"
#include "online/ui/OnlineOrderTab.h"
#include "online/ui/OnlineOrderReminder.h"
#include "online/ui/RejectReasonDialog.h"
#include "platform/AudioPlayer.h"
#include "platform/ui/Navigator.h"
#include "shell/ControllerRow.h"
#include "shell/ui/ScreenRegistry.h"

#include <QDebug>

namespace online_screens {
// The intake's pop-up and reminder, on the window's navigator.
class WindowOrderPopups : public OnlineOrderPopups {
public:
    void openNewOrder(Json payload, std::shared_ptr<OrderAlertCompletion> completion) override
    {
        if (Navigator *nav = Navigator::root())
            OnlineOrderAlertDialog::open(*nav, std::move(payload), std::move(completion));
        else
            qWarning() << "online order pop-up not shown: no window";
    }
    void openReminder(int count) override
    {
        if (Navigator *nav = Navigator::root())
            OnlineOrderReminder::open(*nav, count);
        else
            qWarning() << "online order reminder not shown: no window";
    }
};
}  // namespace online_screens

using namespace online_screens;

void registerOnlineScreens(ScreenRegistry &screens)
{
    screens.dialog<AcceptTimeAsk>(&AcceptedTimeFrameDialog::build);
    screens.dialog<RejectReasonAsk>(&RejectReasonDialog::build);
    screens.route(OnlineOrderTexts::onlineOrderRoute, [](const QJsonObject &) -> QWidget * { return new OnlineOrder(); });
    screens.route(OnlineOrderTexts::tabRoute, [](const QJsonObject &) -> QWidget * { return new OnlineOrderTab(); });
    screens.route(OnlineOrderTexts::optionsRoute, [](const QJsonObject &) -> QWidget * { return new OnlineOrderOptions(); });
    screens.route(OnlineOrderTexts::settingsRoute, [](const QJsonObject &) -> QWidget * { return new OnlineOrderSettings(); });
    screens.route(OnlineOrderTexts::processingRoute, [](const QJsonObject &) -> QWidget * { return new OnlineOrderInProcessingListing(); });
    screens.windowSeam([] { Get::put<OnlineOrderPopups>(new WindowOrderPopups()); });
    screens.controller(ControllerRow::registeredBy<AlertNotification>("AlertNotification", {},
        [] { AlertNotification::registerIn(std::make_unique<MediaAudioPlayer>()); }));
    screens.controller(ControllerRow::of<OnlineOrderController>("OnlineOrderController", Get::Kind::Permanent,
        {"SyncController"}, [] { return new OnlineOrderController(); }));
    screens.controller(ControllerRow::registeredBy<OnlineOrderIntakeService>("OnlineOrderIntake",
        {"OnlineOrderController", "AlertNotification", "SyncController"}, [] { OnlineOrderIntakeService::registerIn(); }));
}
