#pragma once
// "Choose Payment Type" (TenderPickerAsk): "CASH" and "EFTPOS",
// then the given payment types two to a row, then "Cancel". A tender button
// answers its tender name at once ("CASH" answers "Cash"); "Cancel" or a tap
// beside it answer nothing.
#include "payment/PaymentAsks.h"
#include "shell/ui/DialogCard.h"

struct RouteOptions;

class PaymentTypeSelection : public DialogCard {
    Q_OBJECT
public:
    // `paymentTypes`: the names of the payment types, in the caller's order.
    // `screenWidth`: the width of the screen it opens on.
    PaymentTypeSelection(const QStringList &paymentTypes, int screenWidth, QWidget *parent = nullptr);
    // `screen`: the size of the navigator it opens on.
    static CardDialog *build(const TenderPickerAsk &ask, const QSize &screen, RouteOptions *options);
};
