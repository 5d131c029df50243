#pragma once
// The print-failure dialog (a PrintFailedAsk): the message, "Try Reprint",
// and one button per backup printer. No title; the cross and a tap beside it
// close it.
#include "print/PrintAsks.h"

class CardDialog;
struct RouteOptions;

namespace PrintFailedDialog {
CardDialog *build(const PrintFailedAsk &ask, RouteOptions *options);
}
