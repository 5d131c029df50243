#pragma once
// The size picker (SizeAsk): one outlined button per size, in their order,
// with the size's name and its amount as a plain decimal after the currency
// sign. A tap beside it closes it with nothing.
#include "cart/CartAsks.h"

class CardDialog;
struct RouteOptions;

namespace ProductSizeDialog {
CardDialog *build(const SizeAsk &ask, RouteOptions *options);
// The amount as the size button and the size-price label write it: "$12.0", "$4.5".
QString amountText(double amount);
}  // namespace ProductSizeDialog
