#pragma once
// The weight dialog as the widget dialog host draws it for DialogKind::Weight
// (`arguments` "price": the product's unit price): the weight the till keeps,
// the price for it, "Tare", "Recheck" and "OK". A tap beside it closes it
// with nothing.
#include "shell/DialogHost.h"

class CardDialog;
struct RouteOptions;

namespace WeightDialog {
CardDialog *build(const DialogRequest &request, RouteOptions *options);
}
