#pragma once
// One table of the plan as the screens show it: the table, its open tickets,
// its box in the free layout and that box's flip. Built fresh at every load.
#include "sales/TicketsObject.h"
#include "store/TableModelObject.h"

#include <QList>
#include <QRectF>

enum class TableFlip {
    none,
    horizontal,
    vertical,
    diagonal
};

struct TableDataModel {
    TableModelObject table;
    // Status "UNPAID" or "HOLD", in store order.
    QList<TicketsObject> tickets;
    // Until the free layout places it.
    QRectF rect{QPointF(10, 20), QPointF(30, 40)};
    TableFlip flip = TableFlip::none;
};
