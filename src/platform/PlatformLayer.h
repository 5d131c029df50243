#pragma once
// The platform layers a terminal talks to (scale channel, kiosk lock, wake
// lock, window effects, push and call notices) are each an interface with this
// machine's behaviour as the default. A test, or a port to another platform,
// registers its own in the locator; callers take whichever is there.
#include "platform/Get.h"

template <class Interface, class Default>
Interface &platformLayer()
{
    if (auto *registered = Get::find<Interface>()) return *registered;
    static Default fallback;
    return fallback;
}
