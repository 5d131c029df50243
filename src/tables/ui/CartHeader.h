#pragma once
// The header of a ticket's detail pane: type or table, pager, invoice id
// (a tap copies it), creation and payment, charges, the delivery block of
// online and delivery tickets, and its payments; an e-mail and a share
// button. At most 200 px high; it scrolls. Names: "cartHeader.<row>".
#include "sales/TicketsObject.h"

#include <QScrollArea>

class CartHeader : public QScrollArea {
    Q_OBJECT
public:
    explicit CartHeader(TicketsObject ticket, QWidget *parent = nullptr);

    static constexpr int kMaxHeight = 200;

private:
    TicketsObject m_ticket;
};
