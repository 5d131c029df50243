#pragma once
// The Pay It Now QR code as the widget dialog host draws it for
// DialogKind::PayItNowQr: a close icon, "Please Scan With yout Pin App" and
// the QR code at 350 by 350. Only the close icon (or the opener) closes it.
#include "shell/DialogHost.h"

class CardDialog;
struct RouteOptions;

namespace PinDialog {
CardDialog *build(const DialogRequest &request, RouteOptions *options);
}  // namespace PinDialog
