#pragma once
// The details asked for before a ticket without a stored customer is
// e-mailed (CustomerDataFetchAsk), 500 wide: "Customer Name" and "Customer
// Email", checked only on "Share", which answers both; "Skip" answers
// nothing.
#include "shell/ui/DialogCard.h"
#include "state/UiUtilEmail.h"

class QLabel;
class QLineEdit;
struct RouteOptions;

class CustomerDataFetch : public DialogCard {
    Q_OBJECT
public:
    explicit CustomerDataFetch(QWidget *parent = nullptr);
    static CardDialog *build(const CustomerDataFetchAsk &ask, RouteOptions *options);

private:
    void share();

    QLineEdit *m_name = nullptr;
    QLineEdit *m_email = nullptr;
    QLabel *m_nameError = nullptr;
    QLabel *m_emailError = nullptr;
};
