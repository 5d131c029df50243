#pragma once
// The Windcave progress dialog (a WindcaveProgressAsk): a spinner, the
// terminal's first display line, its second when there is one (24 points
// each) and a row with a button per label the terminal offers (none without
// one). It follows the controller's changes while it is open.
#include "terminals/TerminalsAsks.h"

class CardDialog;
struct RouteOptions;

namespace WindcaveProgressDialog {
CardDialog *build(const WindcaveProgressAsk &ask, RouteOptions *options);
}  // namespace WindcaveProgressDialog
