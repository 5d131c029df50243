#pragma once
// The coupon's saving: "Great..! \n You have saved $ " + the saving + " on
// this order." in white under a drawn burst; no way out by a tap beside it:
// its opener closes it through the place's link.
#include "kiosk/KioskAsks.h"
#include "shell/ui/DialogCard.h"

struct RouteOptions;

class KioskSavingDialog : public DialogCard {
    Q_OBJECT
public:
    explicit KioskSavingDialog(const QString &saving, QWidget *parent = nullptr);
    static CardDialog *build(const KioskSavingAsk &ask, RouteOptions *options);
};
