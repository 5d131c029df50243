#pragma once
// The note dialog, for a line's kitchen note (KitchenNoteAsk, with its price
// field) and for the ticket note (TicketNoteAsk): the quick notes, the note
// field, the pick-up delay and the touch keyboard while the note field has
// the focus.
#include "cart/CartAsks.h"

class CardDialog;
struct RouteOptions;

namespace Note {
CardDialog *kitchenNote(const KitchenNoteAsk &ask, RouteOptions *options);
CardDialog *ticketNote(const TicketNoteAsk &ask, RouteOptions *options);
}
