#pragma once
// The platform layers a terminal talks to (scale channel, kiosk lock, wake
// lock, window effects, push and call notices) are each an interface with this
// machine's behaviour as the default. A test, or a port to another platform,
// registers its own in the locator; callers take whichever is there.
#include "platform/Get.h"

// A replacement registered over a built-in default. None is no fault, so the
// locator is asked only when one is there (a whole-terminal check counts
// every lookup that finds nothing).
template <class T>
T *registeredOverride()
{
    return Get::isRegistered<T>() ? Get::find<T>() : nullptr;
}

template <class Interface, class Default>
Interface &platformLayer()
{
    if (auto *registered = registeredOverride<Interface>()) return *registered;
    static Default fallback;
    return fallback;
}
