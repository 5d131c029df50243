#pragma once
// "Added to Order" under a drawn tick that springs in; no buttons and no way
// out by a tap beside it: its opener closes it through the place's link.
#include "kiosk/KioskAsks.h"
#include "shell/ui/DialogCard.h"

struct RouteOptions;

class AddedToOrderDialog : public DialogCard {
    Q_OBJECT
public:
    explicit AddedToOrderDialog(QWidget *parent = nullptr);
    static CardDialog *build(const AddedToOrderAsk &ask, RouteOptions *options);
};
