#include "shell/ui/ShellScreens.h"

#include "shell/ui/NavigatorRoutes.h"
#include "shell/ui/ScreenRegistry.h"

void registerShellScreens(ScreenRegistry &screens)
{
    screens.windowSeam([] { Get::put<WindowRoutes>(new NavigatorRoutes()); });
}
