#pragma once
// The ticket choice of a busy table as the widget dialog host draws it for
// DialogKind::SelectTicket: the title, one row per ticket (its check box,
// short id, guests, customer and subtotal) and "Merge all orders?". A tap on
// a row answers that row; the merge button the ticked rows. Names:
// "selectTicket", "selectTicket.row.<i>", "selectTicket.check.<i>",
// "selectTicket.merge".
#include "shell/DialogHost.h"

class CardDialog;
struct RouteOptions;

namespace SelectTicket {
// None when the request carries no model.
CardDialog *build(const DialogRequest &request, RouteOptions *options);
}  // namespace SelectTicket
