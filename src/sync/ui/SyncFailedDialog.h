#pragma once
// The message after a full sync that left downloads out, as the widget dialog
// host draws it for DialogKind::SyncFailed: the title, the message, what is
// missing, a note, and "Close" and "Retry". A tap beside it does nothing.
#include "shell/DialogHost.h"

class CardDialog;
struct RouteOptions;

namespace SyncFailedDialog {
CardDialog *build(const DialogRequest &request, RouteOptions *options);
}
