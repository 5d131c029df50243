#include "shell/ui/Route.h"

// One line per screen, in name order:
//     {"/name", [](const QJsonObject &arguments) -> QWidget * { return new Screen(...); }},
// Never a placeholder: a name without its screen must stay missing, so that
// tap entry points hide themselves (Navigator::hasRoute).
const RouteTable &Route::route()
{
    static const RouteTable table{};
    return table;
}
