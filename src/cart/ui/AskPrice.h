#pragma once
// The ask-price dialog (AskPriceAsk): the price, quantity and weight fields
// the product's flags ask for, the keypad for a price-only product, and
// "Read Weight" with the setting "SCALE" on. Not closed by a tap beside it.
#include "cart/CartAsks.h"

class CardDialog;
struct RouteOptions;

namespace AskPrice {
CardDialog *build(const AskPriceAsk &ask, RouteOptions *options);
}
