#include "shell/ui/ShellScreens.h"

#include "platform/ui/DialogFilePicker.h"
#include "shell/AlertBoxAsks.h"
#include "shell/BreakAlertAsks.h"
#include "shell/ChoiceAsks.h"
#include "shell/PaymentAlertAsks.h"
#include "shell/ShellTexts.h"
#include "shell/SnackBarAsk.h"
#include "shell/ToastAsk.h"
#include "shell/UtilDialogAsks.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/KovraWebView.h"
#include "shell/ui/NavigatorRoutes.h"
#include "shell/ui/ScreenRegistry.h"
#include "shell/ui/ShellDialogs.h"

void registerShellScreens(ScreenRegistry &screens)
{
    screens.dialog<ToastAsk>(&ShellDialogs::toast);
    screens.dialog<AlertAlertAsk>(&ShellDialogs::alertAlert);
    screens.dialog<ErrorAlertAsk>(&ShellDialogs::errorAlert);
    screens.dialog<ValidateClickAsk>(&ShellDialogs::validateClick);
    screens.dialog<LoadingDialogAsk>(&ShellDialogs::loadingDialog);
    screens.dialog<CustomLoadingAsk>(&ShellDialogs::customLoading);
    screens.dialog<ShowAlertAsk>(&ShellDialogs::showAlert);
    screens.dialog<NotifyAsk>(&ShellDialogs::notify);
    screens.dialog<ConfirmAlertAsk>(&ShellDialogs::confirmAlert);
    screens.dialog<ConfirmAlertThreeAsk>(&ShellDialogs::confirmAlertThree);
    screens.dialog<LoadingAlertAsk>(&ShellDialogs::loadingAlert);
    screens.dialog<PaymentAlertAsk>(&ShellDialogs::paymentAlert);
    screens.dialog<PaymentAlertWithoutConfirmAsk>(&ShellDialogs::paymentAlertWithoutConfirm);
    screens.dialog<BreakAlertAsk>(&ShellDialogs::breakAlert);
    screens.dialog<BreakOptionsAsk>(&ShellDialogs::breakOptions);
    screens.dialog<BreakEndAlertAsk>(&ShellDialogs::breakEndAlert);
    screens.dialog<QueryLastPrintStatusAsk>(&ShellDialogs::queryLastPrintStatus);
    screens.dialog<MessageAsk>(&ShellDialogs::message);
    screens.dialog<ChoiceAsk>(&ShellDialogs::choice);
    screens.opener<SnackBarAsk>(&ShellDialogs::snackBar);

    if (KovraWebView::engineCanStart())
        screens.route(ShellTexts::webRoute, [](const QJsonObject &) -> QWidget * { return new KovraWebView(); });
    else
        qInfo("back-office page: the web engine does not start as root with its sandbox on; \"office\" stays hidden");

    screens.windowSeam([] { Get::put<WindowRoutes>(new NavigatorRoutes()); });
    // Every file choice of the terminal goes through it.
    screens.windowSeam([] { Get::put<FilePicker>(new DialogFilePicker()); });
}
