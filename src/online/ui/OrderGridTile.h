#pragma once
// One online order on the order grid: who ordered and the kind of order, when
// it is due, its total and payment state, and the minutes left, on a white
// ground. A tap opens the selected-order pane. Name "orderGrid.tile.<ticketId>",
// its parts "orderGrid.tile.<ticketId>.<name|uber|type|table|deliveryType|due|
// bigTable|agreed|total|status|minutes>".
#include "sales/TicketsObject.h"

#include <QWidget>

class OrderGridTile : public QWidget {
    Q_OBJECT
public:
    OrderGridTile(TicketsObject ticket, qint64 nowMs, QWidget *parent = nullptr);

    const TicketsObject &ticket() const { return m_ticket; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TicketsObject m_ticket;
    bool m_pressed = false;
};
