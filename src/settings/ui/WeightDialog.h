#pragma once
// The weight dialog (WeightAsk, on the product's unit price): the weight the
// till keeps, the price for it, "Tare", "Recheck" and "OK". A tap beside it
// closes it with nothing.
#include "cart/CartAsks.h"

class CardDialog;
struct RouteOptions;

namespace WeightDialog {
CardDialog *build(const WeightAsk &ask, RouteOptions *options);
}
