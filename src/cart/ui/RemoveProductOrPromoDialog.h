#pragma once
// The question before a promotion's line is deleted
// (RemoveProductOrPromoAsk): a close cross at the top right, the message, and
// the request's two buttons side by side. A tap beside it does not close it.
#include "cart/CartAsks.h"

class CardDialog;
struct RouteOptions;

namespace RemoveProductOrPromoDialog {
CardDialog *build(const RemoveProductOrPromoAsk &ask, RouteOptions *options);
}
