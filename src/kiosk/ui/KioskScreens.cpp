#include "kiosk/ui/KioskScreens.h"

#include "kiosk/CashMachineIntegationController.h"
#include "kiosk/PaymentController.h"
#include "kiosk/SelfkioskController.h"
#include "data/DatabaseController.h"
#include "kiosk/KioskTexts.h"
#include "kiosk/ui/CartWaitDialog.h"
#include "kiosk/ui/KioskAlert.h"
#include "kiosk/ui/KioskSettings.h"
#include "kiosk/ui/LandingScreen.h"
#include "kiosk/ui/SelfKioskImageUpload.h"
#include "kiosk/ui/SelfKoskSettings.h"
#include "kiosk/ui/PagerDialogPopUp.h"
#include "shell/ui/ScreenRegistry.h"
#include "till/TillAsks.h"

void registerKioskScreens(ScreenRegistry &screens)
{
    // A full-screen page opened in the manner of a dialog.
    screens.opener<PagerAsk>([](const PagerAsk &, Navigator &nav, const DialogPlace &) {
        return nav.push(new PagerDialogPopUp());
    });

    // The till's notice of a kiosk order.
    screens.dialog<KioskAlertAsk>(&KioskAlert::build);

    // The kiosk's settings pages.
    screens.route(KioskTexts::kioskSettingsRoute, [](const QJsonObject &) -> QWidget * { return new KioskSettings(); });
    screens.route(KioskTexts::selfKioskSettingsRoute, [](const QJsonObject &) -> QWidget * { return new SelfKoskSettings(); });
    screens.route(KioskTexts::imageUploadRoute, [](const QJsonObject &) -> QWidget * { return new SelfKioskImageUpload(); });

    // The kiosk's first screen.
    screens.route(QStringLiteral("/LandingScreen"), [](const QJsonObject &) { return new LandingScreen(); });

    // The idle customer's question.
    screens.dialog<CartWaitAsk>(&CartWaitDialog::build);

    screens.controller(ControllerRow::of<SelfkioskController>("SelfkioskController", Get::Kind::Permanent,
        {"DatabaseController"}, [] { return new SelfkioskController(Get::find<DatabaseController>()); }));

    // The kiosk's card payment.
    screens.controller(ControllerRow::of<PaymentController>("PaymentController", Get::Kind::Permanent,
        {"SmartConnectController", "PrintController"}, [] { return new PaymentController(); }));
    screens.controller(ControllerRow::of<CashMachineIntegationController>("CashMachineIntegationController",
        Get::Kind::Permanent, {}, [] { return new CashMachineIntegationController(); }));
}
