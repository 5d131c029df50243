#pragma once
// The size picker as the widget dialog host draws it for DialogKind::Size:
// one outlined button per size of `arguments` "sizes", in their order, with
// the size's name and its amount as a plain decimal after the currency sign.
// A tap beside it closes it with nothing.
#include "shell/DialogHost.h"

class CardDialog;
struct RouteOptions;

namespace ProductSizeDialog {
CardDialog *build(const DialogRequest &request, RouteOptions *options);
// The amount as the size button and the size-price label write it: "$12.0", "$4.5".
QString amountText(double amount);
}  // namespace ProductSizeDialog
