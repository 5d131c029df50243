#pragma once
// The promotion picker (PromoPickerAsk): the request's message above one
// outlined button per label of `buttons`. A tap beside it dismisses it.
#include "cart/CartAsks.h"

class CardDialog;
struct RouteOptions;

namespace PromoPickerDialog {
CardDialog *build(const PromoPickerAsk &ask, RouteOptions *options);
}
