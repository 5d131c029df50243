#pragma once
// The voucher code (VoucherAsk), 330 wide: the code field, focused,
// "Use" and the close mark. "Use" answers the whole text, the keyboard's go
// its first 11 characters (a shorter text stays), the close mark nothing. A
// tap beside it does not close it. "Search by customer" picks a found
// customer's voucher on the vouchers page and puts its code in the field;
// the dialog stays open.
#include "customers/CustomersAsks.h"
#include "shell/ui/DialogCard.h"

class QLineEdit;
struct RouteOptions;

class VoucherDialog : public DialogCard {
    Q_OBJECT
public:
    explicit VoucherDialog(QWidget *parent = nullptr);
    static CardDialog *build(const VoucherAsk &ask, RouteOptions *options);

    QLineEdit *field() const { return m_field; }

private:
    QLineEdit *m_field = nullptr;
};
