#pragma once
// The pay-all dialog (PayAllAsk): "Total Credits : ", the amount, "Others"
// (one entry per payment type), "EFTPOS" and "Cash". It closes with the
// customer's credit once a payment is stored, with nothing from the close
// mark. Names: "dlg.payAll.<element>".
#include "customers/CustomersAsks.h"
#include "shell/ui/DialogCard.h"

class PayAllController;
class QLabel;
class QLineEdit;
struct RouteOptions;

class PayAll : public DialogCard {
    Q_OBJECT
public:
    explicit PayAll(const PayAllAsk &ask, QWidget *parent = nullptr);
    static CardDialog *build(const PayAllAsk &ask, RouteOptions *options);

    PayAllController *controller() const { return m_controller; }

private:
    void render();

    PayAllController *m_controller = nullptr;
    QLabel *m_credit = nullptr;
    QLineEdit *m_amount = nullptr;
    QWidget *m_others = nullptr;
};
