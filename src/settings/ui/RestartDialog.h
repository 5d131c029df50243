#pragma once
// The restart dialog (RestartAsk): "The App will be closed in N seconds" and
// "Cancel"; left alone, the process ends 5 s after it appeared. A tap beside
// it dismisses it, and the process keeps running.
#include "events/DeviceTools.h"
#include "settings/RestartDialogState.h"

class CardDialog;
struct RouteOptions;

namespace RestartDialog {
CardDialog *build(const RestartAsk &ask, RouteOptions *options);
}

// Opens the restart dialog over the current page (the cluster-head announcement).
class RestartDialogTools final : public DeviceTools {
public:
    void openRestartDialog() override;
};
