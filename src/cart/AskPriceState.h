#pragma once
// What the ask-price dialog shows for a product's flags, and how its keys edit
// the price text. The texts are returned as typed: the caller reads them.
#include "cart/CartAsks.h"

#include <QString>
#include <QVariant>

struct AskPriceState {
    // The keypad stands under the price field only for a price-only product.
    static bool showsKeypad(const AskPriceAsk &ask) { return ask.askprice && !ask.askqty && !ask.weight; }

    // A digit or "." appends itself, unchecked; "<" drops the last character.
    static QString applyKey(const QString &text, const QString &key);
    // The scale bridge's answer to "GET_WEIGHT" as the weight field's text.
    static QString weightText(bool answered, const QVariant &value);
};
