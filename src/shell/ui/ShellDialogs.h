#pragma once
// The shell's shared dialogs, one builder per request of the shell's *Asks.h headers,
// and the snack bar that goes by itself.
#include "shell/AlertBoxAsks.h"
#include "shell/BreakAlertAsks.h"
#include "shell/ChoiceAsks.h"
#include "shell/PaymentAlertAsks.h"
#include "shell/SnackBarAsk.h"
#include "shell/ToastAsk.h"
#include "shell/UtilDialogAsks.h"

#include <QCoro/QCoroTask>
#include <QVariant>

class DialogCard;
class Navigator;
struct DialogPlace;
struct RouteOptions;

namespace ShellDialogs {

// The self-closing payment status: after 1 s when customer facing, after 3 s on "approve".
constexpr int kCustomerFacingMs = 1000;
constexpr int kApproveMs = 3000;

// The standard alert dialog in its uses.
DialogCard *toast(const ToastAsk &ask, RouteOptions *options);
DialogCard *alertAlert(const AlertAlertAsk &ask, RouteOptions *options);
DialogCard *errorAlert(const ErrorAlertAsk &ask, RouteOptions *options);
DialogCard *validateClick(const ValidateClickAsk &ask, RouteOptions *options);

// Transparent waiting dialogs.
DialogCard *loadingDialog(const LoadingDialogAsk &ask, RouteOptions *options);
DialogCard *customLoading(const CustomLoadingAsk &ask, RouteOptions *options);

// AlertBox.
DialogCard *showAlert(const ShowAlertAsk &ask, RouteOptions *options);
DialogCard *notify(const NotifyAsk &ask, RouteOptions *options);
DialogCard *confirmAlert(const ConfirmAlertAsk &ask, RouteOptions *options);
DialogCard *confirmAlertThree(const ConfirmAlertThreeAsk &ask, RouteOptions *options);
DialogCard *loadingAlert(const LoadingAlertAsk &ask, RouteOptions *options);
DialogCard *paymentAlert(const PaymentAlertAsk &ask, RouteOptions *options);
DialogCard *paymentAlertWithoutConfirm(const PaymentAlertWithoutConfirmAsk &ask, RouteOptions *options);
DialogCard *breakAlert(const BreakAlertAsk &ask, RouteOptions *options);
DialogCard *breakOptions(const BreakOptionsAsk &ask, RouteOptions *options);
DialogCard *breakEndAlert(const BreakEndAlertAsk &ask, RouteOptions *options);
DialogCard *queryLastPrintStatus(const QueryLastPrintStatusAsk &ask, RouteOptions *options);

// The progress message and the choice of buttons.
DialogCard *message(const MessageAsk &ask, RouteOptions *options);
DialogCard *choice(const ChoiceAsk &ask, RouteOptions *options);

// Not a route: shows the bar on `nav` and completes at once.
QCoro::Task<QVariant> snackBar(const SnackBarAsk &ask, Navigator &nav, const DialogPlace &place);

}  // namespace ShellDialogs
