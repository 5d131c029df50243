#pragma once
// The ask-price dialog as the widget dialog host draws it for
// DialogKind::AskPrice: the price, quantity and weight fields the product's
// flags ask for, the keypad for a price-only product, and "Read Weight" with
// the setting "SCALE" on. Not closed by a tap beside it.
#include "shell/DialogHost.h"

class CardDialog;
struct RouteOptions;

namespace AskPrice {
CardDialog *build(const DialogRequest &request, RouteOptions *options);
}
