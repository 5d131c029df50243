#pragma once
// The same keypad dialog for a new quantity (ChangeQuantityAsk):
// hint "Enter Quanity", an underlined field, square corners.
#include "cart/ui/ChangePriceDialog.h"

class ChangeQuantityDialog : public ChangePriceDialog {
    Q_OBJECT
public:
    ChangeQuantityDialog();
    static CardDialog *build(const ChangeQuantityAsk &ask, RouteOptions *options);
};
