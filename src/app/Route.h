#pragma once
// The application's named routes: the screens opened by name, as each
// subsystem's screens register them. A name not in the table opens nothing.
#include "platform/ui/Navigator.h"

class Route {
public:
    // Built at its first use and never changed.
    static const RouteTable &route();
};
