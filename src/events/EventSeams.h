#pragma once
// What the event channels need of subsystems above them: each need is a small
// interface of its own header here (events/SyncService.h, events/CentralState.h,
// ...), included by the channels that call it and the subsystem that provides
// it, and registered by that subsystem in the locator:
//     Get::put<SyncService>(syncAdapter);
// A channel whose owner is not registered logs, once per feature, that the
// feature is not on this terminal, and drops the event.
#include "platform/Get.h"

namespace EventSeams {
// Logs once per feature that it is not on this terminal.
void notHere(const char *feature);

// The registered seam, or nullptr after logging that the feature is absent.
template <class I>
I *find(const char *feature)
{
    I *seam = Get::find<I>();
    if (!seam) notHere(feature);
    return seam;
}
}  // namespace EventSeams
