#pragma once
// The customers a voucher search found (VoucherCustomerAsk): "Select the
// customer", a red "Close" and four columns of cards, the name with the
// phone beneath. A tap on a card answers its customerId.
#include "customers/CustomersAsks.h"
#include "shell/ui/DialogCard.h"

struct RouteOptions;

class VoucherCustomerGrid : public DialogCard {
    Q_OBJECT
public:
    explicit VoucherCustomerGrid(const std::vector<CustomerObject> &customers, QWidget *parent = nullptr);
    static CardDialog *build(const VoucherCustomerAsk &ask, RouteOptions *options);

    static constexpr int kColumns = 4;
};
