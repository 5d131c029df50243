#include "kiosk/ui/KioskScreens.h"

#include "kiosk/CashMachineIntegationController.h"
#include "kiosk/PaymentController.h"
#include "shell/ui/ScreenRegistry.h"

void registerKioskScreens(ScreenRegistry &screens)
{
    // The kiosk's card payment.
    screens.controller(ControllerRow::of<PaymentController>("PaymentController", Get::Kind::Permanent,
        {"SmartConnectController", "PrintController"}, [] { return new PaymentController(); }));
    screens.controller(ControllerRow::of<CashMachineIntegationController>("CashMachineIntegationController",
        Get::Kind::Permanent, {}, [] { return new CashMachineIntegationController(); }));
}
