#pragma once
// Moves the lines chosen on the till to another open ticket: the lines as
// the till's rows (display only) on the left, the open tickets as ticket
// tiles on the right, "Move to selected ticket" below. After the move it
// closes itself and the page under it (the till). Names: "orderMove",
// "orderMove.lines", "orderMove.targets", "orderMove.move"; the tiles are
// "selector.<ticketId>".
#include "sales/OrderModel.h"
#include "sales/TicketsObject.h"
#include "shell/ui/DialogCard.h"

#include <QCoro/QCoroTask>
#include <QList>

class OrderMoveController;
class QScrollArea;
class QVBoxLayout;

class OrderMoveDialog : public DialogCard {
    Q_OBJECT
public:
    OrderMoveDialog(QList<OrderModel> lines, TicketsObject current, QWidget *parent = nullptr);

    OrderMoveController *controller() const { return m_controller; }
    // The navigator centres a dialog by its hint: the card's own width.
    QSize sizeHint() const override;

    // Opens the dialog over the page that holds `context`; completes when it has closed.
    static QCoro::Task<void> open(QWidget *context, QList<OrderModel> lines, TicketsObject current);

private:
    void renderTargets();
    void moveToSelected();

    OrderMoveController *m_controller;
    QVBoxLayout *m_targets = nullptr;
    QScrollArea *m_scroll = nullptr;
};
