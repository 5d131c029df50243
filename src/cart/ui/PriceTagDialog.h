#pragma once
// The price-tag picker as the widget dialog host draws it for
// DialogKind::PriceTag: one button per tag of `arguments` "tags", "Reset" and
// "Cancel". A tap beside it closes it with nothing.
#include "shell/DialogHost.h"

class CardDialog;
struct RouteOptions;

namespace PriceTagDialog {
CardDialog *build(const DialogRequest &request, RouteOptions *options);
}
