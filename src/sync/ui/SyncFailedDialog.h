#pragma once
// The message after a full sync that left downloads out: the title, the
// message, what is missing, a note, and "Close" and "Retry". A tap beside it
// does nothing.
#include "sync/SyncAsks.h"

class CardDialog;
struct RouteOptions;

namespace SyncFailedDialog {
CardDialog *build(const SyncFailedAsk &ask, RouteOptions *options);
}
