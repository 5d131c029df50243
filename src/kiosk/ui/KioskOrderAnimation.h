#pragma once
// The order being prepared (KioskOrderAnimationAsk): a drawn pot with steam
// rising, 300 x 300, in a dialog without buttons that a tap beside it does
// not close; the checkout closes it through its link after 3 s.
#include "kiosk/KioskCheckout.h"
#include "shell/ui/DialogCard.h"

struct RouteOptions;

class KioskOrderAnimation : public DialogCard {
    Q_OBJECT
public:
    explicit KioskOrderAnimation(QWidget *parent = nullptr);
    static CardDialog *build(const KioskOrderAnimationAsk &ask, RouteOptions *options);
};
