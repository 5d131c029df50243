#include "shell/ui/Route.h"

#include "sync/ui/ClusterHead.h"
#include "sync/ui/LocalSyncKey.h"

const RouteTable &Route::route()
{
    // Planned names: "/table", "/login", "/customer", "/addcustomer", "/unpaid",
    // "/settings", "/terminal", "/web"; each is added with its screen.
    static const RouteTable table = [] {
        RouteTable t;
        t[QStringLiteral("/ClusterHead")] = [] { return new ClusterHead(); };
        t[QStringLiteral("/LocalSyncKey")] = [] { return new LocalSyncKey(); };
        return t;
    }();
    return table;
}
