#pragma once
// The receipt choice after a payment (a PrintAlertAsk), over its
// PrintAlertController: the title, the cash-out line and the content, then
// "Print Receipt", "Email Receipt" and "Close" as the controller offers them.
// Only "Close" (or the caller) closes it.
#include "print/PrintAsks.h"

class CardDialog;
struct RouteOptions;

namespace PrintAlertDialog {
// None when the request carries no controller.
CardDialog *build(const PrintAlertAsk &ask, RouteOptions *options);
}  // namespace PrintAlertDialog
