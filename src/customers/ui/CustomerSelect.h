#pragma once
// The customer picker (CustomerSelectAsk), 350 by 450: "Customer" with the
// red close mark and the green check, the search field "Search Customer"
// with "+" while nothing is chosen, and the list (a badge, the name, the
// first address line, the phone; the chosen one highlighted). A tap chooses,
// a long press opens the form on the customer.
#include "customers/CustomerListController.h"
#include "customers/CustomersAsks.h"
#include "shell/ui/DialogCard.h"

#include <memory>

class QLineEdit;
class QVBoxLayout;
struct RouteOptions;
class TouchButton;

class CustomerSelect : public DialogCard {
    Q_OBJECT
public:
    explicit CustomerSelect(QWidget *parent = nullptr);
    static CardDialog *build(const CustomerSelectAsk &ask, RouteOptions *options);
    CustomerListController *controller() const { return m_controller.get(); }

private:
    void render();
    void settle(QCoro::Task<CustomerListController::Outcome> task);

    std::unique_ptr<CustomerListController> m_controller;
    QLineEdit *m_search = nullptr;
    TouchButton *m_add = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_lines = nullptr;
};
