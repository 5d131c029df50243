#pragma once
// The shell's shared dialogs, one builder per request of shell/ShellAsks.h,
// and the snack bar that goes by itself.
#include "shell/ShellAsks.h"

#include <QCoro/QCoroTask>
#include <QVariant>

class CardDialog;
class Navigator;
struct DialogPlace;
struct RouteOptions;

namespace ShellDialogs {

// The self-closing payment status: after 1 s when customer facing, after 3 s on "approve".
constexpr int kCustomerFacingMs = 1000;
constexpr int kApproveMs = 3000;

// The standard alert dialog in its uses.
CardDialog *toast(const ToastAsk &ask, RouteOptions *options);
CardDialog *alertAlert(const AlertAlertAsk &ask, RouteOptions *options);
CardDialog *errorAlert(const ErrorAlertAsk &ask, RouteOptions *options);
CardDialog *validateClick(const ValidateClickAsk &ask, RouteOptions *options);

// Transparent waiting dialogs.
CardDialog *loadingDialog(const LoadingDialogAsk &ask, RouteOptions *options);
CardDialog *customLoading(const CustomLoadingAsk &ask, RouteOptions *options);

// AlertBox.
CardDialog *showAlert(const ShowAlertAsk &ask, RouteOptions *options);
CardDialog *notify(const NotifyAsk &ask, RouteOptions *options);
CardDialog *confirmAlert(const ConfirmAlertAsk &ask, RouteOptions *options);
CardDialog *confirmAlertThree(const ConfirmAlertThreeAsk &ask, RouteOptions *options);
CardDialog *loadingAlert(const LoadingAlertAsk &ask, RouteOptions *options);
CardDialog *paymentAlert(const PaymentAlertAsk &ask, RouteOptions *options);
CardDialog *paymentAlertWithoutConfirm(const PaymentAlertWithoutConfirmAsk &ask, RouteOptions *options);
CardDialog *breakAlert(const BreakAlertAsk &ask, RouteOptions *options);
CardDialog *breakOptions(const BreakOptionsAsk &ask, RouteOptions *options);
CardDialog *breakEndAlert(const BreakEndAlertAsk &ask, RouteOptions *options);
CardDialog *queryLastPrintStatus(const QueryLastPrintStatusAsk &ask, RouteOptions *options);

// The progress message and the choice of buttons.
CardDialog *message(const MessageAsk &ask, RouteOptions *options);
CardDialog *choice(const ChoiceAsk &ask, RouteOptions *options);

// Not a route: shows the bar on `nav` and completes at once.
QCoro::Task<QVariant> snackBar(const SnackBarAsk &ask, Navigator &nav, const DialogPlace &place);

}  // namespace ShellDialogs
