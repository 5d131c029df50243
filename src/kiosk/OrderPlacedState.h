#pragma once
// What the order-placed screen (kiosk/ui/OrderPlaced) shows: the venue's three
// configured lines, the order number and, with a preparation buffer, when the
// order will be ready. It returns the kiosk to its landing 10 s after it opens.
#include "sales/TicketsObject.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace OrderPlacedState {
// `SELF_KIOSK_LINE_ONE`, `SELF_KIOSK_LINE_TWO_TEXT`, `SELF_KIOSK_LINE_THREE_TEXT`;
// the defaults only where a setting is absent (an empty one stays empty).
QStringList lines();
// "Your order will be ready in " and how far the ticket's ready time lies
// from `nowMs`; none without a ready time (missing or 0).
std::optional<QString> readyLine(const TicketsObject &ticket, qint64 nowMs);
}  // namespace OrderPlacedState
