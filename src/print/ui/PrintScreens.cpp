#include "print/ui/PrintScreens.h"

#include "print/PrintController.h"
#include "print/PrintSeams.h"
#include "print/ui/PrintAlertDialog.h"
#include "print/ui/PrintFailedDialog.h"
#include "shell/ui/ScreenRegistry.h"

void registerPrintScreens(ScreenRegistry &screens)
{
    screens.dialog<PrintFailedAsk>(&PrintFailedDialog::build);
    screens.dialog<PrintAlertAsk>(&PrintAlertDialog::build);

    // Finds the store gateway and the event server at each print.
    screens.controller(ControllerRow::registeredBy<PrintService>("PrintController", {"GlobalStateController"},
        [] { PrintSeams::registerIn(new PrintController()); }));
}
