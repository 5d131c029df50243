#pragma once
// What the two detail panes share: the ticket's header, a divider, its
// lines in the shared row, and a row of buttons under them.
#include "sales/OrderModel.h"
#include "sales/TicketsObject.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QHBoxLayout;
class TouchButton;

namespace TicketPane {
// Each row's options from its line and position.
using RowOptions = std::function<void(int index, bool &selectable, bool &selected, int &count, std::function<void()> &onTap)>;

// Fills `pane` (which has no layout yet) and returns the button row.
QHBoxLayout *build(QWidget *pane, const TicketsObject &ticket, const std::vector<OrderModel> &lines, const RowOptions &rows);
// A pane button named "<pane>.<element>".
TouchButton *button(QWidget *pane, QHBoxLayout *row, const QString &text, const QString &element, std::function<void()> onTap);
}  // namespace TicketPane
