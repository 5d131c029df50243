#pragma once
// The note dialog as the widget dialog host draws it, for a line's kitchen
// note (DialogKind::KitchenNote, with its price field) and for the ticket note
// (DialogKind::TicketNote): the quick notes, the note field, the pick-up delay
// and the touch keyboard while the note field has the focus.
#include "shell/DialogHost.h"

class CardDialog;
struct RouteOptions;

namespace Note {
CardDialog *build(const DialogRequest &request, RouteOptions *options);
}
