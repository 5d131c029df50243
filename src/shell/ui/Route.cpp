#include "shell/ui/Route.h"

const RouteTable &Route::route()
{
    // Planned names: "/table", "/login", "/customer", "/addcustomer", "/unpaid",
    // "/settings", "/terminal", "/web"; each is added with its screen.
    static const RouteTable table = [] {
        RouteTable t;
        return t;
    }();
    return table;
}
