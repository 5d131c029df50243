#pragma once
// "Choose Payment Type" (DialogKind::TenderPicker): "CASH" and "EFTPOS",
// then the given payment types two to a row, then "Cancel". A tender button
// answers its tender name at once ("CASH" answers "Cash"); "Cancel" or a tap
// beside it answer nothing.
#include "platform/ui/CardDialog.h"
#include "shell/DialogHost.h"

struct RouteOptions;

class PaymentTypeSelection : public CardDialog {
    Q_OBJECT
public:
    // `paymentTypes`: the names of the payment types, in the caller's order.
    // `screenWidth`: the width of the screen it opens on.
    PaymentTypeSelection(const QStringList &paymentTypes, int screenWidth, QWidget *parent = nullptr);
    static CardDialog *build(const DialogRequest &request, RouteOptions *options);
};
