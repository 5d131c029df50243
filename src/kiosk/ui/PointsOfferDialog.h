#pragma once
// The product free for wallet points: how many points the customer may use
// and how many this product needs, with "Cancel" (false) and "Proceed" (true).
#include "kiosk/KioskAsks.h"
#include "kiosk/ui/KioskQuestionDialog.h"

struct RouteOptions;

class PointsOfferDialog : public KioskQuestionDialog {
    Q_OBJECT
public:
    PointsOfferDialog(qint64 usable, qint64 needed, QWidget *parent = nullptr);
    static CardDialog *build(const PointsOfferAsk &ask, RouteOptions *options);
};
