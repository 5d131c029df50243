#pragma once
// What the ask-price dialog shows for a product's flags, and how its keys edit
// the price text. The texts are returned as typed: the caller reads them.
#include <QString>
#include <QVariant>
#include <QVariantMap>

struct AskPriceState {
    bool askprice = false;
    bool askqty = false;
    bool weight = false;
    bool scale = false;  // the setting "SCALE": offer "Read Weight"

    // The flags as cart/CartPrompts sends them.
    static AskPriceState fromArguments(const QVariantMap &arguments);

    // The keypad stands under the price field only for a price-only product.
    bool showsKeypad() const { return askprice && !askqty && !weight; }

    // A digit or "." appends itself, unchecked; "<" drops the last character.
    static QString applyKey(const QString &text, const QString &key);
    // The scale bridge's answer to "GET_WEIGHT" as the weight field's text.
    static QString weightText(bool answered, const QVariant &value);
    // Always all three keys, also for hidden fields.
    static QVariantMap result(const QString &price, const QString &quantity, const QString &weight);
};
