#pragma once
// The ticket choice of a busy table (a SelectTicketAsk): the title, one row
// per ticket (its check box, short id, guests, customer and subtotal) and
// "Merge all orders?". A tap on a row answers that row; the merge button the
// ticked rows. Names: "selectTicket", "selectTicket.row.<i>",
// "selectTicket.check.<i>", "selectTicket.merge".
#include "tables/TablesAsks.h"

class DialogCard;
struct RouteOptions;

namespace SelectTicket {
// None when the request carries no model.
DialogCard *build(const SelectTicketAsk &ask, RouteOptions *options);
}  // namespace SelectTicket
