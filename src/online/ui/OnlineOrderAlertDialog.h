#pragma once
// The new-order pop-up: the heading, who ordered and how, the total and the
// number of items, the order-kind line, and "View Order", "Accept", "Reject".
// One per announced order; they stack, and each closes itself alone. A tap
// beside it closes it with nothing done. Names: "orderAlert",
// "orderAlert.<heading|from|deliveryType|price|items|kind|uber>",
// "orderAlert.<view|accept|reject>".
#include "shell/ui/DialogCard.h"
#include "store/RecordJson.h"

#include <memory>

class Navigator;
class OnlineOrderAlertController;
class OrderAlertCompletion;
class QLabel;
class TouchButton;

class OnlineOrderAlertDialog : public DialogCard {
    Q_OBJECT
public:
    OnlineOrderAlertDialog(Json payload, std::shared_ptr<OrderAlertCompletion> completion, QWidget *parent = nullptr);

    OnlineOrderAlertController *controller() const { return m_state; }

    // Opens one over the navigator's top route and returns at once.
    static void open(Navigator &nav, Json payload, std::shared_ptr<OrderAlertCompletion> completion = {});

    static constexpr int kWidth = 520;

private:
    void refresh();
    void setBusy(bool busy);
    QWidget *box(const QString &id, const QString &caption, QLabel **value);

    OnlineOrderAlertController *m_state;
    QLabel *m_price = nullptr;
    QList<TouchButton *> m_actions;
};
