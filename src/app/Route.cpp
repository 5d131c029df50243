#include "app/Route.h"

#include "app/AppScreens.h"
#include "shell/ui/ScreenRegistry.h"

const RouteTable &Route::route()
{
    return appScreens().routes();
}
