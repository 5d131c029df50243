#include "customers/ui/CustomersScreens.h"

#include "customers/VoucherController.h"
#include "customers/ui/VoucherDialog.h"
#include "shell/ui/ScreenRegistry.h"

void registerCustomersScreens(ScreenRegistry &screens)
{
    screens.dialog<VoucherAsk>(&VoucherDialog::build);

    screens.controller(ControllerRow::of<VoucherController>("VoucherController", Get::Kind::Permanent, {},
        [] { return new VoucherController(); }));
}
