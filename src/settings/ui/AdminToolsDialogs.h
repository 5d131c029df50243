#pragma once
// The Admin Tools page's two questions: the wipe dialog ("adminTools.wipe",
// its ".field", ".cancel", ".ok") and the kitchen clear ("adminTools.kdsClear",
// ".cancel", ".ok"). A tap beside either closes it.
#include "settings/AdminToolsController.h"

class CardDialog;
struct RouteOptions;

namespace AdminToolsDialogs {
CardDialog *buildWipe(const WipeAsk &ask, RouteOptions *options);
CardDialog *buildKitchenClear(const KitchenClearAsk &ask, RouteOptions *options);
}  // namespace AdminToolsDialogs
