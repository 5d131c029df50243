#pragma once
// The detail pane of a closed ticket: header, lines that can be tapped to
// choose units for a refund, and "Reprint Receipt", the refund button,
// "Reprint Kitchen" and "Undo Void" as the ticket's status allows. It draws
// its controller's state. Names: "paidCart.<button>".
#include "sales/OrderModel.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class PaidCartController;

class PaidCart : public QWidget {
    Q_OBJECT
public:
    using PrintAction = std::function<void(const std::vector<OrderModel> &)>;
    // `kitchen`: the kitchen reprint of the ticket.
    PaidCart(PaidCartController *controller, PrintAction print, std::function<void()> kitchen, QWidget *parent = nullptr);

    static constexpr int kStretch = 40;

private:
    void render();

    QPointer<PaidCartController> m_controller;
    PrintAction m_print;
    std::function<void()> m_kitchen;
    QWidget *m_body = nullptr;
};
