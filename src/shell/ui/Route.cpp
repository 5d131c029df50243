#include "shell/ui/Route.h"

#include "shifts/ui/LockScreen.h"
#include "shifts/ui/LoginWidget.h"

const RouteTable &Route::route()
{
    // Planned names: "/table", "/login", "/customer", "/addcustomer", "/unpaid",
    // "/settings", "/terminal", "/web"; each is added with its screen.
    static const RouteTable table = [] {
        RouteTable t;
        t[QStringLiteral("/login")] = [] { return new LoginWidget(); };
        t[QStringLiteral("/LockScreen")] = [] { return new LockScreen(std::nullopt, false); };
        return t;
    }();
    return table;
}
