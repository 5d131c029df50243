#pragma once
// The venue's notice before the kiosk's payment choice (DisclaimerAsk): its
// heading, its text (plain, scrolling past 400 high) and "Confirm", the only
// way out.
#include "kiosk/KioskCheckout.h"
#include "shell/ui/DialogCard.h"

struct RouteOptions;

class DisclaimerDialog : public DialogCard {
    Q_OBJECT
public:
    DisclaimerDialog(const QString &heading, const QString &body, QWidget *parent = nullptr);
    static CardDialog *build(const DisclaimerAsk &ask, RouteOptions *options);
};
