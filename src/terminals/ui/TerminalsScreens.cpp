#include "terminals/ui/TerminalsScreens.h"

#include "shell/ui/ScreenRegistry.h"
#include "terminals/OperationsController.h"
#include "terminals/PaymentIntegration.h"
#include "terminals/PinPayment.h"
#include "terminals/RazorpayCheckout.h"
#include "terminals/SmartConnectController.h"
#include "terminals/ui/CardChipWaiting.h"
#include "terminals/ui/EFTPOSPaymentSettings.h"
#include "terminals/ui/PaymentSettingsScreen.h"
#include "terminals/ui/PaymentWebView.h"
#include "terminals/ui/PinDialog.h"
#include "terminals/ui/RefundTenderDialog.h"
#include "terminals/ui/SmartPaySettings.h"
#include "terminals/ui/WindcaveListing.h"
#include "terminals/ui/WindcaveProgressDialog.h"

void registerTerminalsScreens(ScreenRegistry &screens)
{
    screens.route(QStringLiteral("/EFTPOSPaymentSettings"), [](const QJsonObject &) -> QWidget * { return new EFTPOSPaymentSettings(); });
    screens.route(QStringLiteral("/PaymentSettingsScreen"), [](const QJsonObject &) -> QWidget * { return new PaymentSettingsScreen(); });
    screens.route(QStringLiteral("/SmartPaySettings"), [](const QJsonObject &) -> QWidget * { return new SmartPaySettings(); });
    screens.route(QStringLiteral("/WindcaveListing"), [](const QJsonObject &) -> QWidget * { return new WindcaveListing(); });

    screens.dialog<PayItNowQrAsk>(&PinDialog::build);
    screens.dialog<WindcaveProgressAsk>(&WindcaveProgressDialog::build);

    screens.windowSeam([] {
        Get::put<PaymentWaitingView>(new CardChipWaiting());
        Get::put<PaymentWebViewOpener>(new PaymentWebViewPages());
        Get::put<RefundTenderPrompt>(new RefundTenderDialogs());
    });

    screens.controller(ControllerRow::of<SmartConnectController>("SmartConnectController", Get::Kind::Replaceable, {},
        [] { return new terminals::SmartConnectController(); }));
    // Each Windcave tender replaces it with a fresh one.
    screens.controller(ControllerRow::of<PaymentIntegration>("PaymentIntegration", Get::Kind::Replaceable, {},
        [] { return new terminals::PaymentIntegration(); }));
    screens.controller(ControllerRow::of<OperationsController>("OperationsController", Get::Kind::Permanent, {},
        [] { return new OperationsController(); },
        // The paid list offers its refund through this.
        [] { Get::put<TicketRefund>(new OperationsRefund()); }));
    screens.controller(ControllerRow::of<PinController>("PinController", Get::Kind::Permanent, {},
        [] { return new PinPaymentController(); }));
    screens.controller(ControllerRow::of<RazorpayController>("RazorpayController", Get::Kind::Lazy, {},
        [] { return new RazorpayCheckout(); }));
}
