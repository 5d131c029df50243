#pragma once
// The price-tag picker (PriceTagAsk): one button per tag, "Reset" and
// "Cancel". A tap beside it closes it with nothing.
#include "cart/CartAsks.h"

class CardDialog;
struct RouteOptions;

namespace PriceTagDialog {
CardDialog *build(const PriceTagAsk &ask, RouteOptions *options);
}
