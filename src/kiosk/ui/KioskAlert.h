#pragma once
// The till's notice of a new kiosk order (KioskAlertAsk): its title and
// "Acknowledge", which closes it; a tap beside it closes it too.
#include "kiosk/KioskAsks.h"
#include "shell/ui/DialogCard.h"

struct RouteOptions;

class KioskAlert : public DialogCard {
    Q_OBJECT
public:
    explicit KioskAlert(QWidget *parent = nullptr);
    static CardDialog *build(const KioskAlertAsk &ask, RouteOptions *options);
};
