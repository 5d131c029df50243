#pragma once
// The question before a promotion's line is deleted, as the widget dialog
// host draws it for DialogKind::RemoveProductOrPromo: a close cross at the top
// right, the message, and the request's two buttons side by side. A tap
// beside it does not close it.
#include "shell/DialogHost.h"

class CardDialog;
struct RouteOptions;

namespace RemoveProductOrPromoDialog {
CardDialog *build(const DialogRequest &request, RouteOptions *options);
}
