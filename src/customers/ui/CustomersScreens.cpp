#include "customers/ui/CustomersScreens.h"

#include "customers/VoucherController.h"
#include "shell/ui/ScreenRegistry.h"

void registerCustomersScreens(ScreenRegistry &screens)
{
    screens.controller(ControllerRow::of<VoucherController>("VoucherController", Get::Kind::Permanent, {},
        [] { return new VoucherController(); }));
}
