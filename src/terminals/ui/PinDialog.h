#pragma once
// The Pay It Now QR code (a PayItNowQrAsk): a close icon, "Please Scan With
// yout Pin App" and the QR code at 350 by 350. Only the close icon (or the opener) closes it.
#include "terminals/TerminalsAsks.h"

class CardDialog;
struct RouteOptions;

namespace PinDialog {
CardDialog *build(const PayItNowQrAsk &ask, RouteOptions *options);
}  // namespace PinDialog
