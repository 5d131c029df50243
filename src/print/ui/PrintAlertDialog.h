#pragma once
// The receipt choice after a payment as the widget dialog host draws it for
// DialogKind::PrintAlert, over its PrintAlertController: the title, the
// cash-out line and the content, then "Print Receipt", "Email Receipt" and
// "Close" as the controller offers them. Only "Close" (or the caller) closes it.
#include "shell/DialogHost.h"

class CardDialog;
struct RouteOptions;

namespace PrintAlertDialog {
// None when the request carries no controller.
CardDialog *build(const DialogRequest &request, RouteOptions *options);
}  // namespace PrintAlertDialog
