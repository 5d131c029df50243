#pragma once
// The application's named routes: the screens opened by name. A screen joins
// the table with one line in Route.cpp once it is built; a name not in the
// table opens nothing.
#include "platform/ui/Navigator.h"

class Route {
public:
    // Built at its first use and never changed.
    static const RouteTable &route();
};
