#pragma once
// A guest's service request (CustomerAlertAsk), a card 500 by 400: the table
// in a round badge ("Table" above it, or a badge twice as large for the
// kiosk), "Requested " and the item above a yellow badge with its picture,
// "@ " and the time, and the yellow "Acknowledge". It closes when its
// CustomerAlertController's acknowledgement arrives, never by a tap beside it.
#include "customers/CustomersAsks.h"
#include "shell/ui/DialogCard.h"

#include <memory>

struct RouteOptions;

class CustomerAlert : public DialogCard {
    Q_OBJECT
public:
    explicit CustomerAlert(std::shared_ptr<CustomerAlertController> alert, QWidget *parent = nullptr);
    static CardDialog *build(const CustomerAlertAsk &ask, RouteOptions *options);

    static constexpr int kBadge = 90;
    static constexpr int kPicture = 70;

private:
    std::shared_ptr<CustomerAlertController> m_alert;
};
