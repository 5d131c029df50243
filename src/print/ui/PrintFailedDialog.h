#pragma once
// The print-failure dialog as the widget dialog host draws it for
// DialogKind::PrintFailed: the message, "Try Reprint", and one button per
// backup printer. No title; the cross and a tap beside it close it.
#include "shell/DialogHost.h"

class CardDialog;
struct RouteOptions;

namespace PrintFailedDialog {
CardDialog *build(const DialogRequest &request, RouteOptions *options);
}
